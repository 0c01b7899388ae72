/*
 * Shows what one video pays, filled in through the callback given to AnimShow, and asks
 * CoinManager for that video on request.
 */
#include "screens/shops/popup_in_app.h"

#include "engine/canvas/text.h"
#include "match/progress/coin_manager.h"

namespace kb {

void PopupInApp::Show() {
    AnimShow([this] { InitData(); });
}

void PopupInApp::WatchVideoToGetCoins(Transform* from) { CoinManager::GetByAds(from, Name(), {}); }

void PopupInApp::InitData() {
    if (watchVideoGetCoinText) watchVideoGetCoinText->SetText(std::to_string(CoinManager::CoinByAds()));
}

}  // namespace kb
