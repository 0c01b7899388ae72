#pragma once

#include "engine/core/math.h"

// The names and measures that the rig, the model and the clips share. At rest every bone is unturned and the limbs hang
// straight down. Offsets are from the parent bone, and for the right side.
namespace kb::Skeleton {

inline constexpr Vec3 kHips{0, 0.62f, 0};
inline constexpr Vec3 kWaist{0, 0.08f, 0};
inline constexpr Vec3 kNeck{0, 0.36f, 0};
inline constexpr Vec3 kHeadCenter{0, 0.27f, 0.02f};
inline constexpr Vec3 kChestCenter{0, 0.17f, 0};
inline constexpr Vec3 kShoulder{0.27f, 0.26f, 0};
inline constexpr Vec3 kHipJoint{0.125f, -0.04f, 0};
inline constexpr float kUpperArm = 0.23f;
inline constexpr float kForearm = 0.26f;  // To the middle of the fist.
inline constexpr float kThigh = 0.25f;
inline constexpr float kShin = 0.24f;
inline constexpr float kAnkleHeight = 0.09f;

struct Side {
    float sign;
    const char *upperArm, *forearm, *hand, *glove, *thigh, *shin, *foot, *brow;

    constexpr Vec3 Mirror(Vec3 v) const { return {v.x * sign, v.y, v.z}; }
};
inline constexpr Side kLeftSide{-1, "UpperArmL", "ForearmL", "HandL", "GloveL", "ThighL", "ShinL", "FootL", "BrowL"};
inline constexpr Side kRightSide{1, "UpperArmR", "ForearmR", "HandR", "GloveR", "ThighR", "ShinR", "FootR", "BrowR"};

}  // namespace kb::Skeleton
