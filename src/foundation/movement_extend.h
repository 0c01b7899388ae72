#pragma once

#include <vector>

#include "engine/core/math.h"

namespace kb {

struct JumpData {
    float gravity = 0;
    float initialVelocity = 0;
};

struct JumpData3D {
    Vec3 gravity;
    Vec3 initialVelocity;
};

// Ballistic jumps and Bézier curves.
namespace MovementExtend {

// Rises to `h`, lands at `p` and lasts `t`. Needs h > 0 and h >= p.
JumpData CalculateJumpData(float h, float p, float t);
// From `start` to `end` in `t`, along an arc that `offset` shapes.
JumpData3D CalculateJumpData(Vec3 start, Vec3 end, Vec3 offset, float t);
Vec3 CalculateQuadraticVelocity(float t, Vec3 p0, Vec3 p1, Vec3 p2);
float CalculateBezier(float t, const std::vector<float>& p);
Vec3 CalculateBezier(float t, const std::vector<Vec3>& p);
float nCi(int n, int i);
float factorial(int n);

}  // namespace MovementExtend

namespace JumpDataExtend {
// The offset from the jump's start.
inline Vec3 GetPositionAtTime(const JumpData3D& jumpData, float t) {
    return jumpData.initialVelocity * t + 0.5f * jumpData.gravity * t * t;
}
}  // namespace JumpDataExtend

}  // namespace kb
