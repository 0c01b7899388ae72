/*
 * Builds the parts that the desktop screens share, such as rounded boxes, discs, labels and
 * buttons, and a dialog made of them. NewCanvas gives an inactive root, the small builders hang
 * children on it, and whoever fills it activates it at the end. Card follows that path: Create
 * lays out the body, AddButton adds to it, Open shows it and starts to listen for Escape, and
 * Close destroys it and then calls onClosed.
 */
#include "sdk/desktop/card.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"

namespace kb {
namespace CardLook {
namespace {

constexpr float kCornerPixels = 48;
constexpr float kLip = 8;
constexpr Vec2 kWideScreen{1536, 864};

// Nine-sliced, one disc makes every rounded box.
struct RoundSprite {
    // Two borders of 48 pixels with 2 between them make 98; the middle 2 are what slicing
    // stretches.
    static constexpr int kSide = 2 * static_cast<int>(kCornerPixels) + 2;
    // Measures from the middle 2 by 2 pixels and fades alpha over the last 1.5 pixels before
    // radius 48, so 47.25 gives 0.5 and the edge is smooth. The disc is white so that an image's
    // colour can tint it.
    static Color Paint(Vec2 uv) {
        const float fromCorner = glm::length(glm::max(glm::abs(uv - 0.5f) * float{kSide} - 1.0f, Vec2(0)));
        return kWhite.WithAlpha(std::clamp((kCornerPixels - fromCorner) / 1.5f, 0.0f, 1.0f));
    }
    std::shared_ptr<Sprite> sprite = Sprite::Create(Texture::Paint(kSide, kSide, Paint),
                                                    {kCornerPixels, kCornerPixels, kCornerPixels, kCornerPixels});
};

RectTransform& Child(RectTransform& parent, std::string name, Vec2 position, Vec2 size) {
    return parent.AddChild(std::move(name)).Place(Anchor::kCenter, position, size);
}

Color Shade(Color color) { return (color * 0.72f).WithAlpha(1); }

}  // namespace

RectTransform& NewCanvas(std::string name, Order order) {
    SceneObject& root = SceneObject::Create(std::move(name));
    root.SetActive(false);
    Canvas& canvas = root.Add<Canvas>();
    canvas.sortingOrder = order;
    canvas.wideReferenceSize = kWideScreen;
    return canvas.rect;
}

Image& Box(RectTransform& parent, Vec2 position, Vec2 size, Color color, float radius) {
    Image& image = Child(parent, "Box", position, size).object.Add<Image>();
    image.sprite = Scene::Current().Service<RoundSprite>().sprite;
    image.type = ImageType::Sliced;
    // The sprite's corners are 48 pixels, so a radius of 12 scales them by 0.25.
    image.borderScale = radius / kCornerPixels;
    image.color = color;
    image.takesPointer = false;
    return image;
}

Image& Disc(RectTransform& parent, Vec2 position, float diameter, Color color) {
    Image& image = Box(parent, position, Vec2(diameter), color, diameter / 2);
    image.type = ImageType::Simple;
    return image;
}

Text& Label(RectTransform& parent, Vec2 position, Vec2 size, std::string text, float fontSize, Color color) {
    Text& label = Child(parent, "Label", position, size).object.Add<Text>();
    label.fontSize = fontSize;
    label.minFontSize = 12;
    label.richText = false;
    label.color = color;
    label.SetText(std::move(text));
    return label;
}

Text& Glyph(RectTransform& parent, Vec2 position, std::string_view icon, float size, Color color) {
    return Label(parent, position, Vec2(size * 1.4f), Icon(icon), size, color);
}

Button& LipButton(RectTransform& parent, std::string name, Vec2 position, Vec2 size, Color color, std::string_view icon,
                  std::string label) {
    RectTransform& rect = Child(parent, std::move(name), position, size);
    // The face and the darker box under it are both 8 shorter than the button and lie 4 above and
    // 4 below its middle, so 8 units of lip show at the bottom.
    const Vec2 faceSize = size - Vec2(0, kLip);
    Box(rect, {0, -kLip / 2}, faceSize, Shade(color), 28);
    RectTransform& face = Box(rect, {0, kLip / 2}, faceSize, color, 28).rect;
    if (label.empty()) {
        Glyph(face, {}, icon, 56, kWhite);
    } else {
        Glyph(face, {46 - size.x / 2, 0}, icon, 42, kWhite);
        // Whatever the width, the text starts 72 units from the left edge, past the glyph, and
        // ends 24 from the right. The width has to exceed 96 to leave it any room.
        Text& text = Label(face, {24, 0}, {size.x - 96, 56}, std::move(label), 34, kWhite);
        text.shadowOffset = {0, -2};
        text.shadowColor = Shade(color);
    }
    Button& button = rect.object.Add<Button>();
    button.onPressedChanged.Subscribe(&face, [&face](bool pressed) {
        // A press moves the face from 4 to 2 - 4 = -2, which leaves 2 units of lip. The outer
        // rect, which holds the Button, stays still.
        face.SetAnchoredPosition({0, pressed ? 2 - kLip / 2 : kLip / 2});
    });
    return button;
}

void PopIn(Transform& transform) {
    transform.SetLocalScale(Vec3(0.7f));
    Tweens::Scale(transform, 1.0f, 0.22f).SetEase(Ease::OutBack).SetRealTime();
}

}  // namespace CardLook

using namespace CardLook;

Card& Card::Create(std::string name, std::string title, std::string_view icon, Color color, float height, float width) {
    RectTransform& canvas = NewCanvas(std::move(name), kCardOrder);
    canvas.AddChild("Shade").Stretch().object.Add<Image>().color = kInk.WithAlpha(0.7f);

    RectTransform& body = Child(canvas, "Body", {}, {width, height});
    // The header strip keeps 16 units from the top (84 - 68) and from the sides. The disc
    // straddles the top edge and reaches 62 down, so the heading, which starts 106 - 34 = 72 down,
    // clears it.
    const float top = height / 2;
    Box(body, {0, -12}, {width, height}, Color::Hex(0xc3cbe8), 44);
    Box(body, {}, {width, height}, kPaper, 44);
    Box(body, {0, top - 84}, {width - 32, 136}, color, 32);
    Disc(body, {0, top}, 124, kPaper);
    Disc(body, {0, top}, 104, Shade(color));
    Glyph(body, {0, top}, icon, 64, kWhite);
    Text& heading = Label(body, {0, top - 106}, {width - 80, 68}, std::move(title), 46, kWhite);
    heading.shadowOffset = {0, -3};
    heading.shadowColor = Shade(color);

    Card& card = canvas.object.Add<Card>();
    card.body = body;
    return card;
}

void Card::Open() {
    Input::Get().OnKey.Subscribe(this, [this](Key key) {
        if (key != Key::Escape) return;
        Input::Get().ConsumeKey(key);
        Close();
    });
    object.SetActive(true);
    PopIn(body->transform);
}

void Card::Close() {
    // A button and Escape can both lead here; the second call finds the object doomed, so onClosed
    // is called once.
    if (object.IsDoomed()) return;
    object.Destroy();
    CallIfSet(onClosed);
}

Button& Card::AddButton(std::string name, float x, float width, Color color, std::string_view icon, std::string label) {
    // The centre lies 80 above the bottom edge of the body, so a button 96 high leaves a gap of 80
    // - 48 = 32.
    Button& button =
        LipButton(*body, std::move(name), {x, 80 - body->Height() / 2}, {width, 96}, color, icon, std::move(label));
    button.onClick.Subscribe(this, &Card::Close);
    return button;
}

}  // namespace kb
