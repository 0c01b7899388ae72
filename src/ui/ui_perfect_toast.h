#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace kb {

class RectTransform;
class Text;

enum class UIAnimType { Scale, Zoom };

// The word that pops up for a run of perfect hits. All of them share one timing.
class UIPerfectToast : public Component {
public:
    static constexpr Vec3 scaleMax{1, 1, 1};
    static constexpr Vec3 scaleRe{0.55f, 0.55f, 0.55f};
    static constexpr Vec3 scaleMin{0.5f, 0.5f, 0.5f};
    static inline bool isAnimation = false;
    static inline bool waitAnimationDone = false;
    static inline float timeIn = 0.25f;
    static inline float timeDelay = 0.25f;

    UIAnimType type = UIAnimType::Zoom;
    float maxTranY = 100;
    Handle<Text> textMes;
    Handle<RectTransform> textMesRectTransform;
    Color textColor = Color::Hex(0xFF190A);

    // With `waitAnimation`, later words are dropped until this one has gone. kClear stands for `textColor`.
    void Show(const std::string& mes, float timeAutoHide = 1.5f, bool waitAnimation = false, Color color = kClear);

    void WhenCreated() override;

private:
    void PopByScale(Vec3 startScale);
    void PopByZoom(float startDepth);

    float beginTranY = 0;
};

}  // namespace kb
