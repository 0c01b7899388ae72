/*
 * Starts the whole game under awkward conditions, such as bad remote settings, dead services, a
 * moved clock, extreme saves and gifts from push messages, and checks that the player gets in with
 * the right things in hand. A restart is a Close followed by a new launch, and what passes between
 * the two goes through the files in the data folder. So settings, the push file and edits of the
 * save are put in place before the launch that is to read them.
 */
#include <atomic>
#include <limits>

#include "drive/wayfinding.h"
#include "foundation/files/file_extend.h"
#include "screens/game_ui_manager.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "screens/home/update_ui_manager.h"
#include "services/notifi_helper.h"
#include "support/loopback_server.h"
#include "support/most_values.h"
#include "support/whole_game.h"

namespace kb {
namespace {

using Booting = WholeGame;

TEST_F(Booting, TheSplashLastsThreeSecondsAndANewInstallIsReportedOnce) {
    ASSERT_TRUE(Reaches(GameState::LoadMain));
    EXPECT_NEAR(stage.Now(), 3, 0.1);
    Boot();
    EXPECT_TRUE(Stage::FindControl("Play"));
    EXPECT_TRUE(WasReported("user_new"));
    EXPECT_TRUE(stage.WaitUntil(10, [&] { return WasReported("organic"); }));

    stage.Close();
    // The reports of the launch before would otherwise still be found in the file. It is removed
    // between Close and Boot, while no game is running to write to it.
    std::filesystem::remove(dataFolder / "analytics.jsonl");
    Boot();
    EXPECT_FALSE(WasReported("user_new"));
    EXPECT_FALSE(WasReported("user_update"));

    DataManager::UserData()->SetVersionInstall(1);
    for (int launch = 0; launch < 2; ++launch) {
        stage.Close();
        std::filesystem::remove(dataFolder / "analytics.jsonl");
        Boot();
        EXPECT_TRUE(WasReported("user_update"));
    }
}

TEST_F(Booting, AClockThatIsSetBackDoesNotHoldTheSplash) {
    stage.Wait(1);
    // One second of the splash has passed. A splash timed by this clock would now last an hour
    // more, far beyond the 5 seconds allowed.
    WallClock::Advance(TimeSpan::FromHours(-1));
    EXPECT_TRUE(Reaches(GameState::Idle, 5));
}

TEST_F(Booting, RemoteSettingsChooseTheFirstItemsAndCanSkipHome) {
    ServeRemoteSettings(R"({"playAtFirstTime": 1, "defaultCharacter": "ninja", "defaultTheme": "beach",
                            "enemyAIScale": 0.25, "totalPlayerMin": "many", "abTesting": "Z"})");
    ASSERT_TRUE(Reaches(GameState::LoadGame));
    // No state came before LoadGame, so home was skipped rather than passed through quickly.
    EXPECT_EQ(GameStateManager::LastState(), GameState::None);
    EXPECT_EQ(DataManager::CurrentCharacter()->id, "ninja");
    EXPECT_EQ(DataManager::ThemeDatas()->list.front()->id, "beach");
    EXPECT_EQ(DataManager::GameConfig()->enemyAIScale, 0.25f);
    // The settings are taken one by one: a word where a number belongs leaves the minimum at 4,
    // and the group Z is refused, while the good values beside them still count.
    EXPECT_EQ(DataManager::GameConfig()->totalPlayerMin, 4);
    EXPECT_NE(DataManager::UserData()->abTesting(), "Z");
    EXPECT_TRUE(Reaches(GameState::Play));
}

TEST_F(Booting, EveryAnswerToTheUpdateSuggestionLeadsHome) {
    ServeRemoteSettings(R"({"suggestUpdateVersion": 2000000000})");
    const std::pair<Action, int> answers[] = {
        {[&] { Back(); }, 0}, {[&] { stage.Press("Cancel"); }, 0}, {[&] { stage.Press("Confirm"); }, 1}};
    for (const auto& [answer, linksOpened] : answers) {
        ASSERT_TRUE(ComesToShow("New version avaiable!"));
        stage.Wait(1);
        answer();
        EXPECT_TRUE(Reaches(GameState::Idle, 2));
        EXPECT_EQ(Logged("Open link"), linksOpened);
        stage.Close();
    }
}

TEST_F(Booting, ServicesThatAreDownDoNotKeepThePlayerOut) {
    Settings::Set("online", "false");
    Settings::Set("failServices", "dependencies,plugins,gameServices,adverts");
    Boot();
    StartMatch();
}

TEST_F(Booting, RemoteSettingsThatComeTooLateChangeNothing) {
    // Declared before the server, so it outlives the handler that waits on it. The handler's
    // thread sleeps while the value is true; it has to be set to false and notified, or the
    // request would never finish.
    std::atomic<bool> held = true;
    LoopbackServer server;
    server.Get("/slow", [&](auto&, httplib::Response& response) {
        held.wait(true);
        response.set_content(R"({"enemyAIScale": 9})", "application/json");
    });
    Settings::Set("remoteConfigUrl", server.Url("/slow"));
    Boot();
    EXPECT_EQ(Logged("DoFetchRemoteData_TimeOut"), 1);
    held = false;
    held.notify_all();
    stage.Wait(2);
    EXPECT_NE(DataManager::GameConfig()->enemyAIScale, 9);
}

TEST_F(Booting, ARestartKeepsTheStageTheCoinsAndTheLevel) {
    const auto progress = [] {
        return std::tuple{GameAchievementUIManager::CurrentStageIndex(), Coins(), DataManager::UserUpdateData()->level};
    };
    Bot bot(stage);
    PlayMatches(stage, bot, 3, [](const MatchTally&) {});
    const auto [stageNumber, coins, level] = progress();
    // If the matches had changed nothing, a lost save would compare equal to a kept one below.
    ASSERT_TRUE(stageNumber > 1 && coins > 0 && level > 1);

    stage.Close();
    Boot();
    EXPECT_EQ(progress(), std::tuple(stageNumber, coins, level));
}

// Sets every number of a record to the most that its type holds.
template <class Record>
void SetEveryNumberToItsMost(Record& record) {
    Members members;
    record.ListMembers(members);
    for (const auto& member : members.all) {
        SetToItsMost(member.value);
    }
}

// Under the sanitizers too: nothing that play adds to a counter overflows it.
TEST_F(Booting, ASaveWithEveryCounterAtItsTypesMostPlaysThreeMatchesAndALevelUp) {
    Boot();
    DataManager::CharacterDatas()->list[1]->unlockPay = 1;
    stage.Close();
    const auto saved = FileExtend::LoadData<GameData>("GameData");
    ASSERT_TRUE(saved && !saved->stages.empty() && saved->characters.size() == 2);
    SetEveryNumberToItsMost(*saved->user);
    SetEveryNumberToItsMost(*saved->user->updateData());
    for (const auto& stageData : saved->stages) SetEveryNumberToItsMost(*stageData);
    for (const auto& character : saved->characters) SetEveryNumberToItsMost(*character);
    ASSERT_TRUE(FileExtend::SaveData("GameData", *saved));

    Boot();
    const int held = Logged("out of range");
    EXPECT_GT(held, 40);
    constexpr int kMost = 2'000'000'000;
    UserUpdateData& progress = *DataManager::UserUpdateData();
    // The load brings the numbers down to 2,000,000,000, which leaves 147,483,647 below the
    // largest 32-bit int for play to add to.
    EXPECT_EQ(progress.level, kMost);
    Bot bot(stage);
    int played = 0;
    PlayMatches(stage, bot, 3, [&](const MatchTally&) { ++played; });
    EXPECT_EQ(played, 3);
    EXPECT_GT(DataManager::CoreConfig()->GetCurrentRankPoints(), 0);

    // The last level has nothing more to buy, and takes no coins.
    const int coins = Coins();
    stage.Press("LevelUp");
    stage.Wait(1);
    EXPECT_EQ(progress.level, kMost);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Shows("Need coins?"));
    // With a flat price, the level before the last is bought as any other.
    DataManager::GameConfig()->coinUpdateLevelBase = 0;
    progress.level = kMost - 1;
    // The level was changed behind the screen's back, so the display is refreshed before the
    // press. With the base at 0 the price is a flat 50.
    UpdateUIManager::instance->UpdateDisplay();
    stage.Press("LevelUp");
    stage.Wait(1);
    EXPECT_EQ(progress.level, kMost);
    EXPECT_EQ(Coins(), coins - 50);

    stage.Close();
    Boot();
    // Logged counts over all launches of a test. An unchanged count means that this last load had
    // nothing to bring into range.
    EXPECT_EQ(Logged("out of range"), held) << "what play added stayed within range";
}

class Gifts : public WholeGame {
protected:
    void LaunchFromPush(const std::string& data) {
        stage.Close();
        Put("push.json", fmt::format(R"({{"data": {}}})", data));
        Boot();
    }
    static void Deliver(NotifiId id, int coins, double hoursAgo) {
        const auto notice =
            std::make_shared<NotiData>(id, RewardType::Coin, coins, WallClock::Now().AddHours(-hoursAgo));
        NotifiHelper::SetNotification(notice, 0, NotiImportance::HIGH);
    }
    void Claim() {
        stage.Press("Claim");
        // The gift is granted some time after the press, for a character later than 1.4 seconds,
        // so balances are read only after this wait.
        stage.Wait(3);
    }
    // What a crash would leave.
    static std::shared_ptr<UserData> SavedUser() { return FileExtend::LoadData<GameData>("GameData")->user; }
};

TEST_F(Gifts, AnAmountFromOutsideNeitherDrainsNorOverflowsABalance) {
    // The most that the save holds.
    constexpr int kMost = 2'000'000'000;
    // The balance carries over from launch to launch. After 70, a negative amount and a word add
    // nothing, and 70 + 2147483647, too much for an int, ends at the save's limit. The coin key
    // also wins over the character beside it, so the rookie stays.
    const std::pair<const char*, int> steps[] = {{"70", 70}, {"-50", 70}, {"lots", 70}, {"2147483647", kMost}};
    for (const auto& [amount, balance] : steps) {
        LaunchFromPush(fmt::format(R"({{"coin": "{}", "character": "ninja"}})", amount));
        Claim();
        EXPECT_EQ(Coins(), balance) << amount;
        EXPECT_EQ(SavedUser()->totalCoin(), balance) << amount;
    }
    EXPECT_EQ(DataManager::CurrentCharacter()->id, "rookie");

    // Here -9 counts as one: 0 + 1 = 1, then 1 + 2 = 3, and the last sum stops at the limit.
    for (const auto& [amount, count] : {std::pair{"-9", 1}, {"2", 3}, {"2147483647", kMost}}) {
        LaunchFromPush(fmt::format(R"({{"buff_health": "{}"}})", amount));
        Claim();
        EXPECT_EQ(DataManager::UserUpdateData()->buffHealthCount(), count) << amount;
        EXPECT_EQ(SavedUser()->updateData()->buffHealthCount(), count) << amount;
    }
}

TEST_F(Gifts, ACharacterThatThePlayerHasIsSwappedForTheFirstLockedOne) {
    for (const char* received : {"ninja", "boxer"}) {
        LaunchFromPush(R"({"character": "ninja"})");
        Claim();
        EXPECT_EQ(DataManager::CurrentCharacter()->id, received);
    }
}

TEST_F(Gifts, OnlyAWebAddressIsOffered) {
    for (const char* url : {"", "file:///etc/passwd", "mailto:someone@example.org"}) {
        LaunchFromPush(fmt::format(R"({{"url": "{}"}})", url));
        EXPECT_FALSE(Stage::FindControl("Confirm")) << url;
    }
    LaunchFromPush(R"({"url": "https://example.org/news"})");
    stage.Press("Confirm");
    stage.Wait(1);
    EXPECT_EQ(Logged("Open link: https://example.org/news"), 1);
    EXPECT_EQ(State(), GameState::Idle);
}

TEST_F(Gifts, TheEveningNoticeAddsToEveryBuff) {
    Boot();
    stage.Close();
    WallClock::Advance(TimeSpan::FromHours(9));
    // There is no Boot after the Close, so the press itself has to find the game up again, nine
    // hours later, with the notice that the first launch left behind.
    Claim();
    UserUpdateData& held = *DataManager::UserUpdateData();
    for (const int count :
         {held.buffWeaponCount(), held.buffHealthCount(), held.buffDamageCount(), held.buffShieldCount()}) {
        EXPECT_EQ(count, 3);
    }
}

TEST_F(Gifts, ANoticeHandedBackPaysOnlyFromItsClaimTimeAndOnlyOnce) {
    Boot();
    const auto buffs = [] { return DataManager::UserUpdateData()->buffShieldCount(); };
    for (const NotifiId id : {NotifiId::HappyTimeEvening, NotifiId::RemiderOne}) {
        const auto handBack = [this](const std::shared_ptr<NotiData>& notice) {
            NotifiHelper::SetNotification(notice, 0, NotiImportance::HIGH);
            GameUIManager::instance->CheckNotificationLocal(nullptr);
            stage.Wait(5);
        };
        const auto early = std::make_shared<NotiData>(id, RewardType::Coin, 7, WallClock::Now().AddHours(8));
        const auto due = std::make_shared<NotiData>(id, RewardType::Coin, 7, WallClock::Now().AddHours(-1));
        const std::pair before(Coins(), buffs());
        handBack(early);
        EXPECT_FALSE(Stage::FindControl("Claim")) << ToText(id);
        EXPECT_EQ(std::pair(Coins(), buffs()), before) << ToText(id);
        // The same notice is handed back twice and has to pay 7, not 14. Some notices open by
        // themselves and others wait for Claim, so the button is pressed only if it is there, and
        // the sum below takes either coins or shields.
        for (int time = 0; time < 2; ++time) {
            handBack(due);
            if (Stage::FindControl("Claim")) Claim();
        }
        EXPECT_EQ(Coins() - before.first + buffs() - before.second, 7) << ToText(id);
    }
}

TEST_F(Gifts, AnExpiredReminderDoesNotMaskADueOne) {
    Boot();
    Deliver(NotifiId::RemiderOne, 100, 30);
    // The first reminder is 30 hours old and pays nothing, as in the next test. The 300 is then
    // the third one's gift alone: neither the 200 of the second nor the 500 of both. No Claim is
    // pressed, so it opens by itself.
    Deliver(NotifiId::RemiderTwo, 200, 1);
    Deliver(NotifiId::RemiderThree, 300, 6);
    GameUIManager::instance->CheckNotificationLocal(nullptr);
    stage.Wait(5);
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(SavedUser()->totalCoin(), 300);
}

TEST_F(Gifts, TheHourlyGiftComesWhenNoReminderIsDueAndWaitsForAPress) {
    Boot();
    Deliver(NotifiId::RemiderOne, 100, 30);
    Deliver(NotifiId::Timer, 40, 1);
    GameUIManager::instance->CheckNotificationLocal(nullptr);
    stage.Wait(5);
    EXPECT_EQ(Coins(), 0);
    Claim();
    EXPECT_EQ(Coins(), 40);
}

TEST_F(Gifts, AnOfferThatTheGameCannotMakeOrAnUnknownKeyStillLeadsHome) {
    // The limited offer goes home without a look at the local notices, while an unknown key still
    // has them checked once. The log counts at the end cover both launches.
    for (const auto& [key, localChecks] : {std::pair{"limitedOffer", 0}, {"surprise", 1}}) {
        LaunchFromPush(fmt::format(R"({{"{}": "1"}})", key));
        EXPECT_TRUE(Stage::FindControl("Play"));
        EXPECT_EQ(Logged("CheckNotificationLocal"), localChecks);
    }
    EXPECT_EQ(Logged("NOT IMPLEMENT"), 2);
    EXPECT_EQ(Logged("The push message that opened the game asks for a limited offer, which the game does not make"),
              1);
    EXPECT_EQ(Logged("The push message that opened the game holds no gift that the game knows: its data has "
                     "\"surprise\""),
              1);
}

TEST_F(Gifts, AClaimedCharacterIsKeptWheneverTheGameIsClosed) {
    for (const auto& [id, seconds] : {std::pair{"ninja", 0.1}, {"boxer", 1.4}}) {
        LaunchFromPush(fmt::format(R"({{"character": "{}"}})", id));
        stage.Press("Claim");
        stage.Wait(seconds);
        // Guards the case: had the gift been granted already, closing would prove nothing. The
        // character is there after the next Boot, so a grant still on its way is not lost with the
        // close.
        ASSERT_NE(DataManager::CurrentCharacter()->id, id);
        stage.Close();
        Boot();
        EXPECT_EQ(DataManager::CurrentCharacter()->id, id);
    }
}

}  // namespace
}  // namespace kb
