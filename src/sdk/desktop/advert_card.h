#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class Image;
class RectTransform;
class Text;

// A full-screen house advert. Its close button comes when the countdown, in real time, has run out.
class AdvertCard : public Component {
public:
    struct Options {
        float seconds = 0;
        bool rewarded = false;
        // Which tip and colours it has.
        int edition = 0;
        // Sooner than the 45 s after which the game stops waiting and runs on underneath.
        float closesAfter = 30;
        Action onFinished, onClicked, onClosed;
    };

    static void Show(Options options);
    void EveryFrame() override;

private:
    void BuildPoster(RectTransform& canvas);
    void BuildControls(RectTransform& canvas);
    void Finish();
    void Close();

    Options options;
    float elapsed = 0;
    bool finished = false;
    Handle<SceneObject> timer, closeButton;
    Handle<Image> timerFill;
    Handle<Text> timerDigit, caption;
};

// A strip along the top or bottom edge, until it is destroyed.
SceneObject& ShowHouseBanner(bool atTop);

}  // namespace kb
