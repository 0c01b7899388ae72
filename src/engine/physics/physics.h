#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/core/math.h"

namespace kb {

class Collider;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point, normal;
    float distance = 0;
};

// The current scene's rules of contact, and questions about what is where.
namespace Physics {

inline constexpr float kGravity = 9.81f;
inline constexpr std::uint32_t kAllLayers = ~0u;

// From now on only these pairs of layers meet, as solids or as triggers. In a new scene all do.
void SetMeetingLayers(std::initializer_list<std::pair<int, int>> pairs);
bool LayersMeet(int a, int b);

// The nearest collider along the ray, but for those that it starts inside.
std::optional<RayHit> RayCast(Ray ray, float maxDistance, std::uint32_t layerMask = kAllLayers,
                              bool hitTriggers = true);

}  // namespace Physics
}  // namespace kb
