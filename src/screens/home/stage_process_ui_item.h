#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class Image;

enum class GameStageType { Normal, Boss, Gift, Coin, Outfit, Spin, Completed };
enum class GameStageStatus { Current, Next, Pass };

// What one node of the stage path shows.
struct GameStageData {
    GameStageStatus status = GameStageStatus::Current;
    GameStageType type = GameStageType::Normal;
    int levelId = 0;  // The position in the range, from 0.
};

// One node of the stage path.
class StageProcessUIItem : public Component {
public:
    Handle<Image> background;
    Handle<Transform> backgroundTransform;
    Handle<Image> iconImage;
    Handle<SceneObject> iconGameObject;
    // After a fill, for what else the layout shows of the stage.
    Event<> OnFilled;

    const GameStageData& Data() const { return data; }
    void SetData(const GameStageData& value) { FillData(data = value); }
    void FillData(const GameStageData& stage);
    void SetAnimation(bool active);

private:
    void ShowIcon(GameStageType type);

    GameStageData data;
};

}  // namespace kb
