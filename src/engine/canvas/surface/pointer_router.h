#pragma once

#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/core/scene_object.h"

namespace kb {

class Surface;
struct Finger;

// Turns fingers and the wheel into pointer events.
class PointerRouter : public Mortal {
public:
    explicit PointerRouter(const Surface& surface);
    const char* LogName() const override { return "Pointer"; }

    // The object whose handlers a touch there would press; nullptr for none.
    static SceneObject* PressTarget(const Surface& surface, Vec2 screen);

private:
    struct Touch {
        PointerEvent pointer;
        Handle<SceneObject> pressed, dragged;
        bool dragging = false;
    };

    void Land(Finger finger);
    void Move(Finger finger);
    void Lift(Finger finger);
    void Roll(Vec2 position, Vec2 notches);
    Touch* Find(int fingerId);

    const Surface& surface;
    std::vector<Touch> touches;
};

}  // namespace kb
