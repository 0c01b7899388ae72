#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace kb {

class Canvas;
class FakeUserDataUI;
class HUDBase;
class RotationConstraint;
class Text;
struct FakeUserData;
enum class GameState;

// The display above a fighter's head: name and flag, health, stars and level. It always faces the camera.
class HUDPlayer : public Component {
public:
    std::shared_ptr<FakeUserData> userData;
    Handle<Canvas> canvas;
    Handle<RotationConstraint> rotationConstraint;
    std::string cameraTag = "GameCamera";
    Handle<FakeUserDataUI> fakeUserDataUI;
    Handle<HUDBase> healthSlider;
    Color healthUserColor{0.6f, 1, 0, 1};
    Color healthEnemyColor{1, 0.1f, 0, 1};
    Handle<HUDBase> levelProcess;
    Color levelUserColor{0.6f, 1, 0, 1};
    Color levelEnemyColor{1, 0.1f, 0, 1};
    bool hideLevelInGame = true;
    Handle<SceneObject> levelGroup;
    Handle<Text> levelUp;
    std::vector<Handle<Transform>> stars;
    Handle<SceneObject> group;  // Hidden in the shop, and while overlays are hidden.
    int currentLevel = 1;
    int currentStar = -1;  // -1 makes the next SetStar redraw.

    void FillData(std::shared_ptr<FakeUserData> data);
    void Show();
    void Hide();
    void SetLevel(int value);
    void SetStar(int value);
    void SetLevelProcess(float value);
    void SetHealthPercentProcess(float percent);
    void SetHealthProcess(int value);
    void SetHealthProcessMax(float value);
    void SetLevelProcessMax(int value);

    void WhenCreated() override;
    void WhenEnabled() override;
    void BeforeFirstFrame() override;
    void WhenDisabled() override;

private:
    void SetCamera(Transform& camera);
    void OnStateChanged(GameState current, GameState last);
    void ShowBars(bool shown);

    Tween levelCall;
};

}  // namespace kb
