/*
 * Evaluates keyed curves, gradients and spline paths, and eases values towards a moving target.
 * Curve and Gradient share one key search, which needs keys in time order: Curve sorts its own,
 * while Gradient relies on whoever fills its lists. Path measures its spline once, when built, and
 * At uses that table to turn a fraction of the length back into a spline parameter.
 */
#include "engine/tween/curve.h"

namespace kb {
namespace {

constexpr int kPathSamplesPerSpan = 16;

template <class T>
T Hermite(T from, T fromSlope, T to, T toSlope, float t) {
    // Both slopes are per whole span, so a slope per second must first be multiplied by the span's
    // length.
    const float rest = 1 - t;
    return (from * (1 + 2 * t) + fromSlope * t) * (rest * rest) + (to * (3 - 2 * t) - toSlope * rest) * (t * t);
}

// The index of the first key after `time`.
template <class Key>
std::size_t KeyAfter(const std::vector<Key>& keys, float time) {
    // A time equal to a key's counts as past it, so the last of several equal keys wins: times 0,
    // 1, 1, 2 searched for 1 give index 3.
    return std::partition_point(keys.begin(), keys.end(), [time](const Key& key) { return key.time <= time; }) -
           keys.begin();
}

template <class Key, class Value>
Value Interpolate(const std::vector<Key>& keys, Value Key::*value, float time) {
    const std::size_t next = KeyAfter(keys, time);
    // Callers rule out an empty list first, as front() needs a key.
    if (next == 0) return keys.front().*value;
    if (next == keys.size()) return keys.back().*value;
    return Lerp(keys[next - 1].*value, keys[next].*value, InverseLerp(keys[next - 1].time, keys[next].time, time));
}

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // This is the exact solution for a target at rest, so two half steps land where one whole step
    // does, apart from rounding. The floor keeps the rate finite when smoothTime is 0.
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * rate) * deltaTime;
    velocity = (velocity - drift * rate) * decay;
    return target + (offset + drift) * decay;
}

}  // namespace

Curve::Curve(std::vector<Key> unsorted, Shape shape) : keys(std::move(unsorted)), shape(shape) {
    // Stable, so keys of equal time keep the order given and form a step to the last of them.
    std::stable_sort(keys.begin(), keys.end(), [](Key a, Key b) { return a.time < b.time; });
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const std::size_t next = KeyAfter(keys, time);
    if (shape == Shape::Linear || next == 0 || next == keys.size()) return Interpolate(keys, &Key::value, time);
    const Key from = keys[next - 1], to = keys[next];
    // Never 0 here, because KeyAfter puts `time` at or after `from` and strictly before `to`.
    const float span = to.time - from.time;
    return Hermite(from.value, SlopeAt(next - 1) * span, to.value, SlopeAt(next) * span, (time - from.time) / span);
}

// The harmonic mean of the two neighbouring slopes, which keeps the cubic between its keys; flat at ends and peaks.
float Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const auto slope = [](Key a, Key b) { return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0; };
    const float before = slope(keys[index - 1], keys[index]), after = slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5. The test also keeps the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Gradient Gradient::Between(Color from, Color to) { return {{{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}}; }

Color Gradient::Evaluate(float time) const {
    const Color color = colorKeys.empty() ? kWhite : Interpolate(colorKeys, &ColorKey::color, time);
    return color.WithAlpha(alphaKeys.empty() ? 1 : Interpolate(alphaKeys, &AlphaKey::alpha, time));
}

Path::Path(std::vector<Vec3> waypoints, bool closed) : points(std::move(waypoints)), lengths{0}, closed(closed) {
    if (points.empty()) points.emplace_back();
    // Three points make 2 spans and 32 samples when open, 3 spans and 48 samples when closed.
    const int samples = (static_cast<int>(points.size()) - (closed ? 0 : 1)) * kPathSamplesPerSpan;
    Vec3 last = points.front();
    for (int i = 1; i <= samples; ++i) {
        const Vec3 next = AtParameter(static_cast<float>(i) / kPathSamplesPerSpan);
        lengths.push_back(lengths.back() + glm::distance(last, next));
        last = next;
    }
}

Vec3 Path::At(float fraction) const {
    // This also covers a table with a single entry, for which the search range below would be
    // invalid.
    if (Length() == 0) return points.front();
    const float distance = Clamp01(fraction) * Length();
    // Leaving out both ends means `after` has an entry before it and is itself valid at the full
    // length. With lengths 0, 1, 3, 6 and distance 2 it finds the 3, so the parameter is 1.5
    // sample steps.
    const auto after = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, distance);
    const auto sample = static_cast<float>(after - lengths.begin() - 1);
    return AtParameter((sample + InverseLerp(after[-1], after[0], distance)) / kPathSamplesPerSpan);
}

Vec3 Path::AtParameter(float parameter) const {
    const int count = static_cast<int>(points.size());
    // Adding `count` lets index -1 wrap to the last point; an open path repeats its end points
    // instead.
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const int span = static_cast<int>(parameter);
    return Hermite(point(span), (point(span + 1) - point(span - 1)) * 0.5f, point(span + 1),
                   (point(span + 2) - point(span)) * 0.5f, parameter - static_cast<float>(span));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

}  // namespace kb
