/*
 * Checks the layer between the engine and the system: preferences, settings, files, requests,
 * ciphers and touches. Most tests write a file into the test's own data folder, load it through
 * the class in question and compare what comes back. The touch test posts events by hand and runs
 * frames, since the gestures are counted as frames go by.
 */
#include <fmt/format.h>

#include "engine/platform/crypto.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "support/scene_test.h"

namespace kb {
namespace {

using Platform = SceneTest;

TEST_F(Platform, DamagedPreferencesAreKeptAsideAndLogged) {
    // The first text is cut short; the second is valid JSON but not an object. The two copies get
    // different names, so the later damage does not overwrite the earlier.
    for (const char* damage : {"{\"a\": 1", "[1]"}) {
        Files::WriteSafely(dataFolder / "prefs.json", damage);
        Preferences::Load();
    }
    EXPECT_EQ(Files::ReadText(dataFolder / "prefs.json.bad"), "{\"a\": 1");
    EXPECT_EQ(Files::ReadText(dataFolder / "prefs.json.bad2"), "[1]");
    EXPECT_EQ(Logged("prefs.json is damaged"), 2);

    Preferences::SetFloat("latency", 0.125f);
    // Damage must not stop later values from being kept, so one is written and read again after a
    // restart. Asked for as a whole number, the 0.125 does not fit and the fallback of 9 is given.
    Restart();
    EXPECT_EQ(Preferences::GetFloat("latency"), 0.125f);
    EXPECT_EQ(Preferences::GetInt("latency", 9), 9);
}

TEST_F(Platform, APreferenceThatDoesNotFitItsTypeSaturates) {
    // The first number is 2^32 - 1, above the largest int of 2147483647. The second is far below
    // the lowest float, about -3.4e38.
    Files::WriteSafely(dataFolder / "prefs.json", R"({"whole": 4294967295, "real": -1e300})");
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("whole"), std::numeric_limits<int>::max());
    EXPECT_EQ(Preferences::GetFloat("real"), std::numeric_limits<float>::lowest());
}

TEST_F(Platform, TheCommandLineOverridesTheFileWhichOverridesTheDefaults) {
    Files::WriteSafely(dataFolder / "settings.json", R"({"online": false, "adverts": "fail"})");
    Settings::Load({"adverts=nofill"});
    EXPECT_FALSE(Settings::GetBool("online"));
    EXPECT_EQ(Settings::GetString("adverts"), "nofill");
    EXPECT_EQ(Settings::GetString("ruleSet"), "TheOne");
    // Refused in turn are a name that is not known, a value that is no bool, a value that the
    // setting does not accept and a name without a value.
    for (const char* bad : {"nonsense=1", "online=maybe", "ruleSet=Tag", "online"}) {
        EXPECT_THROW(Settings::Load({bad}), UsageError) << bad;
    }
}

TEST_F(Platform, NamesFromOutsideStayInTheDataFolder) {
    EXPECT_EQ(DataFolder::Resolve("songs/a.mid"), dataFolder / "songs/a.mid");
    // Refused are an empty name, the folder itself, its parent, an absolute path, a path that
    // climbs out halfway and one that names no file at its end.
    for (const char* bad : {"", ".", "..", "/etc/passwd", "a/../../b", "a/"})
        EXPECT_FALSE(DataFolder::Resolve(bad)) << bad;
}

// What is read stays in memory as long as it is kept: a streamed song for as long as it plays.
TEST_F(Platform, AFileReadTakesTheRoomOfItsContentAndNoMore) {
    const Bytes written(100'000, 7);
    Files::WriteSafely(dataFolder / "song.ogg", written);
    const Bytes read = Files::Read(dataFolder / "song.ogg").value();
    EXPECT_EQ(read, written);
    // A buffer grown by doubling would pass the comparison above but hold more memory than the
    // content needs.
    EXPECT_EQ(read.capacity(), written.size());
    // A file that tells no size is still read to its end.
    const Bytes status = Files::Read("/proc/self/status").value();
    // VmRSS comes well after the first lines, so finding it shows that reading did not stop early.
    EXPECT_NE(AsText(status).find("VmRSS"), std::string::npos);
    EXPECT_EQ(status.capacity(), status.size());
}

TEST_F(Platform, AFileAddressIsFetchedAndOtherSchemesAreRefused) {
    Files::WriteSafely(dataFolder / "a", "hello");
    HttpRequest present("file://" + (dataFolder / "a").string()), missing("file:///no/such"), other("ftp://127.0.0.1/");
    for (HttpRequest* request : {&present, &missing, &other}) request->Wait();
    EXPECT_EQ(AsText(present.Body()), "hello");
    // A missing file is reported like a missing page, with a status, while a refused scheme counts
    // as a failed connection.
    EXPECT_EQ(missing.StatusCode(), 404);
    EXPECT_EQ(other.GetResult(), HttpRequest::Result::ConnectionError);
    // The escape at the end is cut short and must come through as it is.
    EXPECT_EQ(UrlDecode(UrlEncode("a b&é") + "%4"), "a b&é%4");
}

TEST(Crypto, MatchesThePublishedVectorsAndRefusesAWrongKey) {
    const auto hex = [](const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); };
    // Only the first eight bytes of the hash are compared.
    EXPECT_TRUE(hex(Crypto::Sha256(AsBytes("abc"))).starts_with("ba7816bf8f01cfea"));
    EXPECT_EQ(hex(Crypto::Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), 2, 8)), "ea4a2cc4f20793e6");
    const Bytes key(32, 1), iv(16, 2), cipher = Crypto::AesEncrypt(AsBytes("notes"), key, iv);
    EXPECT_EQ(AsText(Crypto::AesDecrypt(cipher, key, iv)), "notes");
    // The wrong key has the right length, so it is the content that gives it away and not a check
    // of the size.
    EXPECT_THROW(Crypto::AesDecrypt(cipher, Bytes(32, 3), iv), std::runtime_error);
}

TEST_F(Platform, OnlyAShortStillUncancelledTouchIsATap) {
    Input& input = Input::Get();
    int taps = 0, ups = 0;
    input.OnFingerTap.Subscribe(scene.get(), [&](Finger) { ++taps; });
    input.OnFingerUp.Subscribe(scene.get(), [&](Finger) { ++ups; });
    // The finger goes down, rests for some frames and comes up `travel` pixels to the right. With
    // no frames between, both events reach the same frame, and that must still be a tap.
    const auto touch = [&](int frames, float travel, bool loseFocus) {
        input.PostFingerDown(0, {100, 100});
        RunFrames(frames);
        if (loseFocus) input.PostCancelFingers();
        input.PostFingerUp(0, {100 + travel, 100});
        RunFrames();
    };
    touch(0, 0, false);
    EXPECT_EQ(taps, 1);
    touch(30, 0, false);
    touch(2, 200, false);
    touch(2, 0, true);
    EXPECT_EQ(taps, 1);
    // All four touches end with one finger up. The cancelled one must not count twice, though its
    // release is posted after the cancel.
    EXPECT_EQ(ups, 4);
}

}  // namespace
}  // namespace kb
