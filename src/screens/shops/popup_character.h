#pragma once

#include "screens/shops/shop_popup.h"

namespace kb {

struct GameConfig;
class UITutorialButton;

// The character shop. The player's own fighter wears the preview.
class PopupCharacter : public ShopPopup<PopupCharacter, CharacterData> {
public:
    std::string adGetCoinId = "get_coin";
    Handle<UITutorialButton> tutorialButton;

    static int unlockStep();
    static std::shared_ptr<GameConfig> gameConfig();
    static std::shared_ptr<StageData> currentStage();

    static void Show(Item Character = {}, Action onStart = {}, Action onCompleted = {}, Action onHide = {});
    // Back to the home screen.
    void Hide();
    // Leaves the game state alone.
    static void Hide(Action onCompleted);
    // Points at the shop once the player has won twice and can afford somebody.
    void ShowTutorial();

    void BeforeFirstFrame() override;
    void WhenEnabled() override;

private:
    std::shared_ptr<ItemDatas<CharacterData>> datas() const override;
    int CoinsForVideo() const override;
    bool IsListed(const CharacterData& character) const override { return character.isPublish; }
    int ClosedUntilStage(const ItemData& character) const override;
    void OnSuggestionTooSoon() override;
    void WatchVideoForCoins();
};

class CharacterUI : public ShopCell {
public:
    CharacterUI() : ShopCell(0.95f) {}

private:
    void ShowPictures() override;
    void MakeCurrent() override;
    void CloseShop(Action onCompleted) override { PopupCharacter::Hide(std::move(onCompleted)); }
    void RefuseForCoins() override;
    void Report(ItemAction action) override;
};

}  // namespace kb
