// Behaviours on small graphs of their own, for what the fighter's graphs never ask of them.

#include <set>

#include "fighters/behaviours/animation_progress.h"
#include "fighters/behaviours/hash_manager.h"
#include "fighters/behaviours/movement.h"
#include "fighters/behaviours/reactions.h"
#include "fighters/behaviours/transition_indexer.h"
#include "fighters/combat/attack.h"
#include "fighters/fight_fixture.h"

namespace kb {
namespace {

// Tests behaviours on a second animator, so the state under test is entered and left on command
// while the fighter's own graph carries on beside it.
class Behaviours : public FightTest {
protected:
    // One more animator on the fighter, in a state that runs these.
    Animator& Run(CharacterControl& fighter, CharacterState::Abilities abilities) {
        // Two states are enough: the abilities run in the first, and the trigger moves on to an
        // empty one so that their exit can be checked. The frame run below lets the behaviours
        // start before the caller looks.
        auto graph = std::make_shared<StateGraph>();
        graph->AddState("Running").With<CharacterState>(std::move(abilities)).To("Done").OnTrigger("Leave");
        graph->AddState("Done");
        auto& animator = fighter.object.AddChild("Extra").Add<Animator>(graph);
        RunFrames();
        return animator;
    }

    void Leave(Animator& animator) {
        animator.SetTrigger("Leave");
        RunFrames();
    }
};

TEST_F(Behaviours, OneRunsUntilEveryStateThatListsItIsLeft) {
    auto& dummy = Dummy();
    const auto marker = std::make_shared<CheckMovement>();
    // Both animators share one marker object. Leaving the first must not end what the second still
    // runs, so a plain on/off flag cleared on exit would fail here.
    Animator &first = Run(dummy, {marker}), &second = Run(dummy, {marker});
    Leave(first);
    EXPECT_TRUE(dummy.animationProgress->IsRunning<CheckMovement>());
    Leave(second);
    EXPECT_FALSE(dummy.animationProgress->IsRunning<CheckMovement>());
}

TEST_F(Behaviours, TheFirstIndexerThatHoldsKeepsTheIndex) {
    auto& dummy = Dummy();
    const auto when = [](int index, TransitionConditionType condition) {
        auto indexer = std::make_shared<TransitionIndexer>();
        indexer->Index = index;
        indexer->transitionConditions = {TransitionConditionType::CANCEL_WEAPON_PICKUP, condition};
        return indexer;
    };
    // Indexers 2 and 3 carry the same conditions and so hold together. That 2 is kept, not
    // overwritten by 3, comes from its place in the list.
    Animator& animator =
        Run(dummy, {when(1, TransitionConditionType::GAMEOVER_TO_IDLE), when(2, TransitionConditionType::CANCEL_ANIM),
                    when(3, TransitionConditionType::CANCEL_ANIM)});
    EXPECT_EQ(animator.GetInteger("TransitionIndex"), 0);
    // At rest the index is 0. This speed is what makes the second indexer hold, and leaving the
    // state puts the index back to 0.
    dummy.Speed = 0.1f;
    RunFrames();
    EXPECT_EQ(animator.GetInteger("TransitionIndex"), 2);
    Leave(animator);
    EXPECT_EQ(animator.GetInteger("TransitionIndex"), 0);
}

TEST_F(Behaviours, AFixedAttackVariantIsKeptInRangeAndHeldUntilItsStateEnds) {
    auto& dummy = Dummy();
    dummy.attackRandomIndex = 0;
    const auto beyond = std::make_shared<RandomAttack>();
    // An index of 9 is brought down to 5. The plain RandomAttack listed after it finds a variant
    // already chosen and must leave it alone, until the exit sets the fighter's index back to 0.
    beyond->FixedAttackIndex = 9;
    Animator& animator = Run(dummy, {beyond, std::make_shared<RandomAttack>()});
    EXPECT_EQ(animator.GetInteger("RandomAttack"), 5);
    Leave(animator);
    EXPECT_EQ(dummy.attackRandomIndex, 0);
}

TEST_F(Behaviours, ARandomAttackAnimationSetsOneOfItsTwoTriggers) {
    auto& animator = Spawn<Animator>();
    std::set<bool> drawn;
    for (int entry = 0; entry < 20; ++entry) {
        // The behaviour is new on each pass but the animator is not, so a trigger left over from
        // the pass before would make both true. With even odds, 20 passes would show just one
        // trigger about once in 500,000 runs.
        AttackRandomAnimation().OnStateEnter(animator, {});
        EXPECT_NE(animator.GetBool("DoAttack1"), animator.GetBool("DoAttack2"));
        drawn.insert(animator.GetBool("DoAttack1"));
    }
    EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(Behaviours, AnUnknownTriggerIsLoggedAndAnUpgradeIsRefused) {
    auto& dummy = Dummy();
    dummy.SetTrigger(static_cast<TransitionParameter>(7));
    EXPECT_EQ(Logged("Cannot found Trigger '7'"), 1);
    CharacterState state;
    EXPECT_THROW(Upgrade().OnEnter(state, *dummy.SkinnedMeshAnimator, {}), std::logic_error);
}

TEST_F(Behaviours, EachParameterIsHashedByItsName) {
    EXPECT_EQ(ToText(AI_Walk_Transitions::end_finding), "end_finding");
    for (const auto& [parameter, hash] : HashManager::DicAITrans())
        EXPECT_EQ(hash, Animator::StringToHash(ToText(parameter)));
    // The loop above would pass on an empty table, so the size is checked too.
    EXPECT_EQ(HashManager::DicAITrans().size(), 5);
}

}  // namespace
}  // namespace kb
