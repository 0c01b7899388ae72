#pragma once

#include "content/look/controls.h"

namespace kb {

class UITutorialButton;

// The size of the pointing hand, whose caption stands beyond it.
inline constexpr float kTutorialHand = 116;

// Gives a finished button its lesson: a veil over everything else, a glow, and a pointing hand with a caption.
// `side` is where they stand, seen from the button: Anchor::kTop, kBottom, kLeft or kRight.
UITutorialButton& AddTutorial(const look::ButtonParts& button, const look::Words& caption, Vec2 side = Anchor::kTop);

}  // namespace kb
