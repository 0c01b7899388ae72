/*
 * Checks text from characters to pixels: which face draws a letter, where lines break, how type
 * shrinks to fit, how tags are read, and what inspection reports about the labels on a canvas.
 * Most tests make a label, then ask it for sizes, caret positions or faults, without running a
 * frame in between. Offsets into text count bytes of UTF-8, not characters. The text language and
 * the screen size are shared state, so the tests that change them set them again afterwards.
 */
#include <random>

#include "canvas_fixture.h"
#include "engine/canvas/inspect.h"
#include "engine/canvas/type/markup.h"
#include "engine/canvas/type/paragraph.h"

namespace kb {
namespace {

using TextTest = CanvasTest;

TEST_F(TextTest, EveryScriptHasGlyphs) {
    for (const char* words : {"Knock-out!", "Победа ёж", "Chiến thắng ượ", "胜利 繁體", "しょうり カタカナ",
                              "승리 한글", "😀👊🏽❤️🇩🇪👨‍👩‍👧", "★ × € …", "two\nlines"}) {
        EXPECT_FALSE(Label(words).LacksGlyphs()) << words;
    }
    // An Egyptian hieroglyph, which no face covers, shows that the check can also answer yes.
    EXPECT_TRUE(Label("\U00013000").LacksGlyphs());
}

// Other faces stand in for the letters that the display face lacks: heavy ones, and for Chinese characters the one
// with the forms that the readers of the interface's language expect.
TEST_F(TextTest, EachScriptHasAHeavyFaceAndHanFollowsTheLanguage) {
    const auto faces = [](std::string_view words, Face preferred = Face::Display) {
        std::vector<Face> found;
        const Paragraph paragraph(words, false, preferred);
        for (const Paragraph::Glyph& glyph : paragraph.Glyphs()) found.push_back(glyph.face);
        return found;
    };
    EXPECT_EQ(faces("Aб直"), (std::vector{Face::Display, Face::Cyrillic, Face::Japanese}));
    // The sans face has its own Cyrillic, so nothing stands in for it.
    EXPECT_EQ(faces("б", Face::Sans), std::vector{Face::Sans});
    for (const auto& [language, face] : {std::pair{"ko-KR", Face::Korean},
                                         {"zh-Hans", Face::SimplifiedChinese},
                                         {"zh-Hant", Face::TraditionalChinese},
                                         {"ja-JP", Face::Japanese},
                                         {"de-DE", Face::Japanese}}) {
        SetTextLanguage(language);
        // The Hangul letter comes from the same regional face as the Han character beside it,
        // whichever language is set; German, with no Han forms of its own, gets the Japanese face.
        EXPECT_EQ(faces("直한"), (std::vector{face, face})) << language;
        EXPECT_FALSE(Label("直한").LacksGlyphs()) << language;
        SetTextLanguage("ja-JP");
    }
    // The forms differ: the same character is another glyph in each region's face.
    EXPECT_NE(Typeface::Get(Face::Japanese).Shape(U"直", false)[0].id,
              Typeface::Get(Face::SimplifiedChinese).Shape(U"直", false)[0].id);
}

TEST_F(TextTest, JoinedEmojiAreOnePicture) {
    // The joined forms are several code points each: a skin tone, a pair of flag letters, a family
    // held by joiners, a variation selector. Drawn apart, they would be wider than one emoji.
    const float one = Label("😀").PreferredSize(0);
    for (const char* joined : {"👊🏽", "🇩🇪", "👨‍👩‍👧", "❤️"})
        EXPECT_EQ(Label(joined).PreferredSize(0), one) << joined;
}

TEST_F(TextTest, IconsAreFoundByNameAndFillTheirFontSize) {
    for (const char* name : {"settings", "play_arrow", "3d_rotation", "close"}) {
        Text& icon = Label(Icon(name), {32, 32});
        EXPECT_FALSE(icon.LacksGlyphs() || icon.Overflows()) << name;
        // The width equals the font size of 32, so an icon exactly fills a square box of that
        // size.
        EXPECT_EQ(icon.PreferredSize(0), 32) << name;
    }
    EXPECT_NE(Icon("pause"), Icon("close"));
    EXPECT_THROW(Icon("no_such_icon"), std::invalid_argument);
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    // The rect is just wide enough for `firstLine`.
    const struct {
        // `rest` is what no longer fits, and the break may fall earlier than that. "one tw" + "o"
        // moves the whole word; a Chinese full stop may not open a line, so it takes the character
        // before it along; an opening bracket may not end one; Korean breaks at the space; a
        // single word too long for the line is split.
        std::string firstLine, rest, startsSecondLine;
    } cases[] = {{"one two", " three", "three"}, {"one tw", "o", "two"},      {"knock-", "out", "out"},
                 {"你好世界", "和平", "和平"},   {"你好世界", "。", "界。"},  {"你好「", "世界", "「世界"},
                 {"안녕 하세", "요", "하세요"},  {"unbreak", "able", "able"}, {"a", "\nb", "b"}};
    for (const auto& [firstLine, rest, startsSecondLine] : cases) {
        const std::string whole = firstLine + rest;
        Text& text = Label(whole, {Label(firstLine).PreferredSize(0), 200});
        text.alignment = Anchor::kTopLeft;
        // The last occurrence is the one wanted, as a byte offset. Its caret must stand at the
        // left edge and wholly below the first line's.
        const Rect caret = text.CaretAt(whole.rfind(startsSecondLine));
        EXPECT_EQ(text.LineCount(), 2) << whole;
        EXPECT_EQ(caret.min.x, text.rect.LocalRect().min.x) << whole;
        EXPECT_LT(caret.max.y, text.CaretAt(0).min.y) << whole;
    }
}

TEST_F(TextTest, ShrinksNoMoreThanItMustAndRatherThanBreakAWord) {
    Text& text = Label("Einstellungen", {150, 200});
    // A minimum size lets the text shrink. The word must end within about a unit of the 150
    // available, so shrinking stops at the largest size that fits.
    text.minFontSize = 10;
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_NEAR(text.Bounds().Size().x, 149, 1.5);

    text.SetText("Go");
    // Fitting starts afresh from the full size for each text, so a short one is not left small by
    // a long one before it.
    EXPECT_EQ(text.FittedFontSize(), 32);

    text.SetText(std::string(2000, 'W'));
    EXPECT_EQ(text.FittedFontSize(), 10);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, TagsStyleTheirSpanAndAnythingElseIsShown) {
    const auto letters = ReadLetters("<color=#FF000080>a<size=50><color=#0f0>b</color><b>c</size></color>d", true);
    ASSERT_EQ(letters.size(), 4u);
    const Color red{1, 0, 0, 128 / 255.0f};
    // The closing colour tag after b returns to the outer red, not to none. Bold is never closed,
    // so it outlasts the size and colour spans around its start and still holds for d.
    EXPECT_EQ(letters[0].style, (SpanStyle{{}, red}));
    EXPECT_EQ(letters[1].style, (SpanStyle{50, Color{0, 1, 0, 1}}));
    EXPECT_EQ(letters[2].style, (SpanStyle{50, red, true}));
    EXPECT_EQ(letters[3].style, (SpanStyle{{}, {}, true}));

    for (const char* literal :
         {"1 < 2 > 0", "<size=>", "<size=-4>", "<size=nan>", "<color=#12>", "<i>x</i>", "<b", "<"}) {
        EXPECT_EQ(Label(literal).PlainText(), literal);
    }
    // Closing tags with nothing to close vanish, unlike the malformed tags above, and a byte that
    // is not UTF-8 becomes the replacement character.
    EXPECT_EQ(Label("</b></size>x\xFF").PlainText(), "x\uFFFD");
}

TEST_F(TextTest, AnyInputCanBeMeasured) {
    const std::string pieces[] = {"<size=",   "1e30", "9",  ">", "</size>", "<color=#", "fff",  "<b>", "\n",  " ",
                                  "\xF0\x9F", "\x80", "世", "😀", "\u200D",  "\u0301",   "שלום", "<",   {'\0'}};
    // The fixed seed makes each run try the same inputs: up to 19 pieces, among them cut-off
    // emoji, a lone joiner and a zero byte, in widths from -20 to 179.
    std::mt19937 random(1);
    Text& text = Label("");
    text.minFontSize = 8;
    for (int round = 0; round < 500; ++round) {
        std::string input;
        for (auto count = random() % 20; count > 0; --count) input += pieces[random() % std::size(pieces)];
        text.SetText(input);
        text.rect.SetSize({float(random() % 200) - 20, 50});
        // One infinite or NaN term spoils the sum, so a single check covers both. Half the byte
        // length may fall inside a character.
        EXPECT_TRUE(std::isfinite(text.Bounds().min.y + text.CaretAt(input.size() / 2).min.x)) << input;
    }
}

TEST_F(TextTest, InspectionListsWhatCanBeReadAndWhatIsWrongWithIt) {
    Label("<b>Seen</b>");
    Label("Far too long for it", {60, 30});
    Label(Icon("home"));
    Label("Off screen", {400, 100}, {2000, 0});
    Label("Half out", {400, 100}, {-360, -300});
    Label("Transparent").color.a = 0;
    Label("Faded").object.Add<CanvasGroup>().alpha = 0;
    Label("Inactive").object.SetActive(false);
    RectTransform& window = root.AddChild("Window");
    window.clipsChildren = true;
    Put<Text>(window, "Label", {0, 200}).SetText("Clipped");

    const auto texts = Inspect::Texts();
    // Left are "Seen", the overflowing label and the one half out. Icons, and text that is off
    // screen, transparent, faded by its group, inactive or clipped away, are not listed.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Seen");
    EXPECT_TRUE(Near(texts[0].screenRect.Center(), {270, 480}));
    const auto faults = Inspect::TextFaults();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].path, "Canvas/Label");
    EXPECT_TRUE(faults[0].overflows);
    EXPECT_FALSE(faults[0].offScreen);
    EXPECT_EQ(faults[1].text, "Half out");
    EXPECT_TRUE(faults[1].offScreen);
    EXPECT_FALSE(faults[1].overflows);
}

// A tall screen keeps 720 x 1280 units in view, and a wide one the wide design's 1536 x 864, so that type reads at
// much the same height on both; without a wide design a wide screen shows the tall one small.
TEST_F(TextTest, TheFitCheckFindsTypeSmallerThanTwelvePixelsOnTheScreen) {
    Label("Continue").fontSize = 20;
    Label("Fine print").fontSize = 18;
    Label(Icon("home")).fontSize = 12;
    Label("Title").fontSize = 48;
    const Vec2 before = Screen::Size();
    const struct {
        Vec2 screen;
        bool wideDesign;
        // Only the height in pixels counts. On 960 x 540 the wide design scales by 0.625, so size
        // 20 gives 12.5 and passes while 18 gives 11.25; the tall one scales by 540 / 1280, giving
        // 8.44 and 7.59. The icon of size 12 is not reported on any screen.
        std::vector<std::pair<std::string, float>> small;  // And their height in pixels.
    } cases[] = {
        {{540, 960}, true, {}},
        {{720, 1560}, true, {}},
        {{1080, 1920}, true, {}},
        {{960, 540}, true, {{"Fine print", 11.25f}}},
        {{960, 540}, false, {{"Continue", 8.44f}, {"Fine print", 7.59f}}},
    };
    for (const auto& [screen, wideDesign, small] : cases) {
        Screen::width = static_cast<int>(screen.x);
        Screen::height = static_cast<int>(screen.y);
        canvas.wideReferenceSize = wideDesign ? Vec2(1536, 864) : Vec2(0);
        canvas.FitToScreen();
        const auto found = Inspect::SmallTexts(Inspect::kSmallestTypePixels);
        // Asserted, because both lists are indexed together below.
        ASSERT_EQ(found.size(), small.size()) << screen.x << "x" << screen.y << (wideDesign ? " wide" : "");
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].text, small[i].first);
            EXPECT_NEAR(found[i].pixels, small[i].second, 0.01f);
        }
    }
    Screen::width = static_cast<int>(before.x);
    Screen::height = static_cast<int>(before.y);
}

}  // namespace
}  // namespace kb
