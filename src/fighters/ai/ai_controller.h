#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class CharacterControl;
enum class GameState;

// Runs a fighter's walk controller while a match is played, and steers it in straight lines.
class AIController : public Component {
public:
    Handle<SceneObject> walkController;
    bool autoFindTarget = false;
    Vec3 TargetDir;
    Handle<CharacterControl> control;

    // Restarts the walk controller at the end of the frame.
    void InitializeAI();
    void WalkStraightToTarget();
    void WalkStraightToWeapon();
    void WalkStraightToItem();

    void WhenCreated() override;
    void WhenEnabled() override;
    void BeforeFirstFrame() override;
    void WhenDisabled() override;

private:
    void OnStateChanged(GameState current, GameState last);
    void StartFighting();
    void WalkStraightTo(Vec3 position);
    Routine RestartWalkController();

    RoutineHandle AIRoutine;
};

}  // namespace kb
