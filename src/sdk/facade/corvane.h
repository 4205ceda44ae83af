#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "sdk/analytics/reports.h"

namespace quoffles {

class AnalyticsLog;
class IAdminSaveLoadProxy;
class PaymentInfo;

namespace CVPurchasing {
class IPurchaseHandler;
class PurchaseManager;
}  // namespace CVPurchasing

/// The game's one door to the services SDK. It starts the services in order and holds the identity
/// that they share. Its node outlives every scene, and a restart of the game must spare it.
///
/// The static members need no facade, but for SetProfileData. Those called deferred are held until its start
/// is over and then run in the order made. Main thread only, unless said otherwise.
class Corvane final : public Component {
public:
    /// The client of the SDK's backend: sdk/backend/server.h.
    class Server;

    static Handle<Corvane> Instance();
    /// There is a facade and its start is over.
    static bool Initialized();
    /// Runs `action` now, or at the end of the start. While there is a facade any thread may call it, and
    /// `action` then waits for the main thread's next update.
    static void WhenInitialized(std::function<void()> action);
    /// The same for an action that is dropped with its `owner`.
    static Connection WhenInitialized(const Object& owner, std::function<void()> action);

    // ---- Events. All deferred. "MMP" sends the attribution partner a copy.

    static void SendEvent(std::string eventKey, EventParameters parameters = {});
    static void SendEvent(CorvaneEvents::Event event, EventParameters parameters);
    static void SendEvent(std::string eventKey, AnalyticsValues parameters, bool mmp);
    static void SendEventWithMMP(std::string eventKey);
    static void SendEventWithMMP(std::string eventKey, EventParameters parameters);
    static void SendEventWithMMP(CorvaneEvents::Event event, EventParameters parameters);
    static void SendLevelUp(int level, bool mmp);
    static void ReportECommerce(ECommercePurchase purchase);

    // ---- Error reports. All deferred, and all logged as errors too.

    static void ReportError(std::exception_ptr error, std::string condition);
    static void ReportError(std::string group, std::string condition, std::exception_ptr error = nullptr);
    static void ReportErrorWithTrace(std::string group, std::string condition, std::string stackTrace);

    /// Reports `message` unless `condition` holds, and returns the condition.
    static bool Assert(bool condition, std::string_view message);
    static bool Assert(bool condition, std::string_view group, std::string_view message);

    template <class T>
    static T ReportErrorWithResult(std::string group, std::string message, T result) {
        ReportError(std::move(group), std::move(message));
        return result;
    }

    /// Every later error report carries this entry. Not deferred.
    static void SetCrashMetadata(std::string key, std::string value);

    // ---- Profile and revenue. Not deferred.

    /// Refuses the whole call when a value is not an int, a text or a bool, or there is no facade.
    static void SetProfileData(AnalyticsValues attributes);
    void SendRevenueToAnalytics(const RevenueInfo& revenue);

    // ---- Purchases (sdk/purchasing/purchase_manager.h)

    /// Null until purchasing starts; then the one manager, for the rest of the run.
    static CVPurchasing::PurchaseManager* PurchaseManager();
    /// Hands the store's purchases to `handler`, or to nobody. Before purchasing starts, the facade holds it.
    static void SetPurchaseHandler(Handle<CVPurchasing::IPurchaseHandler> handler);
    /// Reports a confirmed purchase to the backend, the attribution partner and analytics. Deferred.
    static void PurchaseSend(PaymentInfo payment);

    // ---- Identity

    static std::string DeviceId();
    /// The id of this installation. Empty until the facade starts.
    static std::string UUID();
    static std::string ApplicationIdentifier();
    static std::string ApplicationVersion();
    static std::string ApplicationBuildNumber();

    /// The id of this run.
    const std::string& SessionId();
    /// The player's id at the game services. Empty until known.
    const std::string& SocialId() const { return m_SocialId; }
    /// Tells the backend and the analytics profile of a new id. Deferred.
    static void SetSocialId(std::string id);
    /// Takes note of an id that the backend is told of some other way.
    void AdoptSocialId(std::string id) { m_SocialId = std::move(id); }

    static bool SocialActivated();
    /// Signs the player in to the game services as soon as those are activated.
    static void SocialAuthenticate(std::function<void(bool success)> callback);

    // ---- Support

    /// All the ids in one text, for the player to quote.
    static std::string SupportID();
    /// Opens a mail that names the device and the player.
    static void SendSupportEmail(std::string_view address);
    static void SendSupportMessage(std::string_view address) { SendSupportEmail(address); }

    // ---- The admin flag, which the backend grants. Features ask AdminService instead.

    static bool IsAdmin();
    static void SetAdmin(bool admin);
    /// Runs `callback` once: now on an admin's device, else when the device becomes one.
    /// Other threads may call it as they may WhenInitialized.
    static void OnAdminActivated(std::function<void()> callback);
    /// The same for a callback that is dropped with its `owner`.
    static Connection OnAdminActivated(const Object& owner, std::function<void()> callback);
    /// Empty until the SDK's save store provides the port.
    static const Handle<IAdminSaveLoadProxy>& AdminSaveLoadProxy();

    // ---- For the SDK's services

    static bool DebugEnabled();
    static AnalyticsLog& AnalyticsInstance();

    /// The production backend's, or the development one's if that was switched on when the facade woke.
    const std::string& BackendAddress() const;

    // These three are safe on any thread. The next update starts the routines, then runs the actions.
    bool IsMainThread() const { return std::this_thread::get_id() == m_MainThread; }
    void StartInMainThread(std::function<void()> action);
    /// Tasks belong to the main thread, so this takes the function that makes one.
    void StartRoutineInMainThread(std::function<Routine()> makeRoutine);

    enum class TrackingStatus { Unavailable = -1, NotDetermined, Restricted, Denied, Authorised };

    /// Reports how the player answered the system's question about tracking.
    static void OnRequestTrackingAuthorizationResult(TrackingStatus status);

private:
    void Wake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnDisable() override;

    static void SetupAnalytics();
    static void SocialActivate();
    static void ServerInit();
    void StartAttribution();
    void StartAnalytics();
    static void StartPurchasing();
    void StartAdvertisement();

    std::string m_Uuid;
    std::string m_SessionId;
    std::string m_SocialId;
    bool m_PlatformSDKReady = false;
    bool m_Initialized = false;
    bool m_UseDevelServer = false;
    bool m_AdvertizementEnabled = false;
    bool m_ActualPauseStatus = false;

    const std::thread::id m_MainThread = std::this_thread::get_id();
    std::mutex m_QueueLock;
    std::vector<std::function<Routine()>> m_Routines;
    std::vector<std::function<void()>> m_Actions;
};

}  // namespace quoffles
