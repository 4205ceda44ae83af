/*
 * Checks the MD5 text helpers against a known digest and each other, and the signature put into a
 * map.
 */
#include "core/signing/md5_text.h"

#include <gmock/gmock.h>

namespace quoffles::Utils {
namespace {

TEST(Md5Text, TheAsciiFormHasOneQuestionMarkForEachOtherCharacter) {
    EXPECT_EQ(CreateMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CreateMD5("ёж 1"), CreateMD5UTF8("?? 1"));
    EXPECT_NE(CreateMD5UTF8("ёж 1"), CreateMD5("ёж 1"));
}

TEST(Md5Text, SignsTheEntriesInTheOrderOfTheirKeys) {
    std::map<std::string, std::string> data = {{"B", "3"}, {"b", "1"}, {"a", "2"}, {"sign", "old"}};
    MD5SignData(data, "secret", "sign");
    // Keys are signed as a, b, B, sign, though the map iterates B first; the old signature is
    // signed too.
    EXPECT_EQ(data["sign"], CreateMD5("a2b1B3signoldsecret"));
}

}  // namespace
}  // namespace quoffles::Utils
