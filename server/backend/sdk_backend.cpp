/*
 * Routes the SDK's requests by path and turns them into calls on the sessions, purchases and admin
 * saves. Answer sends a payment to Pay and the rest through AnswerSigned, which checks the
 * signature, decodes the body, opens a session for a hello or looks one up, then offers the
 * request to AnswerAdminSaves before its own paths. Replies of status 200 on that route are signed
 * on the way out; refusals go out as plain text without a signature.
 */
#include "server/backend/sdk_backend.h"

#include <algorithm>

#include "engine/data/bson.h"
#include "engine/data/crypto.h"
#include "engine/data/encoding.h"

namespace quoffles::server {
namespace {

constexpr std::string_view kHello = "/hello";
constexpr std::string_view kSetSocialId = "/setsocialid";
constexpr std::string_view kGetTime = "/gettime";
constexpr std::string_view kCatalogue = "/purchases/catalog";
constexpr std::string_view kConsume = "/purchases/consume";
constexpr std::string_view kSavePurchase = "/purchases/save";
constexpr std::string_view kProviderPay = "/ypay/pay";

Reply Refuse(int status, std::string message) {
    return {status, std::move(message), {{"Content-Type", "text/plain"}}};
}

std::string Text(const Json& request, std::string_view name) {
    const Json& value = request[name];
    return value.IsText() ? value.AsText() : std::string();
}

}  // namespace

// m_Sessions reads m_Key, not the moved-from parameter, which works because the header declares
// m_Key first and members are initialized in that order.
SdkBackend::SdkBackend(const std::string& folder, std::string key, std::vector<std::string> adminDevices,
                       std::string_view priceList)
    : m_Key(std::move(key)),
      m_AdminDevices(std::move(adminDevices)),
      m_Sessions(m_Key),
      m_Purchases(folder, {{std::string(kProviderStore), Purchases::CatalogueOfPriceList(priceList)}}),
      m_AdminSaves(folder) {}

bool SdkBackend::IsAdminDevice(std::string_view deviceId) const {
    // An empty id is turned away first, so an empty entry in the list makes no one an admin.
    return !deviceId.empty() && std::ranges::find(m_AdminDevices, deviceId) != m_AdminDevices.end();
}

Reply SdkBackend::Answer(const Request& request, Timestamp now, bool wrongSignature) {
    // A payment is JSON and names its session in the body, so it branches off before the signature
    // check and the BSON decoding that the other paths go through.
    if (request.path == kProviderPay) return Pay(request, now);
    Reply reply = AnswerSigned(request, now);
    if (reply.status == 200) {
        // A different key leaves the body intact and spoils only the signature.
        const std::string key = wrongSignature ? "not " + m_Key : m_Key;
        reply.headers = {{"Content-Type", "application/octet-stream"},
                         {"sign", ToBase64(HmacMd5(key, reply.body))}};
    }
    return reply;
}

Reply SdkBackend::AnswerSigned(const Request& request, Timestamp now) {
    // The signature covers the raw bytes, so it is checked before they are decoded. A missing
    // header, bad Base64 and a wrong digest get the same refusal.
    const std::optional<std::string> sign = FindHeader(request.headers, "sign");
    const std::optional<Bytes> given = sign ? FromBase64(*sign) : std::nullopt;
    if (!given || !SignaturesMatch(*given, HmacMd5(m_Key, request.body))) {
        return Refuse(400, "invalid signature");
    }
    Json body;
    try {
        body = FromBson(request.body);
    } catch (const JsonError&) {
        return Refuse(400, "malformed request");
    }

    // Handled before the session lookup, as a device saying hello has no session yet.
    if (request.path == kHello) {
        const std::string deviceId = Text(body, "DeviceId");
        if (deviceId.empty()) return Refuse(400, "DeviceId empty");
        const std::string sid = m_Sessions.Open({deviceId, Text(body, "SocialId")}, now);
        return {200, ToBson(Json::Object{{"sid", sid},
                                         {"admin", IsAdminDevice(deviceId)},
                                         {"showads", true},
                                         {"game_config", nullptr},
                                         {"time", now}})};
    }

    const std::string sid = FindHeader(request.headers, "Authorization").value_or("");
    const std::optional<SessionHolder> holder = m_Sessions.Find(sid);
    if (!holder) return Refuse(403, "unknown session");

    // An empty result means that the path is not an admin one, and the matching goes on below.
    if (std::optional<Reply> admin = AnswerAdminSaves(request, body, holder->deviceId, now)) return *admin;

    Json answer;
    if (request.path == kSetSocialId) {
        // The holder above is a copy and keeps the old id; requests after this one see the new
        // player, for example "gc_77" instead of "dev_d1".
        m_Sessions.SetSocialId(sid, Text(body, "social_id"));
        // Admin rights go with the device, whoever plays on it.
        answer = Json::Object{{"admin", IsAdminDevice(holder->deviceId)}};
    } else if (request.path == kGetTime) {
        answer = Json::Object{{"time", now}};
    } else if (request.path == kCatalogue) {
        const std::string store = Text(body, "store");
        if (store != kProviderStore) return Refuse(404, "unknown store");
        answer = m_Purchases.Catalogue(
            store, holder->Player(), body["with_purchases"].IsBool() && body["with_purchases"].AsBool(), now);
    } else if (request.path == kConsume) {
        // A receipt that was consumed before succeeds too, so the SDK can send it again after a
        // lost reply.
        if (!m_Purchases.Consume(holder->Player(), Text(body, "ProductId"), Text(body, "Receipt"), now)) {
            return Refuse(404, "unknown order");
        }
        answer = Json::Object{{"timestamp", now}};
    } else if (request.path == kSavePurchase) {
        m_Purchases.Save(holder->Player(), holder->deviceId, body, now);
        answer = Json::Object{{"timestamp", now}};
    } else {
        return Refuse(404, "unknown request");
    }
    return {200, ToBson(answer)};
}

std::optional<Reply> SdkBackend::AnswerAdminSaves(const Request& request, const Json& body,
                                                  std::string_view deviceId, Timestamp now) {
    if (!request.path.starts_with("/admin/")) return std::nullopt;
    // Checked before the path is matched, so other devices get 401 even for admin paths that don't
    // exist.
    if (!IsAdminDevice(deviceId)) return Refuse(401, "not an admin");
    // A save that succeeds answers with this empty object.
    Json answer = Json::Object{};
    if (request.path == "/admin/last-saves") {
        answer = m_AdminSaves.Latest(body["count"].IsNumber() ? body["count"].AsInt64() : 0);
    } else if (request.path == "/admin/search") {
        answer = m_AdminSaves.Search(Text(body, "pattern"));
    } else if (request.path == "/admin/save") {
        try {
            m_AdminSaves.Save(body, now);
        } catch (const JsonError& error) {
            return Refuse(400, error.what());
        }
    } else if (request.path == "/admin/load") {
        std::optional<Json> save = m_AdminSaves.Load(body);
        if (!save) return Refuse(404, "unknown save");
        answer = std::move(*save);
    } else {
        return Refuse(404, "unknown request");
    }
    return Reply{200, ToBson(answer)};
}

Reply SdkBackend::Pay(const Request& request, Timestamp now) {
    Json body;
    try {
        body = Json::Parse(request.body);
    } catch (const JsonError&) {
        return Refuse(400, "malformed request");
    }
    const std::optional<SessionHolder> holder = m_Sessions.Find(Text(body, "session"));
    if (!holder) return Refuse(403, "unknown session");
    // The order is filed under the same Player() that a catalogue request uses, so that it turns
    // up among that player's purchases.
    const std::optional<int> order =
        m_Purchases.Pay(kProviderStore, holder->Player(), Text(body, "product_id"), now);
    if (!order) return Refuse(404, "unknown product");
    return Reply::OfJson(Json(Json::Object{{"order_id", *order}}).Dump());
}

}  // namespace quoffles::server
