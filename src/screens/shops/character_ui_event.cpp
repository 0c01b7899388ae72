/*
 * Lets the player handle the main fighter in the shop's preview. A press sets the point and angle
 * that drags are measured from, and a release without a drag counts as a poke. Each frame in the
 * shop, an idle fighter also glides back to the middle.
 */
#include "screens/shops/character_ui_event.h"

#include "engine/core/frame_time.h"
#include "engine/platform/screen.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/behaviours/hash_manager.h"
#include "fighters/behaviours/movement.h"
#include "fighters/character_control.h"
#include "match/game_core_manager.h"

namespace kb {
namespace {

constexpr float kSecondsBetweenPokes = 0.5f;
constexpr float kReturnSpeed = 2.5f;

}  // namespace

void CharacterUIEvent::TurnFrom(Vec2 position) {
    pressPosition = position;
    lastOffsetX = 0;
    if (const auto main = GameCoreManager::MainPlayer()) originRotate = main->transform.LocalEuler().y;
}

void CharacterUIEvent::OnPointerDown(const PointerEvent& pointer) {
    isDragged = false;
    TurnFrom(pointer.position);
}

void CharacterUIEvent::OnDrag(const PointerEvent& pointer) {
    isDragged = true;
    const float offset = pointer.position.x - pressPosition.x;
    // When the finger turns back, measuring starts afresh from there, so the fighter reverses at
    // once. An offset of 90 after 100 does this.
    if (std::abs(lastOffsetX) > std::abs(offset)) return TurnFrom(pointer.position);
    lastOffsetX = offset;
    // A drag of 270 on a screen 1080 wide is a quarter of 720, or 180 degrees.
    const float turn = offset / std::max(Screen::Size().x, 1.0f) * turnPerScreenWidth;
    if (const auto main = GameCoreManager::MainPlayer()) main->transform.SetLocalEuler({0, originRotate - turn, 0});
}

void CharacterUIEvent::OnPointerUp(const PointerEvent& /*pointer*/) {
    const auto main = GameCoreManager::MainPlayer();
    if (isDragged || !main || !main->animationProgress->IsRunning<Idle>()) return;
    if (Time::Now() - lastTapTime <= kSecondsBetweenPokes) return;
    main->Director = -main->transform.Forward();  // With no attacker, this is the way it staggers.
    // The order matters where both match: at count 19 Knockback wins. Counts 0 to 2 are plain
    // hits, 3 knocks back and 4 knocks down.
    if (hitCount % 4 == 3) {
        main->SetTrigger(TransitionParameter::Knockback);
    } else if (hitCount % 5 == 4) {
        main->SetTrigger(TransitionParameter::Knockdown);
        main->AddForce(main->transform.Position(), 300, 200);
    } else {
        main->SetTrigger(TransitionParameter::Hit);
    }
    ++hitCount;
    lastTapTime = Time::Now();
}

// Pokes would otherwise push the fighter out of the picture, and in the end off the island.
void CharacterUIEvent::EveryFrame() {
    const auto main = GameCoreManager::MainPlayer();
    if (!main || GameStateManager::CurrentState() != GameState::InShop) return;
    const Vec3 toMiddle = main->GroundOffsetTo({});
    const float distance = glm::length(toMiddle);
    if (distance < 0.01f || !main->animationProgress->IsRunning<Idle>()) return;
    // The cap at 1 keeps a long frame from overshooting the middle.
    const float share = std::min(1.0f, kReturnSpeed * Time::Delta() / distance);
    main->transform.SetPosition(main->transform.Position() + toMiddle * share);
}

}  // namespace kb
