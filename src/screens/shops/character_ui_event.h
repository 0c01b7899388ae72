#pragma once

#include "engine/canvas/pointer.h"
#include "engine/core/scene_object.h"

namespace kb {

// The shop's preview area: a drag turns the fighter, and a tap pokes it.
class CharacterUIEvent : public Component, public PointerHandler, public DragHandler {
public:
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
