#pragma once

#include <string>

namespace kb {

// "HappyTime" becomes "Happy_Time": an underscore before each capital that does not begin a word.
std::string SeparateWords(const std::string& text);
// The first 32 characters, which is all that the analytics service takes of a name.
std::string CutEventName(const std::string& name);

}  // namespace kb
