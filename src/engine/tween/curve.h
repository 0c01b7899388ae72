#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace kb {

// A float keyed over time. It holds its end values outside the keys; with no keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
    };
    // Smooth is a cubic that never overshoots its keys.
    enum class Shape { Linear, Smooth };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys, Shape shape = Shape::Linear);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys;
    Shape shape = Shape::Linear;
};

// Colours and opacities keyed over 0 to 1, each list in order of time. With no keys it is white.
struct Gradient {
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1, time = 0;
    };
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    static Gradient Between(Color from, Color to);
    Color Evaluate(float time) const;
};

// A Catmull-Rom spline through points, travelled at constant speed.
class Path {
public:
    Path(std::vector<Vec3> points, bool closed);
    // `fraction` of the length, 0 to 1.
    Vec3 At(float fraction) const;
    float Length() const { return lengths.back(); }

private:
    Vec3 AtParameter(float parameter) const;

    std::vector<Vec3> points;
    std::vector<float> lengths;  // Up to each of the evenly spaced samples of the parameter.
    bool closed;
};

// A critically damped approach that takes about `smoothTime`; the caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace kb
