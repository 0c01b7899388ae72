/*
 * Runs a one-time lesson for a button, from its overlay and slowdown to the preference that
 * records it. SetActive is the way in: it asks MayShow, then sets the time scale, the overlay and
 * the highlight. A lesson ends by Finish, which records it, or by Withdraw, which does not, so it
 * can be offered again. Withdraw runs when the object is disabled or play ends.
 */
#include "screens/hud/ui_tutorial_button.h"

#include "data/data_manager.h"
#include "engine/anim/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/core/frame_time.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "fighters/character_control.h"
#include "fighters/combat/damage_detector.h"
#include "match/game_core_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/widgets.h"

namespace kb {
namespace {

using namespace widgets;

// SetActive sets this speed and Withdraw compares against it to recognise its own slowdown, so
// both need the same constant.
constexpr float kLessonSpeed = 0.1f;
constexpr int kAboveEverything = 9999;

bool IsPlaying() { return GameStateManager::CurrentState() == GameState::Play; }

bool IsPlayerFighting() {
    const auto player = GameCoreManager::MainPlayer();
    return IsPlaying() && player && !player->IsDead();
}

}  // namespace

int UITutorialButton::isUsed() const { return Preferences::GetInt(Name()); }

std::shared_ptr<UserUpdateData> UITutorialButton::updateData() { return DataManager::UserUpdateData(); }

void UITutorialButton::WhenCreated() {
    if (!canvas) canvas = object.Get<Canvas>();
    if (!button) button = object.Get<Button>();
    if (!animatorButton) animatorButton = object.Get<Animator>();
    OnClick(button, this, [this] { Finish(); });
    GameStateManager::OnStateChanged.Subscribe(this, &UITutorialButton::OnStateChanged);
    SetDeActive();
}

void UITutorialButton::AfterFrame() {
    const Input& input = Input::Get();
    if (canCancel && (input.WasPressed(Key::Escape) || input.WasPressed(Key::Backspace))) Finish();
}

void UITutorialButton::OnStateChanged(GameState /*current*/, GameState last) {
    if (last == GameState::Play) Withdraw();
}

// An overlay that nobody can see or press would still slow the game and hold the back key.
bool UITutorialButton::MayShow() const {
    return isUsed() == 0 && GameUIManager::IsTutorial() && object.IsActiveInHierarchy() &&
           (!onlyInPlay || IsPlayerFighting());
}

void UITutorialButton::SetActive(bool active) {
    // Only the overlay and the slowdown depend on this; the highlight below follows `active`, so a
    // lesson already learnt still lights its button.
    const bool shown = active && MayShow();
    // A scale of 0 in play is an advert's, which gives it back itself.
    if (IsPlaying() && Time::Scale() != 0) Time::SetScale(shown ? kLessonSpeed : 1);
    // May be set even when a scale of 0 was left alone above, which is why Withdraw also checks
    // the scale before it resets it.
    slowedMatch = shown && IsPlaying();
    if (slowedMatch) Tweens::Kill(kSlowMotionTween);  // It would ease back to full speed under the veil.
    ShowOverlay(shown);
    Highlight(active);
}

void UITutorialButton::ShowOverlay(bool shown) {
    GameUIManager::TutorialIsShowing = showing = shown;
    SetShown(imageFade, shown);
    SetShown(animator, shown);
    if (!canvas) return;
    canvas->overrideSorting = shown;
    canvas->sortingOrder = shown ? kAboveEverything : 0;
}

void UITutorialButton::Highlight(bool on) {
    if (!animatorButton) return;
    animatorButton->ResetTrigger(on ? "Normal" : "Highlighted");
    animatorButton->SetTrigger(on ? "Highlighted" : "Normal");
}

void UITutorialButton::Finish() {
    SetDeActive();
    Preferences::SetInt(Name(), 1);
}

// Takes the lesson away without counting it as learnt.
void UITutorialButton::Withdraw() {
    // Disabling the object and leaving play can both come here; the second call finds nothing
    // showing and stops.
    if (!showing) return;
    // Speed returns to 1 only if it is still 0.1. If an advert has set 0 meanwhile, that scale is
    // left to the advert.
    if (std::exchange(slowedMatch, false) && Time::Scale() == kLessonSpeed) Time::SetScale(1);
    ShowOverlay(false);
    Highlight(false);
}

}  // namespace kb
