#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class LookAtConstraint;

// Jolts the camera's aim for a moment when a big blow lands near the player. It turns only where the camera looks,
// a fraction of a degree, and never rolls it: a picture that swings for longer or further is hard to watch.
class CameraShake : public Component {
public:
    static inline Handle<CameraShake> instance;

    // The aim that it turns, by the constraint's offset, which nothing else uses.
    Handle<LookAtConstraint> lookAt;
    float seconds = 0.25f;
    float degrees = 0.15f;
    int swingsPerSecond = 24;

    // Starts again when one is running. Does nothing without an instance.
    static void BigBlow();
    bool IsShaking() const;

    void WhenCreated() override;
    void AfterFrame() override;

private:
    // Its local position, in degrees, is what the shake's tween moves.
    Handle<Transform> swing;
};

}  // namespace kb
