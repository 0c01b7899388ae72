#include "screens/hud/count_down_ui_ingame.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/text.h"
#include "match/game_state_manager.h"
#include "screens/game_ui_manager.h"

namespace kb {
namespace {

constexpr float kPopInScale = 2;

}  // namespace

void CountDownUIIngame::WhenCreated() {
    instance = this;
    GameStateManager::OnStateChanged.Subscribe(this, &CountDownUIIngame::OnStateChanged);
}

void CountDownUIIngame::Set(const std::string& value, float timeAnimation, float timeDelay) {
    if (!instance || GameUIManager::HideObjAds()) return;
    Transform& text = *instance->tform;
    const Handle<CanvasGroup> group = instance->canvasGroup;
    Tweens::Kill(&text);
    Tweens::Kill(group.Get());
    instance->txt->SetText(value);
    group->alpha = 0;
    text.SetLocalScale(Vec3(instance->PopInScale()));
    Tweens::Scale(text, 1, 0.25f * timeAnimation).SetDelay(timeDelay).OnStart([group] { group->alpha = 1; });
    Tweens::Fade(*group, 0, 0.125f * timeAnimation).SetDelay(0.65f * timeAnimation + timeDelay);
}

// Twice its size, or less where that would reach past the sides of the screen; never less than its own size.
float CountDownUIIngame::PopInScale() {
    Canvas* canvas = object.GetInParent<Canvas>();
    if (!canvas) return kPopInScale;
    const float room = canvas->RootCanvas().rect.Width() - 2 * sideMargin;
    const float width = txt->Bounds().Size().x + 2 * txt->outlineWidth;
    return width > 0 ? std::clamp(room / width, 1.0f, kPopInScale) : kPopInScale;
}

// Frozen half grown over the pause menu, the text would only be in the way; it finishes once the fight goes on.
void CountDownUIIngame::OnStateChanged(GameState current, GameState) { txt->SetEnabled(current != GameState::Pause); }

}  // namespace kb
