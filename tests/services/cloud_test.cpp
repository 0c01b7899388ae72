#include <atomic>
#include <thread>

#include "foundation/debug_mode.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/services_fixture.h"
#include "support/loopback_server.h"

namespace kb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class RemoteSettings : public ServicesTest {
protected:
    RemoteSettings() {
        server.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            held.wait(true);
            response.set_content(R"({"coins": 25, "rate": 0.75, "signed": -1.5, "group": "B"})", "application/json");
        });
        server.Get("/broken", [](const auto&, auto& response) { response.set_content("{\"coins\": 2", "text/plain"); });
        server.Get("/busy", [](const auto&, auto& response) { response.status = 429; });
        Serve("/config");
    }
    ~RemoteSettings() override { Release(); }

    void Serve(const char* path) { Settings::Set("remoteConfigUrl", server.Url(path)); }
    void Release() {
        held = false;
        held.notify_all();
    }
    void Fetch(float timeOut = 1000) {
        const auto report = [this, mainThread = std::this_thread::get_id()](FirebaseStatus status) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            reports.push_back(status);
        };
        const auto fetch =
            FirebaseHelper::instance->StartRoutine(FirebaseHelper::DoFetchRemoteData(report, 12, timeOut));
        ASSERT_TRUE(AwaitThreads([&] { return !fetch.IsRunning(); }));
    }

    std::vector<FirebaseStatus> reports;
    std::atomic<int> requests = 0;
    std::atomic<bool> held = false;
    LoopbackServer server;
};

TEST_F(RemoteSettings, AreFetchedThenCachedAcrossLaunchesUntilTheyExpire) {
    for (const int hoursLater : {0, 11, 2}) {
        Restart();
        Serve("/config");
        WallClock::Advance(TimeSpan::FromHours(hoursLater));
        Launch();
        StartCloud();
        Fetch();
        EXPECT_EQ(FirebaseHelper::RemoteGetValueInt("coins", 0), 25);
        EXPECT_EQ(requests, hoursLater == 2 ? 2 : 1);
    }
    EXPECT_THAT(reports, testing::Each(FirebaseStatus::Completed));
    EXPECT_EQ(FirebaseHelper::RemoteGetValueFloat("rate", 0), 0.75f);
    EXPECT_EQ(FirebaseHelper::RemoteGetValueFloat("signed", 3), 3);
    EXPECT_EQ(FirebaseHelper::RemoteGetValueInt("group", 3), 3);
    EXPECT_EQ(FirebaseHelper::RemoteGetValueString("unknown", "own"), "own");
    EXPECT_EQ(FirebaseHelper::RemoteGetValueArray("group", {}), Bytes{'B'});
    EXPECT_FALSE(FirebaseHelper::RemoteGetValueArray("unknown", {}));
}

TEST_F(RemoteSettings, ALateAnswerIsActivatedButNotReported) {
    Launch();
    WallClock::Unpin();
    StartCloud();
    held = true;
    Fetch(0.5f);
    Release();
    ASSERT_TRUE(AwaitThreads([] { return FirebaseHelper::RemoteGetValueInt("coins", 0) == 25; }));
    RunFrames(5);
    EXPECT_THAT(reports, ElementsAre(FirebaseStatus::TimeOut));
}

TEST_F(RemoteSettings, EachFailureIsReportedAndLeavesTheDefaults) {
    Launch();
    Fetch();
    StartCloud();
    for (const char* path : {"/broken", "/busy", "/missing"}) {
        Serve(path);
        Fetch();
    }
    Settings::Set("online", "false");
    Fetch();
    EXPECT_THAT(reports, ElementsAre(FirebaseStatus::UnAvailable, FirebaseStatus::Faulted, FirebaseStatus::TimeOut,
                                     FirebaseStatus::Faulted, FirebaseStatus::Faulted));
    EXPECT_EQ(FirebaseHelper::RemoteGetValueInt("coins", 0), 10);
}

TEST_F(RemoteSettings, AFailedFetchNamesTheAddressAndTheReasonAndIsNoSuccess) {
    Launch();
    StartCloud();
    const std::string local = server.Url("");
    const std::pair<std::string, std::string> cases[] = {
        {"file:///nonexistent/x.json", "file:///nonexistent/x.json: there is no such file, or it cannot be read"},
        {"notaurl", "notaurl: it is not an http, https or file address"},
        {"ftp://x", "ftp://x: it is not an http, https or file address"},
        {local + "/broken", local + "/broken: it does not hold a JSON object"},
        {local + "/missing?key=SECRET", local + "/missing: the server answered HTTP 404"},
        {"http://SECRET:SECRET@127.0.0.1:1/x", "http://127.0.0.1:1/x: Could"},
    };
    for (const auto& [url, line] : cases) {
        Settings::Set("remoteConfigUrl", url);
        Fetch();
        EXPECT_EQ(Logged("The remote configuration was not fetched from " + line), 1) << url;
        EXPECT_EQ(reports.back(), FirebaseStatus::Faulted) << url;
    }
    EXPECT_EQ(Logged("Fetch encountered an error."), static_cast<int>(std::size(cases)));
    EXPECT_EQ(Logged("Fetch completed successfully!"), 0);
    EXPECT_EQ(Logged("SECRET"), 0);
}

TEST_F(RemoteSettings, ACheckThatOutlastsItsTimeInitialisesNothing) {
    Launch();
    const auto report = [this](FirebaseStatus status) { reports.push_back(status); };
    FirebaseHelper::instance->StartRoutine(FirebaseHelper::DoCheckStatus(report, true, 0));
    ASSERT_TRUE(AwaitThreads([] { return FirebaseHelper::Status() == FirebaseStatus::Available; }));
    FirebaseHelper::FetchRemoteData(report, 12, 5);
    EXPECT_THAT(reports, ElementsAre(FirebaseStatus::Checking, FirebaseStatus::UnAvailable));
}

TEST_F(RemoteSettings, NothingIsFetchedOnceTheServiceIsMarkedUnavailable) {
    Launch();
    StartCloud();
    FirebaseHelper::SetDependencyStatus(DependencyStatus::UnavailableOther);
    Fetch();
    EXPECT_THAT(reports, ElementsAre(FirebaseStatus::UnAvailable));
    EXPECT_EQ(requests, 0);
}

using Push = ServicesTest;

TEST_F(Push, TheTappedMessageArrivesOnceAndTheTokenIsNeverLogged) {
    Files::WriteSafely(dataFolder / "push.json", R"({"title": "Gift", "data": {"coin": 50}})");
    Launch();
    StartCloud();
    RunSeconds(1);
    ASSERT_TRUE(FirebaseHelper::firebaseMessage);
    EXPECT_EQ(FirebaseHelper::firebaseMessage->data.at("coin"), "50");
    EXPECT_EQ(FirebaseHelper::notification->title, "Gift");
    EXPECT_EQ(Stored("push.json"), "");
    EXPECT_EQ(Logged(FirebaseHelper::token), 0);
}

TEST_F(Push, AMalformedMessageIsIgnored) {
    for (const char* text : {"{", "[1]", R"({"title": 5})", R"({"data": "coin"})"}) {
        Restart();
        Files::WriteSafely(dataFolder / "push.json", text);
        Launch();
        StartCloud();
        EXPECT_FALSE(FirebaseHelper::firebaseMessage) << text;
        EXPECT_EQ(FirebaseHelper::Status(), FirebaseStatus::Initialized);
    }
}

TEST_F(Push, TopicCallsLogHowTheyEnded) {
    Launch();
    FirebaseHelper::Subscribe();
    ASSERT_TRUE(AwaitThreads([&] { return Logged("SubscribeAsync completed") == 1; }));
    Settings::Set("failServices", "push");
    FirebaseHelper::Unsubscribe();
    ASSERT_TRUE(AwaitThreads([&] { return Logged("Error.Unknown: ") == 1; }));
    EXPECT_EQ(Logged("UnsubscribeAsync encounted an error."), 1);
}

class Analytics : public ServicesTest {
protected:
    static StageData& EnterStage(int index) {
        const auto stage = std::make_shared<StageData>();
        stage->name = stage->id = "brawl";
        stage->index = index;
        DataManager::SetStageDatas(std::make_shared<StageDatas>());
        DataManager::StageDatas()->list = {stage};
        return *stage;
    }

    // The names that the engine's sink has been sent since the last call.
    std::vector<std::string> TakeEvents() {
        const std::string journal = Stored("analytics.jsonl");
        std::vector<std::string> names;
        for (const std::string& line : Split(journal.substr(std::exchange(taken, journal.size())), '\n')) {
            if (Contains(line, R"("sink":"engine")")) names.push_back(Split(line, '"').at(7));
        }
        return names;
    }

private:
    std::size_t taken = 0;
};

TEST_F(Analytics, StageEventsAreNamedByTheirBucketAndMilestone) {
    Launch();
    StartCloud();
    TakeEvents();
    StageData& stage = EnterStage(9);
    stage.totalFail = 25;
    stage.count = 49;
    DataManager::UserUpdateData()->winCount = 1.5f;
    AnalyticsManager::LogStageStart();
    AnalyticsManager::LogLevelPopulated();
    AnalyticsManager::LogLevelHardest();
    AnalyticsManager::LogInFirsTime("FirstTime_1x_play", {});
    stage.index = 8;
    stage.totalComplete = 100;
    AnalyticsManager::LogStageComplete();
    AnalyticsManager::LogLevelPopulated();
    EXPECT_THAT(TakeEvents(), ElementsAre("level_start", "level_1x_start", "level_populated_25", "level_1xhardest_25",
                                          "level_complete", "level_9_complete", "level_populated_100"));
    EXPECT_THAT(Stored("analytics.jsonl"), AllOf(HasSubstr(R"("win":"1.5")"), HasSubstr(R"("win":1.5)"),
                                                 HasSubstr(R"({"name":"Stage","value":"9"})")));
}

TEST_F(Analytics, AFirstRunReportsItsOpeningAndWhereItWasLeft) {
    DataManager::IsFirstTime = true;
    Launch();
    EnterStage(0);
    TakeEvents();
    RunSeconds(5);
    EXPECT_THAT(TakeEvents(), ElementsAre("open", "open_firsttime", "open_0_day", "open_0_time"));

    WallClock::Advance(TimeSpan::FromSeconds(10));
    scene->PauseApp(true);
    AdsManager::currentEvent = AdEvent::Show;
    AdsManager::currentType = AdType::Interstitial;
    scene->PauseApp(false);
    DataManager::IsFirstTime = false;
    scene->PauseApp(true);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("quit", "quit_in_is_first_time_lv_1", "quit", "quit_in_not_is_first_time_inters"));
}

TEST_F(Analytics, AnItemSaysHowItWasUnlockedRatherThanWhatItCosts) {
    Launch();
    const auto item = std::make_shared<ItemData>();
    item->unlockType = UnlockType::Coin;
    item->unlockBy = UnlockType::Ads;
    AnalyticsManager::LogItem(item, ItemAction::Select);
    EXPECT_THAT(Stored("analytics.jsonl"), HasSubstr(R"("unlock_by":"Ads","action":"Select")"));
}

TEST_F(Analytics, ADownloadAndAnActionNameTheirOwnEvents) {
    Launch();
    AnalyticsManager::LogDownload("fetch_song", "a.mp3", "404");
    AnalyticsManager::instance->LogAction("wave");
    const std::string journal = Stored("analytics.jsonl");
    EXPECT_THAT(journal, HasSubstr(R"("fetch_song","params":{"url":"a.mp3","error":"404"})"));
    EXPECT_THAT(journal, testing::ContainsRegex(R"("wave","params":\{"testing_ab"[^}]*"action":"wave")"));
}

TEST_F(Analytics, NamesAndParametersTakeEachSinksForm) {
    Launch();
    StartCloud();
    AnalyticsManager::LogEvent("GameStage", {{"State", "NotAvailable"}, {"from", "Cloud_coin"}, {"new", true}});
    AnalyticsManager::LogEvent("Quit_In_not_is_first_time_Interstitial");
    const std::string journal = Stored("analytics.jsonl");
    EXPECT_THAT(journal, HasSubstr(R"("engine","event":"game_stage","params":{"State":"NotAvailable","from")"));
    EXPECT_THAT(journal, HasSubstr(R"({"state":"not_available","from":"Cloud_coin","new":""})"));
    EXPECT_THAT(journal, HasSubstr(R"("quit_in_not_is_first_time_inters")"));
}

TEST_F(Analytics, DebugModeLogsEventsInsteadOfSendingThem) {
    Launch();
    StartCloud();
    DebugMode::isDebugMode = true;
    AnalyticsManager::LogEvent("Probe", {{"a", 1}, {"b", "x"}});
    AnalyticsManager::LogEarnVirtualCurrency(99'999, "coin");
    AnalyticsManager::LogSpendVirtualCurrency(100'000, "coin");
    EXPECT_EQ(Logged("probe\n{\"a\": [1],\"b\": [x]}"), 1);
    EXPECT_THAT(Stored("analytics.jsonl"),
                AllOf(Not(HasSubstr("probe")), HasSubstr("earn_"), Not(HasSubstr("spend_"))));
}

TEST_F(Analytics, AdvertsAreCountedInTensAndReachTheEngineSinkWithoutTheService) {
    Settings::Set("failServices", "dependencies,attribution");
    Launch();
    StartCloud();
    DataManager::UserData()->SetTotalAdInterstitial(9);
    AdsManager::SetStatus(AdType::Interstitial, AdEvent::Success, "Result", "");
    EXPECT_EQ(FirebaseHelper::Status(), FirebaseStatus::Faulted);
    EXPECT_THAT(Stored("analytics.jsonl"), AllOf(HasSubstr("ad_interstitial_1x"), HasSubstr(R"("item_id":"Unknow")"),
                                                 Not(HasSubstr(R"("sink":"analytics")"))));
}

TEST_F(Analytics, TheJournalIsRotatedAtOneMebibyte) {
    Files::WriteSafely(dataFolder / "analytics.jsonl", std::string(1024 * 1024 - 10, '\n'));
    AnalyticsManager::LogEvent("Next");
    EXPECT_EQ(Stored("analytics.jsonl"), "{\"sink\":\"engine\",\"event\":\"next\",\"params\":{}}\n");
    EXPECT_EQ(Stored("analytics.jsonl.1").size(), 1024u * 1024 - 10);
}

}  // namespace
}  // namespace kb
