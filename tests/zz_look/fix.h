/*
 * Brings a match to a chosen game state and gives tests short ways to reach its parts. GoHome
 * builds the data and the match, waits for loading and ends in Idle; SetUpMatch goes on from
 * there, and StartMatch does both. The accessors look their managers up at each call, so they need
 * GoHome to have run first.
 */
#pragma once

#include "content/catalog_art.h"
#include "content/match/match.h"
#include "data/data_manager.h"
#include "engine/core/frame_time.h"
#include "engine/platform/settings.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/combat/damage_detector.h"
#include "match/arena/environment_manager.h"
#include "match/game_core_manager.h"
#include "match/rivals/fake_user_data.h"
#include "match/rules/game_mode.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "support/scene_test.h"

namespace kb {

// The authored match without its screens, so the test is the one that moves the game from state to state.
class MatchTest : public SceneTest {
protected:
    using enum GameState;

    void GoHome(const char* ruleSet = "TheOne") {
        Settings::Set("ruleSet", ruleSet);
        GameAchievementUIManager::SetCurrentStageIndex(1);
        scene->Build([] {
            BuildData(GameCatalogArt());
            BuildMatch();
        });
        RunFrames();
        // Loading is a routine spread over frames, so frames are run until it ends; the theme and
        // character lines below read what it loaded.
        const RoutineHandle load = DataManager::instance->StartRoutine(DataManager::DoLoad());
        ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
        DataManager::ThemeDatas()->SetChanged(DataManager::CurrentTheme());
        DataManager::CharacterDatas()->SetChanged(DataManager::CurrentCharacter());
        GameStateManager::Idle();
        RunFrames();
    }

    // Stops as soon as the given state is seen, so a test can examine one that comes before Play.
    void SetUpMatch(GameState until = Play) {
        GameStateManager::LoadGame();
        GameStateManager::Init();
        ASSERT_TRUE(Reaches(until));
    }

    void StartMatch(const char* ruleSet = "TheOne") {
        GoHome(ruleSet);
        SetUpMatch();
    }

    bool Reaches(GameState state, float seconds = 15) {
        return RunUntil([=] { return State() == state; }, seconds);
    }

    static void Kill(CharacterControl& fighter) {
        // Health is cut almost to nothing first, and the fall then finishes the fighter.
        fighter.SetCurrentHp(0.01f);
        fighter.damageDetector->DeathByFallOut();
    }

    static GameState State() { return GameStateManager::CurrentState(); }
    static CharacterControl& Player() { return *GameCoreManager::MainPlayer(); }
    static std::vector<Handle<CharacterControl>>& Rivals() { return GameCoreManager::CurrentGameMode()->dummies; }
    static EnvironmentManager& Arena() { return *GameCoreManager::Envi(); }
};

}  // namespace kb
