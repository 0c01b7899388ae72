/*
 * Runs the active constraints in the scene's Constraints phase. Each one joins a shared list on
 * creation, and the list's callback calls Apply, which turns the constraint's own transform by its
 * weighted sources.
 */
#include "engine/anim/constraints.h"

#include "engine/core/frame_time.h"
#include "engine/core/roll.h"
#include "engine/core/scene.h"
#include "engine/tween/curve.h"

namespace kb {

class ConstraintList : public Roll<Constraint> {
public:
    ConstraintList() {
        Scene::Current().Every(Phase::Constraints, [this] {
            ForEachRunning([](Constraint& constraint) {
                if (constraint.constraintActive) constraint.Apply();
            });
        });
    }
};

void Constraint::WhenCreated() { Scene::Current().Service<ConstraintList>().Join(*this); }

void LookAtConstraint::Apply() {
    Vec3 sum;
    float total = 0;
    for (const auto& [source, weight] : sources) {
        if (!source || weight <= 0) continue;
        sum += source->Position() * weight;
        total += weight;
    }
    if (total == 0) return;
    const Vec3 point = sum / total + aimOffset;
    // With no earlier aim to glide from, the first one jumps straight to the point.
    aim = hasAim && smoothTime > 0 ? SmoothDamp(aim, point, aimVelocity, smoothTime, Time::RealDelta()) : point;
    hasAim = true;
    const Vec3 direction = Normalized(aim - transform.Position());
    if (direction != Vec3{}) transform.SetRotation(LookRotation(direction) * FromEuler(rotationOffset));
}

void RotationConstraint::Apply() {
    Quat mean;
    float total = 0;
    for (const auto& [source, weight] : sources) {
        if (!source || weight <= 0) continue;
        // Each rotation is blended in by its share of the weight so far: weights 1, 1 and 2 give
        // the second 1/2 and the third 2/4.
        mean = total == 0 ? source->Rotation() : Slerp(mean, source->Rotation(), weight / (total + weight));
        total += weight;
    }
    if (total > 0) transform.SetRotation(mean * FromEuler(rotationOffset));
}

}  // namespace kb
