// The backend client's session: the handshake, what its reply opens, and the queue that waits for it.

#include "sdk/backend/server.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "sdk/backend/admin_requests.h"
#include "sdk/backend/server_time.h"
#include "sdk/facade/game_services.h"
#include "sdk/facade/guid_ext.h"
#include "sdk/settings/corvane_constants.h"
#include "sdk/settings/corvane_settings.h"
#include "sdk/settings/services_config.h"

namespace quoffles {
namespace {

/// What outlives a client: the one there is, and the game's configuration with those who wait for it.
struct ServerState {
    Handle<Corvane::Server> instance;
    // Kept apart from `config`, because a reply may carry no configuration. An empty `config` with
    // this flag set is the answer "none", and without it the answer is still to come.
    bool configReceived = false;
    std::optional<Blob> config;
    std::vector<std::function<void(const std::optional<Blob>&)>> onConfig;
};

ServerState& State() {
    return Service<ServerState>();
}

// The device's clock, also while a server clock is running: the timestamps that requests carry are
// not corrected to the backend's time.
Timestamp Now() {
    return Service<Device>().WallClock();
}

// Answers false, which makes OnHelloError drop the queued entry instead of keeping it for the next
// handshake.
bool NeverRetry(Corvane::Server::ServerError, const std::optional<std::string>&) {
    return false;
}

}  // namespace

const Handle<Corvane::Server>& Corvane::Server::Instance() {
    return State().instance;
}

Corvane::Server::Server(Corvane& facade)
    : m_CV(facade), m_BaseUri(facade.BackendAddress()), m_SignKey(ServicesConfig::Current().backendKey) {
    const CorvaneSettings& settings = CorvaneSettings::Instance();
    // Stays empty when no server path is set. A path "abc" gives "?proj=abc".
    if (!settings.serverPath.empty()) m_Proj = "?proj=" + settings.serverPath;
    State().instance = this;
    // The queued action reads m_ServerTime when it runs, not now. OnHello stores the reply's time
    // before it runs the queue, so the clock starts from the handshake that opened the session.
    if (settings.useServerTime) {
        // Before anything else that waits, so that the clock runs before their replies come.
        AfterHello([this] { ServerTimeSynchronizer::Create(*m_CV, m_ServerTime); }, NeverRetry);
    }
}

Corvane::Server::~Server() = default;

// Hands the packet straight to SendSigned. SendRequestToServer is the gate that makes requests
// wait for a session, and this is the request that opens one.
void Corvane::Server::SendHello() {
    Log::Info("Base URI Server{}", m_BaseUri);
    Corvane& facade = *m_CV;
    backend::HelloRequestPacket hello{.AppId = ApplicationIdentifier(),
                                      .Platform = std::string(CorvaneSettings::kPlatformName),
                                      .AppVersion = ApplicationVersion(),
                                      .Timestamp = Now(),
                                      .DeviceId = DeviceId(),
                                      .BuildNumber = ApplicationBuildNumber(),
                                      .ProfileId = UUID(),
                                      .ProtoVersion = PROTO_VERSION};
    // The facade's own id comes first. Without one, an authenticated player's id at the game
    // services is sent, and the facade is given it too, since LoadGame takes its social id from
    // there. With neither, the element is written as null.
    if (!facade.SocialId().empty()) {
        hello.SocialId = facade.SocialId();
    } else if (const auto& services = Service<GameServices>(); services.IsAuthenticated()) {
        hello.SocialId = services.UserId();
        facade.AdoptSocialId(services.UserId());
    }

    std::optional<Bytes> body = Serialize(HELLO_ENDPOINT, hello);
    // A packet that could not be written has been logged by Serialize. No handshake leaves then,
    // and what is queued goes on waiting.
    if (!body) return;
    SendSigned(std::string(HELLO_ENDPOINT), std::move(*body),
               ParseWith<backend::HelloResponsePacket>([this](const auto& reply) { OnHello(reply); }),
               [this](ServerError kind, const std::optional<std::string>& message) {
                   return OnHelloError(kind, message);
               });
}

// Takes up a session in a fixed order: the id first, then rights, advertisements, configuration
// and time, and the queue last. Queued actions may rely on all of these, as GetSessionId's does on
// m_Sid and the constructor's on m_ServerTime.
void Corvane::Server::OnHello(const backend::HelloResponsePacket& reply) {
    m_Sid = reply.sid;
    Log::Info("[corvane] A session with the backend is open");

    if (reply.admin) {
        Log::Info("[corvane] IsAdmin");
        SetAdmin(true);
        // Made once. A later handshake keeps the object, so a pointer got from AdminRequests()
        // stays good for as long as the client lives.
        if (!m_AdminRequests) m_AdminRequests = std::make_unique<AdminRequestsImpl>(*this);
    }

    auto& preferences = Service<Preferences>();
    // The preference is either 1 or absent, so a reply without `showads` clears what an earlier
    // run of the game stored.
    if (reply.showads) {
        SetProfileData({{"SHOWADS", true}});
        preferences.SetInt(CorvaneConstants::kShowAds, 1);
    } else {
        preferences.Remove(CorvaneConstants::kShowAds);
    }

    ServerState& state = State();
    state.config = reply.game_config;
    state.configReceived = true;
    // The list is emptied before the first callback runs, and the flag is already set. A callback
    // that calls Config again is therefore answered at once and does not add to the list being
    // walked.
    for (const auto& callback : std::exchange(state.onConfig, {})) Guarded([&] { callback(state.config); });

    m_ServerTime = reply.time;

    if (!m_AfterHello) return;
    // What these queue goes into a new queue, for the next session.
    const std::unique_ptr<std::deque<Waiting>> waiting = std::move(m_AfterHello);
    for (const Waiting& entry : *waiting) Guarded(entry.action);
}

// Settles what happens to the queue after a failed handshake: each entry's handler decides whether
// the entry waits for another one. With three entries, the first using NeverRetry, the second's
// handler returning true and the third without a handler, the first is dropped and the other two
// are queued again in the same order.
bool Corvane::Server::OnHelloError(ServerError kind, const std::optional<std::string>& message) {
    if (kind == ServerError::ProtocolError) m_ServerInError = true;
    if (!m_AfterHello) return true;

    Log::Info("[Server] SendHello onError");
    // The queue is moved out first because AfterHello appends to m_AfterHello. Appending to the
    // deque while walking it would invalidate the loop's iterators.
    const std::unique_ptr<std::deque<Waiting>> waiting = std::move(m_AfterHello);
    for (Waiting& entry : *waiting) {
        // Starts as true so that an entry without a handler is kept.
        bool keep = true;
        if (entry.onError) Guarded([&] { keep = entry.onError(kind, message); });
        if (keep) AfterHello(std::move(entry.action), std::move(entry.onError));
    }
    // True has the hello sent again, which a connection error gets here as long as no handshake
    // has been refused.
    return !m_ServerInError;
}

// The queue is made on first use, so a null pointer means that nothing waits. OnHello and
// OnHelloError take the whole queue away and leave the pointer null again.
void Corvane::Server::AfterHello(std::function<void()> action, ErrorHandler onError) {
    if (!m_AfterHello) m_AfterHello = std::make_unique<std::deque<Waiting>>();
    m_AfterHello->push_back({std::move(action), std::move(onError)});
}

void Corvane::Server::GetSessionId(std::function<void(const std::string&)> callback) {
    if (m_Sid) {
        callback(*m_Sid);
        return;
    }
    // Reads m_Sid when the queue runs, after OnHello has set it. If the handshake fails, the entry
    // is dropped and the callback is not called.
    AfterHello([this, callback = std::move(callback)] { callback(m_Sid.value_or("")); }, NeverRetry);
}

void Corvane::Server::SetSocialId(const std::string& uid) {
    Log::Info("[Corvane] setSocialId: {}", uid);
    // The packet types are spelled out because the compiler can deduce them neither from a braced
    // list nor from a lambda.
    SendRequestToServer<backend::SetSocialIdPacket, backend::OnSetSocialIdPacket>(
        std::string(SET_SOCIAL_ID_ENDPOINT), {.timestamp = Now(), .social_id = uid},
        [](const backend::OnSetSocialIdPacket& reply) {
            // The reply can grant the rights, never take them away.
            if (reply.admin) SetAdmin(true);
        },
        nullptr);
}

Timestamp Corvane::Server::CurrentTime() {
    return ServerTimeSynchronizer::ServerCurrentTime();
}

// `onError` matters only while there is no session, where it decides whether the action survives a
// failed handshake. With a session it is not used.
void Corvane::Server::TryLater(std::function<void()> action, ErrorHandler onError) {
    if (!m_Sid) {
        AfterHello(std::move(action), std::move(onError));
        return;
    }
    // The action is passed as a parameter, not captured. A coroutine keeps its parameters in its
    // own frame, but captures belong to the lambda object, which is gone at the end of this
    // statement, long before the second is over.
    m_CV->StartTask([](std::function<void()> action) -> Task<> {
        co_await Seconds(1);
        action();
    }(std::move(action)));
}

// Needs no client, since the state is held outside it. A callback is called for one configuration
// only; a later handshake does not call it again.
void Corvane::Server::Config(std::function<void(const std::optional<Blob>&)> callback) {
    ServerState& state = State();
    if (state.configReceived) {
        callback(state.config);
    } else {
        state.onConfig.push_back(std::move(callback));
    }
}

// ---- The requests

void Corvane::Server::SendGetTimeRequest(Callback<backend::GetTimeResponse> callback, ErrorHandler onError) {
    SendRequestToServer(std::string(GET_TIME_ENDPOINT), backend::GetTimeRequest{.timestamp = Now()},
                        std::move(callback), std::move(onError));
}

void Corvane::Server::SendGetCatalogRequest(std::string store, Callback<backend::GetCatalogResponse> callback,
                                            ErrorHandler onError, bool withPurchases) {
    SendRequestToServer(std::string(GET_CATALOG_ENDPOINT),
                        backend::GetCatalogRequest{
                            .store = std::move(store), .with_purchases = withPurchases, .timestamp = Now()},
                        std::move(callback), std::move(onError));
}

void Corvane::Server::SendConsumePurchaseRequest(std::string productId, std::string receipt,
                                                 Callback<backend::ConsumePurchaseResponse> callback,
                                                 ErrorHandler onError) {
    SendRequestToServer(
        std::string(CONSUME_PURCHASE_ENDPOINT),
        backend::ConsumePurchaseRequest{.ProductId = std::move(productId), .Receipt = std::move(receipt)},
        std::move(callback), std::move(onError));
}

void Corvane::Server::SendSavePurchaseRequest(const RevenueInfo& revenue,
                                              Callback<backend::SavePurchaseResponse> callback,
                                              ErrorHandler onError) {
    // The record is written in the form that JsonForm<RevenueInfo> gives it, so there is no packet
    // of its own to fill in.
    SendRequestToServer(std::string(SAVE_PURCHASE_ENDPOINT), revenue, std::move(callback),
                        std::move(onError));
}

// Has three outcomes: fail at once, ask again after the start, or send. The second leads to one of
// the others, because once Initialized() holds, a missing client takes the first branch.
void Corvane::Server::LoadGame(Callback<std::optional<backend::GameSave>> callback, ErrorHandler onError) {
    const Handle<Server>& server = Instance();
    if (!server && Initialized()) {
        // The SDK started without a backend: nobody is going to answer.
        if (onError) onError(ServerError::ConnectionError, std::nullopt);
        return;
    }
    if (!server) {
        // Asked again once the facade has started, with the same handler, so that a backend that cannot be
        // reached ends the wait of whoever asked.
        WhenInitialized(
            [callback = std::move(callback), onError = std::move(onError)] { LoadGame(callback, onError); });
        return;
    }
    Log::Info("[LoadGame] try load game_save");
    const Handle<Corvane> facade = Corvane::Instance();
    server->SendRequestToServer<backend::ReqLoadGame, backend::RespLoadGame>(
        std::string(LOAD_GAME_ENDPOINT),
        {.social_id =
             facade && !facade->SocialId().empty() ? std::optional(facade->SocialId()) : std::nullopt,
         .timestamp = Now()},
        [callback = std::move(callback)](const backend::RespLoadGame& reply) {
            // ParseWith tests only this lambda, which is not empty, so the caller's own callback
            // has to be tested here.
            if (callback) callback(reply.game);
        },
        std::move(onError));
}

// A version above 2147483647 cannot be written. Serialize then logs it and nothing is sent, so
// neither `callback` nor `onError` is called.
void Corvane::Server::SaveGame(const Guid& id, std::int64_t progress, std::uint32_t version, Bytes data,
                               Callback<std::optional<backend::GameSave>> callback, ErrorHandler onError,
                               bool force) {
    Log::Info("Save Game with id: {}", GuidExt::Stringify(id));
    SendRequestToServer<backend::ReqSaveGame, backend::RespSaveGame>(
        std::string(SAVE_GAME_ENDPOINT),
        {.game_id = id,
         .timestamp = Now(),
         .progress = progress,
         .version = version,
         .data = Blob{std::move(data)},
         .force = force},
        [callback = std::move(callback)](const backend::RespSaveGame& reply) {
            if (callback) callback(reply.game);
        },
        std::move(onError));
}

}  // namespace quoffles
