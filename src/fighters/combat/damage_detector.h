#pragma once

#include "fighters/combat/damage_data.h"
#include "fighters/sub_component.h"

namespace kb {

class AttackInfo;

// The id of the tween that eases the time scale back to 1 after a death. Whoever else sets the scale kills it first.
inline constexpr const char* kSlowMotionTween = "SlowMotion";

// Takes the hits that reach a fighter, and the other ways of losing hit points.
class DamageDetector : public SubComponent {
public:
    std::shared_ptr<DamageData> damageData;
    std::shared_ptr<Attack> WeaponThrow;  // How a thrown weapon strikes this fighter.
    Vec3 respawnPosition;

    void TakeDamage(AttackInfo& info);
    void DeathByFallOut();
    void DamageByEnviroiment(Vec3 position, float hpPercent, float force);

    void BeforeFirstFrame() override;
    void OnUpdate() override;
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}

private:
    void CheckAttack();
    bool IsCollided(const AttackInfo& info);
    bool IsBlocked(const AttackInfo* info) const;
    bool IsDead() const;
    void ShowHit(const AttackInfo& info);
    void ConsiderStrikingBack();
    void React();
    // With no killer, the fighter's last attacker is credited.
    void Die(CharacterControl* killer);
    void DropWeapon();
    void PlayIfPlayer(const std::string& sound) const;
    void DoSlowMotion(float duration);
    void DoTutorial();
};

}  // namespace kb
