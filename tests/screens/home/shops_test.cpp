/*
 * Boots the whole game and works its character and theme shops as a player would, by pressing
 * named controls, tapping and dragging. The checks then read the controls on the screen, the
 * shared lists in DataManager and the fighter standing at home. Some tests change that shared data
 * first and then open or refill a shop, so that it works from the new values.
 */
#include "engine/anim/animator.h"
#include "engine/platform/screen.h"
#include "fighters/character_control.h"
#include "match/game_core_manager.h"
#include "match/progress/coin_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/shops/popup_character.h"
#include "screens/shops/popup_in_app.h"
#include "screens/shops/popup_theme.h"
#include "support/whole_game.h"

namespace kb {
namespace {

class Shops : public WholeGame {
protected:
    void SetUp() override { Boot(); }

    static std::shared_ptr<CharacterData> Character(int index) { return DataManager::CharacterDatas()->list[index]; }
    // Only the beginning of the fighter's name is compared, so whatever follows the character's
    // name is ignored.
    static bool Wears(int index) { return GameCoreManager::MainPlayer()->Name().starts_with(Character(index)->name); }

    void Press(const std::string& name) {
        stage.Press(name);
        stage.Wait(1);
    }
    void OpenSuggesting(int index) {
        // The clock moves before each show, so two suggestions in one test are at least six
        // minutes apart.
        WallClock::Advance(TimeSpan::FromMinutes(6));
        PopupCharacter::Show(Character(index));
        stage.Wait(1);
    }
    static void OpenEveryGate() { DataManager::GameConfig()->characterUnlockStep = 0; }
};

TEST_F(Shops, AShopWhoseShowIsDroppedLeavesThePlayerAtHome) {
    // Each shop is asked for just 0.05 s after the in-app popup. A single Back must then be enough
    // to reach home, with no shop left underneath.
    for (const Action& open : {Action([] { PopupCharacter::Show(); }), Action([] { PopupTheme::Show(); })}) {
        GameUIManager::PopupInApp()->Show();
        stage.Wait(0.05);
        open();
        stage.Wait(1);
        Back();
        EXPECT_EQ(State(), GameState::Idle);
        EXPECT_FALSE(Stage::FindControl("Back"));
        EXPECT_TRUE(Stage::FindControl("Play"));
    }
}

TEST_F(Shops, RebuildingTheCellsLeavesNoneOfTheOldOnesBehind) {
    Press("Themes");
    PopupTheme::ResetAndFill();
    stage.Wait(1);
    EXPECT_EQ(PopupTheme::instance->objList.size(), DataManager::ThemeDatas()->list.size());
    EXPECT_EQ(PopupTheme::instance->currentUI->data, DataManager::ThemeDatas()->Current());
    // The list sizes above could match while old cells were still drawn, so the visible buttons
    // are counted too.
    EXPECT_EQ(std::ranges::count(Inspect::Controls(), "PlayWith", &Inspect::VisibleControl::name), 1);
}

TEST_F(Shops, ASuggestionRespectsTheStageGate) {
    // With a step of 5, character 1 is held back at stage index 4 and offered at 5, so the bound
    // itself already opens the gate.
    DataManager::GameConfig()->characterUnlockStep = 5;
    DataManager::CurrentStage()->index = 4;
    OpenSuggesting(1);
    EXPECT_FALSE(Stage::FindControl("Buy"));
    EXPECT_TRUE(Wears(0));
    Back();
    DataManager::CurrentStage()->index = 5;
    OpenSuggesting(1);
    EXPECT_TRUE(Stage::FindControl("Buy"));
    EXPECT_FALSE(Stage::FindControl("PlayWith"));
    EXPECT_TRUE(Wears(1));
}

// A suggestion dresses the fighter without moving isSelected. Back puts character 0 on again, and
// only PlayWith makes the choice last.
TEST_F(Shops, AnOwnedCharacterThatWasOnlySuggestedIsChosenByPlayingButNotByLeaving) {
    Character(3)->isUnlocked = true;
    OpenSuggesting(3);
    EXPECT_TRUE(Wears(3));
    Back();
    EXPECT_TRUE(Wears(0));
    EXPECT_TRUE(Character(0)->isSelected);
    OpenSuggesting(3);
    Press("PlayWith");
    ASSERT_TRUE(Reaches(GameState::Play));
    EXPECT_TRUE(Wears(3));
    EXPECT_FALSE(Character(0)->isSelected);
}

TEST_F(Shops, AFillUnlocksOnlyWhatIsOverpaidOrHasItsStars) {
    // Payment by adverts must exceed the price: 3 of 3 stays locked, 4 of 3 unlocks. For stars the
    // total of 12 is held against the price and the amount paid is ignored, so 30 stays locked
    // despite 99 paid, and 12 unlocks with nothing paid.
    const struct {
        UnlockType type;
        int price, paid;
        bool unlocks;
    } cases[] = {{UnlockType::Ads, 3, 3, false},
                 {UnlockType::Ads, 3, 4, true},
                 {UnlockType::Star, 30, 99, false},
                 {UnlockType::Star, 12, 0, true}};
    OpenEveryGate();
    DataManager::UserData()->SetTotalStar(12);
    Press("Characters");
    for (const auto& c : cases) {
        CharacterData& item = *Character(2);
        item.unlockType = c.type;
        item.unlockPrice = c.price;
        item.unlockPay = c.paid;
        PopupCharacter::instance->FillData();
        // Reading the flag also clears it, so that each case starts from a locked character.
        EXPECT_EQ(std::exchange(item.isUnlocked, false), c.unlocks) << c.price << " " << c.paid;
    }
    Character(2)->unlockPrice = 30;
    Press(Character(2)->id);
    EXPECT_TRUE(Shows("12/30"));
    Press("UnlockByStars");
    EXPECT_TRUE(Shows("Collect more stars to unlock!"));
}

TEST_F(Shops, AVideoThatIsCutShortOrCannotBeHadEarnsNothing) {
    OpenEveryGate();
    Character(2)->unlockType = UnlockType::Ads;
    Press("Characters");
    Press(Character(2)->id);
    Settings::Set("adverts", "closeEarly");
    Press("UnlockByVideo");
    stage.Wait(10);
    Settings::Set("online", "false");
    Press("UnlockByVideo");
    EXPECT_TRUE(Shows("Connection Error"));
    EXPECT_EQ(Character(2)->unlockPay, 0);
    EXPECT_FALSE(Character(2)->isUnlocked);
}

TEST_F(Shops, PokesFlinchThenKnockBackThenKnockDownAndTheFighterReturnsToItsMark) {
    Press("Characters");
    const auto fighter = GameCoreManager::MainPlayer();
    // Three flinches, a knockback and a knockdown make one round, and the last Hit shows that the
    // count has begun again.
    for (const char* reaction : {"Hit", "Hit", "Hit", "Knockback", "DownRise", "Hit"}) {
        ASSERT_TRUE(stage.WaitUntil(10, [&] { return fighter->SkinnedMeshAnimator->IsIn("Stand"); }));
        stage.Wait(0.6);
        stage.Tap(Screen::Size() * Vec2(0.5f, 0.7f));
        stage.Wait(0.1);
        EXPECT_EQ(fighter->SkinnedMeshAnimator->CurrentState().name, reaction);
    }
    for (int poke = 0; poke < 60; ++poke) {
        stage.Tap(Screen::Size() * Vec2(0.5f, 0.7f));
        stage.Wait(0.55);
    }
    stage.Wait(4);
    EXPECT_FALSE(fighter->IsDead());
    EXPECT_LT(glm::length(fighter->transform.Position()), 0.1f);
}

TEST_F(Shops, DraggingAcrossThePreviewTurnsTheFighterByTheShareOfTheScreenDragged) {
    Press("Characters");
    const auto fighter = GameCoreManager::MainPlayer();
    const Vec2 before = Screen::Size();
    for (const Vec2& size : {Vec2{540, 960}, Vec2{720, 1280}, Vec2{1080, 1920}, Vec2{960, 540}}) {
        Screen::width = static_cast<int>(size.x);
        Screen::height = static_cast<int>(size.y);
        stage.Wait(0.1);
        const float yaw = fighter->transform.LocalEuler().y;
        // A fifth of the width to the right turns it a fifth of twice round, the negative way.
        stage.Drag(size * Vec2(0.4f, 0.6f), size * Vec2(0.6f, 0.6f), 0.3);
        // Adding 360 before the remainder undoes a wrap past zero: a yaw going from 10 to 226
        // gives 10 - 226 + 360 = 144.
        const float turned = std::fmod(yaw - fighter->transform.LocalEuler().y + 360, 360.0f);
        EXPECT_NEAR(turned, 144, 0.5f) << size.x << "x" << size.y;
    }
    Screen::width = static_cast<int>(before.x);
    Screen::height = static_cast<int>(before.y);
}

}  // namespace
}  // namespace kb
