/*
 * Makes the texts and pictures that other widgets are built from. InkLabel is the root of the
 * writing: Label and Paragraph call it and then change colour, outline or height, and words made
 * with Tr also get a UILocalizedText there. For images, Picture adds a new child, while Skin works
 * on the rect itself. Badge, Chip and Banner put these together and return a Tag with the outer
 * rect and its text.
 */
#include "content/look/labels.h"

#include "content/look/motion.h"
#include "ui/ui_localized_text.h"

namespace kb::look {
namespace {

void Outline(Text& text, float width) {
    text.outlineWidth = width;
    text.outlineColor = kInk;
    text.shadowOffset = {0, -width * 0.9f};
    text.shadowColor = kInk;
}

}  // namespace

Words Tr(std::string key) {
    Words words(std::move(key));
    words.isKey = true;
    return words;
}

Text& InkLabel(RectTransform& parent, const Words& words, float fontSize, float width) {
    auto& text = Box(parent, "Label", {width, std::round(fontSize * 1.4f)}).object.Add<Text>();
    text.fontSize = fontSize;
    // Type may shrink to half its size, or to 16 if that is less: 24 goes down to 12, but 32 and
    // 54 both go down to 16.
    text.minFontSize = std::min(fontSize * 0.5f, 16.0f);
    text.color = kInk;
    if (!words.isKey) {
        text.SetText(words.text);
        return text;
    }
    auto& localized = text.object.Add<UILocalizedText>();
    // The target is set before the key, so that SetKey has a text to write to.
    localized.uiText = text;
    localized.SetKey(words.text);
    return text;
}

Text& Label(RectTransform& parent, const Words& words, float fontSize, float width) {
    Text& text = Tinted(kWhite, InkLabel(parent, words, fontSize, width));
    Outline(text, 1.2f + fontSize * 0.055f);
    return text;
}

Text& Paragraph(RectTransform& parent, const Words& words, float fontSize, float width) {
    Text& text = InkLabel(parent, words, fontSize, width);
    text.lineSpacing = 1.1f;
    text.object.Add<ContentSizeFitter>().fitHeight = true;
    text.object.Add<LayoutElement>().maxSize = {-1, kCanvasSize.y / 2};
    return text;
}

Text& Snug(Text& label) {
    // Takes the present width as the limit before the fitter can change it, so call this while the
    // label still has its full width. A second call after fitting would make the fitted width the
    // limit.
    label.object.GetOrAdd<LayoutElement>().maxSize.x = label.rect.Width();
    label.object.GetOrAdd<ContentSizeFitter>().fitWidth = true;
    return label;
}

Text& Aligned(Vec2 alignment, Text& label) {
    label.alignment = alignment;
    return label;
}

Image& Picture(RectTransform& parent, Art art, float size) { return Picture(parent, ArtSprite(art, size), Vec2(size)); }

Image& Picture(RectTransform& parent, SpritePtr sprite, Vec2 size, std::string name) {
    auto& image = Box(parent, std::move(name), size).object.Add<Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    image.takesPointer = false;
    return image;
}

Text& Glyph(RectTransform& parent, std::string_view name, float size) {
    auto& text = Box(parent, "Icon", Vec2(size)).object.Add<Text>();
    text.fontSize = size;
    text.wrap = false;
    text.SetIcon(name);
    Outline(text, 1 + size * 0.04f);
    return text;
}

Graphic& Emblem(RectTransform& parent, const Symbol& symbol, float size) {
    // Art wins over a glyph. An empty symbol would still make a Text, so PushButton and Caption
    // test the symbol first.
    if (symbol.art) return Picture(parent, *symbol.art, size);
    return Glyph(parent, symbol.glyph, size);
}

Image& Skin(RectTransform& rect, SpritePtr nineSlice, Color tint) {
    // GetOrAdd lets a rect be skinned again without a second Image. A null sprite is accepted for
    // filling in later, as BlankButton does.
    auto& image = rect.object.GetOrAdd<Image>();
    image.sprite = std::move(nineSlice);
    image.type = ImageType::Sliced;
    image.color = tint;
    image.takesPointer = false;
    return image;
}

Image& Plate(RectTransform& parent, Vec2 size, Color color, float radius) {
    return Skin(Box(parent, "Plate", size), RoundedSprite(radius), color);
}

Tag Badge(RectTransform& parent, const Words& words, const Swatch& swatch) {
    RectTransform& dot = Over(Anchor::kTopRight, {-10, -8}, Box(parent, "Badge", {46, 46}));
    Skin(dot, OutlinedSprite(swatch.base, 22));
    // The scale swings between 0.9 and 1.1 of full size.
    return Pulsing(Tag{dot, Label(dot, words, kSmallText, 38)}, 0.1f);
}

Tag Chip(RectTransform& parent, const Symbol& symbol, const Words& words, float width) {
    constexpr float kHeight = 60, kEmblem = 72;
    RectTransform& chip = Box(parent, "Chip", {width, kEmblem});
    // Under the emblem too, so that the chip is one pill that others keep their distance from.
    At(Anchor::kRight, {}, Plate(chip, {width, kHeight}, kSmoke, kHeight / 2));
    At(Anchor::kLeft, {}, Emblem(chip, symbol, kEmblem));
    // At a width of 200 the label gets 200 - 72 - 22 = 106 units and ends 18 from the right, so it
    // starts 4 units after the emblem.
    return {chip, At(Anchor::kRight, {-18, 0}, Label(chip, words, 36, width - kEmblem - 22))};
}

Tag Banner(RectTransform& parent, const Words& words, const Swatch& swatch, float width) {
    RectTransform& sign = Box(parent, "Banner", {width, 104});
    for (const Vec2& side : {Anchor::kLeft, Anchor::kRight}) {
        // Gives -1 on the left and 1 on the right, which pushes each tail 2 units out and mirrors
        // the left one. The tails are added before the lip and the face so that they lie behind
        // them.
        const float outwards = side.x * 2 - 1;
        Image& tail = Over(side, {outwards * 2, -4}, Picture(sign, RibbonSprite(swatch), {104, 76}, "Tail"));
        tail.transform.SetLocalScale({outwards, 1, 1});
    }
    Skin(Area(sign, "Lip", {.top = kLip}), OutlinedSprite(swatch.dark, 28));
    RectTransform& face = Skin(Area(sign, "Face", {.bottom = kLip + 2}), FaceSprite(swatch, 28)).rect;
    return {sign, Label(face, words, kTitleText, width - 64)};
}

}  // namespace kb::look
