/*
 * Adds costume shapes to a mesh builder, mostly by spinning a profile about the y axis and then
 * turning, scaling or warping the result. In a profile x is the radius and y the height. The
 * adjustments take effect in the order they are chained, so a shape is scaled and turned about the
 * origin before it is moved into place. Dome, Hood and Paste take their proportions from the head
 * measures in FighterLook.
 */
#include "content/fighter/gear.h"

namespace kb {
namespace {

constexpr float kRadius = FighterLook::kHeadRadius;
constexpr float kWidth = FighterLook::kHeadWidth;

// Points of a circle up to the top pole or to `last`, as a lathe's profile.
void AddArc(std::vector<Vec2>& profile, float radius, float first, float last, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float latitude = Lerp(first, last, static_cast<float>(i) / static_cast<float>(steps)) * kDegToRad;
        const float across = radius * std::cos(latitude);
        // At 90 degrees the cosine comes out as a tiny number, perhaps below zero. A true 0 closes
        // the shape at the pole.
        profile.emplace_back(across < 1e-4f ? 0 : across, radius * std::sin(latitude));
    }
}

}  // namespace

MeshBuilder& Gear::Ball(MeshBuilder& mesh, Vec3 at, Vec3 radii) {
    return mesh.Sphere(1).Scaled(radii.x, radii.y, radii.z).At(at);
}

MeshBuilder& Gear::Spike(MeshBuilder& mesh, Vec3 base, Vec3 tip, float radius) {
    const float length = glm::distance(base, tip);
    return mesh.Lathe({{radius, 0}, {radius * 0.75f, length * 0.55f}, {0, length}})
        .Turned(FromToRotation(kUp, tip - base))
        .At(base);
}

MeshBuilder& Gear::Curl(MeshBuilder& mesh, Vec3 from, Vec3 bend, Vec3 to, const std::vector<float>& radii) {
    std::vector<Vec2> profile;
    // There must be at least two radii: with one, the length is 0 and the division for t below
    // breaks down.
    const auto length = static_cast<float>(radii.size() - 1);
    profile.reserve(radii.size());
    for (const float radius : radii) profile.emplace_back(radius, static_cast<float>(profile.size()));
    return mesh.Lathe(profile).Warped([=](Vec3 p) {
        const float t = p.y / length;
        // A quadratic curve: at t = 0.5 the point is a quarter `from`, half `bend` and a quarter
        // `to`. The direction there is late - early.
        const Vec3 early = Lerp(from, bend, t), late = Lerp(bend, to, t);
        // Turned in two stages, from up to the first leg and from there along the curve. A single
        // turn from up would be ambiguous where the curve points straight down.
        const Quat heading = FromToRotation(bend - from, late - early) * FromToRotation(kUp, bend - from);
        return Lerp(early, late, t) + heading * Vec3{p.x, 0, p.z};
    });
}

MeshBuilder& Gear::Plate(MeshBuilder& mesh, std::vector<Vec2> outline, float thickness) {
    for (Vec2& point : outline) point.y = -point.y;
    return mesh.Extrude(std::move(outline), thickness).Turned(90, 0, 0);
}

MeshBuilder& Gear::Strap(MeshBuilder& mesh, Vec2 lower, Vec2 upper, float bulge) {
    const Vec2 out{bulge, 0};
    // The edges sink in by the bulge and the band between stands out by it: at radius 0.3 with a
    // bulge of 0.02, the radii are 0.28, 0.32, 0.32 and 0.28.
    return mesh.Lathe(
        {lower - out, glm::mix(lower, upper, 0.12f) + out, glm::mix(lower, upper, 0.88f) + out, upper - out});
}

MeshBuilder& Gear::Cape(MeshBuilder& mesh, float length, float top, float hem) {
    return mesh.Lathe({{0, -length}, {hem, -length}, {Lerp(top, hem, 0.62f), -length / 2}, {top, 0}})
        .Warped([=](Vec3 p) {
            return Vec3{p.x, p.y, p.z * 0.09f + p.x * p.x * 1.1f + p.y * 0.3f};
        });
}

MeshBuilder& Gear::Dome(MeshBuilder& mesh, float radius, float latitude) {
    std::vector<Vec2> profile;
    AddArc(profile, radius, latitude, 90, latitude < 10 ? 4 : 3);
    return mesh.Lathe(profile).Scaled(kWidth, 1, 1);
}

MeshBuilder& Gear::Hood(MeshBuilder& mesh, float radius, Vec2 opening) {
    constexpr float kRound = 45;  // The opening as it is spun, before it is drawn out into the oval.
    std::vector<Vec2> profile;
    AddArc(profile, radius, -90, 90 - kRound, 6);
    // Folds the rim inwards to 0.3, below the head's surface at 0.33, so that no gap shows between
    // hood and face.
    profile.push_back(glm::normalize(profile.back()) * (kRadius - 0.03f));
    mesh.Lathe(profile).Turned(90, 0, 0).Warped([=](Vec3 p) {
        // The back pole lies on the axis and has no direction to normalise.
        if (glm::length(Vec2(p)) < 1e-4f) return p;
        const Vec2 edge = glm::normalize(Vec2(p)) * opening;
        const float fromFront = std::acos(p.z / glm::length(p)) * kRadToDeg;
        // Spreads the angles from 45 to 180 over those from the oval's edge to 180. If the edge is
        // at 50 in some direction, 45 becomes 50, 112.5 becomes 115, and the back stays put.
        const float angle = Lerp(glm::length(edge), 180.0f, InverseLerp(kRound, 180, fromFront)) * kDegToRad;
        return Vec3{glm::normalize(edge) * std::sin(angle), std::cos(angle)} * glm::length(p);
    });
    return mesh.Scaled(kWidth, 1, 1);
}

MeshBuilder& Gear::Paste(MeshBuilder& mesh, Vec2 at, float lift) {
    return mesh.Turned(90, 0, 0).Warped([=](Vec3 p) {
        const Vec2 flat = Vec2(p) + at;
        // The depth of the head's surface at this point: 0.33 in the middle, about 0.313 at (0.1,
        // 0.05). Beyond the head's outline the root would be of a negative number, so the depth
        // stops at 0.
        const float depth =
            std::sqrt(std::max(kRadius * kRadius - flat.x * flat.x / (kWidth * kWidth) - flat.y * flat.y, 0.0f));
        return Vec3{flat, depth + lift + p.z};
    });
}

}  // namespace kb
