/*
 * Turns payments made in the web shop into gold for the player. Init replaces the list of pending
 * payments with the one from a server reply and stamps it with a time greater than the last.
 * CompleteXsollaPayments sends transaction ids to the server, credits the confirmed ones through
 * ApplyToUser and takes them off the list. A visit to the shop remembers the stamp it left with,
 * and after the return the handler waits for a different one before completing anything. The list
 * and its stamp are shared by all these steps and may be replaced while a request is away.
 */
#include "features/webshop/external_payments_handler.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/identity/auth_info.h"
#include "core/identity/user_profile.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "economy/purchases/purchase_requests.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "save/container/transaction.h"
#include "save/game_state/game_state_service.h"
#include "save/remote/remoting_api.h"
#include "sdk/facade/corvane.h"
#include "sdk/settings/services_config.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

using RemotingAPI::CompleteXsollaPaymentResult;
using RemotingAPI::XsollaPayment;

std::string Describe(const std::vector<XsollaPayment>& payments) {
    std::vector<std::string> each;
    each.reserve(payments.size());
    for (const XsollaPayment& payment : payments) each.push_back(payment.ToString());
    return fmt::format("[{}]", Join(each, ", "));
}

std::string Describe(const std::vector<CompleteXsollaPaymentResult>& results) {
    std::vector<std::string> each;
    each.reserve(results.size());
    for (const CompleteXsollaPaymentResult& result : results) each.push_back(result.ToString());
    return fmt::format("[{}]", Join(each, ", "));
}

/// What a log tells of a reply: everything but the valley, which is long and says nothing of payments.
std::string Describe(const RemotingAPI::ServerResponseData& reply) {
    return fmt::format("(user_id:'{}', device_id:'{}', error:'{}', xsolla_payments:'{}')", reply.user_id,
                       reply.device_id, reply.error, reply.xsolla_payments);
}

}  // namespace

// Keeps the order of the list, so the first id belongs to the first pending payment.
std::vector<std::string> ExternalPaymentsHandler::PendingData::PendingTransactionIds() const {
    std::vector<std::string> ids;
    ids.reserve(PendingPayments.size());
    for (const XsollaPayment& payment : PendingPayments) ids.push_back(payment.transactionId);
    return ids;
}

std::string ExternalPaymentsHandler::PendingData::ToString() const {
    return fmt::format("[PendingData: NowTime={}, PendingPayments={}]", NowTime,
                       quoffles::Describe(PendingPayments));
}

void ExternalPaymentsHandler::OnAwake() {
    // This port does not depend on a shop address, so pending payments can be delivered and
    // completed even where no shop is offered.
    Port<RemotingAPI::ExternalPayments>::Provide(*this);
    // Without an address there is no web shop to lead the player to.
    if (!ServicesConfig::Current().externalShopUrl.empty()) Port<ExternalShop>::Provide(*this);
}

std::string ExternalPaymentsHandler::Describe() const {
    return m_PendingData ? m_PendingData->ToString() : "null";
}

void ExternalPaymentsHandler::Init(const RemotingAPI::ServerResponseData& reply) {
    Log::Info("Init: begin, {0}='{1}', {2}='{3}', this={4}", "m_PendingData", Describe(),
              "fetchUserValleyResponse", quoffles::Describe(reply), ToString());
    // Filled aside and moved in at the end, so the previous list and stamp stay in place while the
    // reply is parsed.
    PendingData data;
    // A blank text means no payments. The empty list still gets a new stamp, which ends the wait
    // after a shop visit where nothing was bought.
    if (!IsBlank(reply.xsolla_payments)) {
        data.PendingPayments = FromJsonText<std::vector<XsollaPayment>>(reply.xsolla_payments);
    }
    // The return from the web shop tells a new delivery by its time, so two never share one.
    data.NowTime = Service<Device>().WallClock().milliseconds;
    // With a last stamp of 5000, a clock that reads 5000 again or was set back to 4000 gives 5001.
    if (m_PendingData && data.NowTime <= m_PendingData->NowTime) data.NowTime = m_PendingData->NowTime + 1;
    m_PendingData = std::move(data);
    Log::Info("Init: end, this={0}", ToString());
}

Task<RemotingAPI::ServerResponseData> ExternalPaymentsHandler::InitWithNewRequest(std::string debugInfo) {
    Log::Warning("InitWithNewRequest: begin, {0}='{1}', this={2}", "debugInfo", debugInfo, ToString());
    // The fetch is told not to initialise this handler, because Init is called on the reply right
    // below.
    const RemotingAPI::ServerResponseData reply =
        co_await RemotingAPI::FetchUserValley(AuthInfo::Load(), /*isInitExternalPaymentsHandler=*/false);
    Init(reply);
    Log::Warning("InitWithNewRequest: end, {0}='{1}', this={2}", "debugInfo", debugInfo, ToString());
    co_return reply;
}

Task<> ExternalPaymentsHandler::CompleteXsollaPayments(bool all) {
    Log::Info("CompleteXsollaPayments: begin, (all='{0}'), {1}='{2}', this={3}", all, "m_PendingData",
              Describe(), ToString());
    // A caller that comes before any delivery triggers a fetch of its own instead of giving up.
    if (!m_PendingData) {
        co_await InitWithNewRequest("reason - null m_PendingData");
        if (!m_PendingData) {
            Log::Error("CompleteXsollaPayments: stop because null {0} after forced init, this={1}",
                       "m_PendingData", ToString());
            co_return;
        }
    }
    std::vector<std::string> transactionIds = m_PendingData->PendingTransactionIds();
    if (transactionIds.empty()) {
        Log::Info("CompleteXsollaPayments: stop because null or empty {0}, all='{1}', this={2}",
                  "transactionIds", all, ToString());
        co_return;
    }
    // An empty list has already returned above, so this can only shorten: of three ids the first
    // remains, and the others stay pending for a later call.
    if (!all) transactionIds.resize(1);

    // A delivery may come while the request is away. What the server confirms is credited from the payments
    // that were sent, so a newer list that no longer holds one does not lose it.
    PendingData sent = *m_PendingData;
    const std::string request = ToJsonText(transactionIds);
    const RemotingAPI::ServerResponseData reply =
        co_await RemotingAPI::CompleteXsollaPayments(AuthInfo::Load(), request);
    Log::Info("CompleteXsollaPayments: request='{0}', error='{1}', data='{2}', this={3}", request,
              reply.error, reply.data, ToString());
    const auto results = FromJsonText<std::vector<CompleteXsollaPaymentResult>>(reply.data);

    // Results are handled one by one, and a bad one is logged and skipped without holding up the
    // rest.
    for (const CompleteXsollaPaymentResult& result : results) {
        if (!result.IsOk()) {
            Log::Error("CompleteXsollaPayments: skip because not ok {0}='{1}', this='{2}'",
                       "completePaymentResult", result.ToString(), ToString());
            continue;
        }
        const auto found =
            std::ranges::find(sent.PendingPayments, result.transactionId, &XsollaPayment::transactionId);
        // The copy holds the whole pending list, not just what was requested. If A, B and C are
        // pending, only A was sent and the reply names B, then B is found but must not be
        // credited.
        const bool wasSent = std::ranges::find(transactionIds, result.transactionId) != transactionIds.end();
        if (found == sent.PendingPayments.end() || !wasSent) {
            Log::Error(
                "CompleteXsollaPayments: skip because null {0} by completePaymentResult.transactionId='{1}', "
                "this='{2}'",
                "pendingPayment", result.transactionId, ToString());
            continue;
        }
        // A copy: `found` lies in the list from which it is erased below.
        const XsollaPayment pendingPayment = *found;  // NOLINT(performance-unnecessary-copy-initialization)
        // A payment that could not be credited stays on the pending list, so a later call can send
        // it again.
        if (!ApplyToUser(pendingPayment)) {
            Log::Error(
                "CompleteXsollaPayments: skip because not applied to user, {0}=(transactionId:'{1}', "
                "kind:'{2}'), this='{3}'",
                "pendingPayment", pendingPayment.transactionId, pendingPayment.kind, ToString());
            continue;
        }
        // An answer that confirms it again finds it no more.
        std::erase_if(sent.PendingPayments, [&](const XsollaPayment& p) {
            return p.transactionId == pendingPayment.transactionId;
        });
        // The live list is trimmed apart from the copy, as a newer delivery may have replaced it
        // during the request. If that delivery still names the payment, it is removed there too
        // and not requested again.
        if (m_PendingData) {
            const auto removedCount = std::erase_if(
                m_PendingData->PendingPayments,
                [&](const XsollaPayment& p) { return p.transactionId == pendingPayment.transactionId; });
            // A newer delivery may rightly hold it no more.
            if (removedCount != 1 && m_PendingData->NowTime == sent.NowTime) {
                // An equal stamp means the live list is the one that was sent, so exactly one
                // entry should have gone. Under a newer stamp, zero is no error.
                Log::Error(
                    "CompleteXsollaPayments: bad {0}='{1}' by pendingPayment.transactionId='{2}', "
                    "this='{3}'",
                    "removedCount", removedCount, pendingPayment.transactionId, ToString());
            }
        }
        Log::Info(
            "CompleteXsollaPayments: removed transaction by pendingPayment.transactionId='{0}', this='{1}'",
            pendingPayment.transactionId, ToString());
    }
    Log::Info("CompleteXsollaPayments: end, request='{0}', reply='{1}', results={2}, this={3}", request,
              quoffles::Describe(reply), quoffles::Describe(results), ToString());
}

// True tells the caller to take the payment off the list. Whatever is thrown inside is reported
// and becomes false, so one failing payment does not end the caller's loop.
bool ExternalPaymentsHandler::ApplyToUser(const XsollaPayment& payment) {
    if (payment.kind != kGoldKind) {
        Log::Error("ApplyToUser: fail because unexpected pendingPayment.kind='{0}', this='{1}'", payment.kind,
                   ToString());
        return false;
    }
    // Gold is only ever added here: a count that would take some away is the server's fault.
    if (payment.count <= 0) {
        Log::Error("ApplyToUser: fail because unexpected pendingPayment.count='{0}', this='{1}'",
                   payment.count, ToString());
        return false;
    }
    try {
        const Handle<Player>& player = Player::Instance();
        // Thrown into the catch below, so that a missing player is reported the same way as other
        // failures.
        if (!player) throw std::logic_error("no player to credit the web-shop payment to");
        static const Player::GoldLoggerContext context{.Action = kGoldLogAction};
        player->AddResources(NKind(Kinds::kGold, payment.count), Visualize::Yes, context);
        // The save has to follow the credit and precede the end of the transaction, or the new
        // gold would not be part of what is written.
        if (const auto& state = GameStateService::Instance()) state->SaveGameLocal(SaveFlags::STORAGE);
        // The server counts the payment as delivered already, so the gold goes to the disk at once.
        if (FS::Transaction::IsOpen()) {
            if (!FS::Transaction::End()) Log::Error("ApplyToUser: the credited gold was not written");
            // A transaction was open on entry, so another is opened in its place for the code that
            // goes on using it. If none was open, none is started.
            FS::Transaction::Begin();
        }
        // By now the gold is credited and saved, so without a dialog manager the player misses
        // only the announcement.
        if (DialogManager::HasInstance()) {
            Data::GoldPackItem pack;
            // The dialog shows packs, so the payment is presented as one: a payment of 500 gold
            // becomes one pack worth 500.
            pack.num = 1;
            pack.value = payment.count;
            DialogManager::Open(ShowPurchaseResultWithQueue{.pack = pack, .fountainIcon = Kinds::kGold});
        }
        return true;
    } catch (...) {
        Corvane::ReportError("ExternalPayments", "ApplyToUser", std::current_exception());
        return false;
    }
}

Task<> ExternalPaymentsHandler::WaitDataAndCompleteXsollaPayments(bool all,
                                                                  std::function<void()> onEndCallback) {
    Log::Info("WaitDataAndCompleteXsollaPayments: begin, (all='{0}'), {1}='{2}', this={3}", all,
              "m_PendingData", Describe(), ToString());
    // Waits for a first delivery without a time limit. Since data is then present, the call below
    // need not fetch it itself.
    co_await Until([this] { return m_PendingData.has_value(); });
    co_await CompleteXsollaPayments(all);
    Log::Info("WaitDataAndCompleteXsollaPayments: end, (all='{0}'), {1}='{2}', this={3}", all,
              "m_PendingData", Describe(), ToString());
    // Runs after the completion, also when there was nothing to complete. An empty function is
    // allowed, and WaitAndCompleteAll passes one.
    if (onEndCallback) onEndCallback();
}

Task<> ExternalPaymentsHandler::WaitAndCompleteAll() {
    return WaitDataAndCompleteXsollaPayments(true, {});
}

void ExternalPaymentsHandler::OnGoToExternalShopClick(const std::string& fromProductId,
                                                      bool sendToStatistics) {
    Device& device = Service<Device>();
    const std::string userId = Utils::GetComplexUserIDString();
    // The clipboard is written only if it holds something other than the user id.
    if (device.Clipboard() != userId) {
        Log::Warning("force set user id to copy buffer (because other value in copy buffer)");
        device.SetClipboard(userId);
    }
    // Missing data is logged but does not keep the player from the shop.
    if (!m_PendingData)
        Log::Error("OnGoToExternalShopClick: null {0}, this={1}", "m_PendingData", ToString());
    if (sendToStatistics) Corvane::SendEvent("GoToExternalShopClick", {{"fromProductId", fromProductId}});
    // The flag and the stamp are set before the address is opened, because OnPause reads both when
    // the player comes back.
    m_IsSiteOpen = true;
    // Without data the stamp is 0, and the first delivery with another stamp then ends the wait.
    m_PreSiteNowTime = m_PendingData ? m_PendingData->NowTime : 0;
    device.OpenUrl(ServicesConfig::Current().externalShopUrl);
}

void ExternalPaymentsHandler::OnPause(bool paused) {
    // Acts only on a resume that follows a shop visit; other pauses pass by.
    if (paused || !m_IsSiteOpen) return;
    // Both members are reset, so one visit starts one wait. The stamp travels on as an argument,
    // and a further visit cannot change what this wait compares with.
    const std::int64_t preSiteNowTime = std::exchange(m_PreSiteNowTime, 0);
    m_IsSiteOpen = false;
    Log::Warning("after the site - start waiting for new data, this={0}", ToString());
    StartTask(CompleteAfterSite(preSiteNowTime));
}

Routine ExternalPaymentsHandler::CompleteAfterSite(std::int64_t preSiteNowTime) {
    // Init does not give two deliveries in a row the same stamp, so a different one means new
    // data: having left with 7000, the wait goes on until, say, 7001 arrives.
    co_await Until(
        [this, preSiteNowTime] { return m_PendingData && m_PendingData->NowTime != preSiteNowTime; });
    Log::Warning("after the site - finish waiting for new data, this={0}", ToString());
    StartTask(CompleteXsollaPayments(true));
}

}  // namespace quoffles
