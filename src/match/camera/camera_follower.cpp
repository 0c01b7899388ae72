/*
 * Eases its own transform towards a goal, which is the target's local position plus an offset
 * taken when the target was set, and changes the camera's field of view by game state.
 */
#include "match/camera/camera_follower.h"

#include "engine/core/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/render_tweens.h"
#include "engine/tween/curve.h"
#include "match/game_state_manager.h"

namespace kb {

constexpr float kWideView = 30, kMatchView = 15;

void CameraFollower::BeforeFirstFrame() {
    GameStateManager::OnStateChanged.Subscribe(this, &CameraFollower::OnStateChanged);
}

void CameraFollower::SetTarget(Transform* t) {
    transform.SetLocalPosition({});
    targetFollow = t;
    // The offset cancels the target's present position, so the goal starts at zero: a target at
    // (0, 2, 1) that moves to (0, 2, 4) gives a goal of (0, 0, 3).
    if (t) offset = -t->LocalPosition();
}

void CameraFollower::AfterFrame() {
    const float delta = Time::Delta();
    if (!targetFollow || delta <= 0) return;
    const Vec3 goal = targetFollow->LocalPosition() + offset;
    Vec3 position = transform.LocalPosition();
    // At a speed of 3, a frame of 0.02 s gives a smoothing time of 0.06 s.
    if (!freezeX) position.x = SmoothDamp(position.x, goal.x, velocity.x, delta * speedX, delta);
    if (!freezeY) position.y = SmoothDamp(position.y, goal.y, velocity.y, delta * speedY, delta);
    if (!freezeZ) position.z = SmoothDamp(position.z, goal.z, velocity.z, delta * speedZ, delta);
    transform.SetLocalPosition(position);
}

void CameraFollower::OnStateChanged(GameState current, GameState) {
    if (!gameCamera || (current != GameState::Idle && current != GameState::Init && current != GameState::Ready))
        return;
    // A tween left from the previous state would compete with the new one for the view.
    Tweens::Kill(gameCamera.Get());
    Tweens::FieldOfView(*gameCamera, current == GameState::Ready ? kMatchView : kWideView, 1);
}

}  // namespace kb
