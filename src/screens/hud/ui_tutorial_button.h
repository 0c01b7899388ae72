#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class Animator;
class Button;
class Canvas;
enum class GameState;
class UserUpdateData;

// Teaches one button, once: darkens everything else, points at it, and slows the match until it is pressed.
// The object's name is the preference that remembers the lesson.
class UITutorialButton : public Component {
public:
    // Escape or Backspace ends the lesson for good.
    bool canCancel = true;
    // `canvas`, `button` and `animatorButton` default to the object's own.
    Handle<Canvas> canvas;
    Handle<Button> button;
    Handle<SceneObject> imageFade;
    // The pointing hand.
    Handle<Animator> animator;
    // Takes the triggers "Normal" and "Highlighted".
    Handle<Animator> animatorButton;
    // For a button that does nothing outside play, or once the player is dead.
    bool onlyInPlay = false;

    int isUsed() const;
    static std::shared_ptr<UserUpdateData> updateData();

    void SetActive(bool active = true);
    void SetDeActive() { SetActive(false); }
    // Only the highlight: no overlay, and no change of time scale.
    void Suggestion() { Highlight(true); }

    void WhenCreated() override;
    void WhenEnabled() override { SetDeActive(); }
    void WhenDisabled() override { Withdraw(); }
    void AfterFrame() override;

private:
    void OnStateChanged(GameState current, GameState last);
    bool MayShow() const;
    void ShowOverlay(bool shown);
    void Highlight(bool on);
    void Finish();
    void Withdraw();

    bool showing = false;
    bool slowedMatch = false;
};

}  // namespace kb
