/*
 * Connects the arena shop to its data, to the video that pays coins and to the home screen. Unlike
 * the character shop it pays a fixed amount of its own and does not switch the game state. Show
 * and Hide work on the shared instance, which must exist by then.
 */
#include "screens/shops/popup_theme.h"

#include "data/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "match/progress/coin_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/widgets.h"
#include "services/ads_manager.h"
#include "ui/ui_toast.h"

namespace kb {

std::shared_ptr<ItemDatas<ThemeData>> PopupTheme::datas() const { return DataManager::ThemeDatas(); }

void PopupTheme::BeforeFirstFrame() {
    if (coinGetWatchAVideoButton && coinGetWatchAVideoStatus) {
        coinGetWatchAVideoButton->onClick.Subscribe(this, &PopupTheme::WatchVideoForCoins);
        // The amount is written once, before the first frame, so a later change to it would not
        // show.
        coinGetWatchAVideoStatus->SetText("+" + std::to_string(coinGetWatchAVideo));
    }
    if (backButton) backButton->onClick.Subscribe(this, [] { Hide(); });
}

void PopupTheme::WhenEnabled() {
    ShopPopup::WhenEnabled();
    // Every panel is enabled once at start-up, unseen.
    const GameState state = GameStateManager::CurrentState();
    // In these two states nobody has seen the shop yet, so no offer is reported.
    if (state == GameState::None || state == GameState::LoadMain) return;
    AdsManager::SetStatus(AdType::VideoReward, AdEvent::Offer, Name(), coinGetPlacementName);
}

void PopupTheme::WatchVideoForCoins() {
    if (!widgets::RequireConnection()) return;
    // The popup may be gone when the video ends, so it is held by handle. A failure is still
    // announced then, but coins are added only if the popup exists.
    const auto onResult = [self = Handle(this)](AdEvent result) {
        if (result != AdEvent::Success) return AdsManager::ShowNoticeOnFail(result);
        if (self) CoinManager::Add(self->coinGetWatchAVideo, &self->coinGetWatchAVideoStatus->transform);
    };
    AdsManager::ShowVideoReward(onResult, Name(), coinGetPlacementName);
}

void PopupTheme::Show(Item Character, Action onStart, Action onCompleted, Action onHide) {
    instance->Open(Character, onStart, onCompleted, onHide);
}

void PopupTheme::Hide(Action onCompleted) {
    instance->KeepOrUndoPreview();
    // A caller with its own follow-up decides what comes next, so the home screen stays away.
    if (const auto home = GameUIManager::MainScreen(); home && !onCompleted) home->Show();
    instance->AnimHide(onCompleted);
}

void ThemeUI::ShowPictures() {
    imageMain->sprite = static_cast<const ThemeData&>(*data).main;
    imageMain->color = ItemExtend::GetMainImageColor(*data, colorType);
}

// The cast is unchecked: the cell must have been given ThemeData.
void ThemeUI::MakeCurrent() { DataManager::ThemeDatas()->SetCurrent(std::static_pointer_cast<ThemeData>(data)); }

void ThemeUI::RefuseForCoins() { UIToast::ShowError("Not enought money...!"); }

}  // namespace kb
