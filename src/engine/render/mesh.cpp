/*
 * Keeps axis-aligned boxes, checks the triangles of a mesh, and follows its chain of coarser
 * meshes to the one that suits a size on the screen.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

namespace kb {

Vec3 Bounds::Corner(int index) const {
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

// An empty box adds nothing, as its min is the largest float and its max the lowest.
void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    Vec3 reach;
    // A half size of 1 turned by 45 degrees about y reaches 0.71 + 0.71 = 1.41 in x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
    return {center - reach, center + reach};
}

Mesh::Mesh(std::vector<MeshVertex> meshVertices, std::vector<std::uint32_t> meshIndices)
    : vertices(std::move(meshVertices)), indices(std::move(meshIndices)) {
    // Kept as long as what it is part of, without the slack of gathering it.
    vertices.shrink_to_fit();
    indices.shrink_to_fit();
    if (indices.size() % 3 != 0) throw std::invalid_argument("A mesh has an incomplete triangle");
    for (const std::uint32_t index : indices) {
        if (index >= vertices.size()) throw std::invalid_argument("A mesh names a vertex that it does not have");
        // Vertices that no triangle names do not widen the bounds.
        bounds.Include(vertices[index].position);
    }
}

void Mesh::SetCoarser(std::shared_ptr<const Mesh> mesh, float screenShare) {
    coarser = std::move(mesh);
    coarserBelow = screenShare;
}

// With limits of 0.1 here and 0.02 on the coarser mesh, a share of 0.05 gives the second mesh and
// 0.01 the third. The chain must not lead back to itself, or the recursion has no end.
const Mesh& Mesh::SeenAt(float screenShare) const {
    return coarser && screenShare < coarserBelow ? coarser->SeenAt(screenShare) : *this;
}

}  // namespace kb
