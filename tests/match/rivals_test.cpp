/*
 * Checks the made-up opponents, their names and flags, and the lookup of the player's country. The
 * lookup runs against a local server that plays both services: one echoes an address, the other
 * turns that address into a country. Each lookup test chooses the echoed text, waits for the
 * routine to end and reads what was stored in the user.
 */
#include <fstream>
#include <future>

#include "engine/platform/resources.h"
#include "engine/render/texture.h"
#include "match/match_fixture.h"
#include "match/rivals/fake_user_data_manager.h"
#include "support/loopback_server.h"

namespace kb {
namespace {

using RivalsTest = MatchTest;

TEST_F(RivalsTest, EveryPackagedNicknameHasItsFlag) {
    GoHome();
    EXPECT_GT(FakeUserDataManager::NameDatas().size(), 100u);
    for (const FakeData& entry : FakeUserDataManager::NameDatas()) {
        EXPECT_EQ(FakeUserDataManager::GetFlagCountry(entry.countryCode)->name, entry.countryCode) << entry.name;
    }
    EXPECT_EQ(FakeUserDataManager::GetFlagCountry("nowhere"), FakeUserDataManager::instance->flagDefaults.at(0));
}

TEST_F(RivalsTest, AShortOrBrokenNameListStillFillsAMatch) {
    Resources::Overlay(dataFolder);
    for (const char* list : {"", "[", R"({"items": []})", R"({"items": [3, {"name": "Solo"}]})"}) {
        std::ofstream(dataFolder / "nickname.json") << list;
        // The list is kept in a static, so it is emptied to make the next call read the new file.
        // Gaps are filled with numbered players.
        FakeUserDataManager::nameDatas.clear();
        const auto records = FakeUserDataManager::GetFakeUserData(8);
        ASSERT_EQ(records.size(), 8u) << list;
        for (const auto& record : records) EXPECT_TRUE(record->name == "Solo" || record->name.starts_with("Player "));
    }
    // The overlay is global and would otherwise reach the tests that follow.
    Resources::Overlay({});
}

class CountryLookupTest : public SceneTest {
protected:
    CountryLookupTest() {
        server.Get("/ip", [this](const auto&, auto& reply) { reply.set_content(echo, "text/plain"); });
        server.Get("/json/203.0.113.7", [](const auto&, auto& reply) {
            reply.set_content(R"({"country": "Norway", "countryCode": "NO"})", "application/json");
        });
        // This request stays unanswered until the test ends. A promise hands out its future only
        // once, so a test may ask for this address a single time.
        server.Get("/json/203.0.113.8", [this](const auto&, auto&) { testEnded.get_future().wait(); });
        const std::string address = server.Url();
        Settings::Set("ipEchoUrl", address + "/ip");
        Settings::Set("geoUrl", address);
    }

    // The waiting handler is released here, before the members are destroyed.
    ~CountryLookupTest() override { testEnded.set_value(); }

    void LookUp(std::string echoAnswer) {
        echo = std::move(echoAnswer);
        const auto lookup = Spawn<FakeUserDataManager>().StartRoutine(FakeUserDataManager::DOGetIpToGeoLocation(user));
        ASSERT_TRUE(AwaitThreads([&] { return !lookup.IsRunning(); }));
    }

    std::shared_ptr<UserData> user = std::make_shared<UserData>();

private:
    // Members are destroyed in reverse order, so the server goes first, while the promise and the
    // text that its handlers use still exist.
    std::promise<void> testEnded;
    std::string echo;
    LoopbackServer server;
};

TEST_F(CountryLookupTest, StoresTheCountryInLowerCase) {
    // The line break after the address has to be trimmed before it is used.
    LookUp("203.0.113.7\n");
    EXPECT_EQ(user->ipAddress(), "203.0.113.7");
    EXPECT_EQ(user->country(), "norway");
    EXPECT_EQ(user->countryCode(), "no");
}

TEST_F(CountryLookupTest, TakesNothingButAnAddressFromTheEcho) {
    // Pasted into the request path, this text would lead to the Norwegian answer, so it has to be
    // refused as not being an address.
    LookUp("../json/203.0.113.7");
    EXPECT_EQ(user->ipAddress(), "");
    EXPECT_EQ(user->country(), "");
}

TEST_F(CountryLookupTest, GivesUpOnASilentService) {
    LookUp("203.0.113.8");
    EXPECT_EQ(user->country(), "");
    EXPECT_EQ(Logged(": Error: "), 1);
}

}  // namespace
}  // namespace kb
