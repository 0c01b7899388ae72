/*
 * Scrolls content by writing its anchored position, with Travel giving the range to keep to. A
 * drag places the content at once, while the wheel only adds to a distance still to go. AfterFrame
 * does what takes time: during a drag it measures the velocity, and otherwise it rolls out the
 * wheel distance and lets each axis coast or spring back. It then raises the event if the content
 * has moved since the last frame.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/surface/surface.h"
#include "engine/core/frame_time.h"

namespace kb {
namespace {

constexpr float kRestingSpeed = 4;  // Canvas units a second.
constexpr float kRestingDistance = 0.05f;
// How fast, per second, the velocity follows the finger and the content follows the wheel.
constexpr float kFollowRate = 20;

// How far the content gives when it is pulled `overshoot` beyond an end: ever less, and never a whole viewport.
float Give(float overshoot, float viewSize) {
    // Keeps the division below from zero. For a viewport of 100, a pull of 100 gives 100 * (1 - 1
    // / 1.55), about 35.
    if (viewSize <= 0) return 0;
    return std::copysign(viewSize * (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)), overshoot);
}

}  // namespace

// The anchored positions at which the content covers the viewport. Worked out from local values, which hold even
// while a panel above is scaled to nothing.
Rect ScrollView::Travel() const {
    Rect bounds = content->LocalRect();
    for (const Transform* node = &content->transform; node && node != &View().transform; node = node->Parent()) {
        const Vec2 scale(node->LocalScale()), offset(node->LocalPosition());
        bounds = {offset + bounds.min * scale, offset + bounds.max * scale};
    }
    const Rect view = View().LocalRect();
    const Vec2 position = content->AnchoredPosition();
    // The lowest position lines up the top right corners, and the highest the bottom left ones.
    // Content at 0 to 300 in a viewport at 0 to 100 can go 200 to the left and no way to the
    // right.
    Rect travel{position + (view.max - bounds.max), position + (view.min - bounds.min)};
    for (const int axis : {0, 1}) {
        if (travel.min[axis] <= travel.max[axis]) continue;
        // Smaller content makes the ends cross. Content 60 wide in a viewport of 100 has 40 to
        // spare: a pivot of 0 puts it at the left, and 0.5 leaves 20 on each side.
        travel.min[axis] = travel.max[axis] = Lerp(travel.max[axis], travel.min[axis], content->Pivot()[axis]);
    }
    return travel;
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Rect travel = Travel();
    Vec2 normalized;
    for (const int axis : {0, 1}) {
        const float length = travel.Size()[axis];
        if (length > kRestingDistance) normalized[axis] = (travel.max - content->AnchoredPosition())[axis] / length;
    }
    return normalized;
}

void ScrollView::SetNormalized(int axis, float value) {
    if (!content) return;
    // Travel needs sizes that are up to date. An inactive rect does not enter the layout queue, so
    // it is rebuilt directly.
    object.IsActiveInHierarchy() ? Layout::Flush() : Layout::Rebuild(rect);
    const Rect travel = Travel();
    Vec2 position = content->AnchoredPosition();
    position[axis] = LerpUnclamped(travel.max[axis], travel.min[axis], value);
    content->SetAnchoredPosition(position);
    velocity[axis] = wheelTravel[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    // The delta is taken off so that the movement which began the drag counts as well.
    const std::optional<Vec2> local = Surface::ScreenToLocal(View(), pointer.position - pointer.delta);
    if (IsDragging() || !content || !local || !IsUsable()) return;
    draggingFinger = pointer.fingerId;
    dragStartPointer = *local;
    dragStartPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    const std::optional<Vec2> local = Surface::ScreenToLocal(View(), pointer.position);
    if (draggingFinger != pointer.fingerId || !content || !local) return;
    const Rect travel = Travel();
    // Measured from the start of the drag, not from the last event, so that the give at an end
    // does not build up.
    const Vec2 wanted = dragStartPosition + *local - dragStartPointer;
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float inside = std::clamp(wanted[axis], travel.min[axis], travel.max[axis]);
        position[axis] = movement == ScrollMovement::Unrestricted ? wanted[axis] : inside;
        if (movement == ScrollMovement::Elastic) position[axis] += Give(wanted[axis] - inside, View().Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& pointer) {
    if (draggingFinger == pointer.fingerId) draggingFinger.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    if (IsDragging() || !IsUsable()) return;
    velocity = {};
    if (vertical) wheelTravel.y -= notches.y * wheelStep;
    if (horizontal) wheelTravel.x += ((vertical ? 0 : notches.y) - notches.x) * wheelStep;
}

void ScrollView::WhenDisabled() {
    Control::WhenDisabled();
    draggingFinger.reset();
    StopMovement();
}

void ScrollView::AfterFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    Layout::Flush();
    if (IsDragging()) {
        // At 60 frames a second this goes a third of the way to the newest speed, which evens out
        // jitter before the release.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * kFollowRate);
    } else {
        RollWheel(seconds);
        Coast(0, seconds);
        Coast(1, seconds);
    }
    if (content->AnchoredPosition() == lastPosition) return;
    lastPosition = content->AnchoredPosition();
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::RollWheel(float seconds) {
    if (wheelTravel == Vec2()) return;
    const Vec2 from = content->AnchoredPosition();
    if (movement != ScrollMovement::Unrestricted) {
        const Rect travel = Travel();
        // The bounds include zero, so the wheel does not itself pull back content that is beyond
        // an end. At -150 in a travel of -200 to 0, a distance of -120 is cut to -50.
        wheelTravel = glm::clamp(wheelTravel, glm::min(travel.min - from, 0.0f), glm::max(travel.max - from, 0.0f));
    }
    // Fractions alone would never use up the distance, so the last unit goes in one step.
    const Vec2 step = glm::length(wheelTravel) < 1 ? wheelTravel : wheelTravel * Clamp01(seconds * kFollowRate);
    wheelTravel -= step;
    content->SetAnchoredPosition(from + step);
}

void ScrollView::Coast(int axis, float seconds) {
    float& speed = velocity[axis];
    if (!Scrolls(axis)) {
        speed = 0;
        return;
    }
    const Rect travel = Travel();
    const auto inside = [&](float place) { return std::clamp(place, travel.min[axis], travel.max[axis]); };
    Vec2 position = content->AnchoredPosition();
    float& place = position[axis];
    const float end = inside(place), overshoot = place - end;

    if (movement == ScrollMovement::Elastic && std::abs(overshoot) > kRestingDistance) {
        // A critically damped spring.
        const float rate = 2 / std::max(elasticity, 0.001f), decay = std::exp(-rate * seconds);
        // The exact solution for the time step, so a long frame does not make it unstable.
        // Elasticity 0.1 gives a rate of 20: from rest at 50 beyond the end, 0.1 seconds leave (50
        // + 100) * e^-2, about 20.
        const float push = (speed + rate * overshoot) * seconds;
        speed = (speed - rate * push) * decay;
        place = end + (overshoot + push) * decay;
        if (std::abs(place - end) <= kRestingDistance) {
            place = end;
            speed = 0;
        }
    } else {
        speed = inertia ? speed * std::pow(decelerationRate, seconds) : 0;
        if (std::abs(speed) < kRestingSpeed) speed = 0;
        // Elastic content may pass an end here; the spring takes over in the next frame.
        place += speed * seconds;
        if (movement == ScrollMovement::Clamped && std::abs(place - inside(place)) > kRestingDistance) {
            place = inside(place);
            speed = 0;
        }
    }
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

}  // namespace kb
