#include "audio/load_game_content.h"
#include "engine/canvas/text.h"
#include "engine/core/frame_time.h"
#include "engine/platform/screen.h"
#include "match/game_core_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/popup_rating.h"
#include "screens/popup_reward.h"
#include "screens/router/whole_game.h"
#include "screens/ui_load_game.h"
#include "screens/ui_new_unlock.h"
#include "ui/popup_mes.h"

namespace kb {
namespace {

class Router : public WholeGame {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(Router, TheBackKeyClosesOnlyTheTopmostPopupByItsOwnCloseAndThenAsksToQuit) {
    for (const char* shop : {"Characters", "Themes", "Settings"}) {
        SCOPED_TRACE(shop);
        stage.Press(shop);
        stage.Wait(1);
        PopupReward::Show(nullptr, nullptr, "Present");
        stage.Wait(1);
        Back();
        EXPECT_FALSE(Shows("PRESENT"));
        EXPECT_FALSE(Stage::FindControl(shop));
        Back();
        EXPECT_EQ(State(), GameState::Idle);
        EXPECT_TRUE(Stage::FindControl(shop));
    }
    Back();
    EXPECT_TRUE(Shows("QUIT!?"));
    Back();
    EXPECT_FALSE(Shows("QUIT!?"));
    Back();
    stage.Press("Cancel");
    stage.Wait(1);
    EXPECT_TRUE(stage.TheGame().IsQuitRequested());
}

TEST_F(Router, TheBackKeyPausesOnlyARunningMatchAndLeavesAResultWithItsCoins) {
    stage.Press("Play");
    ASSERT_TRUE(ComesToShow("READY?"));
    stage.PressKey(Key::Escape);
    ASSERT_TRUE(Reaches(GameState::Play));
    Back();
    EXPECT_EQ(State(), GameState::Pause);
    stage.PressKey(Key::Escape);
    EXPECT_EQ(State(), GameState::Play);

    GameStateManager::WaitComplete();
    Back();
    EXPECT_EQ(State(), GameState::WaitComplete);
    ASSERT_TRUE(Reaches(GameState::Complete));
    stage.Wait(3);
    Back();
    EXPECT_TRUE(Reaches(GameState::Idle, 2));
    EXPECT_GT(Coins(), 0);
}

TEST_F(Router, ARestartWorksWithTimeStoppedAndCancelsAPendingResult) {
    StartMatch();
    GameStateManager::WaitGameOver();
    Time::SetScale(0);
    GameStateManager::Restart();
    EXPECT_TRUE(stage.WaitUntil(0.3, [] { return State() != GameState::Restart; }));
    EXPECT_FALSE(Reaches(GameState::GameOver, 3));
    EXPECT_TRUE(Reaches(GameState::Play));
}

TEST_F(Router, AMatchThatNeverGetsReadyRollsBackToHome) {
    GameStateManager::OnStateChanged.Unsubscribe(GameCoreManager::instance.Get());
    stage.Press("Play");
    ASSERT_TRUE(Reaches(GameState::Init));
    EXPECT_EQ(UILoadGame::instance->percentLabel->GetText(), "99");
    EXPECT_FALSE(Reaches(GameState::Idle, 59));
    EXPECT_TRUE(Reaches(GameState::Idle, 3));
    stage.Wait(1);
    EXPECT_TRUE(Stage::FindControl("Play"));
}

TEST_F(Router, PlayPressedWhileHomeIsStillComingInLeavesNoHomeOverTheMatch) {
    stage.Close();
    ASSERT_TRUE(Reaches(GameState::LoadMain));
    stage.Wait(0.1);
    GameUIManager::instance->LoadGameToPlay();
    GameUIManager::instance->LoadGameToPlay();
    ASSERT_TRUE(Reaches(GameState::Play));
    EXPECT_EQ(GameUIManager::MainScreen()->Status(), UIAnimStatus::IsHide);
}

using Reward = Router;

TEST_F(Reward, RewardsDueAtOnceWaitTheirTurnEvenBehindAnotherPopup) {
    std::string granted;
    PopupMes::Show("First", "in the way");
    for (const char name : {'a', 'b', 'c'}) {
        PopupReward::Show(
            nullptr, [&granted, name] { granted += name; }, "", "", nullptr, nullptr, true);
    }
    stage.Wait(8);
    EXPECT_EQ(granted, "abc");
}

TEST_F(Reward, TheFirstPressWins) {
    struct Case {
        const char *first, *second;
        int grants;
    };
    for (const Case& presses :
         {Case{"Select", "Select", 1}, {"Select", "Claim", 1}, {"Close", "Select", 0}, {"Claim", "Close", 1}}) {
        int grants = 0;
        PopupReward::Show(nullptr, [&] { ++grants; });
        stage.Wait(1);
        const Vec2 second = Stage::FindControl(presses.second).value().screenRect.Center();
        stage.Press(presses.first);
        stage.Tap(second);
        stage.Wait(3);
        EXPECT_EQ(grants, presses.grants) << presses.first << ", " << presses.second;
        EXPECT_EQ(PopupReward::instance->anim->Status(), UIAnimStatus::IsHide);
    }
}

class Rating : public Router {
protected:
    // Whether a win on that stage brings a prompt of either kind.
    bool Prompts(int stageIndex = 5, GameState outcome = GameState::Complete) {
        GameStateManager::OnStateChanged.Unsubscribe(GameUIManager::instance.Get());
        GameStateManager::OnStateChanged.Unsubscribe(GameCoreManager::instance.Get());
        GameStateManager::SetCurrentState(outcome);
        DataManager::CurrentStage()->index = stageIndex;
        PopupRating::Show();
        stage.Wait(1);
        return Stage::FindControl("Star1").has_value();
    }
};

TEST_F(Rating, ItAsksAfterAWinFromTheFifthStageOnAndThenThroughTheStore) {
    EXPECT_FALSE(Prompts(4));
    EXPECT_FALSE(Prompts(5, GameState::GameOver));
    ASSERT_TRUE(Prompts());
    EXPECT_FALSE(Stage::FindControl("NoThanks"));
    stage.Press("NoThanks");
    stage.Wait(1);

    WallClock::Advance(TimeSpan::FromHours(23));
    EXPECT_FALSE(Prompts());
    WallClock::Advance(TimeSpan::FromHours(2));
    EXPECT_TRUE(Prompts());
    EXPECT_EQ(PopupRating::Status(), UIAnimStatus::IsHide);
    stage.Press("Cancel");
    EXPECT_TRUE(ComesToShow("Thanks for your rating!"));
    EXPECT_EQ(Logged("review-1"), 0);
    EXPECT_EQ(Logged("Open link"), 0);
}

TEST_F(Rating, HighStarsOpenTheStoreAndLowOnesDoNot) {
    for (const auto& [star, days, links] : {std::tuple{"Star5", 7, 1}, {"Star2", 3, 1}}) {
        ASSERT_TRUE(Prompts());
        stage.Press(star);
        stage.Wait(5);
        EXPECT_NEAR((PopupRating::LastTimePromtRate() - WallClock::Now()).TotalDays(), days, 0.01);
        EXPECT_EQ(PopupRating::IsAutoPromtRate(), days == 3);
        EXPECT_EQ(Logged("Open link"), links);
        WallClock::Advance(TimeSpan::FromDays(8));
    }
}

TEST_F(Router, ASecondUnlockNoticeReplacesTheFirstAndItsAction) {
    auto& banner = *GameUIManager::instance->object.GetInChildren<UINewUnlock>(true);
    std::string pressed;
    banner.Show(nullptr, "Boxer", "", false, true, [&] { pressed += "boxer"; });
    stage.Wait(1);
    banner.Show(nullptr, "Chef", "", true, false, [&] { pressed += "chef"; });
    stage.Press("OpenUnlock");
    EXPECT_EQ(pressed, "chef");
    banner.Hide();
    EXPECT_TRUE(banner.inUse);
    stage.Wait(1);
    EXPECT_FALSE(banner.inUse);
}

}  // namespace
}  // namespace kb
