/*
 * Runs the booted game and checks how it moves between home, the shops, a match and its result,
 * and how popups, toasts and prompts take turns and get out of each other's way. The tests press
 * controls and keys or call the managers directly, let time pass, and then look at the game state
 * and at what is on screen. Rewards that are owed are also followed across a pause and a restart.
 * Some tests unhook a listener from OnStateChanged to keep the game from moving on by itself.
 */
#include "audio/load_game_content.h"
#include "audio/music_manager.h"
#include "engine/canvas/text.h"
#include "engine/core/frame_time.h"
#include "engine/platform/screen.h"
#include "foundation/files/file_extend.h"
#include "match/game_core_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/popup_rating.h"
#include "screens/popup_reward.h"
#include "screens/ui_load_game.h"
#include "screens/ui_new_unlock.h"
#include "support/whole_game.h"
#include "ui/popup_mes.h"
#include "ui/ui_toast.h"
#include "ui/ui_toggle.h"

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
        // The shop's button belongs to home, so its absence shows that the shop is still open and
        // that Back closed the reward alone.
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
    // In this box the control named Cancel is the one that quits, while Back, as tried above,
    // merely takes the box away.
    stage.Press("Cancel");
    stage.Wait(1);
    EXPECT_TRUE(stage.TheGame().IsQuitRequested());
}

TEST_F(Router, TheBackKeyPausesOnlyARunningMatchAndLeavesAResultWithItsCoins) {
    stage.Press("Play");
    ASSERT_TRUE(ComesToShow("READY?"));
    // Pressed before the match runs, the key must do nothing; a pause here would keep Play from
    // being reached.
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
    // A restart that waited on scaled time would now hang. The game over set off above is still
    // pending, and must not come in the new match.
    Time::SetScale(0);
    GameStateManager::Restart();
    EXPECT_TRUE(stage.WaitUntil(0.3, [] { return State() != GameState::Restart; }));
    EXPECT_FALSE(Reaches(GameState::GameOver, 3));
    EXPECT_TRUE(Reaches(GameState::Play));
}

TEST_F(Router, AMatchThatNeverGetsReadyRollsBackToHome) {
    // Without this listener the match does not get ready, so the load stays in Init with the bar
    // at 99. The roll back to home then comes between 59 and 62 seconds.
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
    // Called twice, as by a double press, when home has been coming in for a tenth of a second.
    GameUIManager::instance->LoadGameToPlay();
    ASSERT_TRUE(Reaches(GameState::Play));
    EXPECT_EQ(GameUIManager::MainScreen()->Status(), UIAnimStatus::IsHide);
}

TEST_F(Router, ARebirthSetsTheMatchUpAgainAndAutoPlayStartsItWhenReady) {
    StartMatch();
    for (const GameState rebirth : {GameState::RebornContinue, GameState::RebornCheckPoint}) {
        GameStateManager::SetCurrentState(rebirth);
        ASSERT_TRUE(Reaches(GameState::Ready));
        GameUIManager::instance->StartRoutine(GameUIManager::WaitToAutoPlay());
        // The start comes between 0.05 and 0.25 seconds after the routine begins.
        EXPECT_FALSE(Reaches(GameState::Play, 0.05));
        EXPECT_TRUE(Reaches(GameState::Play, 0.2));
    }
}

TEST_F(Router, HiddenOverlaysHideToastsToo) {
    stage.Wait(3);
    GameUIManager::instance->hideObjAds->SetIsOn(true);
    UIToast::ShowError("Unseen");
    EXPECT_FALSE(ComesToShow("Unseen", 1));
}

using Loading = Router;

TEST_F(Loading, ADownloadMovesTheBarAndARollBackEmptiesIt) {
    const Text& percent = *UILoadGame::instance->percentLabel;
    // The ends, 0 and 1, leave the bar alone. The other two fit 10 + 60 * progress: 0.25 gives 25
    // and 0.75 gives 55.
    for (const auto& [progress, shown] : {std::pair{0.25f, "25"}, {1, "25"}, {0, "25"}, {0.75f, "55"}}) {
        FileExtend::OnProcessChanged.Raise(progress);
        EXPECT_EQ(percent.GetText(), shown) << progress;
    }
    // With the audio marked as loaded, a download fills a later part of the bar: 0.55 gives 75,
    // where the rule above would give 43.
    LoadGameContent::instance->loadAudioStatus = FileStatus::Success;
    FileExtend::OnProcessChanged.Raise(0.55f);
    EXPECT_EQ(percent.GetText(), "75");

    UILoadGame::Process(0, 1, 0.5f);
    const auto rollBack = GameUIManager::instance->StartRoutine(UILoadGame::DoRollBack(nullptr, false, "Back"));
    int steps = 0;
    for (; rollBack.IsRunning(); ++steps) stage.RunFrame();
    // From half full the bar takes 26 frames to empty, so the roll back is a movement and not a
    // jump, and a change of its speed shows up here.
    EXPECT_EQ(steps, 26);
    EXPECT_EQ(percent.GetText(), "!?");
}

TEST_F(Loading, AStagesSongTakesTheToastAwayAndAFailureIsExplained) {
    MusicManager::Init({}, AudioClip::Load("Sounds/sfx_intro"), true);
    stage.Wait(3);
    StageData song;
    song.id = "theme";
    LoadGameContent::PlayMusic(song, false, true);
    EXPECT_TRUE(ComesToShow("Checking music...", 0.3));
    EXPECT_TRUE(stage.WaitUntil(2, [] { return UIToast::Status == UIAnimStatus::IsHide; }));
    EXPECT_EQ(MusicManager::AudioClip()->name, "theme");
    EXPECT_TRUE(MusicManager::IsPlaying());

    const std::pair<FileStatus, const char*> cases[] = {
        {FileStatus::NoInternet, "first time\n\nPlease check your internet"},
        {FileStatus::TimeOut, "first time\n\nThe download took too long."},
        {FileStatus::NotFound, "Something went wrong.\n ERROR #NotFound"}};
    // Nothing closes the box between the cases, so each error has to replace the words of the one
    // before.
    for (const auto& [status, words] : cases) {
        LoadGameContent::ShowError(status);
        stage.Wait(1);
        EXPECT_TRUE(Shows(words)) << words;
    }
}

using Reward = Router;

TEST_F(Reward, RewardsThatAreOwedWhenTheGameClosesAreGrantedOnce) {
    // Five stages earn coins, a buff and a new land. They wait in turn for home, for the popup, and in it.
    const std::pair<bool, double> moments[] = {{true, 2}, {false, 0.3}, {false, 1.5}, {false, 2.6}};
    for (const auto& [inMatch, seconds] : moments) {
        SCOPED_TRACE(seconds);
        const auto land = DataManager::CurrentTheme()->id;
        const int coins = Coins();
        if (inMatch) StartMatch();
        // The five come without a pause between them, so their rewards are owed together when the
        // game closes. The exact 50 more coins afterwards rule out both a lost and a doubled
        // grant.
        for (int win = 0; win < 5; ++win) GameUIManager::NextStage(1);
        stage.Wait(seconds);
        stage.Close();
        Boot();
        EXPECT_NE(DataManager::CurrentTheme()->id, land);
        EXPECT_EQ(Coins(), coins + 50);
    }
}

TEST_F(Reward, RewardsDueAtOnceWaitTheirTurnEvenBehindAnotherPopup) {
    std::string granted;
    PopupMes::Show("First", "in the way");
    // Each grant keeps its own copy of the name, because it runs long after the loop has moved on.
    for (const char name : {'a', 'b', 'c'}) {
        PopupReward::Show(
            nullptr, [&granted, name] { granted += name; }, "", "", nullptr, nullptr, true);
    }
    stage.Wait(8);
    EXPECT_EQ(granted, "abc");
}

// A self-opening gift is granted on the pause, whether its show still waits for the message box to come in or it is
// opening. It must then neither come up settled with no button nor hold up or take over the gift after it.
TEST_F(Reward, AGrantOnPauseLeavesNothingOnScreenWithoutAWayOut) {
    std::string granted;
    const auto gift = [&granted](char name, const char* title) {
        PopupReward::Show(
            nullptr, [&granted, name] { granted += name; }, title, "", nullptr, nullptr, true);
    };
    struct Moment {
        bool behindTheBox;
        int frames;
    };
    for (const auto& [behindTheBox, frames] :
         {Moment{true, 0}, {true, 1}, {true, 4}, {false, 30}, {false, 45}, {false, 60}}) {
        SCOPED_TRACE(testing::Message() << behindTheBox << " " << frames);
        granted.clear();
        if (behindTheBox) PopupMes::Show("First", "in the way", "Ok", nullptr, "");
        gift('a', "First gift");
        gift('b', "Second gift");
        for (int frame = 0; frame < frames; ++frame) stage.RunFrame();
        if (behindTheBox) {
            // Guards the case: the gift must still be waiting behind the box and not have begun to
            // come in.
            ASSERT_EQ(PopupReward::instance->anim->Status(), UIAnimStatus::IsHide);
        }
        // The pause grants the first gift within this call, before another frame runs. The second
        // is left ungranted, since its turn has not come.
        stage.TheGame().SetPaused(true);
        EXPECT_EQ(granted, "a");
        stage.TheGame().SetPaused(false);

        // The next gift comes up and opens in its own time; the first is not seen again.
        EXPECT_TRUE(ComesToShow("SECOND GIFT"));
        EXPECT_FALSE(Shows("FIRST GIFT"));
        stage.Wait(0.5);
        // Half a second after coming up the second gift is still shut, so the pause has not
        // hurried it.
        EXPECT_EQ(granted, "a");
        stage.Wait(3);
        EXPECT_EQ(granted, "ab");
        EXPECT_EQ(PopupReward::instance->anim->Status(), UIAnimStatus::IsHide);
        // The box still has its button.
        if (behindTheBox) stage.Press("Confirm");
        stage.Wait(1);
        EXPECT_EQ(PopupMes::Status(), UIAnimStatus::IsHide);
    }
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
        // Taken before the first press, because the control may be gone afterwards. The tap then
        // goes to the bare place on the screen, as a quick second touch would.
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
        // Keeps the two managers from answering the state that is set by hand below. They stay
        // unhooked for the rest of the test.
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
    // That makes 25 hours since the refusal, just over a day, where 23 were too few. The prompt
    // that now shows is not PopupRating, which stays hidden, but the store's.
    WallClock::Advance(TimeSpan::FromHours(2));
    EXPECT_TRUE(Prompts());
    EXPECT_EQ(PopupRating::Status(), UIAnimStatus::IsHide);
    stage.Press("Cancel");
    EXPECT_TRUE(ComesToShow("Thanks for your rating!"));
    EXPECT_EQ(Logged("review-1"), 0);
    EXPECT_EQ(Logged("Open link"), 0);
}

TEST_F(Rating, AFailedReviewFallsBackToTheStorePage) {
    int links = 0;
    for (const char* step : {"review", "reviewLaunch"}) {
        Settings::Set("failServices", step);
        PopupRating::AutoPromtRate();
        EXPECT_TRUE(ComesToShow("Thanks for your rating!", 2)) << step;
        EXPECT_EQ(Logged("Open link"), ++links);
        stage.Wait(4);
    }
    // Despite its name the value lies ahead of the clock: after a prompt through the store it is
    // set 7 days from now.
    EXPECT_NEAR((PopupRating::LastTimePromtRate() - WallClock::Now()).TotalDays(), 7, 0.01);
}

TEST_F(Rating, HighStarsOpenTheStoreAndLowOnesDoNot) {
    // The count of links runs on over the test, so still 1 after two stars means that they opened
    // none. Eight days pass after each round, to get beyond the 7 that follow five stars.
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
    // Hide only starts the leaving: the banner counts as in use until it has gone.
    banner.Hide();
    EXPECT_TRUE(banner.inUse);
    stage.Wait(1);
    EXPECT_FALSE(banner.inUse);
}

}  // namespace
}  // namespace kb
