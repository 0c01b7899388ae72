/*
 * Builds the controls of the interface, from buttons and switches to scroll lists and pager dots.
 * A builder makes or takes a rect, adds the engine component that does the work, dresses it in
 * sprites and returns references to the parts. Two private components bring motion: PressFeel
 * follows the pressed state of its control, and SwitchKnob compares itself with its Toggle after
 * each frame. Recolor needs the lip and face that BlankButton sets, and Stored and Captioned need
 * the SwitchKnob that Switch adds, so those calls come second.
 */
#include "content/look/controls.h"

#include "audio/sound_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/core/frame_time.h"
#include "ui/ui_localized_text.h"

namespace kb::look {
namespace {

constexpr Vec2 kSwitchSize{124, 56};
constexpr float kKnob = 60;
constexpr float kRowHeight = 84;

// Gives way under the finger, springs back, and clicks. It listens to the pointer itself, because game code is free to
// clear a button's listeners.
class PressFeel final : public RectComponent, public PointerHandler {
public:
    Handle<Image> lip, face;  // With none, the whole control shrinks instead.
    float radius = 0;

    // The control has to be on the object before this runs, so BlankButton and Pressable add the
    // Button first.
    void WhenCreated() override { rect.parts.control->onPressedChanged.Subscribe(this, &PressFeel::Show); }
    // Noted at the press, so the click still sounds if a click listener has disabled the button
    // before OnPointerClick runs.
    void OnPointerDown(const PointerEvent& /*pointer*/) override { armed = rect.parts.control->IsUsable(); }
    void OnPointerClick(const PointerEvent& /*pointer*/) override {
        if (armed) SoundManager::Play("sfx_click");
    }

private:
    void Show(bool pressed) {
        // Two tweens at once would both write depth. The new one starts from the current depth, so
        // a quick tap turns round halfway without a jump.
        Tweens::Kill(this);
        // OutBack overshoots, so on release the depth dips below 0 for a moment and the face rises
        // slightly past its rest before it settles.
        Tweens::Value(this, depth, pressed ? 1 : 0, pressed ? 0.05f : 0.2f, [this](float value) { Sink(value); })
            .SetEase(pressed ? Ease::OutQuad : Ease::OutBack)
            .SetRealTime();
    }

    void Sink(float value) {
        const float previous = std::exchange(depth, value);
        if (!face) return transform.SetLocalScale(Vec3(1 - 0.06f * depth));
        // Moves the face by the change in depth, not to a fixed place, so a position set elsewhere
        // is kept. From 0 to 1 it goes down kLip - 1 = 8 units, which leaves 1 unit of lip in
        // sight.
        face->rect.SetAnchoredPosition(face->rect.AnchoredPosition() - Vec2(0, (depth - previous) * (kLip - 1)));
    }

    float depth = 0;
    bool armed = false;
};

// Slides the knob to whichever side the toggle is on.
class SwitchKnob final : public Component {
public:
    Handle<Toggle> toggle;
    Handle<RectTransform> knob;
    Handle<Image> light;
    Handle<Text> caption;

    // The knob takes its side at once when the object appears; only a later change slides. The
    // handles are used unchecked, so they must be set before the component is first enabled.
    void WhenEnabled() override { Show(Goal()); }
    void AfterFrame() override {
        // A full slide takes 0.12 s, so a frame of 0.03 s moves side by 0.25. Nothing is written
        // once side rests at its goal.
        if (side != Goal()) Show(MoveTowards(side, Goal(), Time::RealDelta() / 0.12f));
    }

private:
    float Goal() const { return toggle->IsOn() ? 1 : 0; }
    void Show(float value) {
        side = value;
        // Turns 0 to 1 into -1 to 1. Switched on, the knob stands at (124 - 60 + 4) / 2 = 34 and
        // the caption at -26, in the half that the knob has left.
        const float across = Eased(Ease::InOutQuad, side) * 2 - 1;
        knob->SetAnchoredPosition({across * (kSwitchSize.x - kKnob + 4) / 2, 2});
        caption->rect.SetAnchoredPosition({across * -26, 1});
        light->color.a = side;
    }

    float side = 0;
};

// A few steps only, so that buttons share sprites.
float RadiusFor(Vec2 size) {
    // The shorter side decides: 300 by 100 gives 28, and 156 by 156 gives 34. A limit belongs to
    // the step above it, so 70 gives 24.
    const float side = std::min(size.x, size.y);
    return side < 70 ? 18 : side < 96 ? 24 : side < 120 ? 28 : 34;
}

RectTransform& Knob(RectTransform& parent) {
    return Skin(Box(parent, "Knob", {kKnob, kKnob + 4}), SlabSprite(kSnow, 24)).rect;
}

// The rect must have its final size by now, since the corner radius and the fill sprite are both
// taken from it. A bar of 480 by 40 gets a radius of 20 and a fill of 472 by 32.
Image& Trough(RectTransform& rect, const Swatch& swatch) {
    Skin(rect, OutlinedSprite(kNight.base, std::floor(rect.Height() / 2)));
    auto& fill = Area(rect, "Fill", Padding::All(kOutline)).object.Add<Image>();
    fill.sprite = PillSprite(swatch, fill.rect.Size());
    fill.type = ImageType::Filled;
    fill.takesPointer = false;
    return fill;
}

void Caption(RectTransform& strip, float y, const Symbol& symbol, const Words& words, float room) {
    const float left = symbol ? 84 : 24;
    Graphic* emblem = symbol ? &At(Anchor::kLeft, {20, y}, Emblem(strip, symbol, 48)) : nullptr;
    // An emblem is a Text for a glyph and an Image for art, and only the glyph is recoloured. A
    // cast of nullptr gives nullptr, so a caption without a symbol skips this too.
    if (auto* glyph = dynamic_cast<Text*>(emblem)) {
        glyph->color = kBlue.dark;
        glyph->outlineWidth = 0;
        glyph->shadowOffset = {};
    }
    At(Anchor::kLeft, {left, y}, Aligned(Anchor::kLeft, InkLabel(strip, words, kBodyText, kRowWidth - left - room)));
}

template <class Group>
std::pair<ListParts, Group&> Scrolling(RectTransform& parent, std::string name, Vec2 size) {
    auto& view = Box(parent, std::move(name), size).object.Add<ScrollView>();
    RectTransform& content = view.rect.AddChild("Content");
    // Pinned along the whole top edge with no extra width, the content is as wide as the view and
    // grows downwards as the fitter sets its height.
    content.SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetPivot(Anchor::kTop).SetSizeDelta({});
    content.object.Add<ContentSizeFitter>().fitHeight = true;
    view.content = content;
    view.horizontal = false;
    auto& group = content.object.Add<Group>();
    group.padding = {.top = kGap, .bottom = kGap};
    group.childAlignment = Anchor::kTop;
    return {{view.rect, view, content}, group};
}

}  // namespace

ButtonParts BlankButton(RectTransform& parent, std::string name, const Swatch& swatch, Vec2 size) {
    RectTransform& rect = Box(parent, std::move(name), size);
    auto& button = rect.object.Add<Button>();
    auto& feel = rect.object.Add<PressFeel>();
    feel.radius = RadiusFor(size);
    // Lip and face overlap, the face 9 units higher. They have no sprites until Recolor, which
    // reads the radius and so must run after it is set.
    feel.lip = Skin(Area(rect, "Lip", {.top = kLip}), nullptr);
    feel.face = Skin(Area(rect, "Face", {.bottom = kLip}), nullptr);
    Recolor(button, swatch);
    return {rect, button, feel.face->rect};
}

void Recolor(Button& button, const Swatch& swatch) {
    // A button from Pressable has a PressFeel too, but with lip and face empty, so it must not be
    // passed here.
    const Handle<PressFeel> feel = button.object.Get<PressFeel>();
    feel->lip->sprite = OutlinedSprite(swatch.dark, feel->radius);
    feel->face->sprite = FaceSprite(swatch, feel->radius);
}

ButtonParts PushButton(RectTransform& parent, std::string name, const Swatch& swatch, const Symbol& symbol,
                       const Words& words, Vec2 size) {
    ButtonParts parts = BlankButton(parent, std::move(name), swatch, size);
    // Sizes follow the face, without the lip. At 300 by 100 with a symbol, the face is 91 high,
    // the icon 53 and the type 43, and the words get 300 - 53 - 9.1 - 36.4 = 201.5 units.
    const float height = size.y - kLip;
    const float iconSize = symbol ? std::round(height * 0.58f) : 0;
    const float gap = height * 0.1f;
    RectTransform& content = Over(Anchor::kCenter, {0, 1}, Row(parts.face, gap, "Content"));
    if (symbol) parts.icon = &Emblem(content, symbol, iconSize);
    const float room = size.x - iconSize - gap - height * 0.4f;
    parts.label = &Snug(Label(content, words, std::round(height * 0.47f), room));
    return parts;
}

ButtonParts IconButton(RectTransform& parent, std::string name, const Swatch& swatch, const Symbol& symbol,
                       float size) {
    ButtonParts parts = BlankButton(parent, std::move(name), swatch, {size, size + 4});
    parts.icon = &Over(Anchor::kCenter, {0, 1}, Emblem(parts.face, symbol, std::round(size * 0.6f)));
    return parts;
}

ButtonParts TileButton(RectTransform& parent, std::string name, const Swatch& swatch, const Symbol& symbol,
                       const Words& words, Vec2 size) {
    ButtonParts parts = BlankButton(parent, std::move(name), swatch, size);
    const float fontSize = std::round(size.y * 0.165f);
    const float iconSize = std::round(std::min(size.x, size.y) * 0.54f);
    parts.icon = &Over(Anchor::kCenter, {0, fontSize * 0.62f}, Emblem(parts.face, symbol, iconSize));
    parts.label = &At(Anchor::kBottom, {0, 10}, Label(parts.face, words, fontSize, size.x - 28));
    return parts;
}

ButtonParts LinkButton(RectTransform& parent, std::string name, const Words& words, Vec2 size) {
    RectTransform& rect = Box(parent, std::move(name), size);
    return {rect, Pressable(rect), rect, &Label(rect, words, kBodyText, size.x)};
}

Button& Pressable(RectTransform& rect) {
    auto& button = rect.object.Add<Button>();
    rect.object.Add<PressFeel>();
    return button;
}

RectTransform& SettingRow(RectTransform& parent, std::string name, const Symbol& symbol, const Words& words,
                          float room) {
    RectTransform& strip = Named(std::move(name), Plate(parent, {kRowWidth, kRowHeight}, kSand, 24)).rect;
    Caption(strip, 0, symbol, words, room);
    return strip;
}

Toggle& Switch(RectTransform& rect, bool on) {
    auto& toggle = rect.object.Add<Toggle>();
    toggle.SetIsOn(on, false);
    RectTransform& slot = At(Anchor::kRight, {-kGap, 0}, Box(rect, "Switch", kSwitchSize));
    Skin(slot, OutlinedSprite(kSlate.base, kSwitchSize.y / 2));
    auto& motion = slot.object.Add<SwitchKnob>();
    motion.toggle = toggle;
    motion.light = Skin(Area(slot, "Light"), OutlinedSprite(kGreen.base, kSwitchSize.y / 2));
    motion.caption = Named("State", Label(slot, "", 22, 54));
    motion.knob = Knob(slot);
    return toggle;
}

// Needs an object that Switch has already made a toggle. It adds a UILocalizedText to the caption,
// as Captioned does, so a switch takes one of the two, not both.
UIToggle& Stored(UIToggle& setting) {
    setting.toggle = setting.object.Get<Toggle>();
    setting.status = setting.object.GetInChildren<SwitchKnob>()->caption->object.Add<UILocalizedText>();
    return setting;
}

Toggle& Captioned(Toggle& toggle) {
    auto& words = toggle.object.GetInChildren<SwitchKnob>()->caption->object.Add<UILocalizedText>();
    const auto show = [&words](bool on) { words.SetKey(on ? "On" : "Off"); };
    show(toggle.IsOn());
    toggle.onValueChanged.Subscribe(&words, show);
    return toggle;
}

Slider& Track(RectTransform& parent, std::string name, float width, const Swatch& swatch) {
    auto& slider = Box(parent, std::move(name), {width, kSmallestTarget}).object.Add<Slider>();
    // The trough stops 15 units short of each end and the handle's travel 30, so the knob covers
    // the end of the trough at the lowest and highest values.
    slider.fillRect = Trough(Box(slider.rect, "Trough", {width - kKnob / 2, 30}), swatch).rect;
    RectTransform& handle = Area(Area(slider.rect, "Travel", {.left = kKnob / 2, .right = kKnob / 2}), "Handle");
    Sized({kKnob - 8, kKnob - 2}, Knob(handle));
    slider.handleRect = handle;
    return slider;
}

UISlider& SliderRow(RectTransform& parent, std::string name, const Symbol& symbol, const Words& words, float min,
                    float max, float value, bool wholeNumbers) {
    constexpr float kValueWidth = 150, kCaptionY = 30;
    // The name is copied here and moved into Track below, so the strip has to come first. The
    // slider's object bears the plain name.
    RectTransform& strip = Named(name + "Row", Plate(parent, {kRowWidth, 136}, kSand, 24)).rect;
    Caption(strip, kCaptionY, symbol, words, kValueWidth + 32);
    Text& shown = Tinted(kBlue.dark, Aligned(Anchor::kRight, InkLabel(strip, "", 30, kValueWidth)));
    Slider& slider = At(Anchor::kBottom, {0, 4}, Track(strip, std::move(name), kRowWidth - kGap));
    // The range and the rounding come before the value, so that it is judged by them and not by
    // the track's own 0 to 1.
    slider.SetMinValue(min);
    slider.SetMaxValue(max);
    slider.SetWholeNumbers(wholeNumbers);
    slider.SetValue(value, false);
    auto& setting = slider.object.Add<UISlider>();
    setting.slider = slider;
    setting.valueText = At(Anchor::kRight, {-24, kCaptionY}, shown);
    return setting;
}

BarParts Bar(RectTransform& parent, std::string name, const Swatch& swatch, Vec2 size) {
    auto& slider = Box(parent, std::move(name), size).object.Add<Slider>();
    slider.SetInteractable(false);
    slider.object.Add<CanvasGroup>().takesPointer = false;
    Image& fill = Trough(slider.rect, swatch);
    slider.fillRect = fill.rect;
    return {slider.rect, fill, slider};
}

TextField& InputField(RectTransform& parent, std::string name, const Words& placeholder, Vec2 size) {
    auto& field = Box(parent, std::move(name), size).object.Add<TextField>();
    Skin(field.rect, OutlinedSprite(kWhite, 22));
    const float width = size.x - 2 * kGap;
    field.placeholder = Named("Placeholder", Tinted(kSlate.base, InkLabel(field.rect, placeholder, kBodyText, width)));
    field.textComponent = InkLabel(field.rect, "", kBodyText, width);
    return field;
}

ListParts ScrollList(RectTransform& parent, std::string name, Vec2 size, float gap) {
    auto [list, column] = Scrolling<VerticalLayoutGroup>(parent, std::move(name), size);
    column.spacing = gap;
    return list;
}

ListParts ScrollGrid(RectTransform& parent, std::string name, Vec2 size, int columns, Vec2 cellSize, float gap) {
    auto [list, grid] = Scrolling<GridLayoutGroup>(parent, std::move(name), size);
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = Vec2(gap);
    return list;
}

Toggle& PageDot(RectTransform& rect) {
    // The touch area stays 72 units square, though the dots are only 26 and 36 wide.
    auto& toggle = rect.SetSize(Vec2(kSmallestTarget)).object.Add<Toggle>();
    toggle.shownWhenOff = Skin(Box(rect, "Off", {26, 26}), OutlinedSprite(kSlate.light, 13)).object;
    toggle.shownWhenOn = Skin(Box(rect, "On", {36, 36}), OutlinedSprite(kYellow.base, 18)).object;
    return toggle;
}

}  // namespace kb::look
