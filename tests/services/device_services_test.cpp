/*
 * Checks reminders, sign-in, leaderboards, saved games, reviews, links and sharing by what they
 * leave behind: files in the data folder, text on the screen and lines in the log. Stored files
 * and settings that a launch should meet are put in place before Launch. Tests that need a player
 * then call Init and SignIn and let a second run, because the sign-in is not finished when the
 * call returns. Secrets, Store and Plugins are the plain fixture under other names, while
 * Notifications adds a way to move the clock between two runs.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "foundation/debug_mode.h"
#include "sdk/desktop/stored_lists.h"
#include "sdk/links.h"
#include "sdk/store_review.h"
#include "services/android_plugins.h"
#include "services/gpgs_manager.h"
#include "services/notifi_helper.h"
#include "services/services_fixture.h"

namespace kb {
namespace {

using testing::HasSubstr;

class Notifications : public ServicesTest {
protected:
    void RelaunchAt(DateTime moment) {
        Restart();
        // The clock moves only after Restart, so the old run quits at its own time and the new one
        // starts at the given moment.
        WallClock::Pin(moment);
        Launch();
    }
    // Returns the ids in the order in which they are handed over. Taking uses them up: a second
    // call right after the first is expected to find nothing.
    static std::vector<NotifiId> TakeClaimable() {
        std::vector<NotifiId> ids;
        const auto collect = [&](const NotifiHelper::NotiList& records) {
            for (const auto& record : records) {
                EXPECT_TRUE(record->IsCanClamp());
                ids.push_back(record->id);
            }
        };
        NotifiHelper::CheckNotifiData(collect, true, true, true);
        return ids;
    }
};

TEST_F(Notifications, ALaunchHandsBackWhatIsDueAndNothingElse) {
    const DateTime quit = DateTime::From(2030, 5, 1, 21, 30);
    // Counted from 21:30 on 1 May, 14 hours lead to 11:30 the next day, 24 to 21:30 and 62 to
    // 11:30 on 4 May. After 62 hours the first reminder has been due for over a day, so it is no
    // longer in the list.
    const std::pair<int, std::vector<NotifiId>> cases[] = {
        {1, {}},
        {14, {NotifiId::RemiderOne}},
        {24, {NotifiId::HappyTimeEvening, NotifiId::RemiderOne}},
        {62, {NotifiId::RemiderThree}},
    };
    for (const auto& [hoursLater, due] : cases) {
        // Goes back to the same evening for each case; the relaunch after it then quits at that
        // hour, so no case builds on the one before.
        RelaunchAt(quit);
        RelaunchAt(quit.AddHours(hoursLater));
        EXPECT_EQ(TakeClaimable(), due) << hoursLater;
        EXPECT_TRUE(TakeClaimable().empty());
    }
}

TEST_F(Notifications, APauseSchedulesThemUnlessAnAdvertShows) {
    Launch();
    DataManager::GameConfig()->pushLocal = 0;
    // Nothing here sets this back. The first pause must store nothing because of it, and after the
    // resume the second pause must schedule again.
    GameStateManager::isBusy = true;
    scene->PauseApp(true);
    scene->PauseApp(false);
    EXPECT_EQ(Stored("notifications.json"), "");
    scene->PauseApp(true);
    EXPECT_THAT(Stored("notifications.json"), AllOf(HasSubstr("RemiderThree"), Not(HasSubstr("HappyTime"))));
}

TEST_F(Notifications, BadInputIsLoggedAndPaysNothing) {
    Files::WriteSafely(dataFolder / "notifications.json", R"([{"id": "two"}])");
    Launch();
    EXPECT_TRUE(TakeClaimable().empty());
    EXPECT_EQ(Logged("notifications.json is malformed"), 1);
    EXPECT_FALSE(NotifiHelper::FromString("{"));
    // A time that cannot be read still gives a record, unlike the broken text above, but one that
    // cannot be claimed.
    EXPECT_FALSE(NotifiHelper::FromString(R"({"id": 2, "time": "soon"})")->IsCanClamp());
}

TEST_F(Notifications, AListWithANumberThatDoesNotFitIsRefused) {
    const std::string stored = StoredLists::Write(std::vector{StoredLists::Notification{.id = 7}});
    EXPECT_EQ(StoredLists::ReadNotifications(stored)->at(0).id, 7);
    // Cut down to 32 bits, 4294967298 would turn into a plausible 2 and 18446744073709551615 into
    // -1, so such numbers must be refused and not wrapped.
    for (const char* number : {"1e38", "4294967298", "-4294967298", "18446744073709551615"}) {
        // Swaps the first 7 in the text, which has to be the id for this to test anything.
        EXPECT_FALSE(StoredLists::ReadNotifications(std::string(stored).replace(stored.find('7'), 1, number)))
            << number;
    }
}

TEST_F(Notifications, TheirWordsComeFromTheListsOrElseAreFixed) {
    // Before a launch there are no lists to draw from, so the fixed words are given.
    EXPECT_EQ(NotifiHelper::Title(), "🎯 Kill'em all...!");
    EXPECT_EQ(NotifiHelper::Message(), "Someone send you the gift with love!");
    Launch();
    EXPECT_THAT(NotifiHelper::instance->titleList, testing::Contains(NotifiHelper::Title()));
    EXPECT_THAT(NotifiHelper::instance->messagesList, testing::Contains(NotifiHelper::Message()));
}

TEST_F(Notifications, ARewardCanBeClaimedForOneDay) {
    const DateTime now = WallClock::Now();
    // The edges to the second: one second ahead is too early, the due moment counts, 86400 seconds
    // later is exactly one day and still counts, and one more second is too late. This holds only
    // while the clock stands still.
    for (const auto& [seconds, claimable] : {std::pair{1, false}, {0, true}, {-86400, true}, {-86401, false}}) {
        EXPECT_EQ(NotiData(NotifiId::Cloud, RewardType::Coin, 1, now.AddSeconds(seconds)).IsCanClamp(), claimable);
    }
    EXPECT_EQ(NotiData().TimeClamp(), now.AddMinutes(5));
}

TEST_F(Notifications, InDebugModeTheyReachAListenerWithinSeconds) {
    Launch();
    DebugMode::isDebugMode = true;
    std::vector<std::string> heard;
    NotifiHelper::OnNotifiReceice.Subscribe(scene.get(), [&](auto record) { heard.push_back(record->name); });
    NotifiHelper::instance->SetListener();
    NotifiHelper::SetReminder();
    // The hour of the first reminder is used as a number of seconds here. Nothing may be heard
    // until then, and five more seconds must bring all three in order.
    RunSeconds(static_cast<float>(NotifiHelper::Get(NotifiId::RemiderOne)->hour));
    EXPECT_TRUE(heard.empty());
    RunSeconds(5);
    EXPECT_THAT(heard, testing::ElementsAre("Remider_One", "Remider_Two", "Remider_Three"));
}

TEST_F(Notifications, StageNoticesSkipTheHoursThatHavePassed) {
    RelaunchAt(DateTime::From(2030, 5, 1, 12, 30));
    DataManager::SetStageDatas(std::make_shared<StageDatas>());
    for (int index = 0; index < 6; ++index) {
        StageData& stage = *DataManager::StageDatas()->list.emplace_back(std::make_shared<StageData>());
        stage.index = index;
        // Only the first of the six stages is open, which leaves five to give notice of.
        stage.isUnlocked = index == 0;
    }
    NotifiHelper::SetStageUnlock();
    WallClock::Advance(TimeSpan::FromHours(8));
    // With both flags false the record stays in the list; the next line still finds Unlock_1
    // there.
    EXPECT_EQ(NotifiHelper::GetNotifiData(NotifiId::Unlock_1, false, false)->rewardValue, 3);
    // Eight hours after 12:30 it is 20:30, and by then just two of the notices have come due.
    EXPECT_EQ(TakeClaimable(), (std::vector{NotifiId::Unlock_1, NotifiId::Unlock_2}));
}

using Secrets = ServicesTest;

TEST_F(Secrets, NoKeyTokenOrIdIsLoggedEvenInDebugMode) {
    Settings::Set("advertAppKey", "very-secret");
    DebugMode::isDebugMode = true;
    Launch();
    StartCloud();
    GPGSManager::Init();
    GPGSManager::SignIn();
    RunSeconds(1);
    ASSERT_TRUE(GPGSManager::IsAuthenticated());
    // An empty token would be found in whatever text is searched, so the checks below need a
    // filled one.
    ASSERT_FALSE(FirebaseHelper::token.empty());
    // The pause runs with debug mode off, so the search below covers what is written in both
    // modes.
    DebugMode::isDebugMode = false;
    scene->PauseApp(true);
    for (const std::string& secret : {std::string("very-secret"), FirebaseHelper::token, Device::UniqueId()}) {
        EXPECT_EQ(Logged(secret), 0);
        EXPECT_THAT(Stored("analytics.jsonl"), Not(HasSubstr(secret)));
    }
}

using Store = ServicesTest;

TEST_F(Store, TheButtonSignsInAndOut) {
    auto& services = Spawn<GPGSManager>([](GPGSManager& made) {
        // The fields are filled in before RunFrames lets the component start, which is when it
        // looks at initAtStart.
        made.initAtStart = true;
        made.signInButton = made.object.AddChild("Button").Add<Button>();
        made.signInButtonContent = made.object.AddChild("Label").Add<Text>();
        made.status = made.object.AddChild("Status").Add<Text>();
    });
    RunFrames();
    // The same button does both: the first press signs in and offers the way out, the second signs
    // out again. Each text is the button's label, a colon and the status line.
    for (const char* shown : {"Sign out: Hi Player!", "Google Play: Sign in to save or backup your process on cloud"}) {
        services.signInButton->onClick.Raise();
        RunSeconds(1);
        EXPECT_EQ(services.signInButtonContent->GetText() + ": " + services.status->GetText(), shown);
    }
}

TEST_F(Store, TheLeaderboardSignsInFirstAndShowsOnlyScoresPostedSince) {
    // A score of 1e38 does not fit, so the stored file is refused with one complaint and its rows
    // play no part.
    Files::WriteSafely(dataFolder / "leaderboard.json", R"({"levels": [{"name": "", "score": 1e38, "date": ""}]})");
    Launch();
    GPGSManager::Init();
    DataManager::UserData()->name = "Mo";
    // Posted while nobody is signed in, so 77 must not turn up later. ShowLeaderboard then brings
    // the sign-in about, and 42 comes after it.
    GPGSManager::PostScore(77, "levels");
    GPGSManager::instance->ShowLeaderboard("levels");
    ASSERT_TRUE(Press("Cancel"));
    GPGSManager::PostScore(42, "levels");
    GPGSManager::instance->ShowLeaderboard("levels");
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("42"));
    EXPECT_FALSE(Shows("77"));
    EXPECT_EQ(Logged("leaderboard.json is malformed"), 1);
    EXPECT_TRUE(Inspect::TextFaults().empty());
    EXPECT_EQ(DataManager::UserData()->name, "Mo");
    EXPECT_TRUE(GPGSManager::IsAuthenticated());
    EXPECT_EQ(Logged(Device::UniqueId()), 0);
}

TEST_F(Store, TheLeaderboardKeepsOneBestScoreAPlayer) {
    // Both rows bear the name that the signed-in player gets, so they and the three posted scores
    // all belong to one player, whose best is 43.
    Files::WriteSafely(dataFolder / "leaderboard.json", R"({"levels": [{"name": "Player", "score": 41, "date": ""},
                                                                        {"name": "Player", "score": 37, "date": ""}]})");
    Launch();
    GPGSManager::Init();
    GPGSManager::SignIn();
    RunSeconds(1);
    for (const int score : {29, 43, 31}) GPGSManager::PostScore(score, "levels");
    RunSeconds(0.5f);
    const auto boards = StoredLists::ReadBoards(Stored("leaderboard.json"));
    // ReadBoards gives nothing for text it refuses, and the lines below would then reach into an
    // empty result.
    ASSERT_TRUE(boards);
    ASSERT_EQ(boards->at("levels").size(), 1u);
    EXPECT_EQ(boards->at("levels")[0].score, 43);
    GPGSManager::instance->ShowLeaderboard("levels");
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("43"));
    // Shows looks for a part of a text, which works here because none of these numbers is part of
    // 43.
    for (const char* gone : {"41", "37", "31", "29"}) EXPECT_FALSE(Shows(gone)) << gone;
}

// A hundred thousand players with two rows each: the launch signs in and posts the level, which opens the board.
TEST_F(Store, ABoardOfTwoHundredThousandRowsOpensAsTheBestOfEachPlayer) {
    std::string rows;
    for (const int better : {0, 1}) {
        for (int player = 0; player < 100'000; ++player) {
            // Player p gets 2p in the first pass and 2p + 1 in the second, so the two rows of a
            // player lie a hundred thousand rows apart and the better one comes last.
            rows += fmt::format(R"({{"name": "p{}", "score": {}, "date": ""}},)", player, 2 * player + better);
        }
    }
    // Takes off the comma after the last row, which JSON does not allow.
    rows.pop_back();
    Files::WriteSafely(dataFolder / "leaderboard.json", R"({"levels": [)" + rows + "]}");
    Launch();
    GPGSManager::Init();
    GPGSManager::SignIn();
    RunSeconds(1);
    GPGSManager::PostScore(199'998, "levels");
    RunSeconds(0.5f);
    const auto boards = StoredLists::ReadBoards(Stored("leaderboard.json"));
    ASSERT_TRUE(boards);
    std::vector<std::string> best;
    for (const StoredLists::Score& score : boards->at("levels"))
        best.push_back(fmt::format("{} {}", score.name, score.score));
    // Only five rows are stored. The posted 199998 equals the lower row of p99999, but that row
    // gives way to 199999, so Player comes second. Then follow 2 × 99998 + 1 = 199997, 199995 and
    // 199993.
    EXPECT_EQ(best, (std::vector<std::string>{"p99999 199999", "Player 199998", "p99998 199997", "p99997 199995",
                                              "p99996 199993"}));
    GPGSManager::instance->ShowLeaderboard("levels");
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("199993"));
}

TEST_F(Store, ACancelledSignInOpensNoLeaderboard) {
    // Set before the launch, so that the sign-in started by ShowLeaderboard fails and no board may
    // open behind it.
    Settings::Set("failServices", "signIn");
    Launch();
    GPGSManager::Init();
    GPGSManager::instance->ShowLeaderboard("levels");
    RunSeconds(1);
    EXPECT_EQ(GPGSManager::instance->signInStatus, SignInStatus::Canceled);
    EXPECT_FALSE(Shows("Leaderboard"));
}

TEST_F(Store, ASavedGameHasACoverOnlyFromAWideScreen) {
    Launch();
    GPGSManager::Init();
    GPGSManager::SignIn();
    RunSeconds(1);
    GPGSManager::instance->SaveGameData({"slot"}, {'h', 'i'}, {});
    EXPECT_EQ(Stored("saved_games/slot/data"), "hi");
    // Stored gives an empty text for a file that does not exist, so this means that no cover was
    // written.
    EXPECT_EQ(Stored("saved_games/slot/cover.png"), "");

    Screen::width = 1280;
    GPGSManager::instance->SaveGameData({"slot"}, {'h', 'i'}, {});
    // The screen is 1280 wide by now, yet the cover has to come out 1024 wide.
    EXPECT_EQ(Texture::Decode(AsBytes(Stored("saved_games/slot/cover.png")))->Width(), 1024);
}

TEST_F(Store, ReadingASavedGameLeavesItAndTheProfileAsTheyWere) {
    Files::WriteSafely(dataFolder / "saved_games/slot/data", "hi");
    Launch();
    // Shared pointers are compared at the end, so the check is that the same profile object is
    // still in place, not that its fields are equal.
    const auto profile = DataManager::gameData;
    GPGSManager::Init();
    GPGSManager::SignIn();
    RunSeconds(1);
    GPGSManager::instance->OpenSavedGame("slot");
    GPGSManager::instance->LoadGameData({"slot"});
    std::vector<std::optional<Bytes>> read;
    // The second name leads to the same file by way of the parent folder. It must be answered too,
    // but with nothing in it.
    for (const char* name : {"slot", "../saved_games/slot"}) {
        GameServices::Active()->SavedGames()->Read({name}, [&read](auto data) { read.push_back(data); });
    }
    RunSeconds(0.2f);
    EXPECT_THAT(read, testing::ElementsAre(Bytes{'h', 'i'}, std::nullopt));
    EXPECT_EQ(DataManager::gameData, profile);
}

TEST_F(Store, AReviewEndsWhenItsCardClosesAndItsTicketIsSpent) {
    StoreReview review;
    const auto request = review.RequestReviewFlow();
    ASSERT_TRUE(RunUntil([&] { return request->isSuccessful; }));
    const auto launch = review.LaunchReviewFlow(request->ticket);
    // A ticket works once: this second launch fails, while the card of the first one stays open
    // and can still be finished.
    const auto again = review.LaunchReviewFlow(request->ticket);
    ASSERT_TRUE(Press("Star4"));
    // Choosing the stars does not end the review; only Confirm does.
    EXPECT_FALSE(launch->isDone);
    ASSERT_TRUE(Press("Confirm"));
    EXPECT_TRUE(launch->isSuccessful);
    EXPECT_EQ(again->error, ReviewError::LaunchFailed);
    EXPECT_THAT(Stored("analytics.jsonl"), HasSubstr(R"({"stars":4})"));
}

TEST_F(Store, OnlyWebAndMailLinksOpen) {
    // A local file, something that reads like an option, a desktop entry, an empty text and a web
    // link with a line break in it are all refused by an exception.
    for (const char* url : {"file:///etc/passwd", "--help", "run.desktop", "", "https://a\nb"}) {
        EXPECT_THROW(Links::Open(url), std::runtime_error) << url;
    }
    Links::Open("https://example.org/game");
    // The refused links leave no such line, so the one counted here belongs to the good link.
    EXPECT_EQ(Logged("Open link"), 1);
}

TEST_F(Store, ALinkReachesTheOpenerAsOneArgument) {
    Files::WriteSafely(dataFolder / "xdg-open", "#!/bin/sh\necho \"$# $1\" >\"${0%/*}/opened\"\n");
    std::filesystem::permissions(dataFolder / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string, because setenv may invalidate the pointer that getenv returns.
    const std::string path = std::getenv("PATH");
    // The data folder is now the whole search path. The script still runs, as its shell is named
    // by full path and echo is built into it.
    setenv("PATH", dataFolder.c_str(), 1);
    WallClock::Unpin();
    // A shell would split this at the space and the semicolon and run what is in the brackets.
    // EXPECT_NO_THROW also catches a failure, so PATH is put back in any case.
    EXPECT_NO_THROW(Links::Open("https://example.org/a b;$(c)"));
    setenv("PATH", path.c_str(), 1);
    // The opener is a process of its own, so its file may appear only after Open has returned.
    EXPECT_TRUE(AwaitThreads([&] { return Stored("opened") == "1 https://example.org/a b;$(c)\n"; }));
}

using Plugins = ServicesTest;

TEST_F(Plugins, SharingKeepsTheTextAndItsCardTakesTheBackKey) {
    AndroidPluginUtils::Share("Report", "Subject", "Body", "", "");
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Subject"));
    EXPECT_THAT(Stored("shared.txt"), HasSubstr("Body"));
    EXPECT_EQ(PluginHelper::Authority(), Application::Identifier() + ".provider");
    Input::Get().PostKey(Key::Escape);
    RunFrames();
    // The card uses the key up, so nothing behind it sees the same press and closes as well.
    EXPECT_FALSE(Input::Get().WasPressed(Key::Escape));
    EXPECT_FALSE(Shows("Subject"));
}

TEST_F(Plugins, TheReferrerIsDecodedIntoItsCampaign) {
    Launch();
    EXPECT_FALSE(ReferrerHelper::GetJson());
    ReferrerHelper::instance->SetListener();
    ReferrerHelper::instance->Test();
    RunSeconds(0.2f);
    ASSERT_TRUE(ReferrerHelper::utmInfo);
    // The plus sign has to stay as it is, while the campaign below comes out with a real space.
    EXPECT_EQ(ReferrerHelper::utmInfo->utmTerm, "running+shoes");
    EXPECT_EQ(ReferrerHelper::utmInfo->utmCampaign, "Campaign Name");
    EXPECT_EQ(Logged("[RefererHelper] "), 1);
}

}  // namespace
}  // namespace kb
