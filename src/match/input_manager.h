#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class Image;
class UISlider;
struct Finger;
enum class GameState;

// The drag pad: turns fingers into a direction to walk in, and taps.
class InputManager : public Component {
public:
    static inline Handle<InputManager> instance;
    static inline Event<> OnTapHandle, OnTouchDown, OnTouchUp;

    Handle<Image> dragAnchorImg, dragPointImg;
    // The pad's radius, in the units of the two images' parent, which lies on a screen canvas.
    float dragDistance = 1.5f;
    Handle<UISlider> speedMinSlider;

    // In the ground plane; not normalised.
    static Vec3 Director() { return instance ? instance->director : Vec3(); }
    // 0 or 1.
    static float Speed() { return instance ? instance->speed : 0; }

    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    // From pixels to the plane of the pad.
    Vec3 ScreenDepth(Vec2 screenPoint) const;
    void FingerDown(Finger finger);
    void FingerHeld(Finger finger);
    void FingerUp(Finger finger);
    void FingerTap(Finger finger);
    void Release();
    void ShowAtRest(float alpha);
    void OnStateChanged(GameState current, GameState last);

    Vec2 dragAnchorOriginal;
    Vec3 director;
    float speed = 0;
    float dragAnchorImgAlpha = 1, dragPointImgAlpha = 1;
    // The dead zone, as a share of the radius.
    float minSpeed = 0.1f;
};

}  // namespace kb
