#pragma once

// Numbers and texts, written one way whatever the locale.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kb {

// Digit patterns ("#0.0", "00", "#,##0", with any text before or after) and "F2", "N0", "D3".
// Halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
template <std::integral T>
std::string FormatNumber(T value, std::string_view pattern) {
    return FormatNumber(static_cast<double>(value), pattern);
}

// "True" or "False"; floats with up to 7 significant digits and doubles with up to 15.
std::string ToText(float value);
std::string ToText(double value);
template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>) return value ? "True" : "False";
    return std::to_string(value);
}

using FormatArgument = std::variant<std::int64_t, float, double, std::string>;
// Fills "{0}" and "{1:00}" in a pattern that is only known at run time. A hole with no argument stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// The whole text must be the number; blanks around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

// Texts are UTF-8. A broken sequence decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

}  // namespace kb
