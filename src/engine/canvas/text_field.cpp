/*
 * Edits one line of UTF-8 text, with a caret kept as a byte offset into it. While an edit runs,
 * the field listens to the input's text, key and finger events, and what they change goes through
 * Store, which shows the text, restarts the blink and raises onValueChanged if the text differs.
 * AfterFrame then places the caret. BeginEdit subscribes what EndEdit unsubscribes, so the two
 * must be kept in step.
 */
#include "engine/canvas/text_field.h"

#include "engine/canvas/image.h"
#include "engine/canvas/surface/surface.h"
#include "engine/canvas/text.h"
#include "engine/canvas/type/utf8.h"
#include "engine/core/frame_time.h"
#include "engine/platform/input.h"

namespace kb {
namespace {

constexpr float kBlinkPeriod = 1;
constexpr float kCaretWidth = 0.08f;  // Of its height.

// The first `limit` characters that a line can hold.
std::string Printable(std::string_view text, std::size_t limit) {
    // Only the characters that are kept count towards the limit: with a limit of 3, "a", a line
    // break and "bcd" give "abc". Whole code points are copied, so the limit cannot cut one in
    // two.
    std::string kept;
    for (std::size_t at = 0; at < text.size() && limit > 0;) {
        const char32_t code = Utf8::Next(text, at);
        if (code < 0x20 || (code >= 0x7F && code < 0xA0) || code == Utf8::kReplacement) continue;
        Utf8::Append(kept, code);
        --limit;
    }
    return kept;
}

std::size_t RoomLeft(int characterLimit, std::string_view text) {
    if (characterLimit <= 0) return SIZE_MAX;
    const auto limit = static_cast<std::size_t>(characterLimit);
    // The min keeps the unsigned difference from wrapping: a limit of 5 with 7 characters present
    // leaves 0.
    return limit - std::min(limit, Utf8::Count(text));
}

}  // namespace

void TextField::SetText(const std::string& value) {
    // Measured against an empty text, because the value replaces the old text instead of adding to
    // it.
    std::string kept = Printable(value, RoomLeft(characterLimit, ""));
    const std::size_t end = kept.size();
    Store(std::move(kept), end);
}

void TextField::BeginEdit() {
    if (editing || !IsUsable()) return;
    editing = true;
    textBeforeEdit = text;
    // The text is the same, so no change is raised; this puts the caret at the end and hides the
    // placeholder.
    Store(text, text.size());
    Input& input = Input::Get();
    input.OnText.Subscribe(this, &TextField::Type);
    input.OnKey.Subscribe(this, &TextField::Press);
    input.OnFingerDown.Subscribe(this, [this](Finger finger) {
        if (PointerRouter::PressTarget(Surface::Get(), finger.position) != &object) EndEdit();
    });
}

void TextField::EndEdit() {
    if (!editing) return;
    // Cleared first, so that a listener that disables the field does not end the edit a second
    // time, and so that ShowText can bring the placeholder back.
    editing = false;
    Input& input = Input::Get();
    input.OnText.Unsubscribe(this);
    input.OnKey.Unsubscribe(this);
    input.OnFingerDown.Unsubscribe(this);
    if (caretImage) caretImage->SetEnabled(false);
    ShowText();
    onEndEdit.Raise(text);
}

void TextField::OnPointerClick(const PointerEvent& /*pointer*/) { BeginEdit(); }

void TextField::WhenDisabled() {
    Control::WhenDisabled();
    EndEdit();
}

void TextField::AfterFrame() {
    if (!editing) return;
    IsUsable() ? ShowCaret() : EndEdit();
}

void TextField::Type(const std::string& typed) {
    const std::string added = Printable(typed, RoomLeft(characterLimit, text));
    Store(std::string(text).insert(caret, added), caret + added.size());
}

void TextField::Press(Key key) {
    Input::Get().ConsumeKey(key);
    const std::size_t before = Utf8::Previous(text, caret);
    std::size_t after = caret;
    // At the end of the text `after` stays at the caret, so Delete erases nothing and Right does
    // not move.
    if (after < text.size()) Utf8::Next(text, after);
    switch (key) {
        case Key::Backspace:
            return Store(std::string(text).erase(before, caret - before), before);
        case Key::Delete:
            return Store(std::string(text).erase(caret, after - caret), caret);
        case Key::Left:
            return Store(text, before);
        case Key::Right:
            return Store(text, after);
        case Key::Escape:
            Store(textBeforeEdit, textBeforeEdit.size());
            return EndEdit();
        case Key::Enter:
            return EndEdit();
        default:
            return;
    }
}

void TextField::Store(std::string value, std::size_t newCaret) {
    const bool changed = value != text;
    text = std::move(value);
    caret = newCaret;
    blinkStart = Time::RealNow();
    ShowText();
    if (changed) onValueChanged.Raise(text);
}

void TextField::ShowText() {
    if (placeholder) placeholder->SetEnabled(text.empty() && !editing);
    if (!textComponent) return;
    textComponent->richText = textComponent->wrap = false;
    textComponent->SetText(text);
}

void TextField::ShowCaret() {
    if (!textComponent) return;
    if (!caretImage) {
        caretImage = textComponent->object.AddChild("Caret").Add<Image>();
        caretImage->takesPointer = false;
    }
    const Rect place = textComponent->CaretAt(caret);
    caretImage->rect.SetSize(place.Size().y * Vec2(kCaretWidth, 1));
    caretImage->transform.SetLocalPosition(Vec3(place.Center(), 0));
    caretImage->color = textComponent->color;
    // With a period of 1 the caret shows for the first 0.6 of each second. Store resets the start,
    // so it is visible right after a keystroke.
    caretImage->SetEnabled(Repeat(Time::RealNow() - blinkStart, kBlinkPeriod) < kBlinkPeriod * 0.6f);
}

}  // namespace kb
