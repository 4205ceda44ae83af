/*
 * Ties the fields of each backend packet to their JSON keys. Each Members function hands its
 * fields one by one to a JsonMembers visitor, so a single list describes the packet. RevenueInfo
 * has no Members of its own and gets its JSON form through a small adapter at the end.
 */
#include "sdk/backend/packets.h"

#include <fmt/core.h>

#include "engine/data/encoding.h"

namespace quoffles::backend {

// The strings are the names that travel, and their spelling and case are part of the protocol. A
// C++ field can be renamed freely, a key only together with the backend. A new field needs a line
// here, or it stays out of the JSON.
void HelloRequestPacket::Members(JsonMembers& m) {
    m("AppId", AppId);
    m("Platform", Platform);
    m("AppVersion", AppVersion);
    m("Timestamp", Timestamp);
    m("DeviceId", DeviceId);
    m("SocialId", SocialId);
    m("BuildNumber", BuildNumber);
    m("ProfileId", ProfileId);
    m("ProtoVersion", ProtoVersion);
}

void HelloResponsePacket::Members(JsonMembers& m) {
    m("sid", sid);
    m("admin", admin);
    m("showads", showads);
    m("game_config", game_config);
    m("time", time);
}

void SetSocialIdPacket::Members(JsonMembers& m) {
    m("timestamp", timestamp);
    m("social_id", social_id);
}

// The admin flag comes under the same key as in the hello response, so the answer to a new social
// id can bring it too.
void OnSetSocialIdPacket::Members(JsonMembers& m) {
    m("admin", admin);
}

void TimestampPacket::Members(JsonMembers& m) {
    m("timestamp", timestamp);
}

void GetTimeResponse::Members(JsonMembers& m) {
    m("time", time);
}

void GetCatalogRequest::Members(JsonMembers& m) {
    m("store", store);
    m("with_purchases", with_purchases);
    m("timestamp", timestamp);
}

void CatalogItem::Members(JsonMembers& m) {
    m("product_id", product_id);
    m("title", title);
    m("description", description);
    m("price", price);
}

void PurchaseItem::Members(JsonMembers& m) {
    m("order_id", order_id);
    m("product_id", product_id);
}

void GetCatalogResponse::Members(JsonMembers& m) {
    m("catalog", catalog);
    m("purchases", purchases);
    m("currency", currency);
    m("datetime", datetime);
}

// These are the keys of RevenueMembers below in another order; the two lists are separate, so a
// change to one does not reach the other.
void ConsumePurchaseRequest::Members(JsonMembers& m) {
    m("ProductId", ProductId);
    m("Receipt", Receipt);
    m("Currency", Currency);
    m("Price", Price);
}

void GameSave::Members(JsonMembers& m) {
    // The key here has a leading underscore, unlike the "id" of SaveMeta and LoadReq.
    m("_id", _id);
    m("device_id", device_id);
    m("social_id", social_id);
    m("app_version", app_version);
    m("created_at", created_at);
    m("client_timestamp", client_timestamp);
    m("progress", progress);
    m("version", version);
    m("data", data);
}

void ReqLoadGame::Members(JsonMembers& m) {
    m("game_id", game_id);
    m("social_id", social_id);
    m("timestamp", timestamp);
}

void RespLoadGame::Members(JsonMembers& m) {
    m("game", game);
}

void ReqSaveGame::Members(JsonMembers& m) {
    m("game_id", game_id);
    m("timestamp", timestamp);
    m("progress", progress);
    m("version", version);
    m("data", data);
    m("force", force);
}

void RespSaveGame::Members(JsonMembers& m) {
    m("game", game);
}

void LastSavesReq::Members(JsonMembers& m) {
    m("timestamp", timestamp);
    m("count", count);
}

void SearchSavesReq::Members(JsonMembers& m) {
    m("timestamp", timestamp);
    m("pattern", pattern);
}

void SaveReq::Members(JsonMembers& m) {
    m("timestamp", timestamp);
    m("name", name);
    m("comment", comment);
    m("data", data);
}

void LoadReq::Members(JsonMembers& m) {
    m("id", id);
}

void SaveMeta::Members(JsonMembers& m) {
    m("id", id);
    m("name", name);
    m("comment", comment);
    m("timestamp", timestamp);
}

std::string SaveMeta::ToString() const {
    // A missing id leaves its place empty, as in "[:name:comment]", since the bytes may only be
    // read when there are some.
    return fmt::format("[{}:{}:{}]", id ? ToHex(id->bytes) : "", name, comment);
}

void Saves::Members(JsonMembers& m) {
    m("saves", saves);
}

void Save::Members(JsonMembers& m) {
    m("data", data);
}

}  // namespace quoffles::backend

namespace quoffles {
namespace {

/// The purchase report's members, in the order in which they travel.
struct RevenueMembers {
    // A reference, so that reading through the adapter fills the caller's RevenueInfo directly.
    RevenueInfo& revenue;

    void Members(JsonMembers& m) {
        m("ProductId", revenue.ProductId);
        m("Currency", revenue.Currency);
        m("Price", revenue.Price);
        m("Receipt", revenue.Receipt);
    }
};

}  // namespace

void JsonForm<RevenueInfo>::Read(const Json& json, RevenueInfo& revenue, JsonMode mode) {
    // The adapter needs an existing object to refer to; the mode is passed on as it came.
    RevenueMembers members{revenue};
    JsonForm<RevenueMembers>::Read(json, members, mode);
}

Json JsonForm<RevenueInfo>::Write(const RevenueInfo& revenue) {
    // Members takes its fields as mutable, for reading as well as writing, so a const revenue
    // cannot be bound to it. The copy stands in for it and has to live until ToJson returns.
    RevenueInfo copy = revenue;
    return ToJson(RevenueMembers{copy});
}

}  // namespace quoffles
