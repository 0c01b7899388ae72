/*
 * Builds two state graphs: one that plays a fighter's body, and one without clips that steps the
 * AI through finding, chasing and fetching. In the body's graph a state carries abilities, some of
 * which watch for a condition and set "TransitionIndex"; the state's transitions compare that
 * number and name the state to go to. Triggers cut in from any state, and actions that run out
 * return to Stand. Each graph is built once, on first use, and is constant and shared from then
 * on.
 */
#include "content/fighter/graphs.h"

#include "content/fighter/attacks.h"
#include "content/fighter/clips.h"
#include "engine/physics/rigid_body.h"
#include "fighters/ai/ai_behaviours.h"
#include "fighters/behaviours/movement.h"
#include "fighters/behaviours/reactions.h"
#include "fighters/behaviours/transition_indexer.h"
#include "fighters/character_control.h"
#include "fighters/combat/attack.h"
#include "fighters/weapons/weapon_behaviours.h"

namespace kb {
namespace {

namespace Clips = FighterClips;
using enum TransitionConditionType;
using Ability = std::shared_ptr<StateData>;
using Abilities = CharacterState::Abilities;

constexpr float kSnap = 0.04f;  // A longer fade into a blow or a reaction would swallow its first pose.
constexpr float kRunSpeed = 3.5f;
constexpr float kThrowRange = 3.8f;  // From any further, a thrower could be off the side of the screen.

// The values of "TransitionIndex".
enum Index {
    kPunch = 1,
    kSuperPunch,
    kPickUp,
    kUnarmed,
    kSwing,
    kSuperWeapon,
    kThrow,
    // Names count up from the last number given. One more after kThrow would be 8, but a second
    // would be 9, the same as kCancel, and the compiler would not object.
    kCancel = 9,
    kHoldingMelee,
    kHoldingThrowable,
    kPastPeak = 20,
    kLanded,
    kRested,
    kDroppedIn,
    kMatchOver = 30
};

// Ends a run, which would otherwise slide on through a state that does not steer.
class Halt : public StateData {
    void OnEnter(CharacterState& state, Animator&, const StateInfo&) override {
        RigidBody& body = state.characterControl->RIGID_BODY();
        // The vertical speed is kept, so that a fighter in the air goes on falling.
        body.SetVelocity(kUp * body.Velocity().y);
    }
};

template <class T>
std::shared_ptr<T> Make() {
    return std::make_shared<T>();
}

// The member pointer settles both the type and the field: Timed(&WeaponThrow::ThrowTiming, 0.4f)
// makes a WeaponThrow whose ThrowTiming is 0.4.
template <class T>
Ability Timed(float T::*timing, float fraction) {
    auto ability = Make<T>();
    (*ability).*timing = fraction;
    return ability;
}

// The counterpart of On. An index raised in a state needs an On for the same index in that state,
// or nothing comes of it.
Ability When(Index index, std::vector<TransitionConditionType> conditions) {
    auto indexer = Make<TransitionIndexer>();
    indexer->Index = index;
    indexer->transitionConditions = std::move(conditions);
    return indexer;
}

Ability Steered(float velocity) {
    auto motion = Make<Motion>();
    motion->velocity = velocity;
    return motion;
}

Ability Recoil(float velocity) {
    auto motion = Make<Motion>();
    motion->constant = motion->MoveOnHit = true;
    motion->velocity = velocity;
    // Full speed at the start, fading to none at the end, so Recoil(5) sets off at 5 and comes to
    // rest.
    motion->velocityGraph = {{0, 1}, {1, 0}};
    return motion;
}

// The range must stay more than a body's radius beyond the front sensor, or a fighter stops short of its target.
Ability Reach(float range, float speed) {
    auto stats = Make<StatsUpdate>();
    // The front sensor ends at 0.7 and a body's radius is 0.3, so the range has to be more than
    // 1.0. The shortest in use is 1.2.
    stats->attackRange = range;
    stats->attackSpeed = speed;
    stats->blockDistance = 0.7f;
    stats->blockRadius = 0.25f;
    return stats;
}

Ability EitherFist() {
    auto choice = Make<RandomAttack>();
    choice->AttackCount = 2;
    choice->FixedAttackIndex = 0;
    return choice;
}

GraphState& AddState(StateGraph& graph, const char* name, ClipBlend clip, Abilities abilities) {
    return graph.AddState(name, std::move(clip)).With<CharacterState>(std::move(abilities));
}

// The transition is returned so that the caller can narrow it further, with a second condition or
// a time before which it may not be taken.
StateTransition& On(GraphState& state, Index index, const char* target, float fade = 0.1f) {
    return state.To(target).IfEquals("TransitionIndex", index).Fade(fade);
}

// A state that plays once and returns to standing.
void AddAction(StateGraph& graph, const char* name, ClipBlend clip, Abilities abilities) {
    // Armed fighters pass through Stand as well. Its holding indexers notice the weapon and send
    // them on to StandMelee or StandThrow.
    AddState(graph, name, std::move(clip), std::move(abilities)).To("Stand").AtEnd();
}

// The three stances play the same blend and differ in their range and in the actions they can
// start. Transitions name their targets before those states exist, as with SuperPunch, which
// AddAttacks adds later, so the names must match to the letter.
void AddStances(StateGraph& graph) {
    // One instance of an ability serves several states, and the graph serves every fighter. An
    // ability must therefore keep nothing that belongs to one fighter, but reach it through its
    // arguments, as Halt does.
    const Ability reset = Make<ResetState>(), idle = Make<Idle>(), walk = Steered(kRunSpeed),
                  carry = Make<WeaponHandle>();
    const Ability unarmed = When(kUnarmed, {DROP_WEAPON});
    const Ability holdingMelee = When(kHoldingMelee, {HOLDING_WEAPON_MELEE});
    const Ability holdingThrowable = When(kHoldingThrowable, {HOLDING_WEAPON_THROW});

    GraphState& fists = AddState(graph, "Stand", Clips::Stand(),
                                 {reset, Reach(1.2f, 1), idle, walk, EitherFist(), holdingMelee, holdingThrowable,
                                  When(kSuperPunch, {DROP_WEAPON, SUPERPUNCH}), When(kPunch, {DROP_WEAPON, ATTACK}),
                                  When(kPickUp, {DROP_WEAPON, TOUCHING_WEAPON})});
    On(fists, kHoldingMelee, "StandMelee");
    On(fists, kHoldingThrowable, "StandThrow");
    On(fists, kSuperPunch, "SuperPunch", kSnap);
    // This has to come before Cross, which has no second condition: a RandomAttack of 1 gives the
    // Jab, and any other value falls through to the Cross. In the reverse order the Jab would
    // never be thrown from here.
    On(fists, kPunch, "Jab", kSnap).IfEquals("RandomAttack", 1);
    On(fists, kPunch, "Cross", kSnap);
    On(fists, kPickUp, "Pickup", kSnap);

    GraphState& melee =
        AddState(graph, "StandMelee", Clips::Stand(),
                 {reset, Reach(1.7f, 0.9f), idle, walk, carry, unarmed, holdingThrowable,
                  When(kSuperWeapon, {SUPERWEAPON}), When(kSwing, {HOLDING_WEAPON_MELEE, WEAPON_ATTACK})});
    On(melee, kUnarmed, "Stand");
    On(melee, kHoldingThrowable, "StandThrow");
    On(melee, kSuperWeapon, "SuperWeapon", kSnap);
    On(melee, kSwing, "SwingA", kSnap);

    GraphState& ranged = AddState(
        graph, "StandThrow", Clips::Stand(),
        {reset, Reach(kThrowRange, 1), idle, walk, carry, unarmed, holdingMelee, When(kThrow, {WEAPON_THROW})});
    On(ranged, kUnarmed, "Stand");
    On(ranged, kHoldingMelee, "StandMelee");
    On(ranged, kThrow, "Throw", kSnap);
}

void AddAttacks(StateGraph& graph) {
    const FighterAttacks& attacks = FighterAttacks::All();
    const Ability stop = Steered(0), cancel = When(kCancel, {CANCEL_ANIM});
    // Once it has struck, an ordinary blow gives way to the next of its combo, or to walking off.
    const auto addBlow = [&](const char* name, ClipRef clip, Ability attack, const char* next = nullptr) {
        GraphState& state = AddState(graph, name, std::move(clip), {std::move(attack), stop, cancel});
        // Placed ahead of the cancel, so that a waiting attack continues the combo instead of
        // breaking it off. A Jab can lead to Cross and then Kick, while an opening Cross leaves
        // only the Kick. Kick and SwingB have no successor.
        if (next) state.To(next).If("Attack").After(0.6f).Fade(kSnap);
        On(state, kCancel, "Stand").After(0.6f);
        state.To("Stand").AtEnd();
    };
    addBlow("Jab", Clips::Jab(), attacks.jab, "Cross");
    addBlow("Cross", Clips::Cross(), attacks.cross, "Kick");
    addBlow("Kick", Clips::Kick(), attacks.kick);
    addBlow("SwingA", Clips::SwingA(), attacks.swingA, "SwingB");
    addBlow("SwingB", Clips::SwingB(), attacks.swingB);

    // These have no cancel and no combo: once begun they run to their end, unless a transition
    // from AddInterruptions cuts in.
    AddAction(graph, "SuperPunch", Clips::SuperPunch(), {attacks.superPunch, stop});
    AddAction(graph, "SuperWeapon", Clips::SuperWeapon(), {attacks.superWeapon, stop});
    AddAction(graph, "PowerUp", Clips::PowerUp(), {Make<ResetState>(), attacks.blast, stop, Make<Immortal>()});
    AddAction(graph, "Throw", Clips::Throw(), {Timed(&WeaponThrow::ThrowTiming, 0.4f), stop});
    AddAction(graph, "Pickup", Clips::Pickup(), {Timed(&WeaponPickup::PickUpTiming, 0.3f), stop});
}

void AddReactions(StateGraph& graph) {
    const Ability hit = Make<Hit>(), knockBack = Make<KnockBack>(), halt = Make<Halt>();
    AddAction(graph, "Hit", Clips::Hit(), {hit, halt, Recoil(1)});
    AddAction(graph, "Knockback", Clips::Knockback(), {knockBack, hit, halt, Recoil(5)});

    // Each stage of a knock-down also ends by itself, in case what it waits for never comes.
    const auto addStage = [&](const char* name, ClipRef clip, Abilities abilities, Index done, const char* next) {
        GraphState& state = AddState(graph, name, std::move(clip), std::move(abilities));
        On(state, done, next, kSnap);
        state.To(next).After(3);
    };
    // The stages hand over in turn, DownRise, DownFall, DownLie, GetUp, each on an index raised by
    // its own indexer. GetUp waits for nothing and ends in Stand.
    addStage("DownRise", Clips::DownRise(), {Make<KnockDown>(), knockBack, hit, When(kPastPeak, {KNOCKDOWN_DOWN})},
             kPastPeak, "DownFall");
    addStage("DownFall", Clips::DownFall(), {Make<KnockDown_Down>(), When(kLanded, {KNOCKDOWN_END})}, kLanded,
             "DownLie");
    addStage("DownLie", Clips::DownLie(), {When(kRested, {KNOCKDOWN_STANDUP})}, kRested, "GetUp");
    AddAction(graph, "GetUp", Clips::GetUp(), {Make<KnockDown_StandUp>()});

    GraphState& falling = AddState(graph, "Falling", Clips::Falling(),
                                   {Make<SwitchAnimator>(), halt, When(kDroppedIn, {FALLING_TO_LANDING})});
    // A fall joins the knock-down at DownLie, with no rise or drop of its own, and gets up from
    // there. The index counts only once the clip has ended; the next transition goes on without
    // it.
    On(falling, kDroppedIn, "DownLie").AtEnd();
    falling.To("DownLie").After(2);
}

void AddShowingOff(StateGraph& graph) {
    const Ability reset = Make<ResetState>(), halt = Make<Halt>(), matchOver = When(kMatchOver, {GAMEOVER_TO_IDLE});
    AddAction(graph, "Appear", Clips::Appear(), {reset, halt});
    // Unlike Appear, Victory and Defeat have no transition at their end, so they last until
    // kMatchOver is raised or a trigger interrupts them.
    On(AddState(graph, "Victory", Clips::Victory(), {reset, halt, matchOver}), kMatchOver, "Stand");
    On(AddState(graph, "Defeat", Clips::Defeat(), {reset, halt, matchOver}), kMatchOver, "Stand");
}

// In order of priority.
void AddInterruptions(StateGraph& graph) {
    graph.AnyStateTo("Falling").OnTrigger("Falling").Fade(kSnap);
    graph.AnyStateTo("Victory").OnTrigger("Victory");
    graph.AnyStateTo("Defeat").OnTrigger("Defeat");
    graph.AnyStateTo("DownRise").OnTrigger("Knockdown").Fade(kSnap);
    graph.AnyStateTo("PowerUp").OnTrigger("PowerUp").Fade(kSnap);
    // Each name is both the trigger and the state it leads to, so the two must be spelled alike.
    // Knockback stands before Hit and wins if both are set. The exclusions stop a light blow from
    // pulling a fighter upright out of a knock-down or a fall, whereas Knockdown may start one
    // afresh.
    for (const char* light : {"Knockback", "Hit", "Appear"}) {
        graph.AnyStateTo(light).OnTrigger(light).Fade(kSnap).NotFrom(
            {"DownRise", "DownFall", "DownLie", "GetUp", "Falling"});
    }
}

}  // namespace

std::shared_ptr<const StateGraph> BodyGraph() {
    static const auto graph = [] {
        auto body = Make<StateGraph>();
        AddStances(*body);
        AddAttacks(*body);
        AddReactions(*body);
        AddShowingOff(*body);
        AddInterruptions(*body);
        return body;
    }();
    return graph;
}

std::shared_ptr<const StateGraph> WalkControllerGraph() {
    static const auto graph = [] {
        auto walk = Make<StateGraph>();
        GraphState& dispatch = AddState(*walk, "Dispatch", {}, {Make<SendPathfindingAgent>()});
        // The order decides when several flags are set: finding a target goes before chasing, and
        // chasing before fetching an item.
        dispatch.To("Find").If("start_finding");
        dispatch.To("Chase").If("start_walking");
        dispatch.To("Fetch").If("start_move_to_item");
        AddState(*walk, "Find", {}, {Make<AIFindTarget>()}).To("Dispatch").If("end_finding");
        // Chase is the one state that does not return to Dispatch: it goes straight to Find when a
        // new search is called for, and Find then leads back to Dispatch.
        AddState(*walk, "Chase", {}, {Make<AIWalking>(), Make<AITriggerAttack>()}).To("Find").If("start_finding");
        AddState(*walk, "Fetch", {}, {Make<AIMoveToWeapon>()}).To("Dispatch").If("end_move_to_item");
        return walk;
    }();
    return graph;
}

}  // namespace kb
