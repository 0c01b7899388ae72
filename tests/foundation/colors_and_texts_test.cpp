/*
 * Runs colour changes on labels and mesh materials in scene time, then checks the plain text
 * helpers for countdowns, colour tags, song addresses and the network name. The colour tests start
 * a change and step the scene past its end with RunSeconds. The text tests compare whole strings,
 * at times with two results joined into one.
 */
#include <cmath>

#include "data/stage_data.h"
#include "engine/canvas/text.h"
#include "engine/platform/settings.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/color_extend.h"
#include "foundation/date_time_converter.h"
#include "foundation/files/file_extend.h"
#include "foundation/files/file_utils.h"
#include "support/scene_test.h"

namespace kb {
namespace {

using ColorTest = SceneTest;

TEST_F(ColorTest, AGraphicPassesThroughBothColours) {
    Text& label = Spawn<Text>();
    bool done = false;
    ColorExtend::DoColor(label, kBlack, kClear, 1, 0.5f, {}, [&] { done = true; });
    RunSeconds(1.5f);
    EXPECT_NEAR(label.color.r, 0, 0.01f);
    EXPECT_NEAR(label.color.a, 1, 0.1f);
    RunSeconds(1.1f);
    EXPECT_EQ(label.color, kClear);
    EXPECT_TRUE(done);
}

TEST_F(ColorTest, OnlySettingAColourReachesTheMeshesThatShareIt) {
    MeshRenderer& one = Spawn<MeshRenderer>();
    MeshRenderer& other = Spawn<MeshRenderer>();
    one.sharedMaterial = other.sharedMaterial = Material::Lit();
    ColorExtend::SetColor(one, kBlack);
    // By the end of this test one has a material of its own, so the black set through the shared
    // material stays on other while one turns red.
    EXPECT_EQ(ColorExtend::SetAlpha(one, 0.5f), kBlack.WithAlpha(0.5f));
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(ColorExtend::DOColor(one, Gradient::Between(kWhite, red), 1, 0, 1), kWhite);
    RunSeconds(1.1f);
    EXPECT_EQ(one.sharedMaterial->color, red);
    EXPECT_EQ(other.sharedMaterial->color, kBlack);
    EXPECT_EQ(ColorExtend::SetAlpha(Handle<Graphic>(), 1), kClear);
    // A negative alpha is not clamped to 0: -1 on clear gives opaque black.
    EXPECT_EQ(ColorExtend::SetAlpha(kClear, -1), kBlack);
}

using TextsTest = SceneTest;

TEST_F(TextsTest, CountdownsColoursAndSongNames) {
    for (const auto& [seconds, text] : {std::pair(0, ""), {3599, "59:59"}, {3723, "01:02:03"}}) {
        EXPECT_EQ(DateTimeConverter::ToCountDown(WallClock::Now().AddSeconds(seconds)), text);
    }
    // Red 2 is clamped to FF, blue 0.2 becomes 51, or 33 in hex, and the alpha of 0 is still
    // written as FF.
    EXPECT_EQ(ColorExtend::ConvertStringColor("Hi", {2, 0, 0.2f, 0}), "<color=#FF0033FF>Hi</color>");
    StageData stage;
    FileUtils::UpdateInfo(stage, "http://a.b/My Song - Artist.mp3", "");
    EXPECT_EQ(stage.id + "|" + stage.name + "|" + stage.description, "My_Song_Artist|My Song|Artist");
    EXPECT_EQ(FileUtils::GetNameByPath("http://a.b/My Song - Artist.mp3"), "My Song - Artist");
    EXPECT_EQ(FileUtils::GetIdByPath("a.b/name") + FileUtils::GetNameByPath("a.b/name"), "");
    EXPECT_EQ(FileExtend::HideUrl("a/b/c/d.mp3") + FileExtend::HideUrl("a/b"), "b/c/d.mp3");
}

TEST_F(TextsTest, ACountdownsHoursCountItsDays) {
    // 93784 s is 26 hours (93600 s) plus 184 s, which leaves 03:04. Hours run on past 24 instead
    // of rolling over into days.
    for (const auto& [seconds, text] : {std::pair(86700, "24:05:00"), {93784, "26:03:04"}, {864000, "240:00:00"}}) {
        EXPECT_EQ(DateTimeConverter::ToCountDown(WallClock::Now().AddSeconds(seconds)), text);
    }
}

TEST_F(TextsTest, AColourThatCannotBeWrittenStillMakesAWellFormedTag) {
    const Color broken{std::nanf(""), 0, 0, 1};
    // One unusable channel replaces all three with BE0A00. The alpha still comes from the
    // argument, 128 being 80 in hex.
    EXPECT_EQ(ColorExtend::ConverterColor(broken, 128), "BE0A0080");
    EXPECT_EQ(ColorExtend::ConvertStringColor("Hi", broken), "<color=#BE0A00FF>Hi</color>");
    EXPECT_EQ(Logged("RGBConverter: "), 2);
}

TEST_F(TextsTest, TheNetworkIsNamed) {
    for (const auto& [online, name] : {std::pair{"true", "Wifi"}, {"false", "Unknow"}}) {
        Settings::Set("online", online);
        EXPECT_EQ(FileExtend::NetworkType(), name);
    }
}

}  // namespace
}  // namespace kb
