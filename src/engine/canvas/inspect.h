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

// Leaves out empty texts and those that are only an icon.
std::vector<VisibleText> Texts();
// Buttons, toggles, sliders and text fields.
std::vector<VisibleControl> Controls();
// The visible texts that do not fit their rects or the screen, or hold a character that no font has.
std::vector<TextFault> TextFaults();
// Where a touch would land; nullptr for the playing field.
SceneObject* ObjectAt(Vec2 screenPosition);

}  // namespace kb::Inspect
