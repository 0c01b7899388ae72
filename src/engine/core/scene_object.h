#pragma once

// The one header that a component needs.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace kb {

// A named node of the scene that owns its components. Raw pointers and references to objects and components are good
// until the end of the frame; keep a Handle for longer.
class SceneObject final : public Mortal {
public:
    // A new, active object at its parent's origin, on its parent's layer.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    SceneObject& AddChild(std::string childName) { return Create(std::move(childName), &transform); }
    ~SceneObject() override;

    std::string name;
    std::string tag;
    Transform transform;

    const char* LogName() const override { return name.c_str(); }
    // 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    // Hooks run before this returns: parents before children, and each component's WhenCreated then WhenEnabled.
    void SetActive(bool active);

    // Deactivates the subtree now and frees it at the end of the frame; handles to it work until then.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    bool IsDoomed() const { return doomed; }

    // On an active object the creation hooks run at once, so set fields first by building under an inactive root.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        underConstruction = this;
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component), OverriddenTicks<T>());
        return added;
    }

    // The first component of that type, enabled or not; nullptr for none.
    template <class T>
    T* Get() const {
        if constexpr (std::same_as<T, Transform>) return const_cast<Transform*>(&transform);
        for (const auto& component : components) {
            if (component->doomed) continue;
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        AppendOwn(found);
        return found;
    }
    // Searches this object and its descendants, depth first. Children that are switched off are skipped unless asked
    // for.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* own = Get<T>()) return own;
        for (const Transform* child : transform.Children()) {
            if (!includeInactive && !child->object.activeSelf) continue;
            if (T* found = child->object.GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        AppendSubtree(found, includeInactive);
        return found;
    }
    // Searches this object and then its ancestors.
    template <class T>
    T* GetInParent() const {
        for (const Transform* node = &transform; node; node = node->Parent()) {
            if (T* found = node->object.Get<T>()) return found;
        }
        return nullptr;
    }

    // Calls `visit` for each component, those added meanwhile too; an exception ends only its own visit.
    template <class Visit>
    void ForEachComponent(Visit&& visit) {
        for (std::size_t i = 0; i < components.size(); ++i) Errors::Guard(name, [&] { visit(*components[i]); });
    }

private:
    friend class Component;
    friend class Scene;
    friend class Transform;
    explicit SceneObject(std::string objectName);

    // One bit for each of the three per-frame hooks. A hook that cannot be named from here is a private override.
    template <class T>
    static constexpr std::uint8_t OverriddenTicks() {
        using Inherited = void (Component::*)();
        // clang-format off
        constexpr bool step = !requires { { &T::EveryPhysicsStep } -> std::same_as<Inherited>; };
        constexpr bool frame = !requires { { &T::EveryFrame } -> std::same_as<Inherited>; };
        constexpr bool after = !requires { { &T::AfterFrame } -> std::same_as<Inherited>; };
        // clang-format on
        return (step ? 1 : 0) | (frame ? 2 : 0) | (after ? 4 : 0);
    }

    template <class T>
    void AppendOwn(std::vector<T*>& found) const {
        if constexpr (std::same_as<T, Transform>) found.push_back(Get<Transform>());
        for (const auto& component : components) {
            if (component->doomed) continue;
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    template <class T>
    void AppendSubtree(std::vector<T*>& found, bool includeInactive) const {
        AppendOwn(found);
        for (const Transform* child : transform.Children()) {
            if (includeInactive || child->object.activeSelf) child->object.AppendSubtree(found, includeInactive);
        }
    }

    void Adopt(std::unique_ptr<Component> component, std::uint8_t overriddenTicks);
    void UpdateActivity();
    void CollectActivityChanges(std::vector<SceneObject*>& changed);
    static void NotifyActivity(const std::vector<SceneObject*>& changed);

    static inline SceneObject* underConstruction = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::size_t sceneIndex = 0;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;
};

}  // namespace kb
