/*
 * Checks how the backend's packets are turned into BSON documents and read back. For writing, a
 * helper lists a document's elements with their types, so that names, order and number widths are
 * compared together. For reading, replies are built by hand with unknown, missing or partial
 * content and must still give the right members, while bytes that are no document must throw.
 */
#include "sdk/backend/packets.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/data/bson.h"

namespace quoffles::backend {
namespace {

using testing::ElementsAre;

/// The names and types of a document's elements, as BSON tells them apart.
std::vector<std::string> Layout(const Bytes& document) {
    std::vector<std::string> layout;
    const Json read = FromBson(document);
    // Walks the elements in document order, so a packet whose members change places fails the
    // comparisons below.
    for (const auto& [name, value] : read.AsObject()) {
        std::string type;
        switch (value.GetType()) {
            case Json::Type::Integer:
                // Both widths share one JSON type, and only this check tells them apart, as with
                // progress (int64) and version (int32) in a save.
                type = value.IsWideInteger() ? "int64" : "int32";
                break;
            case Json::Type::Null:
                type = "null";
                break;
            case Json::Type::Text:
                type = "text";
                break;
            case Json::Type::Real:
                type = "double";
                break;
            case Json::Type::Bool:
                type = "bool";
                break;
            case Json::Type::Blob:
                type = "binary";
                break;
            case Json::Type::Guid:
                type = "uuid";
                break;
            case Json::Type::Timestamp:
                type = "datetime";
                break;
            default:
                // Takes whatever has no case above, such as a nested object or array.
                type = "other";
        }
        layout.push_back(fmt::format("{}:{}", name, type));
    }
    return layout;
}

TEST(BackendPacketsTest, RecordsTravelAsDocumentsOfTheirMembersInOrder) {
    // Only ProtoVersion is set, yet nine elements are written: members left at their defaults
    // travel too, and the unset SocialId goes as null.
    EXPECT_THAT(
        Layout(SerializeData(HelloRequestPacket{.ProtoVersion = 1})),
        ElementsAre("AppId:text", "Platform:text", "AppVersion:text", "Timestamp:datetime", "DeviceId:text",
                    "SocialId:null", "BuildNumber:text", "ProfileId:text", "ProtoVersion:int32"));
    EXPECT_THAT(
        Layout(SerializeData(ReqSaveGame{.game_id = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"),
                                         .progress = 5,
                                         .version = 1,
                                         .data = Blob{"image"}})),
        ElementsAre("game_id:uuid", "timestamp:datetime", "progress:int64", "version:int32", "data:binary",
                    "force:bool"));
    EXPECT_THAT(Layout(SerializeData(RevenueInfo{"gold_1", "RUB", 0.99, "r"})),
                ElementsAre("ProductId:text", "Currency:text", "Price:double", "Receipt:text"));
    // The same four elements as in RevenueInfo above, but in another order, so the two packets
    // cannot stand in for each other byte by byte.
    EXPECT_THAT(Layout(SerializeData(ConsumePurchaseRequest{.ProductId = "gold_1", .Receipt = "r"})),
                ElementsAre("ProductId:text", "Receipt:text", "Currency:text", "Price:double"));
    // An empty document is a four-byte little-endian length, 5 with itself included, and a closing
    // zero. The explicit count of 5 is needed because the text would otherwise end at its first
    // zero byte.
    EXPECT_EQ(SerializeData(EmptyResponse{}), std::string("\x05\x00\x00\x00\x00", 5));
}

TEST(BackendPacketsTest, AnIdKeepsItsStorageOrderAndAPriceItsDecimals) {
    const Guid id = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    const Json save = FromBson(SerializeData(ReqSaveGame{.game_id = id}));
    EXPECT_EQ(save["game_id"].AsGuid(), id);
    // Compares the stored bytes as well, so that a change in their order is noticed.
    EXPECT_EQ(save["game_id"].AsGuid().ToStorage(), id.ToStorage());
    const Json item = FromBson(SerializeData(CatalogItem{.product_id = "gold_1", .price = 0.99}));
    // An exact comparison is right here, since a double is written and read back with the same
    // bits.
    EXPECT_EQ(item["price"].AsDouble(), 0.99);
}

TEST(BackendPacketsTest, AVersionBeyondASigned32BitNumberCannotBeWritten) {
    // The member is unsigned but travels as int32. 0x80000000 is 2147483648, one more than an
    // int32 can hold, and must throw rather than turn negative; the next line tries the largest
    // value that fits.
    EXPECT_THROW(SerializeData(ReqSaveGame{.version = 0x8000'0000u}), JsonError);
    EXPECT_NO_THROW(SerializeData(ReqSaveGame{.version = 0x7fff'ffffu}));
}

TEST(BackendPacketsTest, RepliesAreReadByNameAndPassOverWhatTheyDoNotKnow) {
    // 2024-01-01T00:00:00Z.
    const Timestamp newYear{1'704'067'200'000};
    // Unknown elements stand before and after the known one, and one is an array, so skipping has
    // to pass over a nested value as well.
    const auto time = UnserializeData<GetTimeResponse>(
        ToBson(Json::Object{{"extra", "ignored"}, {"time", newYear}, {"more", Json::Array{1, 2}}}));
    EXPECT_EQ(time.time, newYear);

    // A reply without "game" is no error; the member just stays empty.
    EXPECT_FALSE(UnserializeData<RespLoadGame>(ToBson(Json::Object{})).game);
    // The version comes as a 64-bit number here and still reads as 2.
    const auto load = UnserializeData<RespLoadGame>(
        ToBson(Json::Object{{"game", Json::Object{{"progress", 7}, {"version", std::int64_t{2}}}}}));
    ASSERT_TRUE(load.game);
    EXPECT_EQ(load.game->progress, 7);
    EXPECT_EQ(load.game->version, 2u);

    // The nested items give only some of their members, which must not stop the others from being
    // read.
    const auto catalogue = UnserializeData<GetCatalogResponse>(ToBson(Json::Object{
        {"catalog", Json::Array{Json::Object{{"product_id", "gold_1"}, {"price", 99.5}}}},
        {"purchases", Json::Array{Json::Object{{"order_id", std::int64_t{42}}, {"product_id", "gold_1"}}}},
        {"currency", "RUB"}}));
    ASSERT_EQ(catalogue.catalog.size(), 1);
    EXPECT_EQ(catalogue.catalog[0].price, 99.5);
    ASSERT_EQ(catalogue.purchases.size(), 1);
    EXPECT_EQ(catalogue.purchases[0].order_id, 42);

    EXPECT_THROW(UnserializeData<GetTimeResponse>("not a document"), JsonError);
}

}  // namespace
}  // namespace quoffles::backend
