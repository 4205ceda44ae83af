/*
 * Checks the text helpers with small literal cases: splitting and joining, case, number parsing
 * and UTF-8, including input that must be refused or repaired.
 */
#include "engine/base/text.h"

#include <gmock/gmock.h>

#include "engine/base/utf8.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsJoinsTrimsAndReplaces) {
    EXPECT_THAT(Split("::a::::b", "::"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split(";a;;b;", ";", EmptyPieces::Drop), ElementsAre("a", "b"));
    EXPECT_THAT(Split("", ";"), ElementsAre(""));
    EXPECT_EQ(Join(Split(",a,", ","), "+"), "+a+");
    EXPECT_EQ(Trim(" \t a b\r\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
    // Replaced text is not searched again, or this would never end. An empty pattern, as in the
    // next case, changes nothing.
    EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(ReplaceAll("abc", "", "-"), "abc");
}

TEST(Text, ChangesTheCaseOfLatinAndCyrillicLetters) {
    // The signs ÷ and × sit among the Latin letters in Unicode, so shifting a whole range would
    // wrongly turn one into the other.
    EXPECT_EQ(ToUpper("ёжик é z ÷ 1"), "ЁЖИК É Z ÷ 1");
    EXPECT_EQ(ToLower("ЁЖИК É Z × @"), "ёжик é z × @");
    EXPECT_TRUE(EqualsIgnoringCase("Ёж_Ru", "ёЖ_rU"));
    EXPECT_FALSE(EqualsIgnoringCase("ru", "rus"));
}

TEST(Text, ParsesOnlyWhatIsWhollyANumber) {
    EXPECT_EQ(ParseNumber<int>("-12"), -12);
    EXPECT_EQ(ParseNumber<double>("1.5e2"), 150);
    // The last is one more than the largest 32-bit int.
    for (const char* bad : {"", " 1", "1 ", "+1", "1.0", "0x10", "2147483648"}) {
        EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
    }
    for (const char* bad : {"inf", "nan", "1,5", "1e999"}) EXPECT_FALSE(ParseNumber<double>(bad)) << bad;
}

TEST(Utf8, RoundTripsEveryLength) {
    // The last and first characters of neighbouring encoded lengths, from one byte to four.
    const std::u32string boundaries = U"\x7f\x80\x7ff\x800\xffff\x10000\x10ffff";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(boundaries)), boundaries);
    EXPECT_EQ(EncodeUtf8(U"aё€🦔"), "aё€🦔");
}

TEST(Utf8, ReplacesWhatIsIllFormedAndKeepsWhatFollows) {
    EXPECT_EQ(RepairUtf8("\xd1z"), "\uFFFDz");
    // Cut short, a lone tail, overlong, a surrogate, beyond the last character.
    for (const std::string bad : {"\xe2\x82", "\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        // Each bad byte gives its own replacement, so "\xe2\x82" becomes two.
        EXPECT_EQ(DecodeUtf8(bad), std::u32string(bad.size(), kReplacementCharacter));
    }
}

}  // namespace
}  // namespace quoffles
