#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kb {
class Control;
class SceneObject;
}  // namespace kb

// What a player would see of the interface now, for scripted play and tests. Nothing here needs a picture.
// Visible means on the screen, not clipped away and not faded out; it may still be covered. Lists are in drawing
// order, and rects are screen pixels from the bottom left, cut to what is visible.
namespace kb::Inspect {

struct VisibleText {
    std::string name;  // Of the object.
    std::string text;  // Without tags.
    Rect screenRect;
};

struct VisibleControl {
    Handle<Control> control;
    std::string name;
    Rect screenRect;
    bool interactable = false;
    // A touch at the middle of `screenRect` would press it.
    bool reachable = false;
};

struct TextFault {
    std::string path;  // "Canvas/Home/Play/Label"
    std::string text;
    bool overflows = false;
    bool lacksGlyphs = false;
    // Drawn partly beyond the edges of the screen, on a screen canvas and where nothing clips it.
    bool offScreen = false;
};

// Two things on the screen that a player sees as one, or that touch. Only what is not under something drawn later
// counts: a popup's veil hides the screen behind it.
struct Crowding {
    std::string path;   // Of a text, or of a control that overlaps another.
    std::string text;   // Empty for a control.
    std::string other;  // The path of what it comes near, or "the screen's edge".
    // In screen pixels; 0 when they overlap.
    float gap = 0;
};

// Leaves out empty texts and those that are only an icon.
std::vector<VisibleText> Texts();
// Buttons, toggles, sliders and text fields.
std::vector<VisibleControl> Controls();
// The visible texts that do not fit their rects or the screen, or hold a character that no font has.
std::vector<TextFault> TextFaults();
// The room that the driver's fit check asks of texts, in canvas units.
inline constexpr float kTextRoom = 8;

// Texts on screen canvases that come nearer than `margin` canvas units, or 0.4 of their own size up to three times
// that, to a slab, text or control of another
// widget, or to the screen's edge; and controls that overlap another control. Another widget is anything outside the
// text's parent, and not behind the text (a card that it is written on). Texts and controls that a scrolling list
// clips are left out.
std::vector<Crowding> Crowdings(float margin);
// A text on a screen canvas whose type is drawn smaller than asked, in screen pixels of its fitted size.
struct SmallText {
    std::string path;
    std::string text;
    float pixels = 0;
};
// The smallest type that the driver's fit check lets a screen canvas draw, in screen pixels.
inline constexpr float kSmallestTypePixels = 12;
// Visible texts on screen canvases drawn smaller than `pixels`, icons left out.
std::vector<SmallText> SmallTexts(float pixels);
// Where a touch would land; nullptr for the playing field.
SceneObject* ObjectAt(Vec2 screenPosition);

}  // namespace kb::Inspect
