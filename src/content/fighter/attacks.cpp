/*
 * Defines the fighters' attacks as one shared table. Each entry starts as a Blow with common
 * defaults, is adjusted by chained calls, and turns into the shared Attack that the table keeps.
 */
#include "content/fighter/attacks.h"

#include "fighters/combat/attack.h"

namespace kb {
namespace {

class Blow {
public:
    // The window is in fractions of the state, and must cover the frames in which the clip's limb is out.
    Blow(AttackPartType part, float from, float to, int hits) {
        attack->AttackParts = {part};
        attack->StartAttackTime = from;
        attack->EndAttackTime = to;
        attack->MaxHits = hits;
        attack->lockDirection = true;
        attack->ForwardForce = 8000;
        attack->UpForce = 6000;
    }

    // Sets the combo times. `swingA` has them and `swingB` does not.
    Blow& Chaining() {
        attack->ComboStartTime = 0.3f;
        attack->ComboEndTime = 0.9f;
        return *this;
    }
    Blow& KnockingBack() {
        attack->isKnockback = true;
        return *this;
    }
    // Newtons on a 1 kg body for one step: 200 is 4 m/s.
    Blow& KnockingDown(float forward, float up) {
        // By the rule above, the super punch's 195 forward and 180 up come to 3.9 and 3.6 m/s.
        attack->isKnockdown = true;
        attack->KNForwardForce = forward;
        attack->KNUpForce = up;
        return *this;
    }
    // `kind` picks which flag of Attack is raised along with the two common ones. The forces are
    // doubled from their current values, 8000 to 16000 and 6000 to 12000, so call this once per
    // blow; the knockdown forces stay as they are.
    Blow& Special(bool Attack::*kind) {
        (*attack).*kind = attack->resetAttackCount = attack->blockDamageWhenCast = true;
        attack->ForwardForce *= 2;
        attack->UpForce *= 2;
        return *this;
    }

    // Hands over the pointer, not a copy, so the Attack outlives the temporary Blow.
    operator std::shared_ptr<Attack>() const { return attack; }

private:
    std::shared_ptr<Attack> attack = std::make_shared<Attack>();
};

}  // namespace

const FighterAttacks& FighterAttacks::All() {
    using enum AttackPartType;
    // Built on the first call and shared by all callers. The designated initializers must keep the
    // order in which the members are declared.
    static const FighterAttacks attacks{
        .jab = Blow(LEFT_HAND, 0.25f, 0.55f, 1).Chaining(),
        .cross = Blow(RIGHT_HAND, 0.25f, 0.55f, 1).Chaining(),
        .kick = Blow(RIGHT_FOOT, 0.3f, 0.55f, 2).KnockingBack(),
        .swingA = Blow(MELEE_WEAPON, 0.25f, 0.55f, 3).Chaining(),
        .swingB = Blow(MELEE_WEAPON, 0.25f, 0.55f, 3),
        .superPunch = Blow(RIGHT_HAND_SKILL, 0.4f, 0.6f, 3).KnockingDown(195, 180).Special(&Attack::isSuperPunch),
        .superWeapon = Blow(WEAPON_SKILL, 0.45f, 0.6f, 8).KnockingDown(155, 198).Special(&Attack::isSuperWeapon),
        .blast = Blow(WEAPON_SKILL, 0.4f, 0.6f, 8).KnockingDown(150, 205).Special(&Attack::isPowerUp),
        .thrown = Blow(MELEE_WEAPON, 0, 0, 1).KnockingDown(125, 165),
    };
    return attacks;
}

}  // namespace kb
