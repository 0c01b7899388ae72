#pragma once

#include "engine/core/roll.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"

namespace kb {

// The scene's surfaces, obstacles and agents. It moves the agents each frame.
class Navigation {
public:
    Navigation();
    static Navigation& Current();

    Roll<NavMeshSurface> surfaces;
    Roll<NavObstacle> obstacles;
    Roll<NavAgent> agents;
};

}  // namespace kb
