/*
 * Plays the game through a Stage: helpers press a control by name or key, then poll the game's
 * state or visible text until it matches or the time runs out. Files a test plants or reads back
 * lie in the fixture's data folder.
 */
#pragma once

#include <fmt/core.h>

#include "data/data_manager.h"
#include "drive/stage.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "match/game_state_manager.h"
#include "support/scene_test.h"

namespace kb {

// The real game, launched on first use and played through its controls.
class WholeGame : public SceneTest {
protected:
    // Member initialisers run before this body, so stage already exists when the base's scene is
    // let go.
    WholeGame() { scene.reset(); }

    static GameState State() { return GameStateManager::CurrentState(); }
    static int Coins() { return DataManager::UserData()->totalCoin(); }
    static bool Shows(std::string_view text) { return Stage::IsTextVisible(text); }

    bool Reaches(GameState state, double seconds = 20) {
        return stage.WaitUntil(seconds, [state] { return State() == state; });
    }
    bool ComesToShow(std::string_view text, double seconds = 10) {
        return stage.WaitUntil(seconds, [text] { return Shows(text); });
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Boot() {
        ASSERT_TRUE(Reaches(GameState::Idle));
        stage.Wait(1);
    }
    void StartMatch() {
        stage.Press("Play");
        ASSERT_TRUE(Reaches(GameState::Play));
    }
    void Back() {
        stage.PressKey(Key::Escape);
        stage.Wait(1);
    }

    void Put(const char* file, const std::string& text) const { Files::WriteSafely(dataFolder / file, text); }
    void ServeRemoteSettings(const std::string& json) const {
        Put("remote.json", json);
        Settings::Set("remoteConfigUrl", "file://" + (dataFolder / "remote.json").string());
    }
    // A log that does not exist yet reads as empty, so nothing counts as reported.
    bool WasReported(std::string_view text) const {
        return Files::ReadText(dataFolder / "analytics.jsonl").value_or("").find(text) != std::string::npos;
    }

    Stage stage{{}};
};

}  // namespace kb
