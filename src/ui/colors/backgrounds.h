#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/tween/curve.h"

namespace kb {

class Camera;
class SpriteRenderer;
struct Sprite;

// Fades the backdrop between gradients: the camera takes the first colour of one, and the sprites its last.
class UIBackgroundColor : public Component {
public:
    static inline Handle<UIBackgroundColor> instance;
    static inline Gradient CurrentColorGradient;

    Handle<Camera> cameraColor;
    std::vector<Handle<SpriteRenderer>> spriteRenders;
    std::vector<Gradient> colorGradients;
    int currentIndex = -1;
    bool onlyOneColor = false;

    // The index wraps. A negative one, or the current one, does nothing.
    void Set(int index, float timeAnimation, float timeDelay, Action onDone = {});
    static void Set(int index);
    void Next(float timeAnimation, float timeDelay = 0.25f, Action onDone = {});

    void WhenCreated() override { instance = this; }
    void BeforeFirstFrame() override { Set(0, 0, 0.25f); }

private:
    void Change(float timeAnimation, float timeDelay, Action onDone);
};

// Fades the backdrop's two layers out, and in again with other sprites.
class UIBackgroundSprite : public Component {
public:
    using Sprites = std::vector<std::shared_ptr<Sprite>>;

    static inline Handle<UIBackgroundSprite> instance;

    float spriteAlpha = 1;
    Handle<SpriteRenderer> spriteRendererMain, spriteRendererSub;
    Sprites spritesListMain, spritesListThumb, spritesListSub;
    int currentIndex = -1;

    // The index wraps. A negative one, or the current one, does nothing.
    void Set(int index, float timeAnimation, float timeDelay, Action onHide = {}, Action onDone = {});
    // With a step, that many indexes share each sprite.
    static void Set(int index, int step);
    static std::shared_ptr<Sprite> GetByIndex(int index, int step);
    void Next(float timeAnimation, float timeDelay, Action onHide = {}, Action onDone = {});

    void WhenCreated() override { instance = this; }
    void BeforeFirstFrame() override;

private:
    void Change(float timeAnimation, float timeDelay, Action onHide, Action onDone);
};

}  // namespace kb
