#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

// Where agents can walk on the solid colliders on and under its object. Those of moving bodies are left out.
class NavMeshSurface final : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    float agentRadius = 0.3f;
    float agentHeight = 1.6f;
    float stepHeight = 0.3f;
    float maxSlope = 45;
    float cellSize = 0.15f;

    // Replaces the mesh. False, and no mesh, when nothing can be walked on.
    bool BuildNavMesh();
    bool IsBuilt() const { return baked != nullptr; }
    // The corners of the way, ending as near to `to` as can be reached; empty when `from` is off the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
    // Where a straight move ends when it slides along the edges of the mesh.
    Vec3 Slide(Vec3 from, Vec3 to) const;

    void WhenCreated() override;

private:
    struct Baked;
    std::unique_ptr<Baked> baked;
};

}  // namespace kb
