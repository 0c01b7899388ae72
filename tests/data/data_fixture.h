#pragma once

#include "content/data_scene.h"
#include "data/data_manager.h"
#include "support/scene_test.h"

namespace kb {

// The authored data in a scene of its own.
class DataTest : public SceneTest {
protected:
    void Boot() {
        scene->Build([] { BuildData(); });
        const RoutineHandle load = DataManager::instance->StartRoutine(DataManager::DoLoad());
        ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
    }

    // Ends the run without a save, as a crash would.
    void CrashAndBoot() {
        DataManager::instance->saveOnQuit = false;
        Restart();
        Boot();
    }

    FilePath SavePath() const { return dataFolder / "GameData.gd"; }
};

}  // namespace kb
