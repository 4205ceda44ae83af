/*
 * Checks the text encodings in both directions where a decoder exists, with stress on input that a
 * lax decoder would let through and on the two URL escapers, whose rules differ.
 */
#include "engine/data/encoding.h"

#include <gmock/gmock.h>

namespace quoffles {
namespace {

TEST(Encoding, Base64) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Missing, misplaced or surplus padding and a stray blank are each refused.
    for (const char* bad : {"Zg", "Z===", "Z=g=", "Zm9 "}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(Encoding, Hex) {
    EXPECT_EQ(ToHex(*FromHex("00Ff1a")), "00ff1a");
    for (const char* bad : {"0", "0g", "-1", "0x", " 1"}) EXPECT_FALSE(FromHex(bad)) << bad;
}

TEST(Encoding, Urls) {
    EXPECT_EQ(EscapeUrl("a-._~Z9 @/(ё)\n"), "a-._~Z9%20%40%2F%28%D1%91%29%0A");
    // Unlike EscapeUrl, this writes a space as +, uses lower-case hex digits and leaves (, ) and *
    // alone.
    EXPECT_EQ(EscapeQueryValue("a b+|;(*)~ё\x7f"), "a+b%2b%7c%3b(*)~%d1%91%7f");
}

}  // namespace
}  // namespace quoffles
