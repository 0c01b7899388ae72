#pragma once

// The markers by which the arena finds the parts of a ground.

#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class NavMeshSurface;

// A fighter's spawn point.
class PlayerZone : public Component {};

// The grid on which weapons are dropped.
class WeaponZone : public Component {
public:
    float width = 3, height = 3;
    float defaultY = 0.2f;
    // Twice the grid's spacing.
    float distanceX = 2, distanceZ = 2;

    Vec3 GetRandomPosition() const;
    void WhenCreated() override { size = {width, 3, height}; }

private:
    Vec3 size;
};

// The points at which health items stand in turn.
class ItemZone : public Component {
public:
    std::vector<Handle<Transform>> itemPoints;
};

// A trigger in which a fighter has fallen out of the arena.
class TrapHole : public Component {
public:
    void WhenTriggerEntered(Collider& other) override;
};

class TrapSpikes : public Component {};
class Fence : public Component {};

// Builds the ground's navigation mesh once the ground has stood for a second.
class NavigatorBaker : public Component {
public:
    std::vector<Handle<NavMeshSurface>> surfaces;

    void BeforeFirstFrame() override { StartRoutine(Bake()); }

private:
    Routine Bake();
};

}  // namespace kb
