/*
 * Solves for the gravity and launch velocity that make a jump last a given time, and evaluates
 * Bézier curves from lists of control points. A caller passes the resulting JumpData3D to
 * GetPositionAtTime for offsets from the start. Both CalculateBezier overloads share one template,
 * which weighs the points with nCi and factorial.
 */
#include "foundation/movement_extend.h"

namespace kb::MovementExtend {
namespace {

// Out to `reach` and on to `distance`, along one horizontal axis.
JumpData Swerve(float distance, float reach, float t) {
    // The divisions by `reach` below need this case: without a swerve the motion is uniform.
    if (reach == 0) return {0, distance / t};
    const float timeOut = t / (1 + std::sqrt(std::abs((distance - reach) / reach)));
    const float gravity = -2 * reach / (timeOut * timeOut);
    return {gravity, std::copysign(std::sqrt(std::abs(2 * reach * gravity)), reach)};
}

template <class T>
T Bezier(float t, const std::vector<T>& p) {
    const int degree = static_cast<int>(p.size()) - 1;
    T sum{};
    for (int i = 0; i <= degree; ++i) {
        const auto weight = static_cast<float>(std::pow(1 - t, degree - i) * std::pow(t, i));
        sum += nCi(degree, i) * weight * p[static_cast<std::size_t>(i)];
    }
    return sum;
}

}  // namespace

JumpData CalculateJumpData(float h, float p, float t) {
    // With h = 4, p = 3 and t = 3 the root is 0.5, so the rise takes 2 of the 3 time units;
    // gravity is -2 and the launch velocity 4.
    const float timeUp = t / (1 + std::sqrt((h - p) / h));
    const float gravity = -2 * h / (timeUp * timeUp);
    return {gravity, std::sqrt(-2 * h * gravity)};
}

JumpData3D CalculateJumpData(Vec3 start, Vec3 end, Vec3 offset, float t) {
    const Vec3 distance = end - start;
    const JumpData x = Swerve(distance.x, offset.x, t);
    const JumpData z = Swerve(distance.z, offset.z, t);
    const float gravity = -2 * (start.y + offset.y) / (t * t);
    // Solves distance.y = rise * t + gravity * t * t / 2, so the height at `t` is met whatever the
    // gravity.
    const float rise = (distance.y - 0.5f * gravity * t * t) / t;
    return {{x.gravity, gravity, z.gravity}, {x.initialVelocity, rise, z.initialVelocity}};
}

Vec3 CalculateQuadraticVelocity(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    t = Clamp01(t);
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

float CalculateBezier(float t, const std::vector<float>& p) { return Bezier(t, p); }

Vec3 CalculateBezier(float t, const std::vector<Vec3>& p) { return Bezier(t, p); }

float nCi(int n, int i) { return factorial(n) / (factorial(i) * factorial(n - i)); }

float factorial(int n) {
    float product = 1;
    for (int i = 2; i <= n; ++i) product *= static_cast<float>(i);
    return product;
}

}  // namespace kb::MovementExtend
