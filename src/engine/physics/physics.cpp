/*
 * Passes contact rules and ray casts on to the current scene's physics world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/world/physics_world.h"

namespace kb {

void Physics::SetMeetingLayers(std::initializer_list<std::pair<int, int>> pairs) {
    // Starts empty, so unlisted pairs do not meet. Each pair is set both ways: {1, 3} sets bit 3
    // in row 1 and bit 1 in row 3.
    LayerMatrix matrix{};
    for (const auto& [a, b] : pairs) {
        matrix.at(a) |= 1u << b;
        matrix.at(b) |= 1u << a;
    }
    PhysicsWorld::Current().SetMeets(matrix);
}

bool Physics::LayersMeet(int a, int b) { return PhysicsWorld::Current().Meets().at(a) >> b & 1; }

std::optional<RayHit> Physics::RayCast(Ray ray, float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
    return PhysicsWorld::Current().RayCast(ray, maxDistance, layerMask, hitTriggers);
}

}  // namespace kb
