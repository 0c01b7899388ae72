/*
 * Does the work behind a ground's markers: picks grid points for weapon drops, kills fighters that
 * fall out, and builds navigation meshes.
 */
#include "match/arena/zones.h"

#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/combat/damage_detector.h"

namespace kb {

Vec3 WeaponZone::GetRandomPosition() const {
    // With an extent of 3 and a spacing of 2, reach is floor(1.5) = 1 and one step is 2 * 0.5 = 1
    // unit, so neighbouring points lie half the spacing apart.
    const auto offset = [](float extent, float spacing) {
        const int reach = static_cast<int>(std::floor(extent / spacing));
        return spacing * static_cast<float>(GameRandom().Range(-reach, reach + 1)) * 0.5f;
    };
    return transform.Position() + Vec3{offset(size.x, distanceX), defaultY, offset(size.z, distanceZ)};
}

void TrapHole::WhenTriggerEntered(Collider& other) {
    if (!CharacterManager::instance) return;
    CharacterControl* fighter = CharacterManager::instance->GetCharacter(other.object);
    if (fighter && !fighter->IsDead()) fighter->damageDetector->DeathByFallOut();
}

Routine NavigatorBaker::Bake() {
    co_await Seconds(1);
    for (const auto& surface : surfaces) {
        if (surface) surface->BuildNavMesh();
    }
}

}  // namespace kb
