/*
 * Checks how language and graphics quality are picked, stored and announced. Both managers read
 * Preferences when they start and fall back to a default or a detected level when nothing usable
 * is stored. Tests therefore set or inspect the stored keys around the spawn, and run frames
 * before they look at the result.
 */
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "foundation/localized_manager.h"
#include "foundation/quality_manager.h"
#include "support/scene_test.h"
#include "ui/ui_localized_text.h"
#include "ui/ui_slider.h"

namespace kb {
namespace {

using SettingsTest = SceneTest;

TEST_F(SettingsTest, AMissingLanguageFallsBackToEnglish) {
    EXPECT_EQ(LocalizedManager::Key("base_Loading"), "...");
    std::vector<bool> heard;
    LocalizedManager::onSetLocalized.Subscribe(scene.get(), [&](bool loaded) { heard.push_back(loaded); });
    Preferences::SetString("localize", "xx-XX");
    Spawn<LocalizedManager>();
    RunFrames();
    EXPECT_EQ(heard, (std::vector{true, false}));
    EXPECT_EQ(LocalizedManager::Key("base_Quality_0"), "Low");
    // A key with no entry comes back without its "base_" prefix.
    EXPECT_EQ(LocalizedManager::Key("base_NoSuchKey"), "NoSuchKey");
    // Stepping back from English wraps round to the last language, so the first step of the loop
    // below lands on the first entry, and the loop visits the list in order.
    LocalizedManager::NextLanguage(-1);
    EXPECT_EQ(Preferences::GetString("localize"), "zh-Hant");
    for (const LocalizationCode& language : LocalizedManager::languages) {
        LocalizedManager::NextLanguage();
        EXPECT_EQ(LocalizedManager::stringCode, language.code);
        EXPECT_TRUE(LocalizedManager::localizedData.contains("base_Loading"));
    }
    LocalizedManager::SetCurrent(&LocalizedManager::languages[1]);
    LocalizedManager::NextLanguage();
    EXPECT_EQ(LocalizedManager::stringCode, LocalizedManager::languages[2].code);
    for (const auto& [system, code] :
         {std::pair("it", "en-UK"), {"pt_PT", "pt-BR"}, {"zh", "zh-Hans"}, {"zh_TW", "zh-Hant"}}) {
        EXPECT_EQ(LocalizedManager::CodeFor(system), code);
    }
}

TEST_F(SettingsTest, QualityIsDetectedUntilItIsChosen) {
    EXPECT_EQ(QualityManager::LevelFor(PlatformKind::Android, 4096, 900), 2);
    EXPECT_EQ(QualityManager::LevelFor(PlatformKind::Other, 4096, 900), 3);
    EXPECT_EQ(QualityManager::LevelFor(PlatformKind::Android, 1500, 600), 1);
    Spawn<QualityManager>();
    RunFrames();
    EXPECT_FALSE(Preferences::HasKey("GraphicManager"));
    // A level passed to ValueChanged counts as a choice, so it has to survive Restart, unlike the
    // detected one, which leaves no key.
    QualityManager::instance->ValueChanged(1.9f);
    Restart();
    Spawn<QualityManager>();
    RunFrames();
    EXPECT_EQ(QualityManager::Quality(), Quality::Normal);
    EXPECT_EQ(Graphics::renderScale, 0.9f);
}

TEST_F(SettingsTest, OnlyAMoveOfTheSliderIsStoredAsAChoice) {
    UISlider& slider = Spawn<UISlider>([](UISlider& wrapper) {
        wrapper.autoSaveLoad = false;
        wrapper.slider = wrapper.object.Add<Slider>();
        wrapper.slider->SetMaxValue(3);
    });
    Spawn<QualityManager>([&](QualityManager& manager) { manager.graphicSlider = slider; });
    RunFrames();
    EXPECT_EQ(slider.Value(), QualityManager::quality);
    EXPECT_FALSE(Preferences::HasKey("GraphicManager"));

    // Moving to 2 before subscribing makes the next move to 0 a real change, whatever level was
    // detected. The repeated 0 must not be announced again.
    slider.SetValue(2);
    std::vector<int> heard;
    QualityManager::OnQualityChanged.Subscribe(scene.get(), [&](int level) { heard.push_back(level); });
    slider.SetValue(0);
    slider.SetValue(0);
    EXPECT_EQ(heard, std::vector{0});
    EXPECT_EQ(Preferences::GetInt("GraphicManager", -1), 0);
    EXPECT_EQ(Screen::targetFrameRate, 45);
}

}  // namespace
}  // namespace kb
