#pragma once

#include "engine/core/math.h"

// A component receives pointer events by also deriving from one of these. A touch lands on the topmost graphic or
// control that takes the pointer; each kind of event goes to the nearest object, from there up, that has an enabled
// handler of that kind, and there to all of them.
namespace kb {

// Screen pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position, delta, pressPosition;
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*pointer*/) {}
    // The finger was lifted or cancelled, or began to drag something else.
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) {}
    // After OnPointerUp, when the finger was lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*pointer*/) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    // A finger has landed that would drag this, if it moved.
    virtual void OnDragPossible() {}
    virtual void OnBeginDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnEndDrag(const PointerEvent& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace kb
