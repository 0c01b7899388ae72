#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

// The words on the services' own screens. They are English until the game lends its language.
namespace kb::Wording {

inline std::function<std::string(const std::string& english)> translate;
inline Event<> OnLanguageChanged;

inline std::string Of(const std::string& english) { return translate ? translate(english) : english; }

}  // namespace kb::Wording
