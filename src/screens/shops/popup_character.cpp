/*
 * Connects the character shop to the game: which characters are closed, what a video pays, and how
 * opening and closing change the game state. Show enters InShop once the popup opens, and the back
 * button returns to Idle. The cells choose characters and close the shop through the static Hide,
 * which leaves the state to the caller.
 */
#include "screens/shops/popup_character.h"

#include "data/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "match/progress/coin_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/hud/ui_tutorial_button.h"
#include "screens/shops/popup_in_app.h"
#include "screens/widgets.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"

namespace kb {
namespace {

constexpr int kPlusSignSize = 16;
constexpr float kWinsBeforeTutorial = 2;

}  // namespace

std::shared_ptr<GameConfig> PopupCharacter::gameConfig() { return DataManager::GameConfig(); }
std::shared_ptr<StageData> PopupCharacter::currentStage() { return DataManager::CurrentStage(); }
int PopupCharacter::unlockStep() { return gameConfig()->characterUnlockStep; }
std::shared_ptr<ItemDatas<CharacterData>> PopupCharacter::datas() const { return DataManager::CharacterDatas(); }
int PopupCharacter::CoinsForVideo() const { return CoinManager::CoinByAds(); }

// Returns 0 for an open character, and otherwise the gate plus one. With a step of 5, index 3 has
// its gate at 15: at stage index 14 the result is 16, at 15 it is 0. The product is taken in 64
// bits so that a huge step cannot overflow, and the result is capped to fit an int.
int PopupCharacter::ClosedUntilStage(const ItemData& character) const {
    const std::int64_t gate = std::int64_t{character.index} * unlockStep();
    if (character.isUnlocked || currentStage()->index >= gate) return 0;
    return static_cast<int>(std::min<std::int64_t>(gate + 1, INT32_MAX));
}

void PopupCharacter::OnSuggestionTooSoon() {
    if (notice) notice->SetActive(false);
}

void PopupCharacter::BeforeFirstFrame() {
    // Both are required, because the handler uses the text's transform as the place the coins come
    // from.
    if (coinGetWatchAVideoButton && coinGetWatchAVideoStatus) {
        coinGetWatchAVideoButton->onClick.Subscribe(this, &PopupCharacter::WatchVideoForCoins);
    }
    if (backButton) backButton->onClick.Subscribe(this, [this] { Hide(); });
}

void PopupCharacter::WhenEnabled() {
    ShopPopup::WhenEnabled();
    if (coinGetWatchAVideoStatus) coinGetWatchAVideoStatus->SetText(CoinManager::CoinByAdsFormat(kPlusSignSize));
    // An opening shop is enabled just before its state begins, and counts as being in it.
    if (GameStateManager::CurrentState() == GameState::Idle && !IsAnimation()) {
        AdsManager::SetStatus(AdType::VideoReward, AdEvent::Offer, Name(), adGetCoinId);
    }
}

void PopupCharacter::WatchVideoForCoins() {
    if (widgets::RequireConnection()) CoinManager::GetByAds(&coinGetWatchAVideoStatus->transform, Name(), {});
}

void PopupCharacter::Show(Item Character, Action onStart, Action onCompleted, Action onHide) {
    const auto onOpened = [onStart] {
        // The state changes before the caller's action, which can therefore count on being in the
        // shop.
        GameStateManager::InShop();
        CallIfSet(onStart);
    };
    instance->Open(Character, onOpened, onCompleted, onHide);
}

void PopupCharacter::Hide() {
    GameStateManager::Idle();
    // The argument picks the static overload; without it this method would call itself.
    Hide(nullptr);
}

void PopupCharacter::Hide(Action onCompleted) {
    // The preview is settled before the popup starts to leave.
    instance->KeepOrUndoPreview();
    instance->AnimHide(onCompleted);
}

// Suggests the first character in list order whose coin price the player can pay. Without one, or
// with fewer than two wins, it passes on no character.
void PopupCharacter::ShowTutorial() {
    const auto characters = datas()->list;
    const auto affordable = std::ranges::find_if(characters, [](const Item& character) {
        return character->unlockType == UnlockType::Coin && character->unlockPrice <= CoinManager::totalCoin();
    });
    if (affordable == characters.end() || DataManager::UserUpdateData()->winCount < kWinsBeforeTutorial) {
        return Sugessstion(nullptr);
    }
    if (GameUIManager::IsTutorial() && tutorialButton) tutorialButton->SetActive();
    Sugessstion(*affordable);
}

void CharacterUI::ShowPictures() {
    const auto& character = static_cast<const CharacterData&>(*data);
    const auto show = [&](const Handle<Image>& image, const std::shared_ptr<Sprite>& sprite) {
        // A missing image or sprite leaves that part of the cell as it was.
        if (!image || !sprite) return;
        image->sprite = sprite;
        image->color = ItemExtend::GetMainImageColor(character, colorType);
    };
    show(imageMain, character.main);
    show(imageBackGround, character.background);
}

void CharacterUI::MakeCurrent() {
    // The cast is unchecked, so a cell of this type must hold CharacterData.
    DataManager::CharacterDatas()->SetCurrent(std::static_pointer_cast<CharacterData>(data));
}

void CharacterUI::RefuseForCoins() {
    if (const auto offer = GameUIManager::PopupInApp()) offer->Show();
}

void CharacterUI::Report(ItemAction action) { AnalyticsManager::LogItem(data, action); }

}  // namespace kb
