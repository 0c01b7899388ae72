#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace kb {

// An object's place in the hierarchy and in space. Every object has exactly one.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    // The product of the local scales up to the root.
    Vec3 WorldScale() const {
        if (stale) Refresh();
        return worldScale;
    }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    // A zero direction changes nothing.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point, Vec3 up = kUp);
    // Along and about the transform's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }

    const Mat4& WorldMatrix() const {
        if (stale) Refresh();
        return worldMatrix;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Changes whenever this transform or an ancestor has moved since it was last asked.
    std::uint32_t Revision() const {
        if (stale) Refresh();
        return revision;
    }

    Transform* Parent() const { return parent; }
    Transform& Root();
    // Joins the end of the new parent's children; nullptr is the scene root.
    void SetParent(Transform* newParent, bool keepWorldPlacement = true);
    // Copy the list before a loop that adds, moves or reparents children.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws when out of range.
    Transform& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    // Clamped; a large index makes it the last.
    void SetSiblingIndex(int index);
    // True for the transform itself, too.
    bool IsChildOf(const Transform& ancestor) const;
    // A child by name, or a descendant by "a/b/c".
    Transform* Find(std::string_view path) const;
    // The first descendant of that name, depth first.
    Transform* FindDeep(std::string_view name) const;

private:
    friend class Scene;
    friend class SceneObject;
    explicit Transform(SceneObject& owner) : Component(owner, *this) {}

    std::vector<Transform*>& Siblings() const;
    void MarkStale();
    void Refresh() const;

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable Vec3 worldScale{1};
    mutable std::uint32_t revision = 0;
    mutable bool stale = true;
};

}  // namespace kb
