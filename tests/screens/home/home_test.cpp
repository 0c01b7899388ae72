/*
 * Plays the home screen of a fully booted game: the path of rewards, the purchase of levels, the
 * settings, and how everything fits at different screen sizes. Tests act through the managers or
 * by pressing controls by name, let simulated time pass, and then read the screen, the live data
 * or the save file. Reading the save separately matters, because a reward may be in memory before
 * it has been written. The layout tests change the global screen size and put it back, so that the
 * next test starts from the usual one.
 */
#include <numeric>

#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "content/look/look.h"
#include "engine/canvas/inspect.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/platform/resources.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "fighters/character_control.h"
#include "foundation/debug_mode.h"
#include "foundation/files/file_extend.h"
#include "foundation/quality_manager.h"
#include "match/progress/coin_manager.h"
#include "match/progress/game_achievement_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "screens/home/update_ui_manager.h"
#include "screens/shops/popup_character.h"
#include "support/whole_game.h"

namespace kb {
namespace {

class Home : public WholeGame {
protected:
    void SetUp() override { Boot(); }

    // Loads the save afresh on each call, so it shows what has been written and not what the
    // running game holds.
    static std::shared_ptr<UserData> SavedUser() { return FileExtend::LoadData<GameData>("GameData")->user; }
    static void WinStages(int count) {
        // The stages are won one by one, so that each reward on the way is met; a single jump
        // could pass over it.
        for (int i = 0; i < count; ++i) GameUIManager::NextStage(1);
    }
    // A letter for each node's reward, and the current node in brackets.
    static std::string Path() {
        std::string path;
        for (const auto& node : GameAchievementUIManager::instance->items) {
            // The reward type is used as an index into these seven letters, so their order has to
            // follow the enum, and a new type needs a letter of its own. The x is the type that a
            // node has once its reward is taken.
            const char mark = "-BGCOSx"[static_cast<int>(node->Data().type)];
            path += node->Data().status == GameStageStatus::Current ? fmt::format("[{}]", mark) : std::string(1, mark);
        }
        return path;
    }
};

TEST_F(Home, ThePathMarksTheRewardsAheadAndStartsAgainWithEachRange) {
    // Five nodes make a range. Each win moves the brackets one node on and turns the reward left
    // behind into an x; the fifth win starts a new range with all its rewards ahead.
    for (const char* expected : {"[-]CGO-", "-[C]GO-", "-x[G]O-", "-xx[O]-", "-xxx[-]", "[-]CGO-", "-[C]GO-"}) {
        EXPECT_EQ(Path(), expected) << GameAchievementUIManager::CurrentStageName();
        WinStages(1);
    }
}

TEST_F(Home, ARewardWaitsForHomeEvenIfThePlayerLeavesAtOnceAndIsSavedWhenGranted) {
    // The second win reaches the coin reward, and the match begins before it can be paid out. It
    // has to stay pending, with no coins given, until the game is back at home.
    WinStages(2);
    StartMatch();
    EXPECT_TRUE(GameAchievementUIManager::IsWaitingForClaim());
    EXPECT_EQ(Coins(), 0);
    GameStateManager::Idle();
    ASSERT_TRUE(stage.WaitUntil(10, [] { return Coins() > 0; }));
    // At level 1 the reward is the base itself, and it must be in the save as soon as it is in the
    // balance.
    EXPECT_EQ(SavedUser()->totalCoin(), DataManager::GameConfig()->coinUpdateLevelBase);
}

TEST_F(Home, ACoinRewardNeitherDrainsNorOverflowsTheBalance) {
    // Level 3 makes the product with the largest base overflow an int, so the multiplication has
    // to be guarded as well as the sum.
    DataManager::UserUpdateData()->level = 3;
    CoinManager::Add(100);
    // The most that the save holds.
    for (const auto& [base, balance] : {std::pair(-50, 100), std::pair(INT32_MAX, 2'000'000'000)}) {
        DataManager::GameConfig()->coinUpdateLevelBase = base;
        GameAchievementUIManager::instance->GetCoinReward(1);
        stage.Wait(5);
        EXPECT_EQ(Coins(), balance);
    }
}

TEST_F(Home, TheCharacterOfferCountsStagesFromOne) {
    // With a step of 2 the first stage brings only thanks and the second brings the character.
    // Counting from zero would shift the offer by one stage.
    DataManager::GameConfig()->characterUnlockStep = 2;
    for (const int stageNumber : {1, 2}) {
        GameAchievementUIManager::SetCurrentStageIndex(stageNumber);
        GameAchievementUIManager::instance->GetOutfitReward(GameAchievementKeys::OUTFITACHIEVEMENT);
        ASSERT_TRUE(ComesToShow(stageNumber == 1 ? "Thanks for play!" : "Get it right now!"));
        stage.Wait(2);
    }
    // The character is granted after the advert has been closed, and it also becomes the current
    // one.
    stage.Press("ClaimByAds");
    stage.Press("CloseAdvert");
    stage.Wait(2);
    EXPECT_EQ(DataManager::CurrentCharacter(), DataManager::CharacterDatas()->list[1]);
}

TEST_F(Home, ARewardThatHasBeenShownOrPaidForIsSavedTheMomentTheGamePauses) {
    // Searches a freshly loaded save. A character that is missing from it counts as locked.
    const auto savedCharacter = [](const std::string& id) {
        const auto saved = FileExtend::LoadData<GameData>("GameData");
        for (const auto& item : saved->characters) {
            if (item->id == id) return item->isUnlocked;
        }
        return false;
    };
    DataManager::GameConfig()->characterUnlockStep = 2;
    GameAchievementUIManager::SetCurrentStageIndex(1);
    GameAchievementUIManager::instance->GetOutfitReward(GameAchievementKeys::OUTFITACHIEVEMENT);
    ASSERT_TRUE(ComesToShow("Thanks for play!"));
    // The pause comes while the reward is still on show. The game may never be resumed, so the
    // coins have to be written now.
    stage.TheGame().SetPaused(true);
    EXPECT_EQ(SavedUser()->totalCoin(), DataManager::GameConfig()->coinUpdateLevelBase);
    stage.TheGame().SetPaused(false);
    stage.Wait(2);
    // The reward goes on after the pause and must not be paid a second time: the balance is one
    // reward, not two.
    EXPECT_EQ(Coins(), DataManager::GameConfig()->coinUpdateLevelBase);

    GameAchievementUIManager::SetCurrentStageIndex(2);
    GameAchievementUIManager::instance->GetOutfitReward(GameAchievementKeys::OUTFITACHIEVEMENT);
    ASSERT_TRUE(ComesToShow("Get it right now!"));
    stage.Wait(1);
    stage.Press("ClaimByAds");
    stage.Press("CloseAdvert");
    const std::string watched = DataManager::CharacterDatas()->list[1]->id;
    // The unlock must not be in the save yet, or the check after the pause would prove nothing.
    ASSERT_FALSE(savedCharacter(watched));
    stage.TheGame().SetPaused(true);
    EXPECT_TRUE(savedCharacter(watched));
    stage.TheGame().SetPaused(false);
    stage.Wait(2);
    // Only after the game resumes does the rest of the reward run and make the character the
    // current one.
    EXPECT_EQ(DataManager::CurrentCharacter()->id, watched);
}

TEST_F(Home, AGiftIsAShieldTwiceAsOftenAsEachOtherBuff) {
    constexpr int kGifts = 400;
    GameUIManager::AddBuff(0);
    UserUpdateData& buffs = *DataManager::UserUpdateData();
    const auto counts = [&buffs] {
        return std::array{buffs.buffWeaponCount(), buffs.buffHealthCount(), buffs.buffDamageCount(),
                          buffs.buffShieldCount()};
    };
    for (int gift = 0; gift < kGifts; ++gift) GameAchievementUIManager::instance->GetGiftReward(1);
    // Gifts are handed out over time, so the test waits until all 400 have arrived before it
    // judges their shares.
    ASSERT_TRUE(stage.WaitUntil(3600, [&] {
        const auto given = counts();
        return std::accumulate(given.begin(), given.end(), 0) == kGifts;
    }));
    // Two in five are shields, and one in five each of the others; the bounds are four deviations wide.
    const auto [weapon, health, damage, shield] = counts();
    // For 400 gifts about 160 shields are expected, with a deviation near 10, hence 120 to 200.
    // Each other buff expects 80 with a deviation of 8, hence 48 to 112.
    EXPECT_TRUE(shield > kGifts * 0.3 && shield < kGifts * 0.5) << shield;
    for (const int other : {weapon, health, damage})
        EXPECT_TRUE(other > kGifts * 0.12 && other < kGifts * 0.28) << other;
}

TEST_F(Home, ALevelCanBeBoughtWithItsExactPriceAndIsSavedAndPosted) {
    UserUpdateData& record = *DataManager::UserUpdateData();
    record.winCount = 2.5f;
    UpdateUIManager::instance->UpdateDisplay();
    // One coin short of the price: the press must open the offer of coins and leave the level
    // alone. The single coin added later makes the balance exact, and the purchase brings it to 0.
    CoinManager::Add(CoinManager::CoinUpgrade() - 1);
    stage.Press("LevelUp");
    EXPECT_TRUE(ComesToShow("Need coins?"));
    EXPECT_EQ(record.level, 1);
    stage.Press("Close");

    CoinManager::Add(1);
    stage.Press("LevelUp");
    stage.Wait(1);
    const auto saved = SavedUser();
    EXPECT_EQ(saved->totalCoin(), 0);
    EXPECT_EQ(saved->updateData()->level, 2);
    EXPECT_EQ(saved->updateData()->winCount, 1);
    EXPECT_FALSE(UpdateUIManager::instance->noticeObject->IsActiveSelf());
    // The new level is posted as the score. If the file does not exist, the text is empty and the
    // check fails instead of throwing.
    EXPECT_NE(Files::ReadText(dataFolder / "leaderboard.json").value_or("").find("\"score\": 2"), std::string::npos);
}

TEST_F(Home, AutomaticLevelUpHidesTheButtonButNotTheLeaderboard) {
    // A win count of 1 would normally bring up the button, so its absence is due to the automatic
    // upgrade.
    DataManager::UserUpdateData()->winCount = 1;
    DataManager::GameConfig()->autoUpgrade = 1;
    UpdateUIManager::instance->UpdateDisplay();
    stage.Wait(0.1);
    EXPECT_FALSE(Stage::FindControl("LevelUp"));
    EXPECT_TRUE(Stage::FindControl("Leaderboard"));
}

TEST_F(Home, TheSwitchesReachTheirManagersAndAreKept) {
    // Starting from the lowest quality makes sure that pressing the slider changes something.
    // Either of the next two levels will do.
    QualityManager::SetQuality(0);
    for (const char* control : {"Settings", "Music", "Sound", "Landscape", "QualitySlider"}) stage.Press(control);
    // The first round checks the switches in the running game, the second checks them after a
    // restart, when they can only come from what was stored.
    for (int launch = 0; launch < 2; ++launch) {
        stage.Wait(1);
        EXPECT_FALSE(MusicManager::IsOn());
        EXPECT_FALSE(SoundManager::instance->soundToggle->IsOn());
        EXPECT_EQ(Screen::orientation, ScreenOrientation::AutoRotation);
        EXPECT_TRUE(QualityManager::quality == 1 || QualityManager::quality == 2);
        stage.Close();
        Boot();
    }
}

TEST_F(Home, TheContentCheckFetchesEveryTrackOfAStage) {
    Put("chart", "notes");
    // File addresses send the check down its usual download path without needing a network.
    const std::string song = "file://" + Resources::Find("tracks/theme.ogg")->string();
    const std::string folder = "file://" + dataFolder.string();
    auto& tracks = DataManager::CurrentStage()->trackDatas;
    tracks.resize(2);
    tracks[0].urlMp3 = tracks[1].urlMp3 = song;
    tracks[0].urlMid = folder + "/chart";
    // Only this chart does not exist. It has to be named on the screen and logged once, while both
    // songs, which are present, log nothing.
    tracks[1].urlMid = folder + "/missing";
    GameUIManager::DownLoadAllGameContent();
    EXPECT_TRUE(ComesToShow("/missing", 60));
    EXPECT_EQ(Logged(DataManager::CurrentStage()->id + " bin "), 1);
    EXPECT_EQ(Logged(DataManager::CurrentStage()->id + " mp3 "), 0);
}

// What the driver's fit check finds: whatever names both things.
bool IsCrowded(std::string_view one, std::string_view other) {
    // Either of the two may be reported first, so the names are tried both ways round. Comparing
    // the ends of the paths spares the tests the full hierarchy.
    return std::ranges::any_of(Inspect::Crowdings(Inspect::kTextRoom), [&](const Inspect::Crowding& found) {
        return (found.path.ends_with(one) && found.other.ends_with(other)) ||
               (found.path.ends_with(other) && found.other.ends_with(one));
    });
}

TEST_F(Home, TheFitCheckFindsTheShopTitleWhereItUsedToCrowdTheCoinCounter) {
    PopupCharacter::Show();
    stage.Wait(1);
    Text& title = *PopupCharacter::instance->transform.Find("Label")->object.Get<Text>();
    title.SetText("Космонавт");
    // The layout needs a moment to take up the new text before its room is measured.
    stage.Wait(0.1);
    EXPECT_FALSE(IsCrowded("PopupCharacter/Label", "CoinCounter/Plate"));
    // As it was placed before there was room for the longest names.
    title.rect.Place(Anchor::kTop, {-52, -18}, {316, title.rect.Height()});
    stage.Wait(0.1);
    EXPECT_TRUE(IsCrowded("PopupCharacter/Label", "CoinCounter/Plate"));
}

TEST_F(Home, TheFitCheckFindsAControlPutOverTheLeaderboardButNotOneAddedToItsRail) {
    DataManager::UserUpdateData()->winCount = 1;
    UpdateUIManager::instance->UpdateDisplay();
    stage.Wait(0.5);
    auto& board = RectTransform::Of(*UpdateUIManager::instance->leaderBoardGameObject);
    // The rail arranges its own children, so a control added to it finds a free place. The header
    // around it leaves a control wherever it is put, which allows the overlap made below.
    RectTransform& rail = *board.Parent();
    RectTransform& header = *rail.Parent();
    EXPECT_FALSE(IsCrowded("Leaderboard", ""));

    look::IconButton(rail, "Stacked", look::kBlue, "settings");
    stage.Wait(0.1);
    EXPECT_FALSE(IsCrowded("Leaderboard", "Stacked"));

    RectTransform& dropped = look::IconButton(header, "Dropped", look::kBlue, "settings").rect;
    // The offset of 20 each way is small enough for the two buttons to overlap.
    dropped.transform.SetPosition(board.transform.Position() + Vec3(20, -20, 0));
    stage.Wait(0.1);
    EXPECT_TRUE(IsCrowded("Leaderboard", "Dropped"));
}

// Everything that the driver's fit check reports, one line each.
std::string FitFaults() {
    // The faults are gathered as text, so that a failed comparison prints each of them and not
    // just their number.
    std::string faults;
    for (const Inspect::TextFault& fault : Inspect::TextFaults()) faults += fault.path + " \"" + fault.text + "\"\n";
    for (const Inspect::Crowding& crowding : Inspect::Crowdings(Inspect::kTextRoom)) {
        faults += crowding.path + " near " + crowding.other + "\n";
    }
    for (const Inspect::SmallText& small : Inspect::SmallTexts(Inspect::kSmallestTypePixels)) {
        faults += fmt::format("{} \"{}\" {:.1f} px\n", small.path, small.text, small.pixels);
    }
    return faults;
}

// The settings stand in two columns on a wide screen, which the tall column would overflow, and in one again when the
// window turns back; each way they are whole, crowd nothing, read at 12 px and close. So do the others made for both.
TEST_F(Home, PopupsFitAWideScreenAndATallOneWhileOpenAcrossTurns) {
    DataManager::UserUpdateData()->winCount = 1;
    UpdateUIManager::instance->UpdateDisplay();
    DebugMode::SetIsDebugMode(true);
    const Vec2 before = Screen::Size();
    for (const char* popup : {"Settings", "EditFlag", "ShowConsole", "Leaderboard"}) {
        stage.Press(popup);
        // The cast to a string compares the letters; two character pointers would compare their
        // addresses.
        const std::string close = popup == std::string("Leaderboard") ? "Cancel" : "Close";
        // The starting size stands between two wide ones, so an open popup has to rearrange itself
        // in both directions.
        for (const Vec2& screen : {Vec2(960, 540), before, Vec2(1280, 720)}) {
            Screen::width = static_cast<int>(screen.x);
            Screen::height = static_cast<int>(screen.y);
            stage.Wait(0.5);
            EXPECT_EQ(FitFaults(), "") << popup << " " << screen.x << "x" << screen.y;
            const auto button = Stage::FindControl(close);
            EXPECT_TRUE(button && button->reachable) << popup << " " << screen.x << "x" << screen.y;
        }
        stage.Press(close);
        // The next popup has to open at the starting size again, since this one was closed at
        // 1280x720.
        Screen::width = static_cast<int>(before.x);
        Screen::height = static_cast<int>(before.y);
        stage.Wait(0.5);
    }
}

// The fighter stands in the middle of the island, and on a wide screen the level card and the main buttons stand in
// one row beneath their feet: nothing hides them from the feet to the head, and no lower control reaches above the
// feet. Without the card the buttons stand in the middle. A tall screen has room for both under the fighter.
TEST_F(Home, OnAWideScreenTheFighterIsSeenWholeAboveTheLowerControls) {
    const Vec2 before = Screen::Size();
    const auto fighters = Scene::Current().FindAll<CharacterControl>();
    // The result points into the vector above, which therefore has to be kept in a variable for as
    // long as the player is used.
    const auto player = std::ranges::find_if(fighters, [](const CharacterControl* one) { return one->Playable; });
    ASSERT_NE(player, fighters.end());
    for (const bool offered : {false, true}) {
        DataManager::UserUpdateData()->winCount = offered ? 1 : 0;
        UpdateUIManager::instance->UpdateDisplay();
        for (const Vec2& screen : {Vec2(960, 540), Vec2(1280, 720), Vec2(1024, 768), Vec2(1920, 1080), before}) {
            Screen::width = static_cast<int>(screen.x);
            Screen::height = static_cast<int>(screen.y);
            stage.Wait(0.5);
            const std::string size = fmt::format("{}x{} with the card {}", screen.x, screen.y, offered);
            const Camera& camera = *Camera::Main();
            const Vec3 foot = (*player)->transform.Position();
            const Vec2 feet(camera.WorldToScreenPoint(foot));
            // The head is taken to be 1.6 units above the feet, and both points are projected anew
            // for each screen size.
            const Vec2 head(camera.WorldToScreenPoint(foot + Vec3(0, 1.6f, 0)));
            // Nine heights from the feet to the head, each at three places across, make 27 spots.
            // The step of 0.125 is exact in binary, so the last one falls exactly on the head.
            for (float along = 0; along <= 1; along += 0.125f) {
                const Vec2 spot = glm::mix(feet, head, along);
                for (const float side : {-0.1f, 0.0f, 0.1f}) {
                    // The sideways offset is a tenth of the fighter's height on the screen, so it
                    // grows and shrinks with the fighter.
                    const SceneObject* found = Inspect::ObjectAt(spot + Vec2((head.y - feet.y) * side, 0));
                    // The name is read only when the check fails, and then the pointer is not
                    // null.
                    EXPECT_EQ(found, nullptr) << size << " at " << along << " of the height: " << found->name;
                }
            }
            EXPECT_EQ(Stage::FindControl("LevelUp").has_value(), offered) << size;
            for (const char* control : {"LevelUp", "Characters", "Play", "Themes"}) {
                const auto found = Stage::FindControl(control);
                // Without the card there is no level button to measure; the line before the loop
                // has already checked that this is as intended.
                if (!found) continue;
                EXPECT_TRUE(found->reachable) << control << " " << size;
                // Screen heights count upwards, so max.y is the top edge of the control.
                EXPECT_LT(found->screenRect.max.y, feet.y) << control << " " << size;
            }
            const float play = Stage::FindControl("Play")->screenRect.Center().x;
            if (!offered) {
                // With the card in the row the buttons have to make way for it, so the middle is
                // required only without it.
                EXPECT_NEAR(play, screen.x / 2, 1) << size;
            }
        }
    }
    // The card goes while the home is away, and the buttons come back to the middle.
    Screen::width = 960;
    Screen::height = 540;
    UIAnimation& home = *GameUIManager::instance->mainScreen;
    home.Hide();
    stage.Wait(1);
    // The card is removed while the main screen is hidden, so the row has to be arranged again
    // when it is shown. Half of 960 is the 480 expected below.
    DataManager::UserUpdateData()->winCount = 0;
    UpdateUIManager::instance->UpdateDisplay();
    home.Show();
    stage.Wait(1);
    ASSERT_FALSE(Stage::FindControl("LevelUp"));
    EXPECT_NEAR(Stage::FindControl("Play")->screenRect.Center().x, 480, 1);
    Screen::width = static_cast<int>(before.x);
    Screen::height = static_cast<int>(before.y);
    stage.Wait(0.5);
}

}  // namespace
}  // namespace kb
