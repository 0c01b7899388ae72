/*
 * Turns marked-up UTF-8 into a flat list of letters, each carrying the style in force where it
 * stands. ReadLetters walks the text once and offers whatever looks like a tag to OpenTags; an
 * accepted tag only changes the state, and a refused one is read on as ordinary letters.
 */
#include "engine/canvas/type/markup.h"

#include <charconv>
#include <utility>

#include "engine/canvas/type/utf8.h"

namespace kb {
namespace {

constexpr std::size_t kLongestTag = 24;
constexpr float kLargestSize = 500;

std::optional<Color> ReadHexColor(std::string_view digits) {
    const std::size_t count = digits.size();
    std::uint32_t bits = 0;
    if (count != 3 && count != 4 && count != 6 && count != 8) return {};
    // The parse must reach the last digit, so a stray character anywhere refuses the whole colour.
    if (std::from_chars(digits.data(), digits.data() + count, bits, 16).ptr != digits.data() + count) return {};
    const std::uint32_t width = count < 6 ? 4 : 8, full = (1u << width) - 1;
    // Three or six digits have no alpha, so a full one is appended. "F80" becomes 0xF80F, whose
    // channels, from the top, are 15, 8, 0 and 15 of 15: red 1, green 0.53, blue 0, alpha 1.
    if (count % 3 == 0) bits = bits << width | full;
    const auto channel = [&](std::uint32_t index) { return float(bits >> width * index & full) / float(full); };
    return Color{channel(3), channel(2), channel(1), channel(0)};
}

std::optional<Color> ReadColor(std::string_view value) {
    constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
        {"black", 0x000000},  {"white", 0xFFFFFF},  {"grey", 0x808080},  {"gray", 0x808080}, {"red", 0xFF0000},
        {"green", 0x008000},  {"lime", 0x00FF00},   {"blue", 0x0000FF},  {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF},
        {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"purple", 0x800080}};
    if (value.starts_with('#')) return ReadHexColor(value.substr(1));
    for (const auto& [name, rgb] : kNames) {
        if (name == value) return Color::Hex(rgb);
    }
    return {};
}

std::optional<float> ReadSize(std::string_view value) {
    float size = 0;
    const char* end = value.data() + value.size();
    // Written as !(size > 0) so that NaN is refused along with zero and negative sizes.
    if (std::from_chars(value.data(), end, size).ptr != end || !(size > 0)) return {};
    return std::min(size, kLargestSize);
}

// Sizes, colours and bold are tracked apart, which is what lets tags overlap: closing a size
// leaves an open colour alone.
class OpenTags {
public:
    // False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag == "/size") return Pop(sizes);
        if (tag == "/color") return Pop(colors);
        if (tag.starts_with("size=")) return Push(sizes, ReadSize(tag.substr(5)));
        if (tag.starts_with("color=")) return Push(colors, ReadColor(tag.substr(6)));
        if (tag != "b" && tag != "/b") return false;
        // Held at 0, so that a stray closing tag does not cancel the next opening one.
        boldDepth = std::max(0, boldDepth + (tag == "b" ? 1 : -1));
        return true;
    }

    SpanStyle Style() const { return {Top(sizes), Top(colors), boldDepth > 0}; }

private:
    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }
    template <class T>
    static std::optional<T> Top(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    std::vector<float> sizes;
    std::vector<Color> colors;
    int boldDepth = 0;
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool richText) {
    std::vector<Letter> letters;
    OpenTags tags;
    for (std::size_t at = 0; at < text.size();) {
        if (richText && text[at] == '<') {
            // The search stops after 24 bytes, closing bracket included, so a text full of lone
            // "<" is not scanned to its end for each of them.
            const std::size_t length = text.substr(at + 1, kLongestTag).find('>');
            if (length != std::string_view::npos && tags.Apply(text.substr(at + 1, length))) {
                at += length + 2;
                continue;
            }
        }
        const std::size_t start = at;
        const char32_t code = Utf8::Next(text, at);
        if (code >= ' ' || code == '\n' || code == '\t') {
            // The offset is into the text with its tags, the same offsets that a caret uses. Other
            // control characters, carriage returns among them, are dropped.
            letters.push_back({code == '\t' ? U' ' : code, start, tags.Style()});
        }
    }
    return letters;
}

}  // namespace kb
