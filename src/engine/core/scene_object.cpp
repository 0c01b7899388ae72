/*
 * Creates scene objects and keeps their effective activity in step with their own flag, their
 * parent and their doom. A change is worked out for the whole subtree first, and only then are
 * routines stopped and components woken. Destroying an object just deactivates it and hands it to
 * the scene, which frees it later.
 */
#include "engine/core/scene_object.h"

#include "engine/core/scene.h"

namespace kb {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)), transform(*this) {}

SceneObject::~SceneObject() {
    while (!components.empty()) {
        const auto last = std::move(components.back());
        components.pop_back();
    }
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    Scene& scene = Scene::Current();
    SceneObject& made = *scene.objects.emplace_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    made.sceneIndex = scene.objects.size() - 1;
    // A root made during Scene::Build starts inactive; a child copies its parent's state, so it is
    // inactive too.
    made.activeInHierarchy = parent ? parent->object.activeInHierarchy : !scene.building;
    made.transform.parent = parent;
    made.transform.Siblings().push_back(&made.transform);
    if (parent) {
        made.layer = parent->object.layer;
        parent->object.ForEachComponent([](Component& component) { component.WhenChildrenChanged(); });
    }
    return made;
}

void SceneObject::SetLayer(int value) {
    if (std::exchange(layer, value) != value)
        ForEachComponent([](Component& component) { component.WhenLayerChanged(); });
}

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    UpdateActivity();
}

void SceneObject::Destroy() {
    if (doomed) return;
    // Set before UpdateActivity, which reads it to switch the subtree off. Descendants are not
    // marked doomed themselves; they go inactive through their parent.
    doomed = true;
    Scene::Current().Condemn(*this, 0);
    UpdateActivity();
}

void SceneObject::DestroyAfter(float gameSeconds) {
    if (gameSeconds <= 0) return Destroy();
    Scene::Current().Condemn(*this, gameSeconds);
}

void SceneObject::Adopt(std::unique_ptr<Component> component, std::uint8_t overriddenTicks) {
    // Must precede Wake, because TickList::Add reads these bits when the component is enlisted.
    // The component is also in the list by then, so hooks can find it with Get.
    component->overriddenTicks = overriddenTicks;
    components.emplace_back(std::move(component))->Wake();
}

// The whole subtree changes before any hook runs, so that a hook sees its children as they will be.
void SceneObject::UpdateActivity() {
    std::vector<SceneObject*> changed;
    CollectActivityChanges(changed);
    NotifyActivity(changed);
}

void SceneObject::CollectActivityChanges(std::vector<SceneObject*>& changed) {
    const Transform* parent = transform.parent;
    // A root that was already active stays allowed during a later Build, while a new one has to
    // wait for its end.
    const bool allowed = parent ? parent->object.activeInHierarchy : activeInHierarchy || !Scene::Current().building;
    const bool active = allowed && activeSelf && !doomed;
    // Children depend on this object only through this value, so if it is unchanged the subtree
    // needs no visit.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    changed.push_back(this);
    for (Transform* child : transform.children) child->object.CollectActivityChanges(changed);
}

void SceneObject::NotifyActivity(const std::vector<SceneObject*>& changed) {
    for (SceneObject* object : changed) {
        // The transform hosts routines too but is not in `components`, so it is stopped
        // separately.
        if (!object->activeInHierarchy) object->transform.StopAllRoutines();
        object->ForEachComponent([&](Component& component) {
            if (!object->activeInHierarchy) component.StopAllRoutines();
            component.Wake();
        });
    }
}

}  // namespace kb
