#pragma once

#include <cstdint>

namespace kb {

// What an object's colliders are for.
namespace Layers {
enum : int {
    Default,
    Unit,
    Ground,
    Prop,
    Foot,
    WeaponBody,
    DeadBody,
    Bone,
    Hurt,
    Hit,
    WeaponTrigger,
    Sensor,
    Zone,
    PropTrigger,
    GameCore,  // Pieces at rest.
    Interface,
    Portrait,  // Models posed for a picture; the game's cameras do not see it.
};

// Tells the scene's physics which of these meet.
void ApplyMeetingRules();
}  // namespace Layers

constexpr std::uint32_t LayerMask(int layer) { return 1u << layer; }

}  // namespace kb
