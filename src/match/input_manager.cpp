/*
 * Turns a held finger into a direction and a speed that other code polls, and raises events for
 * touches and taps. The two pad images are part of the calculation, since the direction is the
 * offset between their local positions. State changes reset the pad, and only Play accepts drags
 * and taps.
 */
#include "match/input_manager.h"

#include "engine/canvas/image.h"
#include "engine/platform/input.h"
#include "engine/tween/tween.h"
#include "match/game_state_manager.h"
#include "screens/game_ui_manager.h"
#include "ui/ui_slider.h"

namespace kb {
namespace {

constexpr float kIgnoredCorner = 80;  // Pixels.
constexpr float kRestingAlpha = 0.2f;

// While `HideObjAds` holds, the alpha stays as it was, so hiding an image must not go through
// here.
void Reveal(Image& image, float alpha) {
    if (!GameUIManager::HideObjAds()) image.color.a = alpha;
}

}  // namespace

void InputManager::WhenCreated() {
    instance = this;
    // The designed alphas must be read before both images are made invisible below, or later
    // reveals would restore 0.
    dragAnchorImgAlpha = dragAnchorImg->color.a;
    dragPointImgAlpha = dragPointImg->color.a;
    dragAnchorOriginal = {0, dragAnchorImg->rect.AnchoredPosition().y};
    dragAnchorImg->color.a = dragPointImg->color.a = 0;
}

void InputManager::BeforeFirstFrame() {
    Input& input = Input::Get();
    input.OnFingerTap.Subscribe(this, &InputManager::FingerTap);
    input.OnFingerHeld.Subscribe(this, &InputManager::FingerHeld);
    input.OnFingerUp.Subscribe(this, &InputManager::FingerUp);
    input.OnFingerDown.Subscribe(this, &InputManager::FingerDown);
    GameStateManager::OnStateChanged.Subscribe(this, &InputManager::OnStateChanged);
}

Vec3 InputManager::ScreenDepth(Vec2 screenPoint) const {
    return {Vec2(dragAnchorImg->transform.Parent()->InverseTransformPoint({screenPoint, 0})), 0};
}

void InputManager::FingerDown(Finger finger) {
    if (!finger.overInterface) OnTouchDown.Raise();
}

// Runs for a held finger and places the knob at most `dragDistance` from where the touch began.
// With a radius of 1.5 and a `minSpeed` of 0.1, a drag shorter than 0.15 units sets the speed to 0
// but leaves `director` at its last value, so callers need to read both.
void InputManager::FingerHeld(Finger finger) {
    if (finger.overInterface || GameStateManager::CurrentState() != GameState::Play) return;
    Transform& anchor = dragAnchorImg->transform;
    Transform& point = dragPointImg->transform;
    const Vec3 start = ScreenDepth(finger.startPosition);
    const Vec3 drag = ScreenDepth(finger.position) - start;

    Tweens::Kill(&point);
    Reveal(*dragPointImg, dragPointImgAlpha);
    point.SetLocalPosition(start + ClampLength(drag, dragDistance));
    if (glm::length(drag) < minSpeed * dragDistance) {
        speed = 0;
        return;
    }
    const Vec3 lean = point.LocalPosition() - anchor.LocalPosition();
    speed = 1;
    // The canvas's up becomes forward on the ground: a lean of (0.9, 1.2) gives (0.9, 0, 1.2).
    director = {lean.x, 0, lean.y};
    Tweens::Kill(&anchor);
    anchor.SetLocalPosition(start);
    Reveal(*dragAnchorImg, dragAnchorImgAlpha);
}

void InputManager::FingerUp(Finger finger) {
    if (!finger.overInterface) Release();
}

void InputManager::FingerTap(Finger finger) {
    if (finger.overInterface || GameStateManager::CurrentState() != GameState::Play) return;
    // A tap is dropped only if both coordinates are under 80: (50, 50) is ignored, (50, 200)
    // counts.
    if (finger.position.x >= kIgnoredCorner || finger.position.y >= kIgnoredCorner) OnTapHandle.Raise();
}

// State changes call this too, so `OnTouchUp` can be raised with no finger down; subscribers must
// accept that.
void InputManager::Release() {
    ShowAtRest(0);
    director = {};
    speed = 0;
    OnTouchUp.Raise();
}

void InputManager::ShowAtRest(float alpha) {
    for (const auto& image : {dragAnchorImg, dragPointImg}) {
        image->rect.SetAnchoredPosition(dragAnchorOriginal);
        if (alpha == 0) {
            image->color.a = 0;
        } else {
            Reveal(*image, alpha);
        }
    }
}

void InputManager::OnStateChanged(GameState current, GameState) {
    const bool setsUp = current == GameState::Idle || current == GameState::Init;
    // Drags are ignored outside Play, so without this reset a direction held when the pause began
    // would stay in force. It comes before `ShowAtRest` below because it hides the pad, which Init
    // then shows faintly.
    if (setsUp || current == GameState::Pause) Release();
    if (setsUp && speedMinSlider) minSpeed = speedMinSlider->ScaleValue();
    if (current == GameState::Init || current == GameState::LoadGame) ShowAtRest(kRestingAlpha);
}

}  // namespace kb
