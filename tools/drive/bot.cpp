/*
 * Plays the game through the touch input alone. Before each frame BeforeFrame releases a finished
 * tap, and about five times a second it lets Decide choose between a tap, a walk and lifting the
 * finger. Steer and TapAt share one finger, and the steering flag tells whether it is held for
 * walking or is a tap that ends at liftAt. The free functions above the class answer where the
 * nearest goal is and where the floor ends.
 */
#include "drive/bot.h"

#include "drive/stage.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/weapons/interactable_object.h"
#include "fighters/weapons/weapon.h"
#include "foundation/layers.h"
#include "match/game_state_manager.h"
#include "screens/game_ui_manager.h"

namespace kb {
namespace {

constexpr int kBotFinger = 1;
constexpr double kReactionTime = 0.2;
constexpr double kTapLength = 0.06;
constexpr float kEdgeMargin = 1.2f;
constexpr float kHurt = 0.6f;  // Of full health.

Vec2 PadCentre() { return Screen::Size() * Vec2(0.5f, 0.4f); }
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// The ray starts 1 above height zero and is 2 long, whatever the height of the point, so it finds
// floor between 1 and -1 even for someone who is falling.
bool HasFloorUnder(Vec3 point) {
    return Physics::RayCast({Flat(point) + kUp, -kUp}, 2, LayerMask(Layers::Ground), false).has_value();
}

// Keeps the nearest of the places offered to it.
struct Nearest {
    Vec3 from;
    Vec3 offset;
    float distance = INFINITY;

    void Offer(const Transform& place) {
        // Distances are measured flat, so height makes nothing look farther away. With no accepted
        // offer the distance stays infinite, which callers read as no goal.
        const Vec3 candidate = Flat(place.Position() - from);
        if (glm::length(candidate) >= distance || !HasFloorUnder(place.Position())) return;
        offset = candidate;
        distance = glm::length(candidate);
    }
};

Nearest NearestRival(const CharacterControl& self) {
    Nearest standing{self.transform.Position()}, down = standing;
    for (const Handle<CharacterControl>& other : CharacterManager::Characters()) {
        if (other && other.Get() != &self && !other->IsDead())
            (other->isKnockDown ? down : standing).Offer(other->transform);
    }
    // A knocked-down rival is chosen only when nearer by 2 or more. With a standing one at 5, one
    // lying at 3.5 is passed over and one at 2.5 is taken. If one kind is absent its distance is
    // infinite and the other wins.
    return standing.distance < down.distance + 2 ? standing : down;
}

Nearest NearestPickup(const CharacterControl& self) {
    Nearest nearest{self.transform.Position()};
    // Weapons count only for empty hands, and health items only below 60% health.
    if (!self.HeldWeapon()) {
        for (const Weapon* weapon : Scene::Current().FindAll<Weapon>()) {
            if (weapon->IsFree() && weapon->IsPickable) nearest.Offer(weapon->transform);
        }
    }
    if (self.template_ && self.template_->HpPercent() < kHurt) {
        for (const ItemHealthObject* item : Scene::Current().FindAll<ItemHealthObject>()) {
            if (!item->interacted) nearest.Offer(item->transform);
        }
    }
    return nearest;
}

// How far it is to the edge; infinite when something stands in the way.
float WalkToEdge(Vec3 from, Vec3 direction) {
    float distance = 0;
    while (HasFloorUnder(from + direction * distance)) distance += 0.5f;
    // Three rays at knee height, 0.4 apart, cover the width of a body, and they reach 1 past the
    // edge to catch a fence standing there.
    for (const float aside : {-0.4f, 0.0f, 0.4f}) {
        const Vec3 knee = Flat(from) + kUp * 0.4f + glm::cross(kUp, direction) * aside;
        if (Physics::RayCast({knee, direction}, distance + 1, LayerMask(Layers::Ground) | LayerMask(Layers::Prop),
                             false))
            return INFINITY;
    }
    return distance;
}

// Towards the middle when no gap is in sight.
Vec3 WayOff(Vec3 from) {
    Vec3 best = Normalized(-Flat(from));
    float shortest = INFINITY;
    for (int degrees = 0; degrees < 360; degrees += 6) {
        const Vec3 direction = AngleAxis(static_cast<float>(degrees), kUp) * kForward;
        const float distance = WalkToEdge(from, direction);
        // An infinite distance is not below the infinite start, so blocked directions never
        // replace the way to the middle.
        if (distance >= shortest) continue;
        shortest = distance;
        best = direction;
    }
    return best;
}

std::optional<Vec2> TutorialButton() {
    for (const Inspect::VisibleControl& control : Inspect::Controls()) {
        if (control.reachable && control.interactable && control.name.starts_with("Buff"))
            return control.screenRect.Center();
    }
    return {};
}

}  // namespace

Bot::Bot(Stage& stage) : stage(stage) { stage.BeforeEachFrame.Subscribe(this, &Bot::BeforeFrame); }

void Bot::BeforeFrame() {
    const Handle<CharacterControl> self = CharacterManager::MainCharacter;
    if (!on || GameStateManager::CurrentState() != GameState::Play || !self || self->IsDead()) return Lift();
    if (!steering && stage.Now() >= liftAt) Lift();
    if (stage.Now() < nextDecision) return;
    // The tiny subtraction keeps rounding in the summed frame times from pushing a decision to the
    // next frame.
    nextDecision = stage.Now() + kReactionTime - 1e-6;

    if (!GameUIManager::TutorialIsShowing) return Decide(*self);
    if (const auto button = TutorialButton()) TapAt(*button);
}

void Bot::Decide(const CharacterControl& self) {
    const Vec3 position = self.transform.Position();
    if (jumps) {
        // Over the edge, the finger stays as it is.
        if (HasFloorUnder(position)) Steer(WayOff(position));
        return;
    }
    const Nearest rival = NearestRival(self), pickup = NearestPickup(self);
    if (rival.distance < self.AttackRange) return TapAt(PadCentre());

    const Nearest& goal = pickup.distance < rival.distance ? pickup : rival;
    // Besides having nothing to walk to, this catches a goal underfoot, whose offset is too short
    // to give a direction.
    if (goal.distance < 0.2f || std::isinf(goal.distance)) return Lift();
    const Vec3 direction = AroundObstacles(position, Normalized(goal.offset));
    // The look ahead shrinks near the goal, to 0.9 for one at 0.5, so a pickup close to the edge
    // can still be reached.
    const bool safe = HasFloorUnder(position + direction * std::min(kEdgeMargin, goal.distance + 0.4f));
    Steer(safe ? direction : Normalized(-Flat(position)));
}

// After walking on the spot for a while, it tries one side, and then the other.
Vec3 Bot::AroundObstacles(Vec3 position, Vec3 direction) {
    // The exchange stores the new position while handing back the one from the previous walking
    // decision.
    const bool moved = glm::distance(position, std::exchange(lastPosition, position)) > 0.1f;
    stuckDecisions = steering && !moved ? stuckDecisions + 1 : 0;
    if (stuckDecisions < 3) return direction;
    // Counts 3 to 5 turn one way, 6 to 11 the other, 12 to 17 the first way again. Any real
    // movement resets the count.
    return AngleAxis(stuckDecisions % 12 < 6 ? 100 : -100, kUp) * direction;
}

void Bot::Steer(Vec3 direction) {
    if (!steering) {
        // A tap may still be holding the same finger, so it is ended before the finger goes down
        // on the pad.
        Lift();
        Input::Get().PostFingerDown(kBotFinger, PadCentre());
    }
    steering = true;
    finger = PadCentre() +
             Vec2(direction.x, direction.z) * (0.2f * static_cast<float>(std::min(Screen::width, Screen::height)));
    Input::Get().PostFingerMove(kBotFinger, *finger);
}

void Bot::TapAt(Vec2 position) {
    Lift();
    finger = position;
    liftAt = stage.Now() + kTapLength;
    Input::Get().PostFingerDown(kBotFinger, position);
}

void Bot::Lift() {
    if (finger) Input::Get().PostFingerUp(kBotFinger, *finger);
    finger.reset();
    steering = false;
}

}  // namespace kb
