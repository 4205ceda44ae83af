// The facade's life: waking, the start, the main thread's queues and pauses.

#include "sdk/facade/corvane.h"

#include "engine/base/port.h"
#include "engine/data/random.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "sdk/analytics/analytics_log.h"
#include "sdk/facade/game_services.h"
#include "sdk/facade/ports.h"
#include "sdk/settings/corvane_constants.h"
#include "sdk/settings/corvane_settings.h"
#include "sdk/settings/services_config.h"

namespace quoffles {

namespace {

/// What the static members keep, with or without a facade. The signals are queues of waiting calls.
struct FacadeState : Object {
    Handle<Corvane> instance;
    bool isAdmin = false;

    Signal<> onInitialized;
    Signal<> onSocialActivated;
    Signal<> onAdminActivated;
};

FacadeState& State() {
    return Service<FacadeState>();
}

// When ready, the action runs before this returns and the connection handed back is empty.
// Otherwise the action is tied to `owner` and waits for Drain.
Connection RunOrQueue(bool ready, Signal<>& queue, const Object& owner, std::function<void()> action) {
    if (!ready) return queue.Connect(owner, std::move(action));
    action();
    return {};
}

/// The queues belong to the main thread, so a call from another one goes by way of the facade's update.
void QueueFromAnyThread(Connection (*queue)(const Object&, std::function<void()>),
                        std::function<void()> action) {
    Corvane* facade = State().instance.Get();
    // Without a facade there is no update to carry the call over, so it is queued directly, and
    // the caller must then be on the main thread.
    if (!facade || facade->IsMainThread()) {
        // The state object stands in as owner for actions that have none of their own, so they
        // stay queued until they are drained.
        queue(State(), std::move(action));
    } else {
        // `queue` checks readiness again when it runs on the main thread. If the start has ended
        // by then, the action runs at once.
        facade->StartInMainThread([queue, action = std::move(action)] { queue(State(), action); });
    }
}

// Disconnecting afterwards makes each action run once. Callers switch their ready state on first,
// so that an action registered during the drain runs directly and is not connected to a queue
// about to be emptied.
void Drain(Signal<>& queue) {
    queue.RaiseGuarded();
    queue.DisconnectAll();
}

std::string LoadOrMakeInstallId() {
    auto& preferences = Service<Preferences>();
    std::string id = preferences.GetString(CorvaneConstants::kInstallId);
    // A missing id and an empty one are treated alike: a new one is made and stored, and later
    // runs read it back.
    if (id.empty()) {
        id = Service<Random>().NewGuid().ToString();
        preferences.SetString(CorvaneConstants::kInstallId, id);
    }
    return id;
}

}  // namespace

Handle<Corvane> Corvane::Instance() {
    return State().instance;
}

bool Corvane::Initialized() {
    const Handle<Corvane>& instance = State().instance;
    // From Wake until the end of Start the facade exists but this is still false, so deferred
    // calls keep queueing.
    return instance && instance->m_Initialized;
}

void Corvane::WhenInitialized(std::function<void()> action) {
    // The parameter type of QueueFromAnyThread picks the overload that takes an owner, so this
    // does not call itself.
    QueueFromAnyThread(WhenInitialized, std::move(action));
}

Connection Corvane::WhenInitialized(const Object& owner, std::function<void()> action) {
    return RunOrQueue(Initialized(), State().onInitialized, owner, std::move(action));
}

bool Corvane::SocialActivated() {
    return Service<GameServices>().IsActivated();
}

void Corvane::SocialAuthenticate(std::function<void(bool)> callback) {
    RunOrQueue(SocialActivated(), State().onSocialActivated, State(), [callback = std::move(callback)] {
        auto& services = Service<GameServices>();
        const bool success = services.Authenticate().success;
        // If this runs from the drain in SocialActivate, the start is not over yet and SetSocialId
        // waits in its turn. The callback may therefore be called before SocialId() holds the new
        // id.
        if (success) SetSocialId(services.UserId());
        if (callback) callback(success);
    });
}

bool Corvane::IsAdmin() {
    return State().isAdmin;
}

void Corvane::SetAdmin(bool admin) {
    // Only the change from false to true drains the queue; setting true twice does nothing more.
    // The flag is already stored by then, so callbacks that ask IsAdmin see true.
    if (std::exchange(State().isAdmin, admin) != admin && admin) Drain(State().onAdminActivated);
}

void Corvane::OnAdminActivated(std::function<void()> callback) {
    QueueFromAnyThread(OnAdminActivated, std::move(callback));
}

Connection Corvane::OnAdminActivated(const Object& owner, std::function<void()> callback) {
    return RunOrQueue(IsAdmin(), State().onAdminActivated, owner, std::move(callback));
}

const Handle<IAdminSaveLoadProxy>& Corvane::AdminSaveLoadProxy() {
    return Port<IAdminSaveLoadProxy>::Get();
}

bool Corvane::DebugEnabled() {
    return CorvaneSettings::Instance().enableDebug;
}

AnalyticsLog& Corvane::AnalyticsInstance() {
    return Service<AnalyticsLog>();
}

const std::string& Corvane::BackendAddress() const {
    const ServicesConfig& config = ServicesConfig::Current();
    // The development address needs both the switch and a configured text; if either is missing,
    // the production one is used.
    return m_UseDevelServer && !config.backendDevelUrl.empty() ? config.backendDevelUrl : config.backendUrl;
}

void Corvane::StartInMainThread(std::function<void()> action) {
    const std::lock_guard lock(m_QueueLock);
    m_Actions.push_back(std::move(action));
}

void Corvane::StartRoutineInMainThread(std::function<Routine()> makeRoutine) {
    const std::lock_guard lock(m_QueueLock);
    m_Routines.push_back(std::move(makeRoutine));
}

void Corvane::Wake() {
    if (State().instance) {
        // A second facade, as when its scene is loaded again, removes its own node and returns
        // before it touches any shared state.
        GetNode().DestroyNow();
        return;
    }
    GetNode().KeepAcrossLoads();
    State().instance = this;

    SetupAnalytics();
    // The mere presence of the key counts, not its value. It is read once, so a later change takes
    // effect at the next wake.
    m_UseDevelServer = Service<Preferences>().Has(CorvaneConstants::kUseDevelServer);
    // A duplicate never gets this far, and Start does not go past its check without this flag.
    m_PlatformSDKReady = true;
}

void Corvane::OnEnable() {
    Log::Stream().Connect(*this, [](const LogEntry& entry) {
        // Exceptions that reach the log become error records here. Other entries are skipped,
        // since the Report functions add records of their own.
        if (entry.type != LogType::Exception) return;
        AnalyticsInstance().Add({AnalyticsRecord::Type::Error, "", {{"exception", entry.message}}});
    });
}

void Corvane::OnDisable() {
    Log::Stream().Disconnect(*this);
}

void Corvane::Start() {
    // The id must be loaded before attribution and analytics start, because both send it.
    m_Uuid = LoadOrMakeInstallId();
    if (!m_PlatformSDKReady) return;

    const CorvaneSettings& settings = CorvaneSettings::Instance();
    if (DebugEnabled()) {
        Log::Info("===[Start Corvane CURRENT DETECTED PLATFORM {0}]===", CorvaneSettings::kPlatformName);
    }

    // A service that fails to start must not hold back the rest, nor the reports that wait.
    SocialActivate();
    Guarded(ServerInit);
    StartAttribution();
    StartAnalytics();
    if (settings.enablePurchasing) Guarded(StartPurchasing);
    if (settings.enableAdvertizement) Guarded([this] { StartAdvertisement(); });

    // Set before the drain: waiting actions often call deferred functions themselves, and those
    // must now run at once instead of joining the queue being emptied.
    m_Initialized = true;
    Drain(State().onInitialized);
}

void Corvane::SetupAnalytics() {
    // Wake calls this, so the timeout is in place before StartAnalytics resumes the session.
    AnalyticsInstance().SetSessionTimeout(CorvaneSettings::Instance().analyticsSessionTimeout);
}

void Corvane::SocialActivate() {
    Service<GameServices>().Activate();
    // Activation comes first, as the waiting sign-ins need the services.
    Drain(State().onSocialActivated);
}

void Corvane::ServerInit() {
    // A port that nobody has filled means that this build runs without the service, which is not
    // an error.
    if (const auto& backend = Port<BackendPort>::Get()) backend->StartBackend();
}

void Corvane::StartAttribution() {
    auto& log = AnalyticsInstance();
    log.Add({AnalyticsRecord::Type::Session, "attribution", {{"customer_user_id", m_Uuid}}});
    log.Add({AnalyticsRecord::Type::PartnerEvent, "launch", {{"session_id", SessionId()}}});
}

void Corvane::StartAnalytics() {
    auto& log = AnalyticsInstance();
    log.SetProfileId(m_Uuid);
    log.AddProfile({{"DEVICE_ID", DeviceId()}});
    log.ResumeSession();
}

void Corvane::StartPurchasing() {
    if (const auto& purchasing = Port<PurchasingPort>::Get()) purchasing->StartPurchasing();
}

void Corvane::StartAdvertisement() {
    const auto& ads = Port<AdvertisementPort>::Get();
    if (!ads) return;
    ads->StartAdvertisement();
    // Reached only if the start did not throw. Otherwise the flag stays false and OnPause leaves
    // the advertisements alone.
    m_AdvertizementEnabled = true;
}

void Corvane::Update() {
    // What these queue in their turn waits for the next frame.
    std::unique_lock lock(m_QueueLock);
    // The queues are swapped out under the lock and run without it. An action may then call
    // StartInMainThread, which would otherwise lock the same mutex a second time.
    const auto routines = std::exchange(m_Routines, {});
    const auto actions = std::exchange(m_Actions, {});
    lock.unlock();

    // Each entry is guarded by itself, so one that throws does not cost the others their turn.
    for (const auto& makeRoutine : routines) Guarded([&] { StartRoutine(makeRoutine()); });
    for (const auto& action : actions) Guarded(action);
}

void Corvane::OnPause(bool paused) {
    if (DebugEnabled()) Log::Info("[Corvane] Paused: {}", paused);
    if (const auto& ads = Port<AdvertisementPort>::Get(); ads && m_AdvertizementEnabled) {
        Guarded([&] { ads->SetAdvertisementPaused(paused); });
    }

    // A repeated status stops here, so a session is not paused or resumed twice in a row. The
    // stored value begins as false, so a first call with false changes nothing; Start has resumed
    // the session itself.
    if (std::exchange(m_ActualPauseStatus, paused) == paused) return;
    if (paused) {
        AnalyticsInstance().PauseSession();
    } else {
        AnalyticsInstance().ResumeSession();
    }
}

}  // namespace quoffles
