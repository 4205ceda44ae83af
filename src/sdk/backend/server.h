#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/net/http.h"
#include "sdk/backend/packets.h"
#include "sdk/facade/corvane.h"

namespace quoffles {

class AdminRequestsImpl;

/// The SDK's client of its own backend: one signed BSON POST a request, after a "hello" handshake that opens
/// a session. Requests made before the session wait for it, first in, first out, and so do those that a
/// 403 sent back to wait for a new one. The facade makes the one client when it starts (see StartBackend
/// in sdk/facade/ports.h) and it lives as long as the facade. Main thread only.
///
///     if (const auto& server = Corvane::Server::Instance()) {
///         server->SendSavePurchaseRequest(revenue, [](const auto&) { ... },
///                                         [](auto kind, auto message) { return false; });
///     }
class Corvane::Server final : public Object {
public:
    enum class ServerError { ProtocolError = 0, ConnectionError = 1 };

    /// Asked when a request fails, with the reply's body as the message when there is one. True keeps the
    /// request: it is sent again a second later (no answer, or a 503), or it stays queued for the session
    /// (a handshake that failed). A missing handler counts as true.
    using ErrorHandler = std::function<bool(ServerError kind, const std::optional<std::string>& message)>;
    template <class Reply>
    using Callback = std::function<void(const Reply& reply)>;

    static constexpr int PROTO_VERSION = 1;
    static constexpr std::string_view SIGN_HEADER = "sign";
    static constexpr std::string_view HELLO_ENDPOINT = "hello";
    static constexpr std::string_view SET_SOCIAL_ID_ENDPOINT = "setsocialid";
    static constexpr std::string_view GET_TIME_ENDPOINT = "/gettime";
    static constexpr std::string_view GET_CATALOG_ENDPOINT = "/purchases/catalog";
    static constexpr std::string_view CONSUME_PURCHASE_ENDPOINT = "/purchases/consume";
    static constexpr std::string_view SAVE_PURCHASE_ENDPOINT = "/purchases/save";
    static constexpr std::string_view LOAD_GAME_ENDPOINT = "games/load";
    static constexpr std::string_view SAVE_GAME_ENDPOINT = "games/save";

    /// The client, while there is one.
    static const Handle<Server>& Instance();

    /// Becomes the Instance, and takes its address, key and project from the configuration and the settings.
    /// Its retries run on the facade's node.
    explicit Server(Corvane& facade);
    ~Server() override;

    // ---- The session

    /// Sends the handshake at once, session or not.
    void SendHello();
    /// Calls back with the session's id: at once while there is a session, else after the handshake.
    void GetSessionId(std::function<void(const std::string& sid)> callback);
    /// Tells the backend the player's new id at the game services. The reply can make the device an
    /// admin's, never the other way.
    void SetSocialId(const std::string& uid);
    /// Runs `action` a second from now, or after the handshake while there is no session.
    void TryLater(std::function<void()> action, ErrorHandler onError);
    /// Calls back with the game's configuration from the handshake, at once or after the next reply.
    static void Config(std::function<void(const std::optional<Blob>& config)> callback);

    /// The backend's time while the SDK keeps a clock on it (`useServerTime`), else the device's.
    static Timestamp CurrentTime();

    bool HasSession() const { return m_Sid.has_value(); }
    /// The handshake was refused, and every request fails at once until the process ends.
    bool IsInError() const { return m_ServerInError; }
    /// The backend's clock at its last handshake reply.
    Timestamp HelloTime() const { return m_ServerTime; }

    // ---- Requests. Each calls back once with the reply, or asks `onError`, or is dropped (a reply that is
    // not signed right, or does not parse).

    void SendGetTimeRequest(Callback<backend::GetTimeResponse> callback, ErrorHandler onError);
    void SendGetCatalogRequest(std::string store, Callback<backend::GetCatalogResponse> callback,
                               ErrorHandler onError, bool withPurchases);
    /// The currency is sent empty and the price as 0.
    void SendConsumePurchaseRequest(std::string productId, std::string receipt,
                                    Callback<backend::ConsumePurchaseResponse> callback,
                                    ErrorHandler onError);
    /// Reports a purchase for real money.
    void SendSavePurchaseRequest(const RevenueInfo& revenue, Callback<backend::SavePurchaseResponse> callback,
                                 ErrorHandler onError);
    /// The backend's save of this player, or none. Made before there is a client, it waits for the facade's
    /// start, and then for the client, with its handler. An SDK that started without a client fails it at
    /// once as a connection error.
    static void LoadGame(Callback<std::optional<backend::GameSave>> callback, ErrorHandler onError);
    /// Calls back with none when the backend took the save, else with the save to load instead.
    void SaveGame(const Guid& id, std::int64_t progress, std::uint32_t version, Bytes data,
                  Callback<std::optional<backend::GameSave>> callback, ErrorHandler onError, bool force);

    /// The administrator's stored saves. None until a handshake reply says this device is an admin's.
    AdminRequestsImpl* AdminRequests() { return m_AdminRequests.get(); }

    /// The session gate for any request of packets.h. Untyped requests are built on it.
    template <class Request, class Reply>
    void SendRequestToServer(std::string path, const Request& request, Callback<Reply> callback,
                             ErrorHandler onError) {
        if (std::optional<Bytes> body = Serialize(path, request)) {
            SendBody(std::move(path), std::move(*body), ParseWith(std::move(callback)), std::move(onError));
        }
    }

private:
    /// Reads a reply's body and hands it on. Throws JsonError when the body does not parse.
    using ReplyReader = std::function<void(ByteView body)>;

    struct Exchange {
        std::string url;
        HttpHeaders headers;
        Bytes body;
    };
    struct Waiting {
        std::function<void()> action;
        ErrorHandler onError;
    };

    template <class Reply>
    static ReplyReader ParseWith(Callback<Reply> callback) {
        return [callback = std::move(callback)](ByteView body) {
            const auto reply = backend::UnserializeData<Reply>(body);
            if (callback) callback(reply);
        };
    }

    /// None, after the log, for a record that BSON cannot hold: such a request is never sent.
    template <class Request>
    static std::optional<Bytes> Serialize(std::string_view path, const Request& request) {
        try {
            return backend::SerializeData(request);
        } catch (const JsonError& error) {
            ReportUnwritable(path, error);
            return std::nullopt;
        }
    }
    static void ReportUnwritable(std::string_view path, const JsonError& error);

    void SendBody(std::string path, Bytes body, ReplyReader reader, ErrorHandler onError);
    void SendSigned(std::string path, Bytes body, ReplyReader reader, ErrorHandler onError);
    void Send(Exchange exchange, ReplyReader reader, ErrorHandler onError);
    Task<> Exchanging(Exchange exchange, ReplyReader reader, ErrorHandler onError);
    void Completed(Exchange exchange, const HttpResponse& response, ReplyReader reader, ErrorHandler onError);
    void ResendLater(Exchange exchange, ReplyReader reader, ErrorHandler onError);
    Task<> ResendingLater(Exchange exchange, ReplyReader reader, ErrorHandler onError);
    void CloneRequestAndSendToServer(Exchange exchange, ReplyReader reader, ErrorHandler onError);
    bool CheckReplySign(const HttpResponse& response) const;

    void AfterHello(std::function<void()> action, ErrorHandler onError);
    void OnHello(const backend::HelloResponsePacket& reply);
    bool OnHelloError(ServerError kind, const std::optional<std::string>& message);

    std::string Address(std::string_view path) const;
    HttpHeaders Headers(ByteView body, std::string sign) const;
    std::string SignRequest(ByteView body) const;

    Handle<Corvane> m_CV;
    std::string m_BaseUri;
    std::string m_Proj;
    Bytes m_SignKey;
    std::optional<std::string> m_Sid;
    std::unique_ptr<std::deque<Waiting>> m_AfterHello;
    bool m_ServerInError = false;
    Timestamp m_ServerTime;
    std::unique_ptr<AdminRequestsImpl> m_AdminRequests;
};

}  // namespace quoffles
