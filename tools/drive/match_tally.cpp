/*
 * Watches a running game frame by frame and counts what happens in it: deaths, falls, pickups,
 * throws, breakages, and bodies that go wrong. Each frame Watch adds the play time and then goes
 * through the fighters, the breakable things and the pickups. What was seen of each one last time
 * is kept in maps, so that a lasting condition is counted once, when it begins, and not once a
 * frame. Report writes the troubles to standard error with the stage and the time.
 */
#include "drive/match_tally.h"

#include <cstdio>
#include <optional>

#include "drive/stage.h"
#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/weapons/interactable_object.h"
#include "fighters/weapons/weapon.h"
#include "foundation/layers.h"
#include "match/game_state_manager.h"
#include "match/props/break_manager.h"
#include "match/rivals/fake_user_data.h"
#include "screens/home/game_achievement_ui_manager.h"

namespace kb {
namespace {

constexpr double kLongStay = 10;      // Seconds.
constexpr float kStayRadius = 0.25f;  // Metres.
constexpr float kTornGap = 0.15f;     // Metres between a limb and where its joint pins it.
constexpr float kSunkDepth = 0.3f;    // Metres of ground above the centre of a limb.

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The floor's surface if it lies well above the point, right over it, and the point is inside the floor. The island's
// rim and its fences overhang its sloping sides, so a body that slides down them passes under their tops; a ray from
// the point up meets such a side, but not the inside of the solid that the point is in.
std::optional<RayHit> FloorAbove(Vec3 point) {
    constexpr float kLook = 1;
    // The ray starts 1 above the point and ends 0.3 below it.
    auto hit =
        Physics::RayCast({point + Vec3{0, kLook, 0}, {0, -1, 0}}, kLook + kSunkDepth, LayerMask(Layers::Ground), false);
    // With the floor's top at 0, a limb at -0.5 counts as sunk and one at -0.2 does not.
    if (!hit || hit->collider->object.name != "Slab" || hit->point.y < point.y + kSunkDepth) return std::nullopt;
    const auto up = Physics::RayCast({point, {0, 1, 0}}, kLook, LayerMask(Layers::Ground), false);
    if (up && up->collider == hit->collider) return std::nullopt;
    return hit;
}

}  // namespace

// Starting from the stage's present time keeps the first interval from including what ran before
// the tally existed. The handler holds a reference to the stage, which must outlive it.
MatchTally::MatchTally(Stage& stage) : lastWatched(stage.Now()) {
    stage.BeforeEachFrame.Subscribe(this, [this, &stage] { Watch(stage.Now()); });
}

void MatchTally::Watch(double now) {
    this->now = now;
    const GameState state = GameStateManager::CurrentState();
    // The last time is renewed in each state, so time spent outside Play is not added when play
    // begins.
    const double elapsed = now - std::exchange(lastWatched, now);
    won |= state == GameState::WaitComplete;
    if (state == GameState::Play) {
        // Zero seconds means play has not started yet, so the stage number is read as it starts
        // and nothing further is counted until then.
        if (seconds == 0) stageNumber = GameAchievementUIManager::CurrentStageIndex();
        seconds += elapsed;
    }
    if (seconds == 0) return;

    for (const CharacterManager::Entry& entry : CharacterManager::instance->OriginCharacters) {
        if (!entry.value) continue;
        Seen& last = seen[entry.value];
        // This goes first because it refreshes last.dead, which the two checks after it read.
        Watch(*entry.value, last);
        WatchBody(*entry.value, last);
        if (state == GameState::Play) {
            WatchStay(*entry.value, last);
        } else {
            // Outside Play the stay is restarted each frame, so waiting between rounds does not
            // count as being stuck.
            last.stayedSince = now;
        }
    }
    WatchThings();
    // The highest value is kept, so a later drop in the player's own count loses nothing.
    if (const auto player = CharacterManager::MainUser()) kills = std::max(kills, player->kill);
}

void MatchTally::Watch(CharacterControl& fighter, Seen& last) {
    constexpr float kBelowTheFloor = -0.5f;
    // A local copy that hides the member of the same name. Copying keeps the fields that the other
    // checks own when it is written back at the end.
    Seen now = last;
    now.weapon = fighter.HeldWeapon();
    now.dead = fighter.IsDead();
    if (now.dead && !last.dead) {
        ++deaths;
        // A death lower than half a metre below zero is also counted as a fall.
        falls += fighter.transform.Position().y < kBelowTheFloor;
    }
    if (const std::string_view state = fighter.SkinnedMeshAnimator->CurrentState().name; state != now.state) {
        now.state = state;
        ++entered[now.state];
    }
    if (now.weapon != last.weapon) {
        // Going from one weapon straight to another counts as a pickup. The one let go counts as a
        // throw only if it still exists and is marked as thrown.
        pickups += static_cast<bool>(now.weapon);
        throws += last.weapon && last.weapon->IsThrown;
    }
    last = now;
}

void MatchTally::WatchThings() {
    const Scene& scene = Scene::Current();
    for (BreakManager* breaker : scene.FindAll<BreakManager>()) {
        const bool breaking =
            std::ranges::any_of(breaker->breakObjs, [](const auto& piece) { return piece && piece->isBreaking; });
        shatters += breaking && !std::exchange(shattered[breaker], breaking);
        // Storing the false case as well lets the same breaker be counted again if it is restored
        // and breaks later.
        shattered[breaker] = breaking;
    }
    for (InteractableObject* pickup : scene.FindAll<InteractableObject>()) {
        const bool done = pickup->interacted;
        if (done && !std::exchange(taken[pickup], done)) {
            // Whatever is not a health item counts as a crate.
            ++(dynamic_cast<ItemHealthObject*>(pickup) ? healthItems : crates);
        }
        taken[pickup] = done;
    }
}

void MatchTally::Report(const CharacterControl& fighter, std::string_view what) {
    const Vec3 at = fighter.transform.Position();
    std::fprintf(stderr, "%s\n",
                 fmt::format("Stage {}, {:.1f} s into play: {} ({}) at {:.2f} {:.2f} {:.2f} {}", stageNumber, seconds,
                             fighter.Name(), fighter.SkinnedMeshAnimator->CurrentState().name, at.x, at.y, at.z, what)
                     .c_str());
}

void MatchTally::WatchBody(CharacterControl& fighter, Seen& last) {
    bool finite = IsFinite(fighter.transform.Position());
    for (const RigidBody* body : fighter.object.GetAllInChildren<RigidBody>()) {
        finite &= IsFinite(body->transform.Position());
    }
    if (!finite) {
        // The count rises for each fighter and frame affected, but only the first is reported, or
        // the output would flood.
        if (nans++ == 0) Report(fighter, "has a position that is not a number");
        return;
    }
    // Joints and sinking are examined only on the dead.
    if (!last.dead) return;
    for (const Joint* joint : fighter.object.GetAllInChildren<Joint>()) {
        const RigidBody* body = joint->object.Get<RigidBody>();
        if (!body || body->IsKinematic()) continue;
        const float gap = joint->Gap();
        widestGap = std::max(widestGap, gap);
        // The flag makes one torn limb count for the whole fighter, while the widest gap goes on
        // being measured for each joint.
        if (gap > kTornGap && !std::exchange(last.torn, true)) {
            ++tears;
            Report(fighter, fmt::format("is torn: {} is {:.2f} m from its joint", joint->object.name, gap));
        }
        const Vec3 at = body->transform.Position();
        if (const auto ground = FloorAbove(at); ground && !std::exchange(last.sunk, true)) {
            ++sinks;
            Report(fighter, fmt::format("sinks: {} at {:.2f} {:.2f} {:.2f} is under {} at {:.2f}", joint->object.name,
                                        at.x, at.y, at.z, ground->collider->object.name, ground->point.y));
        }
    }
}

void MatchTally::WatchStay(CharacterControl& fighter, Seen& last) {
    const std::string state{fighter.SkinnedMeshAnimator->CurrentState().name};
    const Vec3 at = fighter.transform.Position();
    // Distance is taken from where the stay began, not from the last frame, so slow drift adds up:
    // two steps of 0.15 make 0.3 and start a new stay. Playable fighters are never timed.
    if (fighter.Playable || last.dead || glm::distance(at, last.stayedAt) > kStayRadius || state != last.stayedIn) {
        last.stayedAt = at;
        last.stayedIn = state;
        last.stayedSince = now;
        last.counted = false;
        return;
    }
    // One stay is reported once, after more than 10 s; moving on clears the flag, so a later stay
    // can count again.
    if (now - last.stayedSince > kLongStay && !std::exchange(last.counted, true)) {
        ++stuck;
        Report(fighter, fmt::format("has stayed put for {:.0f} s", now - last.stayedSince));
    }
}

}  // namespace kb
