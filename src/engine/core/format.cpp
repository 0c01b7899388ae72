#include "engine/core/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace kb {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr char32_t kReplacement = 0xFFFD;

struct NumberStyle {
    std::string_view before, after;
    int minWhole = 1, minDecimals = 0, maxDecimals = 0;
    bool grouped = false;
};

NumberStyle ReadStyle(std::string_view pattern) {
    if (Contains("FfNnDd", pattern.substr(0, 1))) {
        const auto count = pattern.size() == 1 ? std::optional(2) : ParseInt(pattern.substr(1));
        if (count && (pattern[0] == 'D' || pattern[0] == 'd')) return {.minWhole = pattern.size() == 1 ? 1 : *count};
        if (count) return {.minDecimals = *count, .maxDecimals = *count, .grouped = (pattern[0] | 32) == 'n'};
    }
    const std::size_t first = std::min(pattern.find_first_of("#0."), pattern.size());
    const std::size_t end = std::min(pattern.find_first_not_of("#0.,", first), pattern.size());
    const std::string_view digits = pattern.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    const auto zeros = [](std::string_view text) {
        return static_cast<int>(std::count(text.begin(), text.end(), '0'));
    };
    return {pattern.substr(0, first),          pattern.substr(end), zeros(whole), zeros(decimals),
            static_cast<int>(decimals.size()), Contains(whole, ",")};
}

// The digits of `magnitude` times ten to the `decimals`, rounded half up. It rounds the number's decimal form, so that
// 0.15f counts as a half although its binary value lies beside it.
std::string ScaledDigits(double magnitude, int significant, int decimals) {
    const std::string scientific = fmt::format("{:.{}e}", magnitude, significant - 1);
    const std::size_t mark = scientific.find('e');
    const int kept = std::stoi(scientific.substr(mark + 1)) + 1 + decimals;
    if (kept < 0) return {};
    std::string digits = "0" + Replace(scientific.substr(0, mark), ".", "");
    digits.resize(static_cast<std::size_t>(kept) + 2, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    return digits.erase(0, digits.find_first_not_of('0'));
}

std::string General(double value, int significant) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{:.{}G}", value == 0 ? 0.0 : value, significant);
}

std::string Styled(double value, int significant, std::string_view pattern) {
    if (pattern.empty() || !std::isfinite(value)) return General(value, significant);
    const NumberStyle style = ReadStyle(pattern);
    std::string digits = ScaledDigits(std::abs(value), significant, style.maxDecimals);
    const bool negative = value < 0 && !digits.empty();
    digits = fmt::format("{:0>{}}", digits, style.minWhole + style.maxDecimals);

    std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > style.minDecimals && decimals.back() == '0') decimals.pop_back();
    for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");
    return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", style.before, whole, decimals.empty() ? "" : ".", decimals,
                       style.after);
}

std::string Styled(const FormatArgument& argument, std::string_view pattern) {
    return std::visit(
        [&](const auto& value) {
            if constexpr (std::same_as<decltype(value), const std::string&>) {
                return value;
            } else {
                return FormatNumber(value, pattern);
            }
        },
        argument);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return {};
    return value;
}

std::string MapLetters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    static const locale_t unicode = [] {
        const locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) letter = map(letter, unicode);
    return EncodeUtf8(letters);
}

// Takes one character, or one broken byte, off the front.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < more) return kReplacement;
    char32_t code = lead & (0x3F >> more);
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    text.remove_prefix(more);
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return code < kSmallest[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? kReplacement : code;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) { return Styled(value, kDoubleDigits, pattern); }
std::string FormatNumber(float value, std::string_view pattern) { return Styled(value, kFloatDigits, pattern); }
std::string ToText(float value) { return General(value, kFloatDigits); }
std::string ToText(double value) { return General(value, kDoubleDigits); }

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (;;) {
        const std::size_t open = pattern.find('{');
        const std::size_t close = pattern.find('}', open);
        if (close == pattern.npos) return text.append(pattern);
        const std::string_view hole = pattern.substr(open + 1, close - open - 1);
        const std::string_view number = hole.substr(0, hole.find(':'));
        const int index = ParseInt(number).value_or(-1);
        if (index >= 0 && index < std::ssize(arguments)) {
            text += pattern.substr(0, open);
            text += Styled(arguments.begin()[index], hole.substr(std::min(number.size() + 1, hole.size())));
        } else {
            text += pattern.substr(0, close + 1);
        }
        pattern.remove_prefix(close + 1);
    }
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = ParseWhole<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        int more = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        bytes += static_cast<char>(kLeads[more] | code >> 6 * more);
        while (more-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * more & 0x3F));
    }
    return bytes;
}

std::string UpperCase(std::string_view text) { return MapLetters(text, towupper_l); }
std::string LowerCase(std::string_view text) { return MapLetters(text, towlower_l); }

}  // namespace kb
