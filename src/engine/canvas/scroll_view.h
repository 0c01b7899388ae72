#pragma once

#include "engine/canvas/control.h"

namespace kb {

enum class ScrollMovement { Elastic, Clamped, Unrestricted };

// Moves `content` within a viewport, which it clips to, by drags and by the wheel. It runs in real time.
// Content that is smaller than the viewport rests where its pivot says.
class ScrollView final : public Control, public DragHandler, public WheelHandler {
public:
    Handle<RectTransform> content;
    // An ancestor of the content; this object's rect when empty.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    // About the seconds that a spring back from beyond an end takes.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of the speed that is left after a second.
    float decelerationRate = 0.135f;
    // Canvas units to a notch.
    float wheelStep = 120;
    // Canvas units a second.
    Vec2 velocity;
    // The normalised position, in each frame in which the content has moved, by whatever means.
    Event<Vec2> onValueChanged;

    // (0, 0) shows the content's bottom left, and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
    void StopMovement() { velocity = wheelTravel = {}; }
    bool IsDragging() const { return draggingFinger.has_value(); }

    void OnDragPossible() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(Vec2 notches) override;
    void WhenCreated() override { View().clipsChildren = true; }
    void WhenDisabled() override;
    void AfterFrame() override;

private:
    RectTransform& View() const { return viewport ? *viewport : rect; }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Rect Travel() const;
    void SetNormalized(int axis, float value);
    void Coast(int axis, float seconds);
    void RollWheel(float seconds);

    std::optional<int> draggingFinger;
    Vec2 dragStartPointer, dragStartPosition, lastPosition, wheelTravel;
};

}  // namespace kb
