/*
 * Converts between UTF-8 and code points, one character at a time. Count is the number of Next
 * calls that reach the end, so a broken byte counts as one character. Previous only skips
 * continuation bytes and validates nothing.
 */
#include "engine/canvas/type/utf8.h"

#include <bit>

namespace kb::Utf8 {
namespace {

// The least character that needs each number of continuation bytes.
constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t Next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    // The leading ones of the lead byte give the sequence's length: 0xE2 has three, so two bytes
    // follow. A stray continuation byte gives 0 and is rejected.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following < 1 || following > 3 || following > text.size() - at) return kReplacement;
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(at, following)) {
        // `at` has passed only the lead byte here, so the next call resumes at the byte after it.
        if (!IsContinuation(byte)) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Rejects overlong forms, such as 0xC0 0x80 for 0, and surrogates.
    if (code < kLeast[following] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    at += following;
    return code;
}

std::size_t Previous(std::string_view text, std::size_t at) {
    while (at > 0 && IsContinuation(text[--at])) {
    }
    return at;
}

std::size_t Count(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); Next(text, at)) ++count;
    return count;
}

void Append(std::string& text, char32_t code) {
    constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    int following = 3;
    while (code < kLeast[following]) --following;
    text += static_cast<char>(kLeadBits[following] | code >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

}  // namespace kb::Utf8
