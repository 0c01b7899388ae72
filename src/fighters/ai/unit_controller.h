#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class Animator;

// A stand-alone figure that the drag pad moves directly.
class UnitController : public Component {
public:
    float velocity = 2;
    Handle<Animator> animator;
    Handle<Transform> tf;

    void WhenCreated() override { tf = transform; }
    void EveryFrame() override;
};

}  // namespace kb
