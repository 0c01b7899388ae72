#pragma once

#include <string>
#include <string_view>

namespace kb::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The character at `at`, which must be inside the text and is moved past it. A broken byte gives kReplacement.
char32_t Next(std::string_view text, std::size_t& at);
// Where the character before `at` begins; 0 at the start.
std::size_t Previous(std::string_view text, std::size_t at);
std::size_t Count(std::string_view text);
void Append(std::string& text, char32_t code);
// Where icons live.
inline bool IsPrivateUse(char32_t code) { return (code >= 0xE000 && code <= 0xF8FF) || code >= 0xF0000; }

}  // namespace kb::Utf8
