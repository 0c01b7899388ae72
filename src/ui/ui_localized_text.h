#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace kb {

class Text;

// A text that shows its key's string in the current language. With no key it keeps what it has.
class UILocalizedText : public Component {
public:
    enum class TextStyle { Normal, ToLower, ToUpper };

    Handle<Text> uiText;
    TextStyle textStyle = TextStyle::Normal;
    std::string key;

    const std::string& Key() const { return key; }
    void SetKey(const std::string& value);
    void SetText(const std::string& value);

    void WhenCreated() override;
    void WhenEnabled() override;

private:
    bool registered = false;
};

}  // namespace kb
