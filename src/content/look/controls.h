#pragma once

#include "content/look/labels.h"
#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "ui/ui_slider.h"
#include "ui/ui_toggle.h"

// Things to touch, and bars. `name` is the object's name: scripted play presses by it, and settings are stored under
// it.
namespace kb::look {

inline constexpr Vec2 kButtonSize{300, 100};
inline constexpr Vec2 kWideButtonSize{440, 124};
inline constexpr float kRowWidth = 540;

struct ButtonParts {
    RectTransform& rect;
    Button& button;
    // What sinks under the finger; put any further content on it.
    RectTransform& face;
    // nullptr when the button was made without.
    Text* label = nullptr;
    Graphic* icon = nullptr;
};

// A face on its lip, with nothing on it yet: for shop cells and the like.
ButtonParts BlankButton(RectTransform& parent, std::string name, const Swatch& swatch, Vec2 size);
// The symbol beside the words, both sized from the height. It always has a label, even for empty words.
ButtonParts PushButton(RectTransform& parent, std::string name, const Swatch& swatch, const Symbol& symbol,
                       const Words& words, Vec2 size = kButtonSize);
ButtonParts IconButton(RectTransform& parent, std::string name, const Swatch& swatch, const Symbol& symbol,
                       float size = 88);
// A large symbol over a caption.
ButtonParts TileButton(RectTransform& parent, std::string name, const Swatch& swatch, const Symbol& symbol,
                       const Words& words, Vec2 size = {156, 156});
// Only words, for the choice that should not catch the eye.
ButtonParts LinkButton(RectTransform& parent, std::string name, const Words& words, Vec2 size = {320, kSmallestTarget});
// Makes any rect a button that shrinks a little under the finger, and clicks.
Button& Pressable(RectTransform& rect);
// Repaints a button made by one of the first four.
void Recolor(Button& button, const Swatch& swatch);

// A strip for a card: the symbol and the words on the left, and `room` units free on the right.
RectTransform& SettingRow(RectTransform& parent, std::string name, const Symbol& symbol, const Words& words,
                          float room = 160);
// Makes the rect a toggle, with a sliding switch at its right end. It is not stored.
Toggle& Switch(RectTransform& rect, bool on);
// A stored setting. The switch says "On" or "Off" through those two language keys.
UIToggle& Stored(UIToggle& setting);
// A switch that stores nothing, and says "On" or "Off" all the same.
Toggle& Captioned(Toggle& toggle);
template <std::derived_from<UIToggle> Setting = UIToggle>
Setting& SwitchRow(RectTransform& parent, std::string name, const Symbol& symbol, const Words& words, bool on = true) {
    auto& setting = Switch(SettingRow(parent, std::move(name), symbol, words), on).object.template Add<Setting>();
    Stored(setting);
    return setting;
}

// From 0 to 1, and not stored.
Slider& Track(RectTransform& parent, std::string name, float width, const Swatch& swatch = kBlue);
// A stored setting with its value in `valueText`, over a track. The strip is the parent of the slider's object.
UISlider& SliderRow(RectTransform& parent, std::string name, const Symbol& symbol, const Words& words, float min,
                    float max, float value, bool wholeNumbers = false);

// Drive it by `fill.fillAmount`, or by `slider`, which takes no touches. It keeps the size that it is made with.
struct BarParts {
    RectTransform& rect;
    Image& fill;
    Slider& slider;
};
BarParts Bar(RectTransform& parent, std::string name, const Swatch& swatch, Vec2 size = {480, 40});

TextField& InputField(RectTransform& parent, std::string name, const Words& placeholder, Vec2 size = {320, 72});

// Both scroll up and down, and `content` grows with its children.
struct ListParts {
    RectTransform& rect;
    ScrollView& view;
    RectTransform& content;
};
ListParts ScrollList(RectTransform& parent, std::string name, Vec2 size, float gap = kGap);
// With 0 columns, as many as fit.
ListParts ScrollGrid(RectTransform& parent, std::string name, Vec2 size, int columns, Vec2 cellSize, float gap = kGap);

// Makes the rect one dot of a pager.
Toggle& PageDot(RectTransform& rect);

}  // namespace kb::look
