// How a request of the backend client travels: the session gate, the signed POST, the check of the
// reply, and the retries.

#include "engine/base/log.h"
#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "sdk/backend/server.h"

namespace quoffles {
namespace {

// The same pause comes before each resend, with no growth and no limit on the number of tries.
// They go on until an outcome needs no resend or the error handler returns false.
constexpr double kRetrySeconds = 1;
constexpr std::string_view kContentType = "application/octet-stream";

/// "scheme://authority" of an absolute address, and what follows it.
std::pair<std::string_view, std::string_view> SplitOrigin(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t pathStart = scheme == std::string_view::npos ? 0 : url.find('/', scheme + 3);
    if (pathStart == std::string_view::npos) return {url, {}};
    return {url.substr(0, pathStart), url.substr(pathStart)};
}

}  // namespace

std::string Corvane::Server::Address(std::string_view path) const {
    // The reference is resolved against the base as a browser would: "/x" from the origin, "x" beside the
    // base's last segment.
    const auto [origin, basePath] = SplitOrigin(m_BaseUri);
    std::string address(origin);
    if (path.starts_with('/')) {
        address.append(path);
    } else {
        const std::size_t lastSlash = basePath.rfind('/');
        // With the base path "/api/v1" the part up to the last slash is "/api/", so "x" gives
        // "/api/x". A base without a path gets "/" here, which keeps "x" from running into the
        // host name.
        address.append(lastSlash == std::string_view::npos ? "/" : basePath.substr(0, lastSlash + 1));
        address.append(path);
    }
    // `m_Proj` is put on the end of both forms as it stands, with no separator added.
    return address.append(m_Proj);
}

// The signature covers the body alone, not the address or the headers, so a request can go out
// again under another session without being signed anew.
std::string Corvane::Server::SignRequest(ByteView body) const {
    return ToBase64(HmacMd5(m_SignKey, body));
}

// An empty `sign` asks for a signature over `body`; any other text is taken as given and must
// belong to these same bytes. The session is read at this moment, so a request that is sent again
// needs its headers rebuilt.
HttpHeaders Corvane::Server::Headers(ByteView body, std::string sign) const {
    HttpHeaders headers{{"Content-Type", std::string(kContentType)},
                        {std::string(SIGN_HEADER), sign.empty() ? SignRequest(body) : std::move(sign)}};
    if (m_Sid) headers.emplace_back("Authorization", *m_Sid);
    return headers;
}

void Corvane::Server::ReportUnwritable(std::string_view path, const JsonError& error) {
    Log::Error("[corvane] The request {} cannot be written: {}", path, error.what());
}

void Corvane::Server::SendBody(std::string path, Bytes body, ReplyReader reader, ErrorHandler onError) {
    if (m_ServerInError) {
        // The handler's answer is not looked at: in this state the request is given up, not
        // retried.
        if (onError) onError(ServerError::ProtocolError, std::nullopt);
        return;
    }
    if (m_Sid) {
        SendSigned(std::move(path), std::move(body), std::move(reader), std::move(onError));
        return;
    }
    // The gate is passed again once the session is open, so that the client's state then decides.
    ErrorHandler handler = onError;
    // `onError` is moved into the waiting call, so the copy that AfterHello takes for itself has
    // to be made before this statement.
    AfterHello([this, path = std::move(path), body = std::move(body), reader = std::move(reader),
                onError = std::move(onError)] { SendBody(path, body, reader, onError); },
               std::move(handler));
}

void Corvane::Server::SendSigned(std::string path, Bytes body, ReplyReader reader, ErrorHandler onError) {
    // Braced initialisers are evaluated in the order written, so Headers signs the body before the
    // last one moves it away.
    Exchange exchange{.url = Address(path), .headers = Headers(body, {}), .body = std::move(body)};
    Send(std::move(exchange), std::move(reader), std::move(onError));
}

void Corvane::Server::Send(Exchange exchange, ReplyReader reader, ErrorHandler onError) {
    m_CV->StartTask(Exchanging(std::move(exchange), std::move(reader), std::move(onError)));
}

Task<> Corvane::Server::Exchanging(Exchange exchange, ReplyReader reader, ErrorHandler onError) {
    // The coroutine takes its parameters by value, so they live in its frame across the wait. The
    // exchange is lent to the request and not moved, as Completed needs it whole for a resend.
    const HttpResponse response =
        co_await Service<Http>().Send(HttpRequest::Post(exchange.url, exchange.body, exchange.headers));
    Completed(std::move(exchange), response, std::move(reader), std::move(onError));
}

bool Corvane::Server::CheckReplySign(const HttpResponse& response) const {
    const std::optional<std::string> sign = FindHeader(response.headers, SIGN_HEADER);
    if (!sign || sign->empty()) {
        Log::Error("Sign header from server, empty");
        return false;
    }
    // A fresh hash for each reply.
    const Bytes computed = HmacMd5(m_SignKey, response.body);
    const std::optional<Bytes> given = FromBase64(*sign);
    // The raw bytes are compared, not their Base64 texts. A header that does not decode counts as
    // a mismatch.
    if (!given || !SignaturesMatch(*given, computed)) {
        Log::Error("Check response sign failed {}<>{}", *sign, ToBase64(computed));
        return false;
    }
    return true;
}

void Corvane::Server::Completed(Exchange exchange, const HttpResponse& response, ReplyReader reader,
                                ErrorHandler onError) {
    // True means "try again", and a request without a handler gets that answer each time. The
    // lambda refers to `onError`, so it must be called before the handler is moved on.
    const auto ask = [&](ServerError kind, std::optional<std::string> message) {
        return !onError || onError(kind, message);
    };
    switch (response.outcome) {
        case HttpOutcome::Success:
            // The signature is checked before the reader sees a single byte of the body.
            if (!CheckReplySign(response)) return;
            try {
                // The reader does the parsing, so its JsonError surfaces here and ends in the log,
                // with no resend.
                reader(response.body);
            } catch (const JsonError& error) {
                Log::Error("[corvane] The reply to {} does not parse: {}", exchange.url, error.what());
            }
            return;
        case HttpOutcome::ErrorStatus:
            // A 403 that arrives while no session is held takes the general branch below, so it
            // cannot start another hello.
            if (response.status == 403 && m_Sid) {
                // The session has ended: the request waits for the next one, and so its handler is not asked.
                m_Sid.reset();
                ErrorHandler handler = onError;
                AfterHello([this, exchange = std::move(exchange), reader = std::move(reader),
                            onError = std::move(
                                onError)] { CloneRequestAndSendToServer(exchange, reader, onError); },
                           std::move(handler));
                // The request is put in the queue before the hello goes out, so it is already
                // waiting when the new session opens.
                SendHello();
                return;
            }
            Log::Error("[corvane] Protocol error: {}\n{}", response.status, response.body);
            // A 503 counts as a passing failure and may be retried after the handler's consent.
            // Any other status, such as 500, is final: the handler is told, and what it returns is
            // ignored.
            if (response.status != 503) {
                ask(ServerError::ProtocolError, response.body);
            } else if (ask(ServerError::ConnectionError, response.body)) {
                ResendLater(std::move(exchange), std::move(reader), std::move(onError));
            }
            return;
        case HttpOutcome::NoAnswer:
            Log::Warning("[corvane] ConnectionError: {}", response.status);
            if (ask(ServerError::ConnectionError, std::nullopt)) {
                ResendLater(std::move(exchange), std::move(reader), std::move(onError));
            }
            return;
        case HttpOutcome::BadReply:
            break;
    }
    Log::Error("[corvane] Some other result: {}", response.status);
}

void Corvane::Server::ResendLater(Exchange exchange, ReplyReader reader, ErrorHandler onError) {
    m_CV->StartTask(ResendingLater(std::move(exchange), std::move(reader), std::move(onError)));
}

Task<> Corvane::Server::ResendingLater(Exchange exchange, ReplyReader reader, ErrorHandler onError) {
    // The wait suspends this coroutine alone, and the exchange stays in its frame meanwhile.
    co_await Seconds(kRetrySeconds);
    CloneRequestAndSendToServer(std::move(exchange), std::move(reader), std::move(onError));
}

void Corvane::Server::CloneRequestAndSendToServer(Exchange exchange, ReplyReader reader,
                                                  ErrorHandler onError) {
    // The body is the same, and so is its signature; the session may be another one by now.
    const std::string sign = FindHeader(exchange.headers, SIGN_HEADER).value_or("");
    // The old signature is read out before the headers are replaced. Should it be missing, the
    // empty text makes Headers compute it again. The body must not change between tries, or the
    // kept signature would no longer fit it.
    exchange.headers = Headers(exchange.body, sign);
    Send(std::move(exchange), std::move(reader), std::move(onError));
}

}  // namespace quoffles
