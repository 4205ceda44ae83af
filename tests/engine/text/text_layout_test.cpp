/*
 * Tests how shaped text is measured and laid out in a box: kerning, line breaks, alignment,
 * shrinking, splitting and the ellipsis. WidthOf measures the fonts in use, so boxes are mostly
 * given as the width of a sample text or a share of it instead of fixed numbers. Lines turns
 * placed glyphs back into strings, and a seeded random test covers odd input. The tests adjust
 * m_Format before they shape text, since shaping, measuring and layout all read it.
 */
#include "engine/text/text_layout.h"

#include <map>
#include <random>

#include "engine/base/utf8.h"
#include "engine/text/markup.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public EngineTest {
protected:
    static constexpr float kLine = 40 * kLineHeight;

    float WidthOf(std::string_view markup) const { return MeasureText(Shape(markup, m_Format), m_Format).x; }

    TextLayout LayOut(std::string_view markup, Vec2 box) const {
        return LayOutText(Shape(markup, m_Format), m_Format, box);
    }

    /// The visible characters of each line that has any.
    std::vector<std::string> Lines(std::string_view text, Vec2 box) const {
        std::map<std::uint16_t, char32_t> characters;
        // Layout may add an ellipsis that the text lacks, so it is mapped too; a glyph missing
        // from the map would make at() throw. The lookup is for regular weight, so leave bold off
        // when using Lines.
        for (const char32_t c : DecodeUtf8(text) + U"…")
            characters[Service<Fonts>().Find(c, false).index] = c;
        std::vector<std::string> lines;
        std::optional<float> baseline;
        for (const auto& [symbol, pen] : LayOut(text, box).symbols) {
            if (symbol.kind != Symbol::Kind::Glyph) continue;
            // A changed baseline starts a new line, and the empty optional makes the first glyph
            // do so as well. Mixed sizes would break this, as they can have different baselines
            // within a line.
            if (std::exchange(baseline, pen.y) != pen.y) lines.emplace_back();
            AppendUtf8(lines.back(), characters.at(symbol.glyph.index));
        }
        return lines;
    }

    TextFormat m_Format{.size = 40};
};

TEST_F(TextLayoutTest, PairsAreKernedAndRareCharactersFallBack) {
    for (const bool bold : {false, true}) {
        m_Format.bold = bold;
        // Asks for more than one unit of kerning, so rounding alone cannot pass.
        EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 1);
        EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
        EXPECT_FLOAT_EQ(WidthOf("HH"), 2 * WidthOf("H"));
    }
    Fonts& fonts = Service<Fonts>();
    EXPECT_EQ(fonts.Find(U'ё', true).typeface, Typeface::Bold);
    EXPECT_EQ(fonts.Find(U'★', true).typeface, Typeface::Fallback);
    EXPECT_GT(WidthOf("\U0010ffff"), 0) << "an empty box stands in";
}

TEST_F(TextLayoutTest, BreaksAtTheLastPlaceThatFits) {
    // The second text sets the box width for the first. Spaces at a break vanish, but leading ones
    // take up room. A dash may not start a line, so "ёж" moves down with it; a minus stays with
    // its number, and a no-break space holds "12 480" together. A word too long for any line
    // starts on a fresh one and is then split.
    const struct {
        const char* text;
        const char* asWideAs;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", "one two", {"onetwo", "three"}},
        {"one   two", "one t", {"one", "two"}},
        {"a \r\n\nb", "b", {"a", "b"}},
        {"где-нибудь", "где-нибуд", {"где-", "нибудь"}},
        {"я ёж — да", "ёж — ", {"я", "ёж—", "да"}},
        {"cost -300", "cost -30", {"cost", "-300"}},
        {"pay 12\u00a0480", "pay 12 4", {"pay", "12480"}},
        {"a HHHHHHH", "HHH", {"a", "HHH", "HHH", "H"}},
        {"  HHHH", "  HH", {"HH", "HH"}},
    };
    for (const auto& [text, asWideAs, lines] : cases) {
        EXPECT_EQ(Lines(text, {WidthOf(asWideAs), 1000}), lines) << text;
    }
}

TEST_F(TextLayoutTest, LinesAreAsHighAsTheirLargestCharacter) {
    const auto height = [this](const char* markup) {
        return MeasureText(Shape(markup, m_Format), m_Format).y;
    };
    EXPECT_EQ(height(""), 0);
    EXPECT_FLOAT_EQ(height("3<size=55%>/20"), kLine);
    // The empty line counts at the base size: 1 + 1 + 1.5 lines.
    EXPECT_FLOAT_EQ(height("a\n\n<size=150%>b"), 3.5f * kLine);
    m_Format.lineSpacing = 1.5f;
    // Spacing applies from the second line on: 1 + 1.5 + 1.5 makes 4.
    EXPECT_FLOAT_EQ(height("a\nb\nc"), 4 * kLine);
}

TEST_F(TextLayoutTest, AlignsBothWaysAndCentresTheCapitals) {
    const float width = WidthOf("HH");
    const float cap = Service<Fonts>().CapHeight() * 40;
    const auto expectPen = [&](TextAlign align, TextVerticalAlign vertical, Vec2 expected) {
        m_Format.align = align;
        m_Format.verticalAlign = vertical;
        // The trailing spaces must not count, or centred and right-aligned text would sit too far
        // left.
        EXPECT_LT(glm::distance(LayOut("HH  ", {300, 200}).symbols[0].pen, expected), 0.01f);
    };
    // The y axis points up and the pen sits on the baseline, so half a capital's height below the
    // line's middle centres the capitals.
    expectPen(TextAlign::Left, TextVerticalAlign::Top, {0, 200 - kLine / 2 - cap / 2});
    expectPen(TextAlign::Center, TextVerticalAlign::Middle, {150 - width / 2, 100 - cap / 2});
    expectPen(TextAlign::Right, TextVerticalAlign::Bottom, {300 - width, kLine / 2 - cap / 2});

    m_Format.verticalAlign = TextVerticalAlign::Middle;
    const TextLayout price = LayOut(R"(<size=150%><sprite name="Gold"></size>5)", {300, 200});
    // The picture and the digit differ in size, yet each is centred on 100 by half of its own
    // capital height.
    EXPECT_NEAR(price.symbols[0].pen.y + 1.5f * cap / 2, 100, 0.01f);
    EXPECT_NEAR(price.symbols[1].pen.y + cap / 2, 100, 0.01f);
}

TEST_F(TextLayoutTest, ShrinksBeforeItSplitsAWordAndSplitsBeforeItCuts) {
    m_Format.minSize = 20;
    const char* word = "HHHHHHHH";
    const float width = WidthOf(word);
    EXPECT_FLOAT_EQ(LayOut(word, {width, kLine}).size, 40);
    // Sizes go in whole steps: 40 * 0.76 is 30.4, which gives 30, and the height below allows
    // 21.2, which gives 21.
    EXPECT_FLOAT_EQ(LayOut(word, {width * 0.76f, 1000}).size, 30);
    EXPECT_FLOAT_EQ(LayOut(word, {width, kLine * 0.53f}).size, 21);
    EXPECT_FALSE(LayOut(word, {width * 0.76f, 1000}).splitsWord);

    // At the smallest size of 20 the word is still twice as wide as the box, so it is split; two
    // lines of half height just fit.
    EXPECT_THAT(Lines(word, {width / 4, kLine}), ElementsAre("HHHH", "HHHH"));
    EXPECT_FALSE(LayOut(word, {width / 4, kLine}).overflows);
    EXPECT_TRUE(LayOut(word, {width / 4, kLine}).splitsWord);
    EXPECT_FALSE(LayOut("HH HH", {WidthOf("HH") + 1, kLine * 3}).splitsWord);
    // A word that is whole a little below the smallest size goes that far, but no further.
    const TextLayout whole = LayOut(word, {width * 0.45f, 1000});
    EXPECT_FLOAT_EQ(whole.size, 18);
    EXPECT_FALSE(whole.splitsWord);
    // Keeping the word whole would take size 14, too far below 20, so it is laid out at 20
    // instead.
    EXPECT_FLOAT_EQ(LayOut(word, {width * 0.35f, 1000}).size, 20);

    // Room for one line at size 20, while the split word needs two, so the rest is cut.
    const TextLayout cut = LayOut(word, {width / 4, kLine / 2});
    EXPECT_TRUE(cut.overflows);
    EXPECT_FLOAT_EQ(cut.size, 20);
    // The right edge of the last symbol must stay inside the box too.
    EXPECT_LE(cut.symbols.back().pen.x + cut.symbols.back().symbol.advance, width / 4);
}

TEST_F(TextLayoutTest, AnEllipsisMarksWhatIsLeftOut) {
    EXPECT_THAT(Lines("aa\nbb\ncc", {500, 2 * kLine}), ElementsAre("aa", "bb…"));
    // The first line is shown even when the box is too low for it, and the overflow is reported
    // separately.
    EXPECT_THAT(Lines("aa", {500, 1}), ElementsAre("aa"));
    EXPECT_TRUE(LayOut("aa", {500, 1}).overflows);
    m_Format.wrap = false;
    // Without wrapping, each line is cut for itself, so the short second line stays whole.
    EXPECT_THAT(Lines("HH HHHH\nH", {WidthOf("HH H") + WidthOf("…"), 500}), ElementsAre("HHH…", "H"));
}

TEST_F(TextLayoutTest, AnyBytesFitTheBoxThatWasMeasuredForThem) {
    // Mixes valid, broken and unclosed tags with invalid UTF-8. The explicit length keeps the null
    // character, which would otherwise end the string.
    const std::string_view pieces[] = {
        "<",    ">",       "<b>",      "</b>",   "<size=300%>", "<size=1>", "</size>",
        " ",    "\n",      "-",        "To",     "щука",        "e\u0301",  "\u00a0",
        "\xff", {"\0", 1}, "\xf0\x9f", "\u200b", "<color=#",    "ABCDEF",   R"(<sprite name="x">)"};
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(1);
    m_Format.minSize = 12;
    for (int round = 0; round < 500; ++round) {
        std::string markup;
        for (auto count = random() % 24; count > 0; --count) markup += pieces[random() % std::size(pieces)];
        const ShapedText text = Shape(markup, m_Format);
        const auto width = static_cast<float>(random() % 400);

        // A box of exactly the measured size must hold the text without dropping a symbol, even at
        // width 0.
        const TextLayout fitted = LayOutText(text, m_Format, MeasureText(text, m_Format, width));
        EXPECT_FALSE(fitted.overflows) << markup;
        EXPECT_EQ(fitted.symbols.size(), text.symbols.size()) << markup;
        // Here the box is arbitrary, down to zero in both directions; text may be cut, but
        // positions must stay finite.
        for (const auto& placed : LayOutText(text, m_Format, {width, random() % 60}).symbols) {
            EXPECT_TRUE(std::isfinite(placed.pen.x + placed.pen.y)) << markup;
        }
    }
}

}  // namespace
}  // namespace quoffles

namespace quoffles {
namespace {

TEST_F(TextLayoutTest, ACaptionShrinksToKeepToOneLineAndWrapsOnlyBeyondItsSmallestSize) {
    m_Format.minSize = 20;
    m_Format.shrinksBeforeWrapping = true;
    const char* caption = "HH HH";
    const float width = WidthOf(caption);
    EXPECT_THAT(Lines(caption, {width * 0.8f, 1000}), ElementsAre("HHHH")) << "one line, without its space";
    EXPECT_LT(LayOut(caption, {width * 0.8f, 1000}).size, 40);
    // One line would need size 12, below the minimum of 20, so the caption wraps.
    EXPECT_THAT(Lines(caption, {width * 0.3f, 1000}), ElementsAre("HH", "HH")) << "too long even at 20";
    m_Format.shrinksBeforeWrapping = false;
    EXPECT_THAT(Lines(caption, {width * 0.8f, 1000}), ElementsAre("HH", "HH"));
}

}  // namespace
}  // namespace quoffles
