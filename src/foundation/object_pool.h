#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/template.h"

namespace kb {

enum class StartupPoolMode { OnCreate, OnFirstFrame, CallManually };

struct StartupPool {
    int size = 0;
    Template template_;
};

// Inactive copies of templates, handed out first in, first out. Positions and rotations are local to the parent.
// The pool makes itself on first use when the scene has none.
class ObjectPool : public Component {
public:
    template <class T>
    using List = std::vector<Handle<T>>;
    using Objects = List<SceneObject>;

    static inline Handle<ObjectPool> instance;
    static ObjectPool& Instance();

    StartupPoolMode startupPoolMode = StartupPoolMode::OnCreate;
    std::vector<StartupPool> startupPools;

    static void CreateStartupPools();
    // An existing pool is not topped up.
    static void CreatePool(const Template& source, int initialPoolSize = 0);

    // Placed, at scale one, then activated. A template without a pool gives a copy that recycling destroys.
    static SceneObject& Spawn(const Template& source, Transform* parent = nullptr, Vec3 position = {},
                              Quat rotation = {});
    static SceneObject& Spawn(const Template& source, Vec3 position, Quat rotation = {}) {
        return Spawn(source, nullptr, position, rotation);
    }
    // The same, answering the copy's own component: `Spawn<Spark>(spark, position)`.
    template <class T, class... Placement>
    static T& Spawn(const Template& source, Placement... placement) {
        return *Handle<T>(Spawn(source, placement...).template Get<T>());
    }

    // Destroys an object that is not handed out, a copy that was already returned too.
    static void Recycle(SceneObject& copy);
    static void Recycle(Component& component) { Recycle(component.object); }
    static void Recycle(SceneObject& copy, const Template& source);
    static void RecycleAll(const Template& source);
    static void RecycleAll();

    static bool IsSpawned(SceneObject& copy);
    static int CountPooled(const Template& source);
    static int CountSpawned(const Template& source);
    static int CountAllPooled();

    // T is SceneObject, or a component of the copies.
    template <class T>
    static List<T>& GetPooled(const Template& source, List<T>& list, bool appendList = false) {
        return Fill(list, Pooled(source), appendList);
    }
    template <class T = SceneObject>
    static List<T> GetPooled(const Template& source) {
        List<T> list;
        return GetPooled(source, list);
    }
    template <class T>
    static List<T>& GetSpawned(const Template& source, List<T>& list, bool appendList = false) {
        return Fill(list, Spawned(source), appendList);
    }
    template <class T = SceneObject>
    static List<T> GetSpawned(const Template& source) {
        List<T> list;
        return GetSpawned(source, list);
    }

    // These match any name that contains the text. The removal comes 0.05 s later.
    static Objects GetPooledByName(std::string_view name);
    static void RemovePooledByName(std::string name);

    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    static Objects Pooled(const Template& source);
    static Objects Spawned(const Template& source);
    Routine DoRemovePooledByName(std::string name);

    template <class T>
    static List<T>& Fill(List<T>& list, const Objects& copies, bool append) {
        if (!append) list.clear();
        for (const Handle<SceneObject>& copy : copies) {
            if constexpr (std::same_as<T, SceneObject>) {
                list.push_back(copy);
            } else {
                list.push_back(copy ? copy->Get<T>() : nullptr);
            }
        }
        return list;
    }

    std::map<Template, std::deque<Handle<SceneObject>>> pooledObjects;
    std::map<Handle<SceneObject>, Template> spawnedObjects;
    bool startupPoolsCreated = false;
};

// The pool's operations as free functions.
namespace ObjectPoolExtensions {

inline void CreatePool(const Template& source, int size = 0) { ObjectPool::CreatePool(source, size); }
template <class T = SceneObject, class... Placement>
T& Spawn(const Template& source, Placement... placement) {
    if constexpr (std::same_as<T, SceneObject>) {
        return ObjectPool::Spawn(source, placement...);
    } else {
        return ObjectPool::Spawn<T>(source, placement...);
    }
}
inline void Recycle(SceneObject& copy) { ObjectPool::Recycle(copy); }
inline void Recycle(Component& component) { ObjectPool::Recycle(component); }
inline void RecycleAll(const Template& source) { ObjectPool::RecycleAll(source); }
inline int CountPooled(const Template& source) { return ObjectPool::CountPooled(source); }
inline int CountSpawned(const Template& source) { return ObjectPool::CountSpawned(source); }
template <class T = SceneObject, class... Into>
decltype(auto) GetPooled(const Template& source, Into&&... into) {
    return ObjectPool::GetPooled<T>(source, into...);
}
template <class T = SceneObject, class... Into>
decltype(auto) GetSpawned(const Template& source, Into&&... into) {
    return ObjectPool::GetSpawned<T>(source, into...);
}

}  // namespace ObjectPoolExtensions

// Returns its object to the pool some game seconds after each activation; 0 is the next frame.
class AutoRecycle : public Component {
public:
    float ScheduledOffTime = 5;
    // Also when the state becomes Init or Idle.
    bool recycleInInitState = false;

    void WhenCreated() override;
    void WhenEnabled() override;

private:
    Routine DoRecycle();

    RoutineHandle OffRoutine;
};

// Destroys its object some game seconds after it is enabled; 0 is never.
class AutoDestroyer : public Component {
public:
    float ScheduledOffTime = 5;

    void WhenEnabled() override;

private:
    Routine DoDestroy();

    RoutineHandle OffRoutine;
};

}  // namespace kb
