#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class Animator;
class WorldText;

// The names of the triggers of a button's animator.
enum class AnimatorBase { Normal, Highlighted, Pressed, Disabled };

std::string ToText(AnimatorBase trigger);

namespace TransformExtend {

// Up to `endValue` in 35 % of the time and back to `startValue` in the rest. The animations that take a handle
// put up with an empty one.
void DOScaleRevese(Handle<Transform> transform, float startValue = 1, float endValue = 1.05f,
                   float timeAnimation = 0.25f, float delayTime = 0.01f, Action onDone = {}, bool autoRevese = true);
// A pop: when the delay ends, from `startValue` to `endValue` in 35 % of the time.
void DOScale(Handle<Transform> transform, float startValue, float endValue, float timeAnimation,
             float delayTime = 0.01f, Action onDone = {});
void DoMoveZ(Handle<Transform> transform, float from = 0, float to = -100, float timeAnimation = 0.25f,
             float delayTime = 0.01f, bool autoRevese = false, Action onDone = {});
void DoRotateZ(Handle<Transform> transform, float to = 90, float timeAnimation = 0.25f, float delayTime = 0.01f,
               Action onDone = {});
void DoShakeScreen(Transform& transform, float timeAnimation, float strength, float timeDelay = 0.01f,
                   Action onDone = {});
// One turn about z for each loop; -1 never ends.
void DoRotate(Handle<Transform> transform, float timeAnimation = 0.5f, int loop = -1, Action onAnimationDone = {},
              bool resetLocal = false);
// `loop` counts legs, so 2 is up and down.
void DoJump(Handle<Transform> transform, float timeAnimation = 0.5f, int loop = -1, float detalY = 0.35f,
            Action onAnimationDone = {}, bool resetLocal = false);

namespace detail {
inline Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}
}  // namespace detail

inline float GetPosX(const Transform& t) { return t.Position().x; }
inline float GetPosY(const Transform& t) { return t.Position().y; }
inline float GetPosZ(const Transform& t) { return t.Position().z; }
inline void SetPosition(Transform& t, Vec3 pos) { t.SetPosition(pos); }
inline void SetPosition(Transform& t, float x, float y, float z = 0) { t.SetPosition({x, y, z}); }
inline void SetX(Transform& t, float x) { t.SetPosition(detail::With(t.Position(), 0, x)); }
inline void SetY(Transform& t, float y) { t.SetPosition(detail::With(t.Position(), 1, y)); }
inline void SetZ(Transform& t, float z) { t.SetPosition(detail::With(t.Position(), 2, z)); }

inline float GetLocalPosX(const Transform& t) { return t.LocalPosition().x; }
inline float GetLocalPosY(const Transform& t) { return t.LocalPosition().y; }
inline float GetLocalPosZ(const Transform& t) { return t.LocalPosition().z; }
inline void SetLocalPosition(Transform& t, Vec3 pos) { t.SetLocalPosition(pos); }
inline void SetLocalPosition(Transform& t, float x, float y, float z = 0) { t.SetLocalPosition({x, y, z}); }
inline void SetLocalX(Transform& t, float x) { t.SetLocalPosition(detail::With(t.LocalPosition(), 0, x)); }
inline void SetLocalY(Transform& t, float y) { t.SetLocalPosition(detail::With(t.LocalPosition(), 1, y)); }
inline void SetLocalZ(Transform& t, float z) { t.SetLocalPosition(detail::With(t.LocalPosition(), 2, z)); }
inline void AddLocalX(Transform& t, float x) { SetLocalX(t, GetLocalPosX(t) + x); }
inline void AddLocalY(Transform& t, float y) { SetLocalY(t, GetLocalPosY(t) + y); }
inline void AddLocalZ(Transform& t, float z) { SetLocalZ(t, GetLocalPosZ(t) + z); }

inline float GetScaleX(const Transform& t) { return t.LocalScale().x; }
inline float GetScaleY(const Transform& t) { return t.LocalScale().y; }
inline float GetScaleZ(const Transform& t) { return t.LocalScale().z; }
inline void SetScale(Transform& t, float scale) { t.SetLocalScale(Vec3(scale)); }
inline void SetScale(Transform& t, Vec3 scale) { t.SetLocalScale(scale); }
inline void SetScale(Transform& t, float x, float y, float z = 1) { t.SetLocalScale({x, y, z}); }
inline void SetScaleX(Transform& t, float x) { t.SetLocalScale(detail::With(t.LocalScale(), 0, x)); }
inline void SetScaleY(Transform& t, float y) { t.SetLocalScale(detail::With(t.LocalScale(), 1, y)); }
inline void SetScaleZ(Transform& t, float z) { t.SetLocalScale(detail::With(t.LocalScale(), 2, z)); }

inline Vec3 GetRotation(const Transform& t) { return t.Euler(); }
// With z in (-180, 180].
Vec3 GetLocalRotation(const Transform& t);
inline float GetRotation2D(const Transform& t) { return t.Euler().z; }
inline float GetLocalRotation2D(const Transform& t) { return t.LocalEuler().z; }
inline void SetRotation(Transform& t, Vec3 rot) { t.SetEuler(rot); }
inline void SetLocalRotation(Transform& t, Vec3 rot) { t.SetLocalEuler(rot); }
inline void SetLocalRotation(Transform& t, float x, float y, float z) { t.SetLocalEuler({x, y, z}); }
inline void SetRotation2D(Transform& t, float angle) { t.SetEuler(detail::With(t.Euler(), 2, angle)); }
inline void SetLocalRotation2D(Transform& t, float angle) { t.SetLocalEuler(detail::With(t.LocalEuler(), 2, angle)); }

inline std::vector<Transform*> GetChilds(const Transform& t) { return t.Children(); }
// Both hand every child to the object pool, which destroys those that are not its own.
Transform& ClearChild(Transform& transform);
inline Transform& RecycleChild(Transform& transform) { return ClearChild(transform); }
// The whole subtree.
void SetLayer(Transform& trans, int layer);

}  // namespace TransformExtend

namespace TextMeshExtend {
// `yOffset` is a world height.
void DoMoveY(WorldText& textMesh, std::string text, float yOffset = 1, float timeAnimation = 0.25f,
             Action actionOnDone = {});
}  // namespace TextMeshExtend

namespace AnimatorExtend {
// Nothing for a missing or hidden animator.
void SetTrigger(const Handle<Animator>& animator, AnimatorBase trigerBase);
}  // namespace AnimatorExtend

namespace VectorExtend {
inline Vec3 Multi(Vec3 a, Vec3 b) { return a * b; }
inline Vec3 Multi(Vec3 a, float x, float y, float z) { return a * Vec3(x, y, z); }
inline Vec2 Multi(Vec2 a, Vec2 b) { return a * b; }
inline Vec3 Set(Vec3 /*a*/, float x, float y, float z) { return {x, y, z}; }
}  // namespace VectorExtend

}  // namespace kb
