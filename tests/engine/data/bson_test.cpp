/*
 * Checks that a record survives the trip through binary documents and that damaged input is
 * refused. Packet's member list drives both directions: ToJson turns the record into a Json value,
 * ToBson turns that into bytes, and FromBson and FromJson go back the same way. The first test
 * pins the exact bytes, so a change in layout shows even when writer and reader still agree with
 * each other. The others feed in values that cannot be written, cut or overlong documents, and
 * single wrong bytes.
 */
#include "engine/data/bson.h"

#include <gmock/gmock.h>

#include "engine/data/encoding.h"
#include "engine/data/json_members.h"

namespace quoffles {
namespace {

// Holds one member for each kind of value the writer has to tell apart; the two integer widths,
// for instance, become different element types.
struct Packet {
    std::optional<std::string> none;
    std::uint32_t version = 0;
    std::int64_t progress = 0;
    Timestamp time;
    Blob data;
    Guid id;
    std::vector<std::string> list;
    double price = 0;
    bool force = false;

    void Members(JsonMembers& m) {
        m("a", none);
        m("b", version);
        m("c", progress);
        m("d", time);
        m("e", data);
        m("f", id);
        m("g", list);
        m("h", price);
        m("i", force);
    }
    bool operator==(const Packet&) const = default;
};

// The values fill Packet by position, so a member added or moved there must be added or moved here
// too.
Packet Sample() {
    return {{}, 1, 2, {3}, {"\xff"}, Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"), {"x"}, 0.5, true};
}

TEST(Bson, EachTypeHasItsElement) {
    const Bytes document = ToBson(ToJson(Sample()));
    // Each element is a type byte, a zero-ended name and a little-endian value: 10 62 00 01000000
    // is the 32-bit "b" holding 1. The leading 66000000 is the whole length, 102 bytes, counting
    // itself and the closing zero. In the Guid the first three groups have their bytes reversed,
    // so 00112233 is stored as 33221100, while the rest keeps its order.
    EXPECT_EQ(ToHex(document),
              "66000000"
              "0a6100"
              "10620001000000"
              "1263000200000000000000"
              "0964000300000000000000"
              "0565000100000000ff"
              "056600100000000433221100554477668899aabbccddeeff"
              "0467000e00000002300002000000780000"
              "016800000000000000e03f"
              "08690001"
              "00");
    EXPECT_EQ(FromJson<Packet>(FromBson(document)), Sample());
    EXPECT_EQ(FromJsonText<Packet>(ToJsonText(Sample())), Sample());
    EXPECT_EQ(FromJson<Packet>(FromBson(ToBson(ToJson(Packet())))), Packet());
}

TEST(Bson, RefusesWhatItCannotWrite) {
    // 2147483648 is one more than a signed 32-bit element can hold, so it is refused instead of
    // turning negative.
    EXPECT_THROW(ToBson(ToJson(Packet{.version = 1u << 31})), JsonError);
    EXPECT_THROW(ToBson(Json::Array{}), JsonError);
}

TEST(Bson, RefusesMalformedDocuments) {
    const Bytes good = ToBson(ToJson(Sample()));
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_THROW(FromBson(good.substr(0, size)), JsonError);
    // The document's own length, 14, is right, but the text inside claims 255 bytes when only
    // three are left.
    EXPECT_THROW(FromBson(*FromHex("0e000000026100ff000000780000")), JsonError);

    Json deep = Json::Object{};
    // Wraps an empty object kMaxDepth times, which nests kMaxDepth + 1 objects. The expectation
    // spans both calls, so either the writer or the reader may refuse it.
    for (int i = 0; i < Json::kMaxDepth; ++i) deep = Json::Object{{"a", deep}};
    EXPECT_THROW(FromBson(ToBson(deep)), JsonError);
}

TEST(Bson, SurvivesAnyOneDamagedByte) {
    const Bytes good = ToBson(ToJson(Sample()));
    int refused = 0;
    // A damaged document may still be well formed, for example with another number in it, so both
    // outcomes pass: an object or a JsonError. Another exception type fails the test.
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (int byte = 0; byte < 256; ++byte) {
            Bytes damaged = good;
            damaged[at] = static_cast<char>(byte);
            try {
                EXPECT_TRUE(FromBson(damaged).IsObject());
            } catch (const JsonError&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 0) << "a damaged length or type is refused";
}

}  // namespace
}  // namespace quoffles
