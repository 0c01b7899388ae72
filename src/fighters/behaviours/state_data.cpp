/*
 * Passes an animator state's enter, update and exit on to its abilities in list order, and counts
 * which of them are running on the fighter.
 */
#include "fighters/behaviours/state_data.h"

#include "engine/anim/animator.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/character_control.h"

namespace kb {

void CharacterState::OnStateEnter(Animator& animator, const StateInfo& stateInfo) {
    if (!characterControl) {
        characterControl = animator.transform.Root().object.Get<CharacterControl>();
        // The fighter is looked up on entry until it is found; until then, updates and exits do
        // nothing.
        if (!characterControl) return;
        characterControl->CacheCharacterControl(&animator);
    }
    for (const auto& ability : ListAbilityData) {
        ability->OnEnter(*this, animator, stateInfo);
        // Counted only after OnEnter, and still counted during OnExit.
        ++characterControl->animationProgress->CurrentRunningAbilities[ability.get()];
    }
}

void CharacterState::OnStateUpdate(Animator& animator, const StateInfo& stateInfo) {
    if (!characterControl) return;
    for (const auto& ability : ListAbilityData) ability->UpdateAbility(*this, animator, stateInfo);
}

void CharacterState::OnStateExit(Animator& animator, const StateInfo& stateInfo) {
    if (!characterControl) return;
    auto& running = characterControl->animationProgress->CurrentRunningAbilities;
    for (const auto& ability : ListAbilityData) {
        ability->OnExit(*this, animator, stateInfo);
        const auto count = running.find(ability.get());
        // An ability entered twice and left once keeps a count of 1, and so still counts as
        // running.
        if (count != running.end() && --count->second <= 0) running.erase(count);
    }
}

}  // namespace kb
