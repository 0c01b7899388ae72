#pragma once

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <memory>
#include <vector>

namespace kb {

// A convex hull whose corners lie on a few level rings, as a slab's do. Collision asks a hull for its farthest corner
// in a direction many times a step; this one looks only around each ring near the direction's bearing, not at every
// corner, and answers with the very corner that a walk over all of them would: the same one of a tie, too.
class RingHull final : public btConvexHullShape {
public:
    // Null unless most of the corners lie on such rings, each convex seen from above.
    static std::shared_ptr<RingHull> Of(const btVector3* corners, int count);

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* supports,
                                                           int count) const override;
    const char* getName() const override { return "RingHull"; }

    // The index of the corner farthest along `direction`, or the first of those that tie.
    int Farthest(const btVector3& direction) const;

private:
    struct Level {
        float y;
        int first;  // Of the corners at this height.
    };
    struct Ring {
        float y;                                    // Its highest corner's.
        std::vector<int> corners;                   // In order round the ring.
        std::vector<std::pair<float, float>> seen;  // Their (x, z), in the same order.
        std::vector<int> start;                     // For each sector of bearings, a corner near the farthest.
        float sag = 0;                              // Its highest corner's height less its lowest's.
        std::vector<Level> levels;                  // Highest first.
        float around = 0;                           // The farthest from the axis.
        btVector3 reach{0, 0, 0};  // The largest size of each coordinate, which bounds the rounding of a product.
    };

    RingHull(const btVector3* corners, int count, std::vector<Ring> rings, std::vector<int> strays);
    int Walk(const btVector3& direction) const;

    std::vector<Ring> rings;  // Highest first.
    std::vector<int> strays;  // Corners on no ring, which are always looked at.
    float reach = 0;          // The largest size of any coordinate.
};

}  // namespace kb
