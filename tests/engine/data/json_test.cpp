/*
 * Tests the Json value itself: parsing, writing, number conversion and editing. Parsing followed
 * by Dump must return the same text, so member order and the difference between 5 and 5.0 are
 * kept. Bad input ends in a JsonError that tells the place but not the content.
 */
#include "engine/data/json.h"

#include <cmath>

#include <gmock/gmock.h>

namespace quoffles {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Json, KeepsOrderNumbersAndTextsExactly) {
    const std::string text =
        R"({"z":[9223372036854775807,-9223372036854775808,0.1,5.0,1e+30],"a":{"":null,"t":true},)"
        R"("ёж":"\"\\\n\u0000\u001f/🦔","e":[[],{}]})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // A leading byte order mark is skipped, and the two escaped surrogates join into one
    // character.
    EXPECT_EQ(Json::Parse("\xef\xbb\xbf [ \"\\ud83e\\udd94\" ]").Dump(), R"(["🦔"])");
}

TEST(Json, AlwaysWritesWhatCanBeRead) {
    // JSON has no form for infinity or NaN, so both become null, and the invalid byte becomes the
    // replacement character.
    const Json json = Json::Array{0.1f, INFINITY, std::nan(""), "a\xff"};
    EXPECT_EQ(json.Dump(), "[0.1,null,null,\"a\uFFFD\"]");
}

TEST(Json, Indents) {
    EXPECT_EQ(Json::Parse(R"([{"a":1,"b":[]}])").DumpIndented(),
              "[\n  {\n    \"a\": 1,\n    \"b\": []\n  }\n]");
}

TEST(Json, RefusesBadTextsWithoutQuotingThem) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside "1\0x", which a plain literal would end at. The
    // 100,000 brackets are balanced, so only their depth can be the reason to refuse them.
    for (const std::string& bad : {""s, "{"s, "[1,]"s, "1 2"s, "1e999"s, "\"\xff\""s, "1\0x"s,
                                   std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_THROW(Json::Parse(bad), JsonError) << bad.substr(0, 10);
    }
    EXPECT_THAT([] { Json::Parse("{\n\"key\": \"secret"); },
                ThrowsMessage<JsonError>(AllOf(HasSubstr("line 2"), Not(HasSubstr("secret")))));
}

TEST(Json, ConvertsNumbersOnlyWithoutLoss) {
    EXPECT_EQ(Json(5.0).AsInt(), 5);
    EXPECT_EQ(Json(5), Json(5.0));
    for (const char* bad : {"5.5", "2147483648", "1e30", "\"5\""}) {
        EXPECT_THROW(Json::Parse(bad).AsInt(), JsonError) << bad;
    }
}

TEST(Json, IsEditedInPlace) {
    Json json;
    json.Set("a", 1);
    json.Set("b", Json::Object{{"c", "deep"}});
    json.Set("a", 2);
    EXPECT_EQ(json.Dump(), R"({"a":2,"b":{"c":"deep"}})");
    // json["a"] is the number 2, and looking up a member in it gives null instead of an error.
    EXPECT_TRUE(json["a"]["none"].IsNull());

    // Assigns a value from inside itself, so the child must outlive the parent's old content.
    json = json["b"];
    EXPECT_EQ(json["c"], "deep");
    json.Remove("c");
    EXPECT_EQ(json.Dump(), "{}");
}

}  // namespace
}  // namespace quoffles
