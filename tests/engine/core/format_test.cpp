/*
 * Pins down how values turn into text and back: number patterns, filled holes, upper case, UTF-8
 * decoding and dates. Each test compares the functions with literal results, with no shared state.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include "engine/core/date_time.h"

namespace kb {
namespace {

TEST(Format, PatternsRoundHalvesAwayFromZero) {
    // 0.35f is stored a little below 0.35 yet gives 0.4, so a tie is judged by the decimal digits
    // and not the binary value. A carry may add a digit (9.96 to 10.0), and a negative that rounds
    // to zero loses its sign.
    const std::tuple<float, const char*, const char*> cases[] = {{0.25f, "#0.0", "0.3"},
                                                                 {0.35f, "#0.0", "0.4"},
                                                                 {-2.5f, "0", "-3"},
                                                                 {2.5f, "00", "03"},
                                                                 {9.96f, "0.0", "10.0"},
                                                                 {-0.04f, "0.0", "0.0"},
                                                                 {0, "#", ""},
                                                                 {0.5f, "F0", "1"},
                                                                 {3.1f, "#00.00", "03.10"},
                                                                 {1234567, "N0", "1,234,567"},
                                                                 {1.5f, "0.##s", "1.5s"},
                                                                 {0.0004f, "0.000", "0.000"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

TEST(Format, PlainValuesAndHoles) {
    // The tail is "0.1" followed by "2": a whole double shows no decimals.
    EXPECT_EQ(ToText(true) + ToText(false) + ToText(0.1f) + ToText(2.0), "TrueFalse0.12");
    // A hole with no value, or with no closing brace, stays as written.
    EXPECT_EQ(FormatText("{1}: {0:00} {2} {x", {7, "Stage"}), "Stage: 07 {2} {x");
    EXPECT_EQ(ParseInt(" 12 "), 12);
    EXPECT_FALSE(ParseInt("12a") || ParseInt("99999999999") || ParseDouble("nan"));
}

TEST(Format, CaseReachesBeyondAsciiAndBrokenBytesAreReplaced) {
    EXPECT_EQ(UpperCase("привет việt 😀"), "ПРИВЕТ VIỆT 😀");
    // Each byte of the cut-off character gets its own replacement.
    EXPECT_EQ(DecodeUtf8("a\xE2\x82"), U"a\uFFFD\uFFFD");
}

TEST(Format, DatesReadBackAndImpossibleOnesAreRefused) {
    const DateTime leapDay = DateTime::From(2028, 2, 29, 23, 5, 9);
    EXPECT_EQ(leapDay.ToText(), "02/29/2028 23:05:09");
    EXPECT_EQ(DateTime::Parse(leapDay.ToText()), leapDay);
    EXPECT_EQ(DateTime::Parse("2028-02-29T23:05:09"), leapDay);
    // The sum passes midnight into 1 March; the difference is still an hour and a half.
    EXPECT_EQ((leapDay.AddHours(1.5) - leapDay).ToText("hh:mm:ss"), "01:30:00");
    EXPECT_EQ(DateTime{}.ToText(), "01/01/0001 00:00:00");
    for (const char* bad : {"", "02/29/2027", "13/01/2027", "01/01/2027 24:00", "soon"})
        EXPECT_FALSE(DateTime::Parse(bad));
}

}  // namespace
}  // namespace kb
