#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/identity/auth_info.h"
#include "engine/tasks/task.h"
#include "save/remote/envelopes.h"
#include "save/remote/remote_errors.h"
#include "save/remote/tailor_competition.h"

/// The actions of the game server. They go out one at a time and are never retried.
///
/// A call fails with TaskTimedOut when its answer takes more than 2 s from its turn, and otherwise with one
/// of remote_errors.h. Cancelling its task aborts it. `delay` is the seconds to wait before the request is
/// built; a negative one fails the call with std::invalid_argument.
namespace quoffles::RemotingAPI {

inline constexpr std::string_view CMD_GET_VALLEY = "get";
inline constexpr std::string_view CMD_SAVE_VALLEY = "set_part";
inline constexpr std::string_view CMD_CHANGE_USER = "set_current_user";
inline constexpr std::string_view CMD_GET_RANDOM_IDS = "get_random_ids";
inline constexpr std::string_view CMD_GET_VALLEY_BY_ID = "get_user_by_id";
inline constexpr std::string_view CMD_COMPLETE_XSOLLA_PAYMENTS = "complete_xsolla_payments";
inline constexpr std::string_view CMD_GOLD_LOG = "gold_log";
inline constexpr std::string_view CMD_TAILORS_COMPETITION_JOIN = "competition_start";
inline constexpr std::string_view CMD_TAILORS_COMPETITION_INFO = "competition_get";
inline constexpr std::string_view CMD_TAILORS_GLOBAL_RATING = "competition_rating";
inline constexpr std::string_view CMD_TAILORS_COMPETITION_CHANGE_YARN = "competition_change";
inline constexpr std::string_view CMD_ADMIN_GET_SAVES = "get_saves";
inline constexpr std::string_view CMD_ADMIN_ADD_XSOLLA_PAYMENT = "add_xsolla_payment";
inline constexpr std::string_view CMD_ADMIN_SAVE_FILE = "save";
inline constexpr std::string_view CMD_ADMIN_LOAD_FILE = "load";

/// The reply's `data` is the record of the account's valley, or empty. With `isInitExternalPaymentsHandler`
/// the reply first goes to the ExternalPayments port.
Task<ServerResponseData> FetchUserValley(AuthInfo auth, bool isInitExternalPaymentsHandler, float delay = 0);
/// `data` is the JSON text of the whole valley's record.
Task<ServerResponseData> SaveUserValley(AuthInfo auth, std::string data, float delay = 0);
/// Also makes this the account's farm. The reply's `user_id` is its id from now on.
Task<ServerResponseData> ChangeValleyUser(AuthInfo auth, std::string data, float delay = 0);

/// The reply's `data` is a JSON array of other players' valley ids.
Task<ServerResponseData> GetRandomValleyIdentifiers(AuthInfo auth, float delay = 0);
Task<ServerResponseData> GetValleyById(AuthInfo auth, std::string valleyId, float delay = 0);

/// `data` is a JSON array of transaction ids, and the reply's an array of CompleteXsollaPaymentResult.
Task<ServerResponseData> CompleteXsollaPayments(AuthInfo auth, std::string data, float delay = 0);
/// `entries` is a JSON array of changes of gold for the server to keep. Sent without any, the call only
/// reads: the reply's `data` is then a JSON array of the changes that the server has logged.
Task<ServerResponseData> RequestGoldLog(AuthInfo auth, std::string entries = "[]");

// These also fail with JsonError, for a competition that cannot be decoded.
Task<TailorCompetition> JoinTailorsCopmetition(AuthInfo auth, int level, std::string nickname, Outfit outfit,
                                               float delay = 0);
Task<TailorCompetition> TailorsCopmetitionGetTeamInfo(AuthInfo auth, float delay = 0);
Task<std::vector<TailorCompetitor>> TailorCompetitionGetGlobalRating(AuthInfo auth, float delay = 0);
Task<TailorCompetition> TailorsCopmetitionChangeYarn(AuthInfo auth, int yarn, Outfit outfit, float delay = 0);

// The admin's tools, whose replies are not signed.

/// The reply's `data` is a JSON array of the names of the stored valleys.
Task<ServerResponseData> GetSaves(AuthInfo auth, std::string data = {}, bool isNewUser = false);
/// `data` is a JSON object with "transaction_id", "kind" and "count".
Task<ServerResponseData> Admin_AddXsollaPayment(AuthInfo auth, std::string data, bool isNewUser = false);
// These two do not wait for their turn.
Task<SaveOrLoadValleyDataResponse> SaveValleyData(AuthInfo auth, std::string filename, std::string data);
Task<SaveOrLoadValleyDataResponse> LoadValleyData(AuthInfo auth, std::string filename);

}  // namespace quoffles::RemotingAPI
