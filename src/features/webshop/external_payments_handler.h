#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/purchases/purchase_delivery.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "save/remote/external_payments.h"

namespace quoffles {

/// Gold bought in the web shop outside the game. The game server holds each such payment until the game has
/// credited it, and hands the pending ones over with every fetch of the own valley. This service keeps the
/// latest of those lists, completes its payments with the server and credits the gold of each that the server
/// confirms, so that a payment is delivered once. A payment that the server has not answered "Ok" for is
/// never credited.
///
/// It also opens the web shop, with the player's identity on the clipboard for pasting there; when the
/// player comes back, it waits for the fresh list that the resume fetches and completes it.
///
/// The own valley's scene holds it. It keeps nothing on the disk: the server owns the list.
class ExternalPaymentsHandler final : public Singleton<ExternalPaymentsHandler>,
                                      public RemotingAPI::ExternalPayments,
                                      public ExternalShop {
public:
    /// The only kind of purchase that the game credits.
    static constexpr std::string_view kGoldKind = "gold";
    /// Why the gold audit sees the credit.
    static constexpr const char* kGoldLogAction = "external_payment_reward";

    /// One delivery of the server's pending payments.
    struct PendingData {
        /// In the order the server sent them.
        std::vector<RemotingAPI::XsollaPayment> PendingPayments;
        /// The device's clock in milliseconds when the delivery came; no two deliveries share it.
        std::int64_t NowTime = 0;

        /// Those of every pending payment, in list order.
        std::vector<std::string> PendingTransactionIds() const;
        std::string ToString() const;
    };

    /// Takes the payments of a fetch of the own valley in place of those held. Throws, keeping what was
    /// held, when the reply's list is not a JSON array of payments.
    void Init(const RemotingAPI::ServerResponseData& reply) override;
    /// Fetches the own valley for its payments alone, and takes them in.
    Task<RemotingAPI::ServerResponseData> InitWithNewRequest(std::string debugInfo);
    /// Completes the pending payments with the server, only the first unless `all`, and credits each that it
    /// confirms. Fails, crediting nothing, when the request fails or its reply cannot be read.
    Task<> CompleteXsollaPayments(bool all);
    /// Waits, once a frame, until a delivery is held, completes it, and then calls `onEndCallback`; a failure
    /// of the completion ends it without the call.
    Task<> WaitDataAndCompleteXsollaPayments(bool all, std::function<void()> onEndCallback);
    Task<> WaitAndCompleteAll() override;

    /// Opens the web shop in the browser, with the player's identity on the clipboard.
    void OnGoToExternalShopClick(const std::string& fromProductId, bool sendToStatistics) override;

    /// Empty until the first delivery.
    const std::optional<PendingData>& Pending() const { return m_PendingData; }
    /// The web shop was opened and the player has not come back yet.
    bool IsSiteOpen() const { return m_IsSiteOpen; }

private:
    void OnAwake() override;
    void OnPause(bool paused) override;

    /// Credits one payment and puts it on the disk. False, leaving it pending, when that fails.
    bool ApplyToUser(const RemotingAPI::XsollaPayment& payment);
    /// Waits for a delivery other than the one held when the shop was opened, and completes it.
    Routine CompleteAfterSite(std::int64_t preSiteNowTime);
    std::string Describe() const;

    std::optional<PendingData> m_PendingData;
    bool m_IsSiteOpen = false;
    std::int64_t m_PreSiteNowTime = 0;
};

}  // namespace quoffles
