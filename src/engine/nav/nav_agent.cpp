/*
 * Moves agents over the navigation meshes, one step for each call of Walk. A step plans the path
 * anew, spends the frame's stride along its corners, bends the result round obstacles and lets the
 * surface slide it along the mesh edges. Distances here ignore height, which comes back from the
 * surface's Slide.
 */
#include "engine/nav/nav_agent.h"

#include "engine/nav/navigation.h"

namespace kb {
namespace {

constexpr float kArrived = 0.01f;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void NavObstacle::WhenCreated() { Navigation::Current().obstacles.Join(*this); }

void NavAgent::WhenCreated() { Navigation::Current().agents.Join(*this); }

bool NavAgent::SetDestination(Vec3 point) {
    destination = point;
    // Set even when planning fails, so that Walk goes on trying.
    underWay = true;
    return Plan();
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = transform.Position();
    // The exchange yields the previous point and stores this corner. From the origin, corners (3,
    // 0, 0) and (3, 5, 4) add 3 + 4 = 7.
    for (Vec3 corner : corners) distance += glm::length(Flat(corner - std::exchange(from, corner)));
    return distance;
}

bool NavAgent::Plan() {
    corners.clear();
    Navigation::Current().surfaces.ForEachRunning([this](NavMeshSurface& candidate) {
        // The first surface to yield a path wins; later ones are passed over here.
        if (!corners.empty()) return;
        corners = candidate.FindPath(transform.Position(), destination);
        surface = candidate;
    });
    // A lone corner stays, so that HasPath still holds.
    if (corners.size() > 1) corners.erase(corners.begin());  // That is where it stands.
    return HasPath();
}

void NavAgent::Walk(float seconds) {
    // Planning afresh each frame absorbs detours round obstacles, pushes and rebuilt meshes.
    if (!underWay || isStopped || seconds <= 0 || !Plan()) return;
    const float remaining = RemainingDistance() - stoppingDistance;
    if (remaining <= kArrived) {
        underWay = false;
        corners.clear();
        return;
    }
    const Vec3 from = transform.Position();
    Vec3 to = from;
    // Capped so that the agent does not overrun its stopping distance.
    float stride = std::min(speed * seconds, remaining);
    for (Vec3 corner : corners) {
        // A stride of 0.35 with the first corner 0.1 away leaves 0.25 for the next leg.
        const Vec3 leg = ClampLength(Flat(corner - to), stride);
        to += leg;
        stride = std::max(stride - glm::length(leg), 0.0f);
    }
    const Vec3 step = Avoid(from, to - from);
    transform.SetPosition(surface->Slide(from, from + step));

    if (Normalized(step) == Vec3{}) return;
    const Quat facing = LookRotation(step);
    // The fraction of the turn that fits in this frame: 360 degrees a second for 0.05 s is 18, or
    // 0.2 of a 90 degree turn. The floor avoids dividing by zero.
    transform.SetRotation(Slerp(transform.Rotation(), facing,
                                angularSpeed * seconds / std::max(Angle(transform.Rotation(), facing), 1e-3f)));
}

// Turns a step that would enter an obstacle along its rim.
Vec3 NavAgent::Avoid(Vec3 from, Vec3 step) const {
    Navigation::Current().obstacles.ForEachRunning([&](const NavObstacle& obstacle) {
        // Obstacles within the agent's own hierarchy would otherwise block it at every step.
        if (obstacle.transform.IsChildOf(transform) || transform.IsChildOf(obstacle.transform)) return;
        const float clearance = radius + obstacle.radius;
        const Vec3 toward = Flat(obstacle.transform.Position() - from);
        if (glm::length(toward - step) >= clearance || glm::dot(toward, step) <= 0) return;
        if (glm::length(Flat(obstacle.transform.Position() - corners.back())) < clearance) {
            step = {};  // It stands on the goal: wait here.
            return;
        }
        const Vec3 rim = Normalized(glm::cross(kUp, toward));
        // Takes the tangent nearer to the intended direction and keeps the step's length. Later
        // obstacles test the step as already turned.
        step = (glm::dot(rim, step) < 0 ? -rim : rim) * glm::length(step);
    });
    return step;
}

}  // namespace kb
