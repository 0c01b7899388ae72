#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/files.h"

namespace kb {

// A fresh scene, a temporary data folder, default settings, seed 1 and a pinned clock.
// The test fails if the engine caught an exception that it did not announce.
class SceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    SceneTest();
    ~SceneTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float realSeconds);
    // False when `realSeconds` of frames pass first.
    bool RunUntil(const std::function<bool()>& condition, float realSeconds = 10);
    // The same, with a short sleep each frame, for work on other threads.
    bool AwaitThreads(const std::function<bool()>& condition, float wallSeconds = 20);
    // Quits, and starts an empty scene on the same data folder.
    void Restart();

    // A component on a new, active object; `configure` runs before its hooks.
    template <class T>
    T& Spawn(const std::function<void(T&)>& configure = {}, std::string name = "Object") {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetActive(false);
        T& component = object.Add<T>();
        if (configure) configure(component);
        object.SetActive(true);
        return component;
    }

    // For a person to look at: set KNOCKABOUT_PICTURES to a folder.
    static void Photograph(const std::string& name);

    // How many log lines contain the text.
    int Logged(std::string_view text) const;

    FilePath dataFolder;
    std::unique_ptr<Scene> scene;
    int expectedExceptions = 0;

private:
    mutable std::mutex logMutex;
    std::vector<std::string> logLines;
    Log::Listener listener;
};

}  // namespace kb
