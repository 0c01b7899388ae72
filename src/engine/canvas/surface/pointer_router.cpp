/*
 * Follows a finger from landing to lifting and sends events to the components of what it hit.
 * Landing picks two targets, the nearest object upward that handles presses and the nearest that
 * handles drags, and later events go to these wherever the finger is. Moving far enough makes the
 * touch a drag, which takes the press away from any other object. A finger that landed on no rect
 * gets no entry, so its moves and its lift are ignored.
 */
#include "engine/canvas/surface/pointer_router.h"

#include "engine/canvas/surface/surface.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace kb {
namespace {

// On a screen of 1080 by 1920 pixels a drag begins 0.018 * 1080 = 19.44 pixels from where the
// finger landed.
constexpr float kDragThreshold = 0.018f;  // Of the screen's shorter side.

template <class Handler>
Handler* AsRunning(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
SceneObject* NearestWith(const RectTransform* hit) {
    // Starts at the hit rect itself, so a label inside a button leads up to the button. Disabled
    // handlers are passed over.
    for (const Transform* node = hit ? &hit->transform : nullptr; node; node = node->Parent()) {
        bool found = false;
        node->object.ForEachComponent([&](Component& component) { found = found || AsRunning<Handler>(component); });
        if (found) return &node->object;
    }
    return nullptr;
}

template <class Handler, class... Parameters, class... Args>
void Send(Handle<SceneObject> target, void (Handler::*method)(Parameters...), const Args&... args) {
    if (!target) return;
    target->ForEachComponent([&](Component& component) {
        if (Handler* handler = AsRunning<Handler>(component)) (handler->*method)(args...);
    });
}

}  // namespace

PointerRouter::PointerRouter(const Surface& surface) : surface(surface) {
    Input& input = Input::Get();
    input.interfaceHitTest = [&surface](Vec2 position) { return surface.HitTest(position) != nullptr; };
    input.OnFingerDown.Subscribe(this, &PointerRouter::Land);
    input.OnFingerHeld.Subscribe(this, &PointerRouter::Move);
    input.OnFingerUp.Subscribe(this, &PointerRouter::Lift);
    input.OnWheel.Subscribe(this, &PointerRouter::Roll);
}

SceneObject* PointerRouter::PressTarget(const Surface& surface, Vec2 screen) {
    return NearestWith<PointerHandler>(surface.HitTest(screen));
}

PointerRouter::Touch* PointerRouter::Find(int fingerId) {
    const auto touch = std::find_if(touches.begin(), touches.end(),
                                    [fingerId](const Touch& each) { return each.pointer.fingerId == fingerId; });
    return touch == touches.end() ? nullptr : &*touch;
}

void PointerRouter::Land(Finger finger) {
    const RectTransform* hit = finger.overInterface ? surface.HitTest(finger.position) : nullptr;
    if (!hit) return;
    const Touch touch{{finger.id, finger.position, {}, finger.position},
                      NearestWith<PointerHandler>(hit),
                      NearestWith<DragHandler>(hit)};
    touches.push_back(touch);
    // The drag target hears of the touch before the press does, and both may be the same object.
    Send(touch.dragged, &DragHandler::OnDragPossible);
    Send(touch.pressed, &PointerHandler::OnPointerDown, touch.pointer);
}

void PointerRouter::Move(Finger finger) {
    Touch* touch = Find(finger.id);
    if (!touch || finger.position == touch->pointer.position) return;
    PointerEvent& pointer = touch->pointer;
    pointer.delta = finger.position - pointer.position;
    pointer.position = finger.position;
    if (!touch->dragged) return;

    if (!touch->dragging) {
        const float threshold = kDragThreshold * static_cast<float>(std::min(Screen::width, Screen::height));
        if (glm::distance(pointer.position, pointer.pressPosition) < threshold) return;
        touch->dragging = true;
        // The pressed object gets its release now and is then forgotten, so that Lift sends it
        // neither a second release nor a click. When one object takes both, it stays pressed until
        // the finger lifts.
        if (touch->pressed != touch->dragged) {
            Send(touch->pressed, &PointerHandler::OnPointerUp, pointer);
            touch->pressed = nullptr;
        }
        Send(touch->dragged, &DragHandler::OnBeginDrag, pointer);
    }
    Send(touch->dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Lift(Finger finger) {
    // Takes in the last stretch of the way first: it may still begin a drag, which rules out the
    // click below.
    Move(finger);
    const Touch* found = Find(finger.id);
    if (!found) return;
    // Copied, since erasing the entry invalidates the pointer to it. The touch is off the list
    // before any handler runs.
    const Touch touch = *found;
    touches.erase(touches.begin() + (found - touches.data()));

    // Judged before the release, which may move what was pressed.
    const bool clicks = touch.pressed && !touch.dragging && !finger.cancelled &&
                        PressTarget(surface, finger.position) == touch.pressed.Get();
    Send(touch.pressed, &PointerHandler::OnPointerUp, touch.pointer);
    if (clicks) Send(touch.pressed, &PointerHandler::OnPointerClick, touch.pointer);
    if (touch.dragging) Send(touch.dragged, &DragHandler::OnEndDrag, touch.pointer);
}

void PointerRouter::Roll(Vec2 position, Vec2 notches) {
    Send(NearestWith<WheelHandler>(surface.HitTest(position)), &WheelHandler::OnWheel, notches);
}

}  // namespace kb
