/*
 * Turns stances, which say where hips, fists and feet are, into clips of bone rotations. StanceAt
 * finds the keys around a time and Mix blends them field by field; Solve then bends each arm and
 * leg to reach the blended place. BakeClip does this at even steps and stores the solved poses.
 * Blending comes before solving, so a foot with one place in both keys stays there while the hips
 * move.
 */
#include "content/fighter/stance.h"

namespace kb {
namespace {

using namespace Skeleton;

constexpr float kKeysPerSecond = 60;
constexpr float kHeadLag = 0.025f;
constexpr float kElbowFlare = 28;

// Direction and length are blended apart, so a fist swings round the shoulder. Halfway from {0.3,
// 0, 0} to {0, 0, 0.3} it is still 0.3 away, where a straight blend gives 0.21. The line between
// the two must not cross the shoulder itself, where there is no direction.
Vec3 Arc(Vec3 from, Vec3 to, float t) {
    return Normalized(LerpUnclamped(from, to, t)) * LerpUnclamped(glm::length(from), glm::length(to), t);
}

Vec3 Step(Vec3 from, Vec3 to, float t) {
    // Only a foot on the floor at both ends is lifted: a move of 0.1 rises 0.04, and from 0.25 on
    // the rise stays at 0.1. A foot that does not move gets no lift.
    const float lift = from.y == 0 && to.y == 0 ? std::min(glm::distance(from, to) * 0.4f, 0.1f) : 0;
    return Lerp(from, to, t) + kUp * lift * std::sin(kPi * Clamp01(t));
}

Stance Mix(const Stance& a, const Stance& b, float t) {
    Stance mix;
    for (const auto field : {&Stance::hips, &Stance::hipsTurn, &Stance::chestTurn, &Stance::headTurn,
                             &Stance::leftFootTurn, &Stance::rightFootTurn, &Stance::weaponTurn, &Stance::tumble}) {
        // Unclamped, so an ease that overshoots carries the body past its key.
        mix.*field = LerpUnclamped(a.*field, b.*field, t);
    }
    for (const auto field : {&Stance::eyes, &Stance::mouth, &Stance::worry, &Stance::leftGlove, &Stance::rightGlove}) {
        mix.*field = Lerp(a.*field, b.*field, t);
    }
    for (const auto field : {&Stance::leftFist, &Stance::rightFist}) mix.*field = Arc(a.*field, b.*field, t);
    for (const auto field : {&Stance::leftFoot, &Stance::rightFoot}) mix.*field = Step(a.*field, b.*field, t);
    return mix;
}

// The local rotations of a limb's two bones.
struct Limb {
    Quat upper, lower;
};

// Points a limb at `target`, in its parent's space. `usual` is the pitch in the middle of its range, from which it
// turns the shortest way; `fold` is 1 for a knee and -1 for an elbow.
Limb Reach(Vec3 target, float upper, float lower, float usual, float fold, float flare) {
    // At least 0.12 keeps the divisor in `corner` off zero, and just under full length keeps a
    // trace of bend. A limb points at a target beyond its reach without touching it.
    const float span = std::clamp(glm::length(target), 0.12f, upper + lower - 1e-4f);
    // The law of cosines gives the angle facing `opposite`. An arm of 0.23 and 0.26 that spans
    // 0.33 has 84 degrees at the elbow, so the forearm folds by 96. Rounding can push the cosine
    // past 1, hence the clamp.
    const auto corner = [](float a, float b, float opposite) {
        return std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)) * kRadToDeg;
    };
    const Quat start = AngleAxis(usual, kRight);
    // The flare is applied first and twists about the line to the target, so the elbow swings
    // outward while the fist stays where it is.
    const Quat aim = FromToRotation(start * -kUp, target) * start * AngleAxis(flare, kUp);
    return {aim * AngleAxis(-fold * corner(upper, span, lower), kRight),
            AngleAxis(fold * (180 - corner(upper, lower, span)), kRight)};
}

Pose Solve(const Stance& stance) {
    // Everything is worked out before the tumble, which only the hips carry.
    const Quat hips = FromEuler(stance.hipsTurn), chest = hips * FromEuler(stance.chestTurn);
    Pose pose;
    pose.Move("Hips", stance.hips).Orient("Hips", FromEuler(stance.tumble) * hips);
    pose.Orient("Chest", FromEuler(stance.chestTurn)).Orient("Head", FromEuler(stance.headTurn));
    pose.Scale("Eyes", {1, stance.eyes, 1}).Scale("Mouth", {1, stance.mouth, 1});
    pose.Move("Mouth", kUp * std::min(stance.mouth, 0.0f) * 0.03f);  // Keeps a wail out of the eyes.

    for (const Side& side : {kLeftSide, kRightSide}) {
        const bool right = side.sign > 0;
        pose.Orient(side.brow, AngleAxis(-stance.worry * side.sign, kForward));

        const Vec3 fist = side.Mirror(right ? stance.rightFist : stance.leftFist);
        // The conjugate undoes the trunk's rotation, because the fist is given along the fighter's
        // axes and the arm hangs from the chest.
        const Limb arm = Reach(glm::conjugate(chest) * fist, kUpperArm, kForearm, -70, -1, -kElbowFlare * side.sign);
        pose.Orient(side.upperArm, arm.upper).Orient(side.forearm, arm.lower);
        pose.Scale(side.glove, Vec3{right ? stance.rightGlove : stance.leftGlove});
        // Cancelling the arm's whole chain keeps the weapon's direction independent of how the arm
        // bends.
        if (right)
            pose.Orient("WeaponSocket", glm::conjugate(chest * arm.upper * arm.lower) * FromEuler(stance.weaponTurn));

        const Vec3 ankle = side.Mirror(right ? stance.rightFoot : stance.leftFoot) + kUp * kAnkleHeight;
        const Vec3 turn = (right ? stance.rightFootTurn : stance.leftFootTurn) * Vec3{1, side.sign, side.sign};
        // The vector from hip joint to ankle, in the space of the hips.
        const Limb leg = Reach(glm::conjugate(hips) * (ankle - stance.hips) - side.Mirror(kHipJoint), kThigh, kShin,
                               -25, 1, 10 * side.sign);
        pose.Orient(side.thigh, leg.upper).Orient(side.shin, leg.lower);
        pose.Orient(side.foot, glm::conjugate(hips * leg.upper * leg.lower) * FromEuler(turn));
    }
    return pose;
}

}  // namespace

Stance Stance::Legs(Vec3 left, Vec3 right, float toesDown) const {
    // Feet count x outward but the hips do not, hence the mirrored hips. With hips at x 0.1 and
    // `left` at 0.2 the foot gets 0.1, which Solve places at -0.1.
    return LeftFoot(kLeftSide.Mirror(hips) + left, {toesDown, 15, 0}).RightFoot(hips + right, {toesDown, 15, 0});
}

Stance Stance::Mirrored() const {
    Stance other = *this;
    other.hips.x = -hips.x;
    for (const auto turn : {&Stance::hipsTurn, &Stance::chestTurn, &Stance::headTurn, &Stance::tumble}) {
        // A mirror image keeps its pitch and reverses yaw and roll.
        other.*turn *= Vec3{1, -1, -1};
    }
    std::swap(other.leftFist, other.rightFist);
    std::swap(other.leftFoot, other.rightFoot);
    std::swap(other.leftFootTurn, other.rightFootTurn);
    std::swap(other.leftGlove, other.rightGlove);
    return other;
}

Stance StanceAt(const Keyframes<Stance>& keys, float seconds) {
    // Keys must be sorted by time and not empty. Times outside them hold the first or last stance.
    // Of two keys at one time the later counts from then on, which makes a cut, and the span
    // divided by below is never zero.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<Stance>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Mix(next[-1].value, next->value, Eased(next->ease, InverseLerp(next[-1].time, next->time, seconds)));
}

Clip BakeClip(std::string name, float seconds, const std::function<Stance(float)>& stanceAt) {
    Clip clip(std::move(name), seconds);
    // The length must round to at least one step, since `steps` is a divisor. Half a second gives
    // 30 steps and 31 keys, one at each end.
    const int steps = RoundToInt(seconds * kKeysPerSecond);
    for (int i = 0; i <= steps; ++i) {
        const float time = seconds * static_cast<float>(i) / static_cast<float>(steps);
        clip.Key(time, Solve(stanceAt(time)), Ease::Linear);
    }
    return clip;
}

Clip BakeClip(std::string name, const Keyframes<Stance>& keys) {
    const float length = keys.back().time;
    return BakeClip(std::move(name), length, [&](float time) {
        // The lag shrinks over the last tenth of a second: with 0.04 left it is 0.01.
        const float lag = std::min(kHeadLag, (length - time) / 4);  // It has caught up by the end.
        return StanceAt(keys, time).Head(StanceAt(keys, time - lag).headTurn);
    });
}

}  // namespace kb
