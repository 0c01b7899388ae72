#pragma once

#include <string>

#include "engine/core/template.h"

namespace kb {

// Pooled labels that rise and fade on the canvas. The template's root carries a Text.
class UITextEffectManager : public Component {
public:
    Template text;
    int defaultFontSize = 28;
    float moveYOffset = 60;
    float timeAnimation = 0.25f;
    int initialPoolSize = 10;

    // A font size of 0 is the default one. The position is in the world.
    void DoAnimation(const std::string& words, int fontSize, Color color, Vec3 position) {
        DoAnimation(words, fontSize, color, position, moveYOffset, timeAnimation);
    }
    void DoAnimation(const std::string& words, int fontSize, Color color, Vec3 position, float rise, float time);

    void BeforeFirstFrame() override;
};

// Pooled labels that rise in the scene. The template's root carries a WorldText.
class TextMeshEffectManager : public Component {
public:
    Template textMesh;
    float moveYOffset = 1;
    float timeAnimation = 0.25f;
    int initialPoolSize = 10;

    void DoAnimation(const std::string& words, Color color, Vec3 start) {
        DoAnimation(words, color, start, moveYOffset, timeAnimation);
    }
    void DoAnimation(const std::string& words, Color color, Vec3 start, float rise, float time);

    void BeforeFirstFrame() override;
};

}  // namespace kb
