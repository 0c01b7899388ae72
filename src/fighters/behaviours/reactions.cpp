/*
 * Handles being hit, knocked back, knocked down and getting up again, mostly through flags on the
 * CharacterControl that Motion and AIProgress test. Entering a hit, knock-back or knock-down
 * clears the trigger of that name, so that it does not set off the same reaction again.
 * isKnockDown is only cleared here, on leaving KnockDown_StandUp or entering ResetState.
 */
#include "fighters/behaviours/reactions.h"

#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "fighters/behaviours/hash_manager.h"
#include "fighters/character_control.h"

namespace kb {
namespace {

// The exception passes through the loops in CharacterState, so abilities listed after an Upgrade
// are not reached.
[[noreturn]] void RefuseUpgrade() { throw std::logic_error("Upgrade is not implemented"); }

}  // namespace

void Hit::OnEnter(CharacterState& state, Animator&, const StateInfo&) {
    state.characterControl->ResetTrigger(TransitionParameter::Hit);
}

void KnockBack::OnEnter(CharacterState& state, Animator&, const StateInfo&) {
    state.characterControl->isKnockBack = true;
    state.characterControl->ResetTrigger(TransitionParameter::Knockback);
}

void KnockBack::OnExit(CharacterState& state, Animator&, const StateInfo&) {
    state.characterControl->isKnockBack = false;
}

void KnockDown::OnEnter(CharacterState& state, Animator& animator, const StateInfo&) {
    state.characterControl->groundCollider->SetTrigger(true);
    state.characterControl->ResetTrigger(TransitionParameter::Knockdown);
    // With a single variant, RandomStandUp keeps whatever value it had.
    if (randomKnockdownCount <= 1) return;
    const int variant = GameRandom().Range(0, randomKnockdownCount);
    animator.SetFloat(HashOf(TransitionParameter::RandomStandUp), static_cast<float>(variant));
}

void KnockDown_StandUp::OnExit(CharacterState& state, Animator&, const StateInfo&) {
    state.characterControl->isKnockDown = false;
    // Otherwise the fighter would get up still carrying the speed it had before.
    state.characterControl->Speed = 0;
}

void ResetState::OnEnter(CharacterState& state, Animator& animator, const StateInfo&) {
    // ResetState clears the flag as well, for a knock-down that did not end through
    // KnockDown_StandUp.
    state.characterControl->isKnockDown = false;
    animator.SetInteger(HashOf(TransitionParameter::TransitionIndex), 0);
    animator.SetBool(HashOf(TransitionParameter::Attack), false);
}

void SwitchAnimator::OnEnter(CharacterState& state, Animator&, const StateInfo&) {
    state.characterControl->RIGID_BODY().SetUseGravity(true);
    state.characterControl->lastAttackerData = nullptr;
}

void Upgrade::OnEnter(CharacterState&, Animator&, const StateInfo&) { RefuseUpgrade(); }
void Upgrade::UpdateAbility(CharacterState&, Animator&, const StateInfo&) { RefuseUpgrade(); }
void Upgrade::OnExit(CharacterState&, Animator&, const StateInfo&) { RefuseUpgrade(); }

}  // namespace kb
