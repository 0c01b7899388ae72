#pragma once

#include <string>

#include "ui/colors/ui_gradient.h"

namespace kb {

class Image;
class Text;

// A graphic that follows the accent: by its gradient when it has one, otherwise by its colour.
struct SetColor {
    Handle<Graphic> graphic;
    int alpha = 255;
    Handle<UIGradient> gradient;
};

// One accent colour and gradient for the whole interface.
class UIAccentColorManager : public Component {
public:
    static constexpr Color kDefaultColor = Color::Hex(0xC80A00);

    static inline Handle<UIAccentColorManager> instance;
    static inline std::vector<SetColor> images, texts;

    Color accentColor = kDefaultColor;
    Gradient accentGradient = UIGradient::Default();

    // kClear, and a gradient without keys, stand for none: they are not stored, and read as the defaults.
    static Color AccentColor();
    static void SetAccentColor(Color value);
    static Gradient AccentGradient();
    static void SetAccentGradient(const Gradient& value);

    // `alpha` is 0 to 255. Each graphic is taken once.
    static void Add(Handle<Text> text, int alpha, Handle<UIGradient> gradient = {});
    static void Add(Handle<Image> image, int alpha, Handle<UIGradient> gradient = {});
    static void UpdateColor();
    static std::string AccentToString(const std::string& text, int alpha);

    void WhenCreated() override { instance = this; }
    void BeforeFirstFrame() override { UpdateColor(); }
};

// Has its object's graphic follow the accent.
class UIAccentColor : public Component {
public:
    int alpha = 200;
    Handle<Text> text;
    Handle<Image> image;
    // For the image only.
    Handle<UIGradient> gradient;

    void WhenCreated() override;
    void BeforeFirstFrame() override;
};

}  // namespace kb
