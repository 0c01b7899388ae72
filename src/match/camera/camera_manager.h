#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class Animator;
class CharacterControl;
class LookAtConstraint;
enum class GameState;

// Moves the camera rig through the phases of the game, and aims it at a fighter.
class CameraManager : public Component {
public:
    static inline Handle<CameraManager> instance;

    // Its first source is the default aim.
    Handle<LookAtConstraint> lookAt;
    Handle<Animator> animator;

    // No fighter means the default aim. Both do nothing without an instance.
    static void ChangeTarget(Handle<CharacterControl> cc);
    static void LookAtTarget(Transform* target);

    void WhenCreated() override;
    void AfterFrame() override;

private:
    void OnStateChanged(GameState current, GameState last);
    void AimAtPlayerOnceAlive();

    Handle<CharacterControl> currentPlayer;
};

// Sets the triggers of a second rig, the animator on its own object, by game state.
class CameraAnimator : public Component {
public:
    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    void OnStateChanged(GameState current, GameState last);

    Handle<Animator> anim;
};

}  // namespace kb
