#pragma once

#include <memory>
#include <vector>

#include "screens/result/ui_game_over_base.h"

namespace kb {

struct FakeUserData;
class RankUIItem;
class UIReward;

// The result of a match: the ranking, the coins it pays, and the ways on.
class UIGameOver : public UIGameOverBase<UIGameOver> {
public:
    using Ranking = std::vector<std::shared_ptr<FakeUserData>>;

    std::vector<Handle<RankUIItem>> rankItems;
    Handle<Text> curentRanklabel;
    Handle<Button> coinNormalButton;
    Handle<Text> coinNormal;
    Handle<Button> coinScaleButton;
    Handle<Text> coinScale;
    int coinScaleValue = 5;
    Handle<Text> coinScaleDetail;
    Handle<UIReward> uiReward;
    GameState currentGameState{};

    // These two do nothing without an instance.
    static void FillRank(const Ranking& rankList, std::shared_ptr<FakeUserData> user);
    static void FillCurrentRank(std::shared_ptr<FakeUserData> user);

    // Offers a revival while one is left, and otherwise loses the match.
    void ShowRespawnPopup(bool autoRespawn);
    void Show(GameState gameState);
    bool IsShowContinue() const;
    void ShowButton();
    void SuggestionAds();
    void CheckToShowInterstitialAds(const std::string& placement, Action onDone);

    void InitResultData() override;
    void OnShowResult() override;
    // For when the game may be closed: the coins that the result shows are paid and saved now, once. A later press
    // pays nothing more, and the video only what the five-fold amount lacks.
    void BankShownCoins();
    // These bank the match's coins. The first press wins, and none counts while the five-fold video is awaited.
    void Back(Action onDone = {}) override;
    void Restart() override;
    void Next() override;

    void CheckCharacterUnlocked(bool) override {}
    void CheckItemUnlocked(bool) override {}
    void CheckSkinUnlocked(bool) override {}
    void CheckWeaponUnlocked(bool) override {}
    void CheckThemeUnlocked(bool) override {}

private:
    enum class Choice { Open, AwaitingVideo, Leaving };

    void BeginShow(GameState gameState);
    Routine DOFillRank(Ranking rankList);
    void CountCoins();
    void ScaleCoins();
    void Pay(int coins, const Handle<Text>& from);
    void BankAndLeave(std::string placement, Action leave);

    Choice choice = Choice::Open;
    bool counted = false;
    // Coins of this result paid without a press.
    int banked = 0;
};

}  // namespace kb
