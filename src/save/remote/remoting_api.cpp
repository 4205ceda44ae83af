/*
 * Turns each server action into a request with its CMD_ name and payload, and picks the way it is
 * sent. Player actions go through CommonAction or TailorsCompetitionAction to RunRequest, which
 * waits, takes a turn and verifies the reply. Admin actions build their request at once and use
 * RunAdminRequest, or SaveLoadAdminAction for stored files. The competition calls decode the
 * reply's data, and the others hand back the reply itself.
 */
#include "save/remote/remoting_api.h"

#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "save/remote/exchanges.h"
#include "save/remote/external_payments.h"
#include "save/remote/requests.h"

namespace quoffles::RemotingAPI {
namespace {

Task<ServerResponseData> CommonAction(std::string_view action, AuthInfo auth, std::string data,
                                      bool isNewUser, float delay) {
    // Binds the arguments now, but GetRequest runs only when RunRequest calls it, after the delay.
    // The action is kept as a view, so it must point at text that lives that long, as the CMD_
    // constants do.
    return RunRequest(std::bind_front(GetRequest, action, std::move(auth), std::move(data), isNewUser),
                      delay);
}

template <class Record>
Task<Record> TailorsCompetitionAction(std::string_view action, AuthInfo auth, std::string data, float delay) {
    const ServerResponseData reply = co_await RunRequest(
        std::bind_front(GetTailorCompetitionRequest, action, std::move(auth), std::move(data)), delay);
    // Empty data fails as InvalidDataError, apart from data that is there but cannot be decoded,
    // which fails as JsonError.
    if (reply.data.empty()) throw InvalidDataError("Tailor competition data is empty");
    co_return FromJsonText<Record>(reply.data);
}

std::string WithOutfit(Json payload, const Outfit& outfit) {
    const Json clothes = ToJson(outfit);
    // Lays the outfit's members beside those already in the payload instead of nesting them. For
    // yarn 3 the text holds "cu_value": 3 and the clothes on one level.
    for (const auto& [name, kind] : clothes.AsObject()) payload.Set(name, kind);
    return payload.Dump();
}

}  // namespace

Task<ServerResponseData> FetchUserValley(AuthInfo auth, bool isInitExternalPaymentsHandler, float delay) {
    ServerResponseData reply = co_await CommonAction(CMD_GET_VALLEY, std::move(auth), {}, false, delay);
    if (isInitExternalPaymentsHandler) {
        if (const auto& payments = Port<ExternalPayments>::Get()) {
            // RunRequest has checked the reply's ids and signature by now, and a failed fetch does
            // not reach Init.
            payments->Init(reply);
        } else {
            // A missing port is only logged, and the caller still gets the reply.
            Log::Error("FetchUserValley: no instance 'ExternalPaymentsHandler'");
        }
    }
    co_return reply;
}

Task<ServerResponseData> SaveUserValley(AuthInfo auth, std::string data, float delay) {
    return CommonAction(CMD_SAVE_VALLEY, std::move(auth), std::move(data), false, delay);
}

Task<ServerResponseData> ChangeValleyUser(AuthInfo auth, std::string data, float delay) {
    // Read before auth is moved away below. An empty farmId marks the account as a new user.
    const bool isNewUser = IsBlank(auth.farmId);
    return CommonAction(CMD_CHANGE_USER, std::move(auth), std::move(data), isNewUser, delay);
}

Task<ServerResponseData> GetRandomValleyIdentifiers(AuthInfo auth, float delay) {
    return CommonAction(CMD_GET_RANDOM_IDS, std::move(auth), {}, false, delay);
}

Task<ServerResponseData> GetValleyById(AuthInfo auth, std::string valleyId, float delay) {
    // The wanted valley's id travels as the data, while auth still names the one who asks.
    return CommonAction(CMD_GET_VALLEY_BY_ID, std::move(auth), std::move(valleyId), false, delay);
}

Task<ServerResponseData> CompleteXsollaPayments(AuthInfo auth, std::string data, float delay) {
    return CommonAction(CMD_COMPLETE_XSOLLA_PAYMENTS, std::move(auth), std::move(data), false, delay);
}

Task<ServerResponseData> RequestGoldLog(AuthInfo auth, std::string entries) {
    return CommonAction(CMD_GOLD_LOG, std::move(auth), std::move(entries), false, 0);
}

Task<TailorCompetition> JoinTailorsCopmetition(AuthInfo auth, int level, std::string nickname, Outfit outfit,
                                               float delay) {
    // Built here, before any delay, so the level, name and outfit are those of the call.
    std::string payload =
        WithOutfit(Json::Object{{"cu_level", level}, {"cu_name", std::move(nickname)}}, outfit);
    return TailorsCompetitionAction<TailorCompetition>(CMD_TAILORS_COMPETITION_JOIN, std::move(auth),
                                                       std::move(payload), delay);
}

Task<TailorCompetition> TailorsCopmetitionGetTeamInfo(AuthInfo auth, float delay) {
    return TailorsCompetitionAction<TailorCompetition>(CMD_TAILORS_COMPETITION_INFO, std::move(auth), {},
                                                       delay);
}

Task<std::vector<TailorCompetitor>> TailorCompetitionGetGlobalRating(AuthInfo auth, float delay) {
    // The record is a list here: the data "[]" gives an empty rating, but an empty text throws
    // InvalidDataError.
    return TailorsCompetitionAction<std::vector<TailorCompetitor>>(CMD_TAILORS_GLOBAL_RATING, std::move(auth),
                                                                   {}, delay);
}

Task<TailorCompetition> TailorsCopmetitionChangeYarn(AuthInfo auth, int yarn, Outfit outfit, float delay) {
    return TailorsCompetitionAction<TailorCompetition>(CMD_TAILORS_COMPETITION_CHANGE_YARN, std::move(auth),
                                                       WithOutfit(Json::Object{{"cu_value", yarn}}, outfit),
                                                       delay);
}

Task<ServerResponseData> GetSaves(AuthInfo auth, std::string data, bool isNewUser) {
    // Built at the call, since RunAdminRequest takes a finished request and no delay.
    return RunAdminRequest(GetAdminRequest(CMD_ADMIN_GET_SAVES, auth, std::move(data), isNewUser));
}

Task<ServerResponseData> Admin_AddXsollaPayment(AuthInfo auth, std::string data, bool isNewUser) {
    return RunAdminRequest(GetAdminRequest(CMD_ADMIN_ADD_XSOLLA_PAYMENT, auth, std::move(data), isNewUser));
}

Task<SaveOrLoadValleyDataResponse> SaveValleyData(AuthInfo auth, std::string filename, std::string data) {
    // The reply's error need not be tested by the caller, since a refusal arrives as
    // ServerRefusal.
    return SaveLoadAdminAction(
        GetSaveLoadRequest(CMD_ADMIN_SAVE_FILE, auth, std::move(filename), std::move(data)));
}

Task<SaveOrLoadValleyDataResponse> LoadValleyData(AuthInfo auth, std::string filename) {
    return SaveLoadAdminAction(GetSaveLoadRequest(CMD_ADMIN_LOAD_FILE, auth, std::move(filename)));
}

}  // namespace quoffles::RemotingAPI
