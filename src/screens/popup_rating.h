#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/scene_object.h"
#include "ui/ui_anim_status.h"

namespace kb {

class Button;
class Text;
class UIAnimation;

// Asks for a rating after a won match: in its own popup at first, and through the store's review once answered.
class PopupRating : public Component {
public:
    static inline Handle<PopupRating> instance;

    Handle<UIAnimation> anim;
    Handle<Text> title;
    Handle<Text> message;
    std::string messagesString =
        "Please spend a little time for taking to rate us.\n"
        "It really helps us to keep going and delivering the best experience :)";
    std::vector<Handle<Button>> lowButtons, highButtons;
    Handle<Button> laterButton;

    static UIAnimStatus Status();
    static bool IsAnimation() { return IsAnimating(Status()); }
    static bool IsTimeToPromtRate();
    // No prompt comes before this moment.
    static DateTime LastTimePromtRate();
    static bool IsAutoPromtRate();

    // Does nothing unless a prompt is due.
    static void Show();
    static void AutoPromtRate();
    static void Hide(Action onHide = {});
    void Rate();
    void Later();
    static Routine DORate(bool inappReview);

    void WhenCreated() override { instance = this; }
    void BeforeFirstFrame() override;
};

}  // namespace kb
