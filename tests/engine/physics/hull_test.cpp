#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/world/collider_record.h"
#include "engine/physics/world/conversions.h"
#include "engine/physics/world/ring_hull.h"

namespace kb {
namespace {

// A slab like an arena's floor: an outline at y 0 over a smaller one 1.5 m below.
std::vector<Vec3> Slab(const std::vector<Vec2>& outline) {
    std::vector<Vec3> corners;
    for (const Vec2& point : outline) {
        corners.emplace_back(point.x, 0, point.y);
        corners.emplace_back(point.x * 0.96f, -1.5f, point.y * 0.96f);
    }
    return corners;
}

// `count` points round a squircle or a stretched circle, or the corners of a polygon.
std::vector<Vec2> Outline(int count, float radius, Vec2 stretch = {1, 1}, float squareness = 2, bool corners = false) {
    std::vector<Vec2> outline;
    for (int i = 0; i < count; ++i) {
        const float degrees = 360 * (static_cast<float>(i) + (corners ? 0.5f : 0)) / static_cast<float>(count);
        const Vec2 way{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
        const Vec2 size = glm::abs(way);
        const float reach =
            corners ? 1
                    : std::pow(std::pow(size.x / stretch.x, squareness) + std::pow(size.y / stretch.y, squareness),
                               -1 / squareness);
        outline.push_back(way * radius * reach);
    }
    return outline;
}

// Every way that collision may ask in: at random, along the axes and near them, square to each side of the hull, and
// the odd ones, a zero and a NaN among them.
std::vector<btVector3> Directions(const btConvexHullShape& hull) {
    std::vector<btVector3> ways;
    std::mt19937 random(7);
    std::normal_distribution<float> normal;
    for (int i = 0; i < 20000; ++i) ways.emplace_back(normal(random), normal(random), normal(random));
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            btVector3 way(0, 0, 0);
            way[axis] = sign;
            ways.push_back(way);
            for (const float tilt : {1e-7f, 1e-5f, 1e-3f}) {
                for (int other = 0; other < 3; ++other) {
                    if (other == axis) continue;
                    btVector3 tilted = way;
                    tilted[other] = tilt;
                    ways.push_back(tilted);
                    tilted[other] = -tilt;
                    ways.push_back(tilted);
                }
            }
        }
    }
    const btVector3* points = hull.getUnscaledPoints();
    for (int i = 0; i < hull.getNumPoints(); ++i) {
        for (int j = 0; j < hull.getNumPoints(); ++j) {
            const btVector3 side = points[j] - points[i];
            if (j == i || std::abs(side.y()) > 0.1f) continue;
            for (const float up : {-1.0f, 0.0f, 0.3f, 1.0f}) ways.emplace_back(side.z(), up, -side.x());
        }
    }
    const float nan = std::numeric_limits<float>::quiet_NaN(), huge = 1e37f;
    ways.insert(ways.end(), {{0, 0, 0}, {nan, 0, 0}, {huge, huge, 1}, {1e-35f, -1e-35f, 1e-36f}, {3e5f, -2, 7}});
    return ways;
}

std::vector<Vec3> Turned(std::vector<Vec3> corners, float degrees) {
    for (Vec3& corner : corners) corner = AngleAxis(degrees, kRight) * corner;
    return corners;
}

TEST(Hulls, EachFindsTheFarthestCornerThatAWalkOverEveryCornerFinds) {
    const struct {
        const char* name;
        std::vector<Vec3> corners;
        bool ringed;
    } hulls[] = {
        {"round", Slab(Outline(48, 6.2f)), true},
        {"stretched", Slab(Outline(48, 6.4f, {1.1f, 0.94f})), true},
        {"squarish", Slab(Outline(48, 5.8f, {1, 1}, 4.5f)), true},
        {"five sides", Slab(Outline(5, 7.2f, {1, 1}, 2, true)), false},  // Too few corners to be worth a search.
        {"twelve sides", Slab(Outline(12, 12)), true},
        {"tilted", Turned(Slab(Outline(8, 3)), 30), false},
        {"domed",
         [] {
             auto corners = Slab(Outline(16, 3));
             corners.emplace_back(0, 0.01f, 0);  // A corner of its own, inside the rings seen from above.
             return corners;
         }(),
         true},
        {"fence",
         {{-0.3f, -1.5f, 2},
          {-0.3f, 0.1f, 2},
          {0, 0.78f, 2},
          {0.15f, -1.5f, 2},
          {-0.3f, -1.5f, -2},
          {-0.3f, 0.1f, -2},
          {0, 0.78f, -2},
          {0.15f, -1.5f, -2}},
         false},
    };
    for (const auto& [name, corners, ringed] : hulls) {
        SCOPED_TRACE(name);
        const auto shape = MakeHull(corners, Vec3{1});
        const auto& hull = dynamic_cast<const btConvexHullShape&>(*shape);
        EXPECT_EQ(dynamic_cast<const RingHull*>(&hull) != nullptr, ringed);
        EXPECT_EQ(hull.getMargin(), 0.02f);
        // What collision does with any other hull: a walk over all of the same corners.
        const btConvexHullShape walk(&hull.getUnscaledPoints()[0].x(), hull.getNumPoints());
        int differ = 0;
        for (const btVector3& way : Directions(walk)) {
            differ += hull.localGetSupportVertexWithoutMarginNonVirtual(way) !=
                      walk.localGetSupportVertexWithoutMarginNonVirtual(way);
        }
        EXPECT_EQ(differ, 0);
    }
}

}  // namespace
}  // namespace kb
