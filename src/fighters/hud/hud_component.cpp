/*
 * Passes a fighter's health, star and level events on to its overhead display. It subscribes
 * before the first frame, and FillData pushes starting values through the same handlers. The
 * display is optional, so each path checks for it first.
 */
#include "fighters/hud/hud_component.h"

#include "fighters/character_control.h"
#include "fighters/hud/hud_player.h"
#include "match/game_core_manager.h"
#include "match/rivals/fake_user_data.h"
#include "screens/game_ui_manager.h"

namespace kb {

void HUDComponent::BeforeFirstFrame() {
    TakeSlot(SubComponentType::HUD_CAMERA);
    control().OnHpChanged.Subscribe(this, &HUDComponent::OnHpChanged);
    control().OnStarChanged.Subscribe(this, &HUDComponent::OnStarChanged);
    control().OnLevelChanged.Subscribe(this, &HUDComponent::OnLevelChanged);
}

std::shared_ptr<FakeUserData> HUDComponent::userData() const { return hudPlayer ? hudPlayer->userData : nullptr; }

void HUDComponent::FillData(std::shared_ptr<FakeUserData> userData) {
    if (!hudPlayer) return;
    hudPlayer->FillData(userData);
    OnHpChanged(1);
    // A negative star count is shown as 0.
    OnStarChanged(std::max(userData->star, 0.0f), false);
}

void HUDComponent::Show() {
    if (hudPlayer) hudPlayer->Show();
}

void HUDComponent::Hide() {
    if (hudPlayer) hudPlayer->Hide();
}

void HUDComponent::OnHpChanged(float fraction) {
    // The component or its display may be gone by the time the call runs, so both are checked
    // inside.
    GameCoreManager::instance->DelayCall(0, [self = Handle(this), fraction] {
        if (!self || !self->hudPlayer) return;
        self->hudPlayer->SetHealthPercentProcess(fraction);
        if (fraction <= 0) self->Hide();
        if (fraction >= 1) self->Show();
    });
}

void HUDComponent::OnStarChanged(float star, bool max) {
    if (!hudPlayer) return;
    const float whole = std::floor(star);
    hudPlayer->SetStar(static_cast<int>(whole));
    // 3.25 stars show as 3 with the bar a quarter full, while max fills the bar whatever the
    // fraction.
    hudPlayer->SetLevelProcess(max ? 1 : star - whole);
}

void HUDComponent::OnLevelChanged(int level) {
    // Level changes aren't shown while auto upgrade is on.
    if (hudPlayer && !GameUIManager::IsAutoUpgrade()) hudPlayer->SetLevel(level);
}

}  // namespace kb
