#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/transform.h"
#include "engine/tween/ease.h"

namespace kb {

struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

// A running tween; it first advances in the next tween phase. Dropping this value does not stop it, and every
// operation is safe on an empty or finished one.
//     Tweens::Scale(transform, 1.2f, 0.25f).SetDelay(0.1f).SetEase(Ease::OutCubic).OnComplete(done);
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // Counts legs, so there and back is 2; -1 never ends.
    Tween SetLoops(int legs, LoopType type = LoopType::Restart) const;
    // Ignores the time scale.
    Tween SetRealTime(bool realTime = true) const;
    Tween SetId(std::string id) const;
    // When the delay has ended, before the start value is read.
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    bool IsActive() const;
    // Completing jumps to the end value and runs the completion callback.
    void Kill(bool complete = false) const;

private:
    std::shared_ptr<TweenState> state;
};

// Every tween names a target: the tween ends, without completing, when the target is destroyed, and Kill finds it by
// it. Tweens run on while their target is inactive.
namespace Tweens {

// The general form. `begin` runs when the delay ends and returns the function that applies the eased progress, which
// grows past 1 in incremental loops.
using Apply = std::function<void(float progress)>;
Tween Start(const Mortal* target, float duration, std::function<Apply()> begin);

// From whatever `get` gives when the delay ends. T is a float, a vector or a colour.
template <class T, class Get, class Set>
Tween To(const Mortal* target, Get get, Set set, T end, float duration) {
    return Start(target, duration, [get, set, end]() -> Apply {
        return [set, end, from = T(get())](float t) { set(t == 1 ? end : LerpUnclamped(from, end, t)); };
    });
}
template <class T, class Set>
Tween Value(const Mortal* target, T from, std::type_identity_t<T> to, float duration, Set set) {
    return To<T>(
        target, [from] { return from; }, set, to, duration);
}
// A plain member of the target.
template <class T>
Tween Field(const Mortal* target, T& field, std::type_identity_t<T> end, float duration) {
    return To<T>(
        target, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
}
Tween DelayedCall(const Mortal* target, float seconds, Action callback, bool realTime = false);

// These take the transform as their target.
Tween Move(Transform& transform, Vec3 end, float duration);
Tween Move(Transform& transform, Axis axis, float end, float duration);
Tween LocalMove(Transform& transform, Axis axis, float end, float duration);
Tween Scale(Transform& transform, Vec3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
// To Euler angles, by the shortest way.
Tween Rotate(Transform& transform, Vec3 degrees, float duration);
Tween LocalRotate(Transform& transform, Vec3 degrees, float duration);
// Adds to the local Euler angles, counting whole turns.
Tween LocalSpin(Transform& transform, Vec3 degrees, float duration);
// Shakes the local position and ends where it began. `vibrato` is shakes a second; `randomness` is degrees.
Tween Shake(Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
            bool fadeOut = true);
// From the present world position through the points. With `lookAhead` it faces the point that fraction further on.
Tween FollowPath(Transform& transform, std::vector<Vec3> points, float duration, bool closed = false,
                 std::optional<float> lookAhead = {});

// These return how many tweens they ended.
int Kill(const Mortal* target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
bool IsTweening(const Mortal* target);

}  // namespace Tweens
}  // namespace kb
