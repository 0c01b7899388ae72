#pragma once

#include "content/look/controls.h"
#include "ui/particle_lock_at.h"
#include "ui/ui_animation.h"

// Panels begin active, so that their components wake, and hide themselves in the first frame.
namespace kb::look {

using Edge = UIAnimation::MovePosition;

struct Panel {
    RectTransform& rect;
    UIAnimation& anim;
};

// Each of these fills its parent, draws nothing and lets touches through.
// Fades, and navigates as a screen.
Panel ScreenPanel(RectTransform& parent, std::string name);
// Directly under another panel these come in after it and leave with it, unless `anim.dontPlayWithParent`.
Panel FadingPanel(RectTransform& parent, std::string name);
Panel SlidingPanel(RectTransform& parent, std::string name, Edge edge);
// Fades, navigates as a popup, and dims and blocks what lies behind it.
Panel PopupPanel(RectTransform& parent, std::string name);

// A popup panel with a paper card that springs up under a banner. `rect` is the card: a column as tall as what you put
// in it. `root` carries the animation, and is the place for the popup's own component.
struct Dialog {
    RectTransform& rect;
    SceneObject& root;
    UIAnimation& anim;
    Text& title;
};
Dialog Popup(RectTransform& parent, std::string name, const Words& title, const Swatch& swatch = kBlue,
             float width = 604);
// The red cross on a card's corner.
ButtonParts CloseButton(RectTransform& card, std::string name = "Back");

// An outlined slab that stops touches.
Image& Card(RectTransform& parent, Vec2 size, const Swatch& swatch = kPaper, std::string name = "Card");
// Both fill the parent and stop touches: an opaque gradient, and a veil.
Image& Backdrop(RectTransform& parent, const Swatch& swatch = kBlue);
Image& Dimmer(RectTransform& parent, Color color = kDim);
// Slowly turning rays, to go behind a prize.
Image& Sunburst(RectTransform& parent, float size, Color color = kYellow.light);
// The coins that burst from one widget and fly to another, over everything; for the coin manager.
ParticleLockAt& FlyingCoins(RectTransform& parent);

}  // namespace kb::look
