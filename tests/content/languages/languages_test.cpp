/*
 * Boots the whole game and compares the texts it asks for with those that the languages hold. The
 * wanted keys come from the live scene, the catalogs and the source code together, since none of
 * these knows them all. LC_ALL is set before Boot, because the first choice of language follows
 * it.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/canvas/text.h"
#include "engine/canvas/type/typeface.h"
#include "engine/core/scene.h"
#include "foundation/localized_manager.h"
#include "services/notifi_helper.h"
#include "support/whole_game.h"
#include "ui/ui_localized_text.h"

namespace kb {
namespace {

using Keys = std::set<std::string>;

class Languages : public WholeGame {
protected:
    // The variable belongs to the process and would otherwise reach the tests that run after this
    // one.
    void TearDown() override { unsetenv("LC_ALL"); }

    // What the scene's labels, the catalogs and the notices ask for while the game is in English.
    static Keys KeysOfTheScene() {
        // The quality keys are listed by hand, as the pattern in KeysOfTheSources takes letters
        // alone after "base_" and misses the digit at their end.
        Keys keys{"On", "Off", "base_Quality_0", "base_Quality_1", "base_Quality_2", "base_Quality_3"};
        for (const Transform* root : Scene::Current().Roots()) {
            for (const auto* label : root->object.GetAllInChildren<UILocalizedText>(true)) keys.insert(label->key);
        }
        for (const auto& fighter : DataManager::CharacterDatas()->list) keys.insert(fighter->name);
        for (const auto& arena : DataManager::ThemeDatas()->list) keys.insert(arena->name);
        for (const auto& notice : NotifiHelper::instance->notiList) keys.insert({notice->title, notice->message});
        // A label or notice without a key yields an empty string, which is not a text to
        // translate.
        keys.erase("");
        return keys;
    }

    // Some keys are asked for only when their moment comes.
    static Keys KeysOfTheSources() {
        const std::regex key(R"re("(base_[A-Za-z]+)"|Wording::Of\("([^"]+)")re");
        Keys keys;
        for (const auto& file : std::filesystem::recursive_directory_iterator(KNOCKABOUT_FIXTURES "/../../src")) {
            if (file.path().extension() != ".cpp") continue;
            const std::string code = Files::ReadText(file.path()).value();
            // A plain search first spares the slow pattern the files that cannot match.
            if (code.find("\"base_") == std::string::npos && code.find("Wording::Of") == std::string::npos) continue;
            for (std::sregex_iterator match(code.begin(), code.end(), key), end; match != end; ++match) {
                // Only one of the two groups takes part in a match and the other is empty, so
                // joining them gives the key: Wording::Of("Play") yields "" + "Play".
                keys.insert(match->str(1) + match->str(2));
            }
        }
        return keys;
    }
};

TEST_F(Languages, EachHasEveryAuthoredKeyAndNoOtherAndCanBeDrawn) {
    setenv("LC_ALL", "C", 1);
    Boot();
    Keys authored = KeysOfTheScene();
    authored.merge(KeysOfTheSources());
    Text& sample = SceneObject::Create("Sample").Add<Text>();
    for (const LocalizationCode& language : LocalizedManager::languages) {
        LocalizedManager::SetLocalized(language.code);
        ASSERT_EQ(LocalizedManager::stringCode, language.code);
        // Keys are struck off as the language supplies them. An erase that removes nothing reveals
        // a stray key, and what remains at the end is missing.
        Keys missing = authored;
        for (const auto& [key, value] : LocalizedManager::localizedData) {
            EXPECT_TRUE(missing.erase(key)) << language.code << " has the stray key " << key;
            sample.SetText(value);
            EXPECT_FALSE(value.empty() || sample.LacksGlyphs()) << language.code << " cannot show " << key;
        }
        EXPECT_THAT(missing, testing::IsEmpty()) << language.code;
    }
}

TEST_F(Languages, TheSystemsScriptIsChosenAtFirstAndTheBannerFollowsAChange) {
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    stage.Wait(1);
    EXPECT_FALSE(Shows("新角色在商店等你")) << "over the splash";
    Boot();
    EXPECT_TRUE(Shows("競技場"));
    EXPECT_TRUE(Shows("新角色在商店等你"));
    EXPECT_EQ(Typeface::Cjk(), Face::TraditionalChinese) << "the forms of Chinese characters that Taiwan reads";
    LocalizedManager::SetLocalized("ko-KR");
    EXPECT_EQ(Typeface::Cjk(), Face::Korean);
    LocalizedManager::SetLocalized("en-UK");
    EXPECT_TRUE(Shows("New fighters await"));
}

}  // namespace
}  // namespace kb
