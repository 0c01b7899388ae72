/*
 * Draws one node of the path from its stage data: the background colour by status, a pulse for the
 * current stage and an icon by type. Colours and icons come from the path's instance, which must
 * exist before a node is filled.
 */
#include "screens/home/stage_process_ui_item.h"

#include "data/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"
#include "foundation/transform_extend.h"
#include "screens/home/game_achievement_ui_manager.h"

namespace kb {

using StagePath = GameAchievementUIManager;

void StageProcessUIItem::FillData(const GameStageData& stage) {
    const bool isCurrent = stage.status == GameStageStatus::Current;
    const bool isPassed = stage.status == GameStageStatus::Pass;
    background->color = isCurrent  ? StagePath::CurrentColor()
                        : isPassed ? StagePath::PassColor()
                                   : StagePath::NextColor();
    SetAnimation(isCurrent);
    ShowIcon(stage.type);
    OnFilled.Raise();
}

// A gift or coin switched off in the configuration leaves the icon object as it was. On the path
// that means hidden, because UpdateUILevel fills the node as Normal before the reward pass gives
// it a type.
void StageProcessUIItem::ShowIcon(GameStageType type) {
    const auto config = DataManager::GameConfig();
    const auto show = [this](std::shared_ptr<Sprite> icon) {
        iconImage->sprite = std::move(icon);
        iconGameObject->SetActive(true);
    };
    switch (type) {
        case GameStageType::Boss:
            return show(StagePath::IconBoss());
        case GameStageType::Outfit:
            return show(StagePath::IconOutfit());
        case GameStageType::Spin:
            return show(StagePath::IconSpin());
        case GameStageType::Gift:
            if (config && config->rewardGift == 1) show(StagePath::IconGift());
            return;
        case GameStageType::Coin:
            if (config && config->rewardCoin == 1) show(StagePath::IconCoin());
            return;
        case GameStageType::Normal:
        case GameStageType::Completed:
            return iconGameObject->SetActive(false);
    }
}

void StageProcessUIItem::SetAnimation(bool active) {
    // Ends a running pulse first, so that repeated fills do not stack tweens and a node that is no
    // longer current stops moving.
    Tweens::Kill(backgroundTransform.Get());
    if (active) TransformExtend::DOScaleRevese(backgroundTransform, 1, 1.05f, 0.25f, 0.01f);
}

}  // namespace kb
