/*
 * Builds the ready-made transform tweens on To and Start. Each reads its starting state only when
 * the tween begins, so a delayed one sets out from wherever the transform is by then. The
 * functions they hand over keep a plain reference to the transform, which is also named as the
 * target, so that its destruction ends the tween before the reference is used again.
 */
#include "engine/core/random.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

namespace kb::Tweens {
namespace {

// One of a transform's vectors, by its getter and setter.
struct Channel {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};
constexpr Channel kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Channel kEuler{&Transform::Euler, &Transform::SetEuler};
constexpr Channel kLocalEuler{&Transform::LocalEuler, &Transform::SetLocalEuler};

Tween Whole(Transform& transform, Channel channel, Vec3 end, float duration) {
    return To(&transform, std::bind_front(channel.get, &transform), std::bind_front(channel.set, &transform), end,
              duration);
}

Tween OneAxis(Transform& transform, Channel channel, Axis axis, float end, float duration) {
    // The numeric value of `axis` is used directly as the index into the vector.
    const int index = static_cast<int>(axis);
    const auto get = [&transform, channel, index] { return (transform.*channel.get)()[index]; };
    const auto set = [&transform, channel, index](float value) {
        // The vector is read afresh on each call and only one component replaced, so tweens on
        // different axes of one transform can run together.
        Vec3 whole = (transform.*channel.get)();
        whole[index] = value;
        (transform.*channel.set)(whole);
    };
    return To(&transform, get, set, end, duration);
}

// Adds to the angles whatever `turn` makes of their start.
Tween Turn(Transform& transform, Channel channel, float duration, std::function<Vec3(Vec3)> turn) {
    return Start(&transform, duration, [&transform, channel, turn]() -> Apply {
        // The angles are read once and each step is counted from them, so the turn does not depend
        // on how they read back midway. Progress past 1 keeps turning: at 2.5 it has added two and
        // a half times `by`.
        const Vec3 from = (transform.*channel.get)();
        return [&transform, channel, from, by = turn(from)](float t) { (transform.*channel.set)(from + by * t); };
    });
}

std::function<Vec3(Vec3)> ShortestWayTo(Vec3 to) {
    return [to](Vec3 from) {
        // Each axis is treated on its own: going from 350 to 10 adds 20, so the angle set at the
        // end is 370.
        return Vec3{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
    };
}

// Offsets that swing to roughly the opposite side each time, from rest back to rest.
std::vector<Vec3> ShakeOffsets(int swings, Vec3 strength, float randomness, bool fadeOut) {
    RandomSource& random = VisualRandom();
    // Starts with one zero offset. With the zero added last there are swings + 1 entries, which
    // Shake relies on when it reads the entry after the current swing.
    std::vector<Vec3> offsets(1);
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < swings; ++i) {
        angle += 180 + random.Range(-randomness, randomness);
        const Vec3 direction = FromEuler(0, random.Range(-randomness, randomness), angle) * kRight;
        // With 5 swings and fading, the four random offsets are scaled by 1, 0.8, 0.6 and 0.4.
        offsets.push_back(direction * strength *
                          (fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1));
    }
    offsets.emplace_back();
    return offsets;
}

}  // namespace

Tween Move(Transform& transform, Vec3 end, float duration) { return Whole(transform, kPosition, end, duration); }

Tween Move(Transform& transform, Axis axis, float end, float duration) {
    return OneAxis(transform, kPosition, axis, end, duration);
}

Tween LocalMove(Transform& transform, Axis axis, float end, float duration) {
    return OneAxis(transform, kLocalPosition, axis, end, duration);
}

Tween Scale(Transform& transform, Vec3 end, float duration) { return Whole(transform, kScale, end, duration); }
Tween Scale(Transform& transform, float end, float duration) { return Scale(transform, Vec3(end), duration); }

Tween Rotate(Transform& transform, Vec3 degrees, float duration) {
    return Turn(transform, kEuler, duration, ShortestWayTo(degrees));
}

Tween LocalRotate(Transform& transform, Vec3 degrees, float duration) {
    return Turn(transform, kLocalEuler, duration, ShortestWayTo(degrees));
}

Tween LocalSpin(Transform& transform, Vec3 degrees, float duration) {
    // The start is ignored, so 720 makes two full turns, where ShortestWayTo would see no
    // difference from 0.
    return Turn(transform, kLocalEuler, duration, [degrees](Vec3) { return degrees; });
}

Tween Shake(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // Ten shakes a second for half a second make 5 swings. At least 2 are needed to have one
    // offset between the resting ends.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    // It adds only the change of its offset, so shakes that overlap still end at rest.
    const auto begin = [=, &transform]() -> Apply {
        return [&transform, swings, offsets = ShakeOffsets(swings, strength, randomness, fadeOut),
                applied = Vec3{}](float t) mutable {
            const float place = Clamp01(t) * static_cast<float>(swings);
            // At progress 1 `place` equals `swings`; the limit keeps the last pair in range and
            // the blend then lands on the final zero offset.
            const int swing = std::min(static_cast<int>(place), swings - 1);
            const Vec3 offset = Lerp(offsets[swing], offsets[swing + 1], place - static_cast<float>(swing));
            // `applied` lives in the closure between calls, so moves made by other code in the
            // meantime are kept.
            transform.SetLocalPosition(transform.LocalPosition() + offset - std::exchange(applied, offset));
        };
    };
    // Keeps the swings evenly timed, which the default OutQuad would not.
    return Start(&transform, duration, begin).SetEase(Ease::Linear);
}

Tween FollowPath(Transform& transform, std::vector<Vec3> points, float duration, bool closed,
                 std::optional<float> lookAhead) {
    return Start(&transform, duration, [=, &transform]() mutable -> Apply {
        // The present position becomes the first point unless the list already begins there, which
        // would otherwise double that point.
        if (points.empty() || points.front() != transform.Position())
            points.insert(points.begin(), transform.Position());
        return [&transform, closed, lookAhead, path = Path(points, closed)](float t) {
            transform.SetPosition(path.At(t));
            if (!lookAhead) return;
            // The minimum keeps the point looked at apart from the transform's own place when
            // lookAhead is 0.
            const float ahead = t + std::max(*lookAhead, 0.001f);
            // A closed path wraps, so 1.05 looks at 0.05; on an open one At clamps to the end.
            transform.LookAt(path.At(closed ? Repeat(ahead, 1) : ahead));
        };
    });
}

}  // namespace kb::Tweens
