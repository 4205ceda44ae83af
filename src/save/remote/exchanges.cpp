/*
 * Carries a request to the server and turns the answer into a reply or an exception. RunRequest
 * and RunAdminRequest go through SendInTurn, which lets one exchange run at a time by way of a
 * shared Turn, while SaveLoadAdminAction calls Send directly. All three end in ReadReply, and only
 * RunRequest then checks ids and signature.
 */
#include "save/remote/exchanges.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "save/remote/remote_errors.h"
#include "save/remote/signing.h"
#include "sdk/settings/services_config.h"

namespace quoffles::RemotingAPI {
namespace {

constexpr double kTimeoutSeconds = 2;

/// Points at a local of the exchange whose turn it is, so the turn ends however that exchange does.
struct Turn {
    Handle<Object> holder;
};

Task<HttpResponse> Send(HttpRequest request) {
    return WithTimeout(Service<Http>().Send(std::move(request)), kTimeoutSeconds);
}

Task<HttpResponse> SendInTurn(HttpRequest request) {
    // The time limit starts in Send, so the wait for the turn does not use up any of the 2 s.
    co_await Until([] { return !Service<Turn>().holder; });
    // Must stay alive until the answer is in: its end is what empties the holder and lets the next
    // request go.
    Object exchange;
    Service<Turn>().holder = exchange;
    co_return co_await Send(std::move(request));
}

template <class Reply>
Reply ParseReply(std::string_view body) {
    try {
        // The optional lets a JSON null parse to no value, which falls through to the throw below
        // instead of yielding an empty reply.
        if (auto reply = FromJsonText<std::optional<Reply>>(body)) return std::move(*reply);
    } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch)
        // As corrupted as the JSON null.
    }
    throw InvalidDataError("Corrupted data from server");
}

template <class Reply>
Reply ReadReply(const HttpResponse& response) {
    if (!response.Succeeded()) {
        throw TransportError(response.body.empty() ? response.error : response.error + "\n" + response.body);
    }
    if (response.body.empty()) throw InvalidDataError("Empty data from server");
    Reply reply = ParseReply<Reply>(response.body);
    if (!IsBlank(reply.error)) throw ServerRefusal(reply.error);
    return reply;
}

/// Logs unless it is told that the exchange ran to its end. A cancelled task only runs its destructors.
struct CancellationNotice {
    bool due = true;

    ~CancellationNotice() {
        if (due) Log::Info("SaveLoadAdminAction operation canccelled");
    }
};

}  // namespace

Task<ServerResponseData> RunRequest(std::function<HttpRequest()> build, float delay) {
    // Written as a negation so that NaN, for which delay >= 0 is false, is rejected too.
    if (!(delay >= 0)) throw std::invalid_argument("The delay of a request must not be negative");
    if (delay > 0) co_await Seconds(delay);

    // build runs after the delay but before the wait for the turn.
    auto reply = ReadReply<ServerResponseData>(co_await SendInTurn(build()));
    if (IsBlank(reply.user_id) || IsBlank(reply.device_id))
        throw InvalidDataError("user_id or device_id empty");
    if (!CheckResponseSignature(reply, ServicesConfig::Current().gameServerSalt)) {
        throw InvalidDataError("Response signature is invalid");
    }
    co_return reply;
}

Task<ServerResponseData> RunAdminRequest(HttpRequest request) {
    co_return ReadReply<ServerResponseData>(co_await SendInTurn(std::move(request)));
}

Task<SaveOrLoadValleyDataResponse> SaveLoadAdminAction(HttpRequest request) {
    CancellationNotice notice;
    const HttpResponse response = co_await Send(std::move(request));
    // Cleared before ReadReply, which may throw: a refused or corrupted reply is not a
    // cancellation.
    notice.due = false;
    co_return ReadReply<SaveOrLoadValleyDataResponse>(response);
}

}  // namespace quoffles::RemotingAPI
