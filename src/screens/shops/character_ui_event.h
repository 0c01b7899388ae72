#pragma once

#include "engine/canvas/pointer.h"
#include "engine/core/scene_object.h"

namespace kb {

// The shop's preview area: a drag turns the fighter, and a tap pokes it.
class CharacterUIEvent : public Component, public PointerHandler, public DragHandler {
public:
    // Degrees that a drag across the whole width of the screen turns the fighter, whatever the screen's size: one for
    // each pixel of a screen as wide as the layout's reference.
    float turnPerScreenWidth = 720;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void EveryFrame() override;

private:
    void TurnFrom(Vec2 position);

    float lastOffsetX = 0;
    Vec2 pressPosition;
    float originRotate = 0;
    bool isDragged = false;
    int hitCount = 0;
    float lastTapTime = 0;
};

}  // namespace kb
