/*
 * Gives service tests a running game with an empty profile and lets them act and look as a player
 * would. Launch comes first; StartCloud and the presses work on the scene it builds, and Shows and
 * Stored then read the screen and the data folder.
 */
#pragma once

#include <gmock/gmock.h>

#include "content/services_scene.h"
#include "data/data_manager.h"
#include "engine/canvas/inspect.h"
#include "engine/core/format.h"
#include "engine/platform/input.h"
#include "engine/platform/settings.h"
#include "match/game_state_manager.h"
#include "services/firebase_helper.h"
#include "support/scene_test.h"

namespace kb {

// The services as the game authors them, with a new profile.
class ServicesTest : public SceneTest {
protected:
    void Launch() {
        BuildServices();
        Spawn<GameStateManager>();
        // Lets the spawned objects start before OnLoaded is raised, so that their listeners are
        // there to hear it.
        RunFrames();
        DataManager::gameData = std::make_shared<GameData>();
        DataManager::OnLoaded.Raise(DataManager::gameData);
        RunSeconds(0.5f);
    }

    void StartCloud() {
        FirebaseHelper::defaultRemoteConfig = {{"coins", 10}, {"rate", 0.5f}};
        const RoutineHandle check = FirebaseHelper::instance->StartRoutine(FirebaseHelper::DoCheckStatus({}, true, 5));
        // A failed assertion leaves only this method; the calling test goes on.
        ASSERT_TRUE(AwaitThreads([&] { return !check.IsRunning(); }));
    }

    // Touches the control as soon as it can be touched; false when that takes over ten seconds.
    bool Press(const std::string& name) {
        return RunUntil([&] {
            for (const Inspect::VisibleControl& control : Inspect::Controls()) {
                // A control that is missing or covered is looked for again until the time is up.
                if (control.name != name || !control.reachable) continue;
                const Vec2 middle = (control.screenRect.min + control.screenRect.max) / 2.0f;
                Input::Get().PostFingerDown(0, middle);
                Input::Get().PostFingerUp(0, middle);
                RunFrames(3);
                return true;
            }
            return false;
        });
    }

    static bool Shows(const std::string& text) {
        return std::ranges::any_of(Inspect::Texts(), [&](const auto& shown) { return Contains(shown.text, text); });
    }

    // A missing file and an empty one both give an empty text.
    std::string Stored(const std::string& name) const { return Files::ReadText(dataFolder / name).value_or(""); }
};

}  // namespace kb
