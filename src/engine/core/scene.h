#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class RoutineScheduler;

// The points of a frame at which engine services work, in order.
enum class Phase {
    Input,          // Then the main-thread queue.
    PhysicsStep,    // Once for each 0.02 s of game time, after the EveryPhysicsStep hooks.
    Interpolation,  // Once, after the steps.
    Tweens,         // After the EveryFrame hooks and the routines.
    Navigation,
    Animators,  // Then the AfterFrame hooks.
    Constraints,
    Particles,
    Layout,
    Sound,
    Draw,  // Then the end-of-frame routines, and destruction.
    Count
};

// Owns every object and runs the frame. One exists at a time.
class Scene final : public Mortal {
public:
    Scene();
    ~Scene() override;
    static Scene& Current();
    static bool Exists();
    const char* LogName() const override { return "Scene"; }

    // Runs `build` with all hooks held back, then activates what it made in scene order.
    void Build(const Action& build);
    // One frame that stands for `realSeconds`, counted as 0.1 s at most.
    void RunFrame(float realSeconds);
    // These tell every active, enabled component, in scene order.
    void PauseApp(bool paused);
    void QuitApp();

    // Asks whoever runs the frames to quit after this one.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    // Ends the run on a fault that only the player can mend, such as a save that cannot be read: whoever runs the
    // frames stops after this one, without the quit, and says the reason, which is one line.
    void Fail(std::string reason) {
        failure = std::move(reason);
        quitRequested = true;
    }
    const std::string& Failure() const { return failure; }

    // The scene's one T, default-constructed on first use and destroyed after the last object.
    template <class T>
    T& Service() {
        static const std::size_t index = NextServiceIndex();
        if (index >= services.size() || !services[index]) AddService(index, std::make_shared<T>());
        return *static_cast<T*>(services[index]);
    }
    // How a service joins the frame, usually from its constructor.
    void Every(Phase phase, Action work);

    const std::vector<Transform*>& Roots() const { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }
    // These look at active objects only, in scene order.
    SceneObject* FindObject(std::string_view name) const;
    template <class T>
    T* Find() const {
        for (const Transform* root : roots) {
            if (!root->object.IsActiveSelf()) continue;
            if (T* found = root->object.GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const Transform* root : roots) {
            if (root->object.IsActiveSelf()) root->object.AppendSubtree(found, false);
        }
        return found;
    }

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    struct Schedule;

    static std::size_t NextServiceIndex();
    void AddService(std::size_t index, std::shared_ptr<void> service);
    RoutineScheduler& Routines();
    void Enlist(Component& component);
    void Condemn(SceneObject& object, float afterGameSeconds);
    void Condemn(Component& component);
    void RunFirstFrameHooks();
    void RunPhase(Phase phase);
    void RunPhysicsSteps();
    void Bury();
    void Free(SceneObject& object);
    void Free(Component& component);
    void TellAll(const std::function<void(Component&)>& hook);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Transform*> roots;
    std::vector<void*> services;
    std::vector<std::shared_ptr<void>> ownedServices;
    std::unique_ptr<Schedule> schedule;
    bool building = false;
    bool quitRequested = false;
    std::string failure;
};

}  // namespace kb
