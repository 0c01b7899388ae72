/*
 * Starts tweens on transforms and gives small helpers for transforms, texts and animators. Several
 * animations first kill the tweens that already run on the transform, so that two do not pull at
 * it at once. Those that go there and back start the second leg when the first completes, and
 * `onDone` is called after the last leg. Callbacks capture by copy, because they run long after
 * the function has returned.
 */
#include "foundation/transform_extend.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/canvas/world_text.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "foundation/object_pool.h"

namespace kb {

std::string ToText(AnimatorBase trigger) {
    static constexpr std::array names{"Normal", "Highlighted", "Pressed", "Disabled"};
    // The names stand in the order of the enumeration, which serves as the index; a value outside
    // it throws std::out_of_range.
    return names.at(static_cast<std::size_t>(trigger));
}

namespace TransformExtend {
namespace {

bool IsPresent(const Handle<Transform>& transform, std::string_view operation) {
    if (!transform) Log::Error(fmt::format("[TransformExtend] {}:  NULL", operation));
    return static_cast<bool>(transform);
}

void PrepareLoop(Transform& transform, bool resetLocal) {
    // Killed before the reset, or a running tween could overwrite the values set below.
    Tweens::Kill(&transform);
    if (!resetLocal) return;
    SetLocalY(transform, 0);
    SetLocalRotation2D(transform, 0);
}

}  // namespace

void DOScaleRevese(Handle<Transform> transform, float startValue, float endValue, float timeAnimation, float delayTime,
                   Action onDone, bool autoRevese) {
    if (!IsPresent(transform, "DoScale")) return;
    // A one-way pop leaves running tweens alone; only the there-and-back form replaces them.
    if (autoRevese) Tweens::Kill(transform.Get());
    const Tween out =
        Tweens::Scale(*transform, endValue, timeAnimation * 0.35f).SetDelay(delayTime).SetEase(Ease::InCubic);
    if (!autoRevese) {
        // Set when the tween starts rather than now, so the object keeps its present scale through
        // the delay.
        out.OnStart([=] { SetScale(*transform, startValue); }).OnComplete(onDone);
        return;
    }
    // Here `startValue` is only the scale to come back to; the way up begins at whatever scale the
    // object has. With 0.25 seconds in all, up takes 0.0875 and back 0.1625.
    out.OnComplete([=] {
        Tweens::Scale(*transform, startValue, timeAnimation * 0.65f).SetEase(Ease::OutCubic).OnComplete(onDone);
    });
}

void DOScale(Handle<Transform> transform, float startValue, float endValue, float timeAnimation, float delayTime,
             Action onDone) {
    DOScaleRevese(transform, startValue, endValue, timeAnimation, delayTime, std::move(onDone), false);
}

void DoMoveZ(Handle<Transform> transform, float from, float to, float timeAnimation, float delayTime, bool autoRevese,
             Action onDone) {
    if (!IsPresent(transform, "DoMoveZ")) return;
    Tweens::Kill(transform.Get());
    // The last leg of both forms. It carries `onDone`, which is therefore called once, on arrival.
    const auto arrive = [=](float z, float duration) {
        return Tweens::LocalMove(*transform, Axis::Z, z, duration).SetEase(Ease::OutCubic).OnComplete(onDone);
    };
    if (!autoRevese) {
        // `from` plays no part in the one-way move, which sets out from where the transform is.
        arrive(to, timeAnimation).SetDelay(delayTime);
        return;
    }
    Tweens::LocalMove(*transform, Axis::Z, to, timeAnimation * 0.7f)
        .SetDelay(delayTime)
        .SetEase(Ease::InCubic)
        .OnComplete([=] { arrive(from, timeAnimation * 0.3f); });
}

void DoRotateZ(Handle<Transform> transform, float to, float timeAnimation, float delayTime, Action onDone) {
    if (!IsPresent(transform, "DoRotateZ")) return;
    Tweens::Kill(transform.Get());
    // The turn takes 70 % of the time given: 0.175 seconds for 0.25.
    Tweens::Rotate(*transform, {0, 0, to}, timeAnimation * 0.7f)
        .SetDelay(delayTime)
        .SetEase(Ease::InOutCubic)
        .OnComplete(std::move(onDone));
}

void DoShakeScreen(Transform& transform, float timeAnimation, float strength, float timeDelay, Action onDone) {
    // Kills nothing, so a shake can be added to an animation that is already running.
    Tweens::Shake(transform, timeAnimation, Vec3(strength)).SetDelay(timeDelay).OnComplete(std::move(onDone));
}

void DoRotate(Handle<Transform> transform, float timeAnimation, int loop, Action onAnimationDone, bool resetLocal) {
    if (!transform) return;
    PrepareLoop(*transform, resetLocal);
    Tweens::LocalSpin(*transform, {0, 0, -360}, timeAnimation)
        .SetEase(Ease::Linear)
        .SetLoops(loop, LoopType::Incremental)
        .OnComplete(std::move(onAnimationDone));
}

void DoJump(Handle<Transform> transform, float timeAnimation, int loop, float detalY, Action onAnimationDone,
            bool resetLocal) {
    if (!transform) return;
    PrepareLoop(*transform, resetLocal);
    // `detalY` is the local height to reach, not an amount added to the present one. The two agree
    // when the object starts at 0, as it does after `resetLocal`.
    Tweens::LocalMove(*transform, Axis::Y, detalY, timeAnimation)
        .SetLoops(loop, LoopType::Yoyo)
        .OnComplete(std::move(onAnimationDone));
}

Vec3 GetLocalRotation(const Transform& t) {
    Vec3 angles = t.LocalEuler();
    // 350 becomes -10, while 180 stays as it is.
    if (angles.z > 180) angles.z -= 360;
    return angles;
}

Transform& ClearChild(Transform& transform) {
    // Backwards, because a child that leaves the parent shifts the indices of those after it.
    for (int i = transform.ChildCount() - 1; i >= 0; --i) ObjectPool::Recycle(transform.Child(i));
    return transform;
}

void SetLayer(Transform& trans, int layer) {
    trans.object.SetLayer(layer);
    for (Transform* child : trans.Children()) SetLayer(*child, layer);
}

}  // namespace TransformExtend

void TextMeshExtend::DoMoveY(WorldText& textMesh, std::string text, float yOffset, float timeAnimation,
                             Action actionOnDone) {
    textMesh.SetText(std::move(text));
    Tweens::Move(textMesh.transform, Axis::Y, yOffset, timeAnimation).OnComplete(std::move(actionOnDone));
}

void AnimatorExtend::SetTrigger(const Handle<Animator>& animator, AnimatorBase trigerBase) {
    if (animator && animator->object.IsActiveInHierarchy()) animator->SetTrigger(ToText(trigerBase));
}

}  // namespace kb
