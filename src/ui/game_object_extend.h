#pragma once

#include <vector>

#include "engine/core/template.h"

namespace kb {

class CanvasGroup;
class RectTransform;

// One entry of a list. Pagers move `transform`, and fade and switch its first child.
struct ItemRect {
    ItemRect(Transform& entry, Component* madeFor);

    Handle<SceneObject> child;
    Handle<Transform> transform;
    Handle<CanvasGroup> canvasGroup;
    Handle<Component> component;
};

// A list of copies of a template under a content rect.
class GameObjectExtend : public Component {
public:
    Template item;
    Handle<const RectTransform> itemRect;
    // When false, one copy of the template that is no entry stays on show under the content.
    bool hideItem = true;
    Handle<RectTransform> contentRect;
    std::vector<ItemRect> items;

    int itemsLength() const { return static_cast<int>(items.size()); }

    // A negative index appends; one beyond the end adds nothing.
    template <class T>
    T* Add(int index = -1, bool worldPositionStays = false) {
        return dynamic_cast<T*>(AddItem(&Find<T>, index, worldPositionStays));
    }
    template <class T>
    T* Add(const Template& gameObject, int index = -1, RectTransform* rectTransformParent = nullptr,
           bool worldPositionStays = false) {
        return dynamic_cast<T*>(AddCopy(gameObject, &Find<T>, index, rectTransformParent, worldPositionStays));
    }
    template <class T>
    T* Get(int index) const {
        return index >= 0 && index < itemsLength() ? dynamic_cast<T*>(items[index].component.Get()) : nullptr;
    }
    template <class T>
    T* Get(const SceneObject& child) const {
        return Get<T>(IndexOf(child));
    }
    // By the entry's first child, not by the entry's own object. -1 for none.
    int IndexOf(const SceneObject& child) const;
    int IndexOf(const Transform& entry) const;

    virtual void RemoveChild(int index, bool destroy = true);
    // Always destroys.
    virtual void RemoveAllChildren(bool destroy = true);

    void WhenCreated() override;

protected:
    using Finder = Component* (*)(SceneObject&);
    virtual Component* AddItem(Finder find, int index, bool worldPositionStays);

private:
    template <class T>
    static Component* Find(SceneObject& copy) {
        return copy.Get<T>();
    }
    Component* AddCopy(const Template& source, Finder find, int index, RectTransform* parent, bool worldPositionStays);
};

}  // namespace kb
