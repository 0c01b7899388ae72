/*
 * Keeps the transform tree and works out world placement only when it is read. The local setters
 * store a value and mark the subtree stale; the next world read recomposes it from the parent,
 * which brings its own ancestors up to date first. World setters convert into the parent's space
 * and go through the local ones. Reparenting edits the pointer and both sibling lists before any
 * component is told.
 */
#include "engine/core/transform.h"

#include <stdexcept>

#include "engine/core/scene.h"

namespace kb {
namespace {

// An axis that is scaled to nothing keeps its value, so that no infinity gets into the hierarchy.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > 1e-12f) value[axis] /= scale[axis];
    }
    return value;
}

// Null stands for the scene root, which has no components to tell.
void TellChildrenChanged(Transform* parent) {
    if (parent) parent->object.ForEachComponent([](Component& component) { component.WhenChildrenChanged(); });
}

// The count is read afresh on each turn, so a hook that adds a child to this node leaves no
// dangling iterator.
void TellParentChanged(Transform& node) {
    node.object.ForEachComponent([](Component& component) { component.WhenParentChanged(); });
    for (int i = 0; i < node.ChildCount(); ++i) TellParentChanged(node.Child(i));
}

}  // namespace

void Transform::SetLocalPosition(Vec3 value) {
    // An equal value returns early, which spares the subtree a refresh and leaves its revisions
    // alone.
    if (value == localPosition) return;
    localPosition = value;
    MarkStale();
}

void Transform::SetLocalRotation(Quat value) {
    if (value == localRotation) return;
    localRotation = value;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 value) {
    if (value == localScale) return;
    localScale = value;
    MarkStale();
}

Quat Transform::Rotation() const {
    if (stale) Refresh();
    return worldRotation;
}

void Transform::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

void Transform::SetRotation(Quat value) {
    // For a unit quaternion the conjugate is the inverse. Normalising keeps rounding errors from
    // building up over repeated calls.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * value) : value);
}

void Transform::SetForward(Vec3 direction) {
    if (Normalized(direction) != Vec3{}) SetRotation(LookRotation(direction));
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

// Undoes the ancestors first, then position, rotation and scale. With local position x = 1, no
// rotation and scale 2, a world x of 5 under no parent gives (5 - 1) / 2 = 2.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Unscale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

Transform& Transform::Root() { return parent ? parent->Root() : *this; }

void Transform::SetParent(Transform* newParent, bool keepWorldPlacement) {
    if (newParent == parent) return;
    // IsChildOf is also true for the transform itself, so this refuses self-parenting too. A cycle
    // would make the recursive walks endless.
    if (newParent && newParent->IsChildOf(*this)) throw std::logic_error(Name() + " cannot be its own ancestor");
    // Read before the parent changes, because world values are derived through it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Siblings() follows the parent pointer, so the removal must come before the exchange and the
    // insertion after it.
    std::erase(Siblings(), this);
    Transform* oldParent = std::exchange(parent, newParent);
    Siblings().push_back(this);
    // Needed even though setters follow: they mark nothing when the local value stays equal, yet
    // the world values now hang on another parent.
    MarkStale();
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }

    TellParentChanged(*this);
    TellChildrenChanged(oldParent);
    TellChildrenChanged(newParent);
    object.UpdateActivity();
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places among the other siblings: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    TellChildrenChanged(parent);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first child whose name matches is entered; without a slash, substr takes the whole
    // path.
    for (Transform* child : children) {
        if (child->Name() == path.substr(0, slash))
            return slash == path.npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children) {
        if (child->Name() == name) return child;
        if (Transform* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

std::vector<Transform*>& Transform::Siblings() const { return parent ? parent->children : Scene::Current().roots; }

// A stale transform's descendants are all stale, so the walk can stop at the first one.
void Transform::MarkStale() {
    if (stale) return;
    stale = true;
    for (Transform* child : children) child->MarkStale();
}

// WorldMatrix() refreshes the parent, so its rotation and scale can then be read directly, and no
// fresh transform is left under a stale one.
void Transform::Refresh() const {
    worldMatrix = ComposeMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent) {
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
        worldScale = parent->worldScale * localScale;
    }
    // Counts refreshes, not moves: several changes between two reads raise it once.
    ++revision;
    stale = false;
}

}  // namespace kb
