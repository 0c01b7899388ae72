#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class CharacterControl;
class NavAgent;

// Walks the navigation mesh to a target, and marks where it arrived.
class PathFindingAgent : public Component {
public:
    Handle<SceneObject> target;
    Handle<CharacterControl> ccTarget;
    Handle<NavAgent> navMeshAgent;
    Handle<SceneObject> StartSphere, EndSphere;
    bool StartWalk = false;
    Handle<CharacterControl> owner;

    void GoToTarget();

    void WhenCreated() override;
    void WhenEnabled() override { MoveRoutine.Stop(); }

private:
    Routine Move();

    RoutineHandle MoveRoutine;
};

}  // namespace kb
