/*
 * Turns a signed JSON request into an action run inside a database transaction, and its outcome
 * into a JSON reply. A request passes its signature check first, then the check of its ids, then
 * for admins that of the device, and only then is its action looked up. Refusals and JSON errors
 * thrown along that path become the reply's error text, while other exceptions pass through to the
 * caller. Requests that name a file take a path of their own, with another signed text and an
 * unsigned reply. The same salt serves to check requests and to sign replies.
 */
#include "server/game/game_server.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/base/utf8.h"
#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "engine/data/json_members.h"

namespace quoffles::server {
namespace {

constexpr std::size_t kLongestId = 256;

struct RequestEnvelope {
    std::string action;
    Caller caller;
    std::string data;
    bool isNewUser = false;
    std::string sign;

    // Only the action and the signature are demanded here. Empty account and device ids are turned
    // away by CheckIds, once the signature has matched.
    void Members(JsonMembers& m) {
        m.Required("action", action);
        m("account_id", caller.accountId);
        m("device_id", caller.deviceId);
        m("user_id", caller.farmId);
        m("data", data);
        m("is_new_user", isNewUser);
        m.Required("sign", sign);
    }

    // The names stand in alphabetical order, each followed by its value without a separator, and
    // the salt comes last. For account a, action get, no data, device d, farm f and salt s the
    // hashed text is "account_idaactiongetdatadevice_iddis_new_userfalseuser_idfs". Any change of
    // order or spelling makes the signatures of existing clients fail.
    std::string Signature(std::string_view salt) const {
        return ToHex(
            Md5(fmt::format("account_id{}action{}data{}device_id{}is_new_user{}user_id{}{}", caller.accountId,
                            action, data, caller.deviceId, isNewUser, caller.farmId, salt)));
    }
};

/// The admins' envelope of a stored valley, which names a file beside its caller.
struct FileEnvelope {
    std::string action;
    Caller caller;
    std::string filename;
    std::string data;
    std::string sign;

    void Members(JsonMembers& m) {
        m.Required("action", action);
        m("account_id", caller.accountId);
        m("device_id", caller.deviceId);
        m("user_id", caller.farmId);
        m.Required("filename", filename);
        m("data", data);
        m.Required("sign", sign);
    }

    // Here filename takes the place that is_new_user has in a plain request, so a signature made
    // for one kind of envelope is computed from a different text than the other's.
    std::string Signature(std::string_view salt) const {
        return ToHex(
            Md5(fmt::format("account_id{}action{}data{}device_id{}filename{}user_id{}{}", caller.accountId,
                            action, data, caller.deviceId, filename, caller.farmId, salt)));
    }

    // Text that does not parse counts as no file request, so it goes on to Answer and gets a
    // signed "malformed request" reply.
    static bool IsOne(std::string_view request) {
        try {
            const Json json = Json::Parse(request);
            return json.IsObject() && json.Find("filename");
        } catch (const JsonError&) {
            return false;
        }
    }
};

void CheckIds(const Caller& caller) {
    if (IsBlank(caller.accountId) || IsBlank(caller.deviceId)) throw Refusal("account_id or device_id empty");
    // Sizes are in bytes: an id of 256 passes, one of 257 is refused. The farm's id may be empty,
    // since a new player has none yet.
    if (std::max({caller.accountId.size(), caller.deviceId.size(), caller.farmId.size()}) > kLongestId) {
        throw Refusal("id too long");
    }
}

}  // namespace

// Default-constructed it is an empty refusal that lacks only its error; on success the error stays
// empty.
struct GameServer::ReplyEnvelope {
    std::string action;
    std::string accountId;
    ActionResult result;
    std::string error;

    std::string ToSignedText(std::int64_t serverTime, std::string_view salt) const {
        // Signed as it will arrive: writing JSON repairs a text that was damaged on the disk.
        const std::string signedText = RepairUtf8(
            fmt::format("account_id{}action{}data{}device_id{}error{}server_ts{}user_id{}{}", accountId,
                        action, result.data, result.deviceId, error, serverTime, result.farmId, salt));
        Json reply(Json::Object{{"action", action},
                                {"account_id", accountId},
                                {"device_id", result.deviceId},
                                {"user_id", result.farmId},
                                {"data", result.data},
                                {"sign", ToHex(Md5(signedText))},
                                {"server_ts", serverTime},
                                {"error", error}});
        // The member is absent, not empty, when there are no payments.
        if (!result.xsollaPayments.empty()) reply.Set("xsolla_payments", result.xsollaPayments);
        return reply.Dump();
    }
};

// The database takes its schema from m_Table, so m_Table has to stay declared before m_Database in
// the class.
GameServer::GameServer(const std::string& folder, std::string salt, std::vector<std::string> adminDevices)
    : m_Salt(std::move(salt)),
      m_AdminDevices(std::move(adminDevices)),
      m_Database(folder + "/game.sqlite", m_Table.schema, Durability::Synced) {}

std::string GameServer::Answer(std::string_view request, Timestamp now, bool wrongSignature) {
    return Answer(request, now, wrongSignature, false);
}

std::string GameServer::AnswerAdmin(std::string_view request, Timestamp now, bool wrongSignature) {
    // Its reply has no signature to get wrong.
    if (FileEnvelope::IsOne(request)) return AnswerFile(request, now);
    return Answer(request, now, wrongSignature, true);
}

std::string GameServer::AnswerFile(std::string_view request, Timestamp now) {
    // Its reply carries no signature, so a refusal echoes nothing of the request either.
    std::string action;
    std::string data;
    std::string error;
    try {
        const auto envelope = FromJsonText<FileEnvelope>(request);
        if (!SignaturesMatch(envelope.sign, envelope.Signature(m_Salt))) {
            throw Refusal("invalid signature");
        }
        // The salt ships with every copy of the game, so the signature alone vouches for nobody.
        CheckIds(envelope.caller);
        CheckAdmin(envelope.caller);
        const auto found = m_Table.fileActions.find(envelope.action);
        if (found == m_Table.fileActions.end()) throw Refusal("unknown action");
        action = envelope.action;
        // The data is set only when the action returns; if it throws, the reply's data stays
        // empty.
        m_Database.Transact(
            [&](Transaction& db) { data = found->second({db, now, envelope.filename, envelope.data}); });
    } catch (const Refusal& refusal) {
        error = refusal.what();
    } catch (const JsonError&) {
        error = "malformed request";
    }
    return Json(Json::Object{{"action", action}, {"data", data}, {"error", error}}).Dump();
}

void GameServer::CheckAdmin(const Caller& caller) const {
    // The id must match exactly, and with no admin devices configured every caller is refused.
    if (std::ranges::find(m_AdminDevices, caller.deviceId) == m_AdminDevices.end()) {
        throw Refusal("not an admin");
    }
}

std::string GameServer::Answer(std::string_view request, Timestamp now, bool wrongSignature, bool admin) {
    // A refusal echoes nothing of the request, or a stranger could have texts of their choosing signed.
    ReplyEnvelope reply;
    try {
        // Assigned only if CarryOut returns, so after a throw the reply is still blank when its
        // error is set.
        reply = CarryOut(request, now, admin);
    } catch (const Refusal& refusal) {
        reply.error = refusal.what();
    } catch (const JsonError&) {
        reply.error = "malformed request";
    }
    // A wrong signature is made by salting with "not " before the real salt; the rest of the reply
    // is unchanged. The time is signed and sent in whole seconds.
    return reply.ToSignedText(now.UnixSeconds(), wrongSignature ? "not " + m_Salt : m_Salt);
}

GameServer::ReplyEnvelope GameServer::CarryOut(std::string_view request, Timestamp now, bool admin) {
    const auto envelope = FromJsonText<RequestEnvelope>(request);
    if (!SignaturesMatch(envelope.sign, envelope.Signature(m_Salt))) throw Refusal("invalid signature");
    CheckIds(envelope.caller);
    if (admin) CheckAdmin(envelope.caller);
    // The two tables are never searched together: an admin action sent through the plain entry is
    // unknown unless the plain table has that name too.
    const auto& actions = admin ? m_Table.adminActions : m_Table.actions;
    const auto action = actions.find(envelope.action);
    if (action == actions.end()) throw Refusal("unknown action");

    ReplyEnvelope reply{envelope.action, envelope.caller.accountId};
    m_Database.Transact([&](Transaction& db) {
        reply.result = action->second({db, now, envelope.caller, envelope.data, envelope.isNewUser});
    });
    return reply;
}

}  // namespace quoffles::server
