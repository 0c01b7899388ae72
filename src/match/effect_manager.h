#pragma once

#include "engine/core/template.h"

namespace kb {

class AttackInfo;

// Hands out the pooled effects of combat and the live attack records. An effect that has no template is skipped.
class EffectManager : public Component {
public:
    static inline Handle<EffectManager> Instance;

    Template attackInfoPrefab;
    // A big blow lands with `bigHitEfx`, every other with `hitEfx`.
    Template hitEfx, bigHitEfx, superPunchEfx, superWeaponEfx, superPowerEfx, upgradeEfx, healingEfx, powerEfx,
        confettiBlastEfx, confettiDirectorEfx, shieldEfx;

    AttackInfo& SpawnAtkInfo();
    void SpawnHitEfx(Vec3 position);
    void SpawnBigHitEfx(Vec3 position);
    void SpawSuperPunchEfx(Vec3 position, Vec3 forward);
    // These two show only during play.
    void SpawSuperWeaponEfx(Vec3 position, const Template& efx = {});
    void SpawPowerEfx(Vec3 position);
    void SpawUpgradeEfx(Vec3 position);
    Handle<SceneObject> SpawHealingEfx(Vec3 position);
    Handle<SceneObject> SpawConfettiBlastEfx(Vec3 position);
    Handle<SceneObject> SpawConfettiDirectorEfx(Vec3 position);
    // These two last until the caller destroys them.
    Handle<SceneObject> SpawPowerEfx(Transform& parent);
    Handle<SceneObject> SpawnShieldEfx(Transform& parent);

    void WhenCreated() override;
};

}  // namespace kb
