#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class Camera;
enum class GameState;

// Trails a transform axis by axis, and narrows the camera's view for a match.
class CameraFollower : public Component {
public:
    static inline Handle<CameraFollower> instance;

    Handle<Camera> gameCamera;
    Handle<Transform> targetFollow;
    // A speed is the smoothing time in frames, so more is slower.
    bool freezeX = false;
    float speedX = 3;
    bool freezeY = false;
    float speedY = 3;
    bool freezeZ = false;
    float speedZ = 3;
    Vec3 offset;

    // Goes back to its origin, and from there moves as far as `t` does.
    void SetTarget(Transform* t);

    void WhenCreated() override { instance = this; }
    void BeforeFirstFrame() override;
    void AfterFrame() override;

private:
    void OnStateChanged(GameState current, GameState last);

    Vec3 velocity;
};

}  // namespace kb
