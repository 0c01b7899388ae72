/*
 * Drives one fighter's overhead display. At creation it looks up its camera by tag and hands it to
 * the canvas and to the rotation constraint that turns the display. While enabled it listens for
 * game state changes, which decide whether the bars and the whole group show, and it takes part in
 * the overhead spacing. FillData binds the user data and the colours that go with it, and the
 * remaining setters pass numbers on to the bars, the level text and the stars.
 */
#include "fighters/hud/hud_player.h"

#include "engine/anim/constraints.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "fighters/hud/hud_base.h"
#include "fighters/hud/overhead_spacing.h"
#include "foundation/transform_extend.h"
#include "match/game_state_manager.h"
#include "match/rivals/fake_user_data.h"
#include "screens/game_ui_manager.h"
#include "screens/home/fake_user_data_ui.h"

namespace kb {

void HUDPlayer::WhenCreated() {
    if (!rotationConstraint) rotationConstraint = object.Get<RotationConstraint>();
    for (Camera* camera : Scene::Current().FindAll<Camera>()) {
        // The first camera with the tag wins. If none has it, the canvas and the constraint keep
        // what they were given.
        if (camera->object.tag != cameraTag) continue;
        canvas->worldCamera = camera;
        return SetCamera(camera->transform);
    }
}

void HUDPlayer::SetCamera(Transform& camera) {
    if (!rotationConstraint) return;
    auto& sources = rotationConstraint->sources;
    // The constraint may come without sources, and front() on an empty vector is undefined, so a
    // slot is made first.
    if (sources.empty()) sources.emplace_back();
    sources.front() = {camera, 1};
    rotationConstraint->constraintActive = true;
}

void HUDPlayer::WhenEnabled() {
    GameStateManager::OnStateChanged.Subscribe(this, &HUDPlayer::OnStateChanged);
    OverheadSpacing::Join(*this);
}

void HUDPlayer::WhenDisabled() {
    GameStateManager::OnStateChanged.Unsubscribe(this);
    OverheadSpacing::Leave(*this);
}

void HUDPlayer::BeforeFirstFrame() {
    // Changes raised before this display subscribed never reached it, so the current state is
    // applied by hand.
    OnStateChanged(GameStateManager::CurrentState(), GameStateManager::LastState());
    // A revived fighter is registered before its first frame, and brings its stars along.
    SetStar(userData ? static_cast<int>(std::max(userData->star, 0.0f)) : 0);
}

void HUDPlayer::OnStateChanged(GameState current, GameState) {
    if (current == GameState::Idle || current == GameState::InShop || current == GameState::GameOver ||
        current == GameState::Complete) {
        ShowBars(false);
    } else if (current == GameState::Ready) {
        ShowBars(true);
        if (!GameUIManager::IsAutoUpgrade()) {
            const Action showLevel = [this] { levelGroup->SetActive(!hideLevelInGame); };
            levelCall = Tweens::DelayedCall(this, 5, showLevel, true);
        }
    }
    // This runs for every state, also for those the branches above pass over, where the bars stay
    // as they were.
    group->SetActive(current != GameState::InShop && !GameUIManager::HideObjAds());
}

void HUDPlayer::ShowBars(bool shown) {
    // A level call still waiting from Ready would otherwise show the level group after the state
    // has moved on.
    levelCall.Kill();
    levelGroup->SetActive(false);
    levelProcess->SetActive(shown);
    healthSlider->SetActive(shown);
}

void HUDPlayer::FillData(std::shared_ptr<FakeUserData> data) {
    Show();
    fakeUserDataUI->FillData(data);
    // The pointer is moved from here, so the lines below read userData. It must not be null, as
    // the colours are chosen through it.
    userData = std::move(data);
    healthSlider->SetColor(userData->isUser ? healthUserColor : healthEnemyColor);
    levelProcess->SetColor(userData->isUser ? levelUserColor : levelEnemyColor);
}

void HUDPlayer::Show() {
    currentStar = -1;
    canvas->object.SetActive(true);
}

void HUDPlayer::Hide() { canvas->object.SetActive(false); }

void HUDPlayer::SetLevel(int value) {
    currentLevel = value;
    levelUp->SetText(std::to_string(value));
}

void HUDPlayer::SetStar(int value) {
    if (value == currentStar) return;
    currentStar = value;
    for (int i = 0; const auto& icon : stars) {
        icon->object.SetActive(i < value);
        // The last argument grows with the index: three stars get 0, 0.25 and 0.5. A value above
        // the number of icons shows them all, and zero or less hides them all.
        if (i < value) TransformExtend::DOScale(icon.Get(), 2, 1, 0.25f, static_cast<float>(i) * 0.25f);
        ++i;
    }
}

void HUDPlayer::SetLevelProcess(float value) { levelProcess->SetPercent(value); }
void HUDPlayer::SetHealthPercentProcess(float percent) { healthSlider->SetPercent(percent); }
void HUDPlayer::SetHealthProcess(int value) { healthSlider->SetValue(static_cast<float>(value)); }
void HUDPlayer::SetHealthProcessMax(float value) { healthSlider->SetMaxValue(value); }
void HUDPlayer::SetLevelProcessMax(int value) { levelProcess->SetMaxValue(static_cast<float>(value)); }

}  // namespace kb
