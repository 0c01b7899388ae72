#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class NavMeshSurface;

// An upright cylinder that agents walk around while it is enabled. It may move.
class NavObstacle final : public Component {
public:
    float radius = 0.5f;

    void WhenCreated() override;
};

// Walks its object to a destination over whichever active surface it stands on.
class NavAgent final : public Component {
public:
    float speed = 3.5f;
    // Degrees a second.
    float angularSpeed = 360;
    float radius = 0.3f;
    float stoppingDistance = 0;
    // Keeps the path but does not follow it.
    bool isStopped = false;

    // False while there is no mesh underfoot; the agent then sets off once one is built.
    bool SetDestination(Vec3 point);
    Vec3 Destination() const { return destination; }
    bool HasPath() const { return !corners.empty(); }
    float RemainingDistance() const;

    void WhenCreated() override;

private:
    friend class Navigation;
    bool Plan();
    void Walk(float seconds);
    Vec3 Avoid(Vec3 from, Vec3 step) const;

    Handle<NavMeshSurface> surface;
    std::vector<Vec3> corners;  // Those still ahead.
    Vec3 destination;
    bool underWay = false;
};

}  // namespace kb
