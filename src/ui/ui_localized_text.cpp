/*
 * Enters a label in the localization list when it is first enabled, and asks for its string then
 * and each time its key changes.
 */
#include "ui/ui_localized_text.h"

#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "foundation/localized_manager.h"

namespace kb {

void UILocalizedText::WhenCreated() {
    if (!uiText) uiText = object.Get<Text>();
}

void UILocalizedText::WhenEnabled() {
    // Later enables stop here, so toggling the object does not list it twice.
    if (std::exchange(registered, true)) return;
    LocalizedManager::uiTextList.emplace_back(this);
    LocalizedManager::UpdateText(*this);
}

void UILocalizedText::SetKey(const std::string& value) {
    if (std::exchange(key, value) != value) LocalizedManager::UpdateText(*this);
}

void UILocalizedText::SetText(const std::string& value) {
    if (!uiText) return;
    if (textStyle == TextStyle::Normal) return uiText->SetText(value);
    uiText->SetText(textStyle == TextStyle::ToUpper ? UpperCase(value) : LowerCase(value));
}

}  // namespace kb
