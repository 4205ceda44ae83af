#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/calendar.h"
#include "engine/data/bson.h"
#include "engine/data/json_members.h"
#include "sdk/analytics/reports.h"

// The records that travel between the SDK and its backend, one BSON document each. The elements bear
// the names of the members, in this order; both sides rely on that. A date is an instant, written as UTC.
// A text or bytes that may be missing are optional, and are written as null when missing.

namespace quoffles::backend {

// ---- The handshake, "hello"

struct HelloRequestPacket {
    std::string AppId;
    std::string Platform;
    std::string AppVersion;
    quoffles::Timestamp Timestamp;
    std::string DeviceId;
    std::optional<std::string> SocialId;
    std::string BuildNumber;
    std::string ProfileId;
    int ProtoVersion = 0;

    void Members(JsonMembers& m);
};

struct HelloResponsePacket {
    std::string sid;
    bool admin = false;
    bool showads = false;
    std::optional<Blob> game_config;
    Timestamp time;

    void Members(JsonMembers& m);
};

// ---- The player's social id, "setsocialid"

struct SetSocialIdPacket {
    Timestamp timestamp;
    std::string social_id;

    void Members(JsonMembers& m);
};

struct OnSetSocialIdPacket {
    bool admin = false;

    void Members(JsonMembers& m);
};

// ---- The server's clock, "/gettime"

/// A request or a reply that only tells when it was made.
struct TimestampPacket {
    Timestamp timestamp;

    void Members(JsonMembers& m);
};

using GetTimeRequest = TimestampPacket;

struct GetTimeResponse {
    Timestamp time;

    void Members(JsonMembers& m);
};

// ---- The second payment provider's catalogue and purchases, and the purchase report

struct GetCatalogRequest {
    std::string store;
    bool with_purchases = false;
    Timestamp timestamp;

    void Members(JsonMembers& m);
};

struct CatalogItem {
    std::string product_id;
    std::string title;
    std::string description;
    double price = 0;

    void Members(JsonMembers& m);
};

/// Paid for, and not yet consumed.
struct PurchaseItem {
    int order_id = 0;
    std::string product_id;

    void Members(JsonMembers& m);
};

struct GetCatalogResponse {
    std::vector<CatalogItem> catalog;
    std::vector<PurchaseItem> purchases;
    std::string currency;
    Timestamp datetime;

    void Members(JsonMembers& m);
};

struct ConsumePurchaseRequest {
    std::string ProductId;
    std::string Receipt;
    std::string Currency;  ///< Always empty.
    double Price = 0;      ///< Always 0.

    void Members(JsonMembers& m);
};

using ConsumePurchaseResponse = TimestampPacket;

/// The request of "/purchases/save" is the RevenueInfo itself, below.
using SavePurchaseResponse = TimestampPacket;

// ---- Whole saves of the SDK's save store, "games/load" and "games/save"

struct GameSave {
    Guid _id;
    std::string device_id;
    std::string social_id;
    std::string app_version;
    Timestamp created_at;
    Timestamp client_timestamp;
    std::int64_t progress = 0;
    std::uint32_t version = 0;
    std::optional<Blob> data;  ///< The image of the file set, not encrypted.

    void Members(JsonMembers& m);
};

struct ReqLoadGame {
    std::optional<std::string> game_id;
    std::optional<std::string> social_id;
    Timestamp timestamp;

    void Members(JsonMembers& m);
};

struct RespLoadGame {
    std::optional<GameSave> game;  ///< None when the backend has none.

    void Members(JsonMembers& m);
};

struct ReqSaveGame {
    std::optional<Guid> game_id;
    Timestamp timestamp;
    std::int64_t progress = 0;
    /// A version beyond a signed 32-bit number cannot be written, and the request fails before it leaves.
    std::uint32_t version = 0;
    std::optional<Blob> data;
    bool force = false;

    void Members(JsonMembers& m);
};

struct RespSaveGame {
    std::optional<GameSave> game;  ///< None when the save was taken; else the one to load instead.

    void Members(JsonMembers& m);
};

// ---- The administrator's stored saves, "/admin/..."

struct LastSavesReq {
    Timestamp timestamp;
    int count = 0;

    void Members(JsonMembers& m);
};

struct SearchSavesReq {
    Timestamp timestamp;
    std::string pattern;

    void Members(JsonMembers& m);
};

struct SaveReq {
    Timestamp timestamp;
    std::string name;
    std::string comment;
    std::optional<Blob> data;

    void Members(JsonMembers& m);
};

struct LoadReq {
    std::optional<Blob> id;

    void Members(JsonMembers& m);
};

struct SaveMeta {
    std::optional<Blob> id;
    std::string name;
    std::string comment;
    Timestamp timestamp;

    void Members(JsonMembers& m);
    /// "[id:name:comment]", with the id in hexadecimal.
    std::string ToString() const;
};

struct Saves {
    std::vector<SaveMeta> saves;

    void Members(JsonMembers& m);
};

struct Save {
    std::optional<Blob> data;

    void Members(JsonMembers& m);
};

/// Any document.
struct EmptyResponse {
    void Members(JsonMembers&) {}
};

/// One BSON document of the record's members. Throws JsonError for a value that BSON cannot hold.
template <class Record>
Bytes SerializeData(const Record& record) {
    return ToBson(ToJson(record));
}

/// Throws JsonError for a body that is no document, or whose elements do not fit the record.
template <class Record>
Record UnserializeData(ByteView body) {
    return FromJson<Record>(FromBson(body));
}

}  // namespace quoffles::backend

namespace quoffles {

/// The purchase report: ProductId, Currency, Price, Receipt.
template <>
struct JsonForm<RevenueInfo> {
    static void Read(const Json& json, RevenueInfo& revenue, JsonMode mode);
    static Json Write(const RevenueInfo& revenue);
};

}  // namespace quoffles
