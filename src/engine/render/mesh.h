#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace kb {

// An axis-aligned box; empty at first.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    // 0 to 7: bit 0 picks the high x, bit 1 the high y, bit 2 the high z.
    Vec3 Corner(int index) const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

struct MeshVertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Pixel color{255, 255, 255, 255};
};

// Triangles that never change, sent to the graphics card when first drawn. A triangle is seen from the side on which
// its corners run clockwise. Most meshes come from MeshBuilder, in shapes.h.
class Mesh {
public:
    // Throws std::invalid_argument for an index out of range or an incomplete triangle.
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    const Bounds& LocalBounds() const { return bounds; }

    // The same thing with fewer sides, drawn in its place where a unit of it covers less than `screenShare` of the
    // picture's height. It also casts this one's shadow, unless a caster is set.
    void SetCoarser(std::shared_ptr<const Mesh> mesh, float screenShare);
    // Drawn in its place in the shadow pass: a shadow map is coarser than the screen. One without triangles casts none.
    void SetCaster(std::shared_ptr<const Mesh> mesh) { caster = std::move(mesh); }
    const Mesh& CastingShadow() const { return caster ? *caster : coarser ? coarser->CastingShadow() : *this; }
    // What stands for it where a unit of it covers that share of the picture's height.
    const Mesh& SeenAt(float screenShare) const;
    const Mesh& Coarsest() const { return coarser ? coarser->Coarsest() : *this; }

private:
    friend class Gpu;
    struct Resident;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    std::shared_ptr<const Mesh> coarser, caster;
    float coarserBelow = 0;
    mutable std::shared_ptr<Resident> resident;
};

}  // namespace kb
