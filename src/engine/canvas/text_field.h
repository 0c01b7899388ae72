#pragma once

#include <string>

#include "engine/canvas/control.h"

namespace kb {

class Graphic;
class Text;
enum class Key;

// One line of editable text. A click starts the editing; Enter, Escape (which puts the old text back), a touch
// elsewhere and being disabled end it.
class TextField final : public Control {
public:
    // Shows the text, with rich text and wrapping off. Give it a `minFontSize`, so that long entries fit.
    Handle<Text> textComponent;
    // Optional; shown while the field is empty and not being edited.
    Handle<Graphic> placeholder;
    // In characters; 0 for none.
    int characterLimit = 0;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return text; }
    // Drops control characters and whatever is over the limit.
    void SetText(const std::string& value);
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const PointerEvent& pointer) override;
    void WhenEnabled() override { ShowText(); }
    void WhenDisabled() override;
    void AfterFrame() override;

private:
    void Type(const std::string& typed);
    void Press(Key key);
    void Store(std::string value, std::size_t newCaret);
    void ShowText();
    void ShowCaret();

    std::string text, textBeforeEdit;
    std::size_t caret = 0;  // A byte offset.
    Handle<Graphic> caretImage;
    float blinkStart = 0;
    bool editing = false;
};

}  // namespace kb
