#pragma once

#include "engine/core/per_scene.h"
#include "engine/core/scene_object.h"
#include "ui/ui_anim_status.h"

namespace kb {

class RectTransform;
class Slider;

// The match's progress bar, with a marker for each star.
class UIProcess : public Component {
public:
    using Markers = std::vector<Handle<SceneObject>>;

    static inline Handle<UIProcess> instance;
    // Where the markers are in the world, and on the bar's scale.
    static inline std::vector<Vec3> CheckPointPosList;
    static inline std::vector<float> checkPointValueList;
    static inline int currentCheckPoint = -1;
    static inline Handle<RectTransform> mainRect, contentRect;
    static inline UIAnimStatus status = UIAnimStatus::IsHide;

    Handle<RectTransform> hidePos, showPos;
    Handle<Slider> processSlider;
    Handle<Transform> processTransformHandle;
    bool isShowCheckPoints = true;
    // The open and the reached marker of each checkpoint.
    Markers checkPointDefault, checkPointComplete;
    float lastProcess = 0;

    static Handle<RectTransform> HidePos() { return instance->hidePos; }
    static Handle<RectTransform> ShowPos() { return instance->showPos; }
    static Handle<Slider> ProcessSlider() { return instance ? instance->processSlider : nullptr; }
    static Markers CheckPointDefault() { return instance ? instance->checkPointDefault : Markers(); }
    static Markers CheckPointComplete() { return instance ? instance->checkPointComplete : Markers(); }
    static Handle<Transform> ProcessTransformHandle() { return instance ? instance->processTransformHandle : nullptr; }

    // The steps are fractions of the bar.
    void Init(float maxValue, const std::vector<float>& checkPointSteps);
    void SetProcess(float endValue, float timeAnimation);
    void SetCheckPoint(int checkPoint, float timeAnimation);
    void Show(Action actionOnDone = {});
    void Hide(Action actionOnDone = {});

    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    static const ResetWithScene reset;
};

}  // namespace kb
