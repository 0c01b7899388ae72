#include "screens/hud/count_down_ui_ingame.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/text.h"
#include "screens/game_ui_manager.h"

namespace kb {

void CountDownUIIngame::Set(const std::string& value, float timeAnimation, float timeDelay) {
    if (!instance || GameUIManager::HideObjAds()) return;
    Transform& text = *instance->tform;
    const Handle<CanvasGroup> group = instance->canvasGroup;
    Tweens::Kill(&text);
    Tweens::Kill(group.Get());
    instance->txt->SetText(value);
    group->alpha = 0;
    text.SetLocalScale(Vec3(2));
    Tweens::Scale(text, 1, 0.25f * timeAnimation).SetDelay(timeDelay).OnStart([group] { group->alpha = 1; });
    Tweens::Fade(*group, 0, 0.125f * timeAnimation).SetDelay(0.65f * timeAnimation + timeDelay);
}

}  // namespace kb
