/*
 * Checks how markup is split into styled runs, which malformed tags stay visible as text, and how
 * escaping keeps foreign text from acting as markup. Describe flattens the parsed runs into one
 * string, so each case is a plain comparison.
 */
#include "engine/text/markup.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace quoffles {
namespace {

/// The runs of `markup` at size 40, each as "[text size flags]".
std::string Describe(std::string_view markup) {
    std::string description;
    for (const TextRun& run : ParseMarkup(markup, {.size = 40})) {
        description += fmt::format("[{}{} {}", run.isSprite ? "@" : "", run.text, run.style.size);
        if (run.style.bold) description += " bold";
        // A run without a colour tag has no colour at all and prints none, which sets it apart
        // from one coloured explicitly.
        if (const auto& c = run.style.color)
            description += fmt::format(" {},{},{},{}", c->r, c->g, c->b, c->a);
        description += "]";
    }
    return description;
}

TEST(Markup, TagsStyleWhatFollowsThem) {
    // Percentages refer to the base size of 40, not the enclosing tag: 100% inside 120% gives 40,
    // and 50% inside 52 gives 20. A closing tag ends its own kind only, so </b> leaves an open
    // size in force. The last pair of an eight digit colour is its alpha.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"<b>a</b> b", "[a 40 bold][ b 40]"},
        {"3<size=55%>/20", "[3 40][/20 22]"},
        {"<size=120%>a<size=100%>b</size>c</size>d", "[a 48][b 40][c 48][d 40]"},
        {"<size=52>a<size=50%>b", "[a 52][b 20]"},
        {"<color=#FF0000>a<color=#00ff0000>b</color>c</color>d",
         "[a 40 1,0,0,1][b 40 0,1,0,0][c 40 1,0,0,1][d 40]"},
        {"<b>a<size=10>b</b>c", "[a 40 bold][b 10 bold][c 10]"},
        {R"(<size=120%><sprite name="Gold"></size>5)", "[@Gold 48][5 40]"},
        {"1 < 2 <b>> 0", "[1  40][< 2  40][> 0 40 bold]"},
    };
    for (const auto& [markup, runs] : cases) EXPECT_EQ(Describe(markup), runs) << markup;
}

TEST(Markup, UnknownAndBrokenTagsShowAsTheyStand) {
    for (const char* text : {"<no key>",
                             "<",
                             "a<b",
                             "<>",
                             "</b>",
                             "</size>",
                             "</color>",
                             "<size=>",
                             "<size=%>",
                             "<size=0>",
                             "<size=-5>",
                             "<size=nan>",
                             "<size=1e2>",
                             "<size=99999>",
                             "<size=12px>",
                             "<color=#12345>",
                             "<color=#GGGGGG>",
                             "<color=#-12345>",
                             "<sprite name=Gold>",
                             R"(<sprite name=">)",
                             R"(<sprite name="">)",
                             "\xff<\xc3"}) {
        // The text must come back byte for byte, invalid UTF-8 included.
        EXPECT_EQ(StripMarkup(text), text);
    }
}

TEST(Markup, EscapedTextNeitherOpensNorClosesTags) {
    // The name ends in "<" so that the "b>" appended below would complete a tag if that last
    // character were left unescaped.
    const std::string name = R"(</b><size=900><lt><sprite name="Gold"><)";
    const std::string markup = "<b>" + EscapeMarkup(name) + "b>";
    EXPECT_EQ(StripMarkup(markup), name + "b>");
    for (const TextRun& run : ParseMarkup(markup, {.size = 40})) {
        // Neither the </b> nor the size inside the name may change the surrounding style.
        EXPECT_EQ(run.style, (RunStyle{.size = 40, .bold = true}));
    }
}

}  // namespace
}  // namespace quoffles
