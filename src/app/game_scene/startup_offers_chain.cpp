/*
 * Runs one task that completes outstanding payments, waits for a screen without dialogs, asks the
 * news source once, and then asks the sale stages again and again until none shows anything.
 * `m_Requested` lets that task start only once, and `m_Chain` holds it. `m_Running` covers the
 * offers alone, so it is still false while payments are awaited. The sources are reached through a
 * plain pointer, so the registry must outlive this component.
 */
#include "app/game_scene/startup_offers_chain.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "objects/scene/startup_offers.h"
#include "save/remote/external_payments.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

// The order is the priority. Each pass starts again at SaleGroups, so a puzzle is asked about only
// when no sale group had anything to show.
constexpr StartupOfferStage kOfferStages[] = {StartupOfferStage::SaleGroups, StartupOfferStage::Puzzles,
                                              StartupOfferStage::NewcomerBonuses};

}  // namespace

void StartupOffersChain::Wake() {
    Port<StartupOffers>::Provide(*this);
}

void StartupOffersChain::StartPendingOffers() {
    if (m_Requested) return;
    m_Requested = true;
    m_Chain = StartTask(CompletePaymentsThenShow());
}

Task<> StartupOffersChain::CompletePaymentsThenShow() {
    if (const auto& payments = Port<RemotingAPI::ExternalPayments>::Get()) {
        try {
            co_await payments->WaitAndCompleteAll();
        } catch (const TaskCancelled&) {
            // Kept apart from the handler below so that a cancelled chain is not logged as a
            // payment failure.
            throw;
        } catch (const std::exception& error) {
            // The offers wait for the next start, when the payments are tried again.
            Log::Error("the web-shop payments were not completed, so no offers are shown: {}", error.what());
            co_return;
        }
    }
    co_await WaitAndTryShowNew();
}

Task<> StartupOffersChain::WaitAndTryShowNew() {
    m_Running = true;
    Log::Info("WaitAndTryShowNew, begin, this={}", ToString());
    try {
        co_await WaitAndTryShowNewNews();
        co_await WaitAndTryShowNewSales();
    } catch (const TaskCancelled&) {
        // Each way out resets the flag by hand; a new exit from this method must do so too, or
        // IsRunning stays true.
        m_Running = false;
        throw;
    } catch (const std::exception&) {
        m_Running = false;
        Log::Uncaught(std::current_exception());
        co_return;
    }
    m_Running = false;
    Log::Info("WaitAndTryShowNew, end, this={}", ToString());
}

Task<> StartupOffersChain::WaitForNoDialogs() {
    co_await Until([] { return DialogManager::HasInstance(); });
    // The manager is fetched anew at each poll. If it disappears in the meantime, the wait goes on
    // instead of reading a null one.
    co_await Until([] {
        const auto& dialogs = DialogManager::Instance();
        return dialogs && !dialogs->HasOpenedDialogs();
    });
}

Task<> StartupOffersChain::WaitAndTryShowNewNews() {
    co_await WaitForNoDialogs();
    // The answer is not used: whether or not news was shown, the sales part begins with its own
    // wait for closed dialogs.
    if (const StartupOfferSource* news = m_Sources->Find(StartupOfferStage::News)) news->tryShowNew();
}

Task<> StartupOffersChain::WaitAndTryShowNewSales() {
    while (true) {
        co_await WaitForNoDialogs();
        if (!TryShowNewSale()) co_return;
        // The dialog just asked for opens in this frame or a later one; the next offer waits until it is
        // gone.
        co_await Frames(1);
    }
}

bool StartupOffersChain::TryShowNewSale() {
    // Answering false here also ends the loop in WaitAndTryShowNewSales.
    if (!DialogManager::HasInstance()) {
        Log::Error("stop, null DialogManager, this={}", ToString());
        return false;
    }
    // A stage that no feature has joined has no offer to show.
    for (const StartupOfferStage stage : kOfferStages) {
        const StartupOfferSource* source = m_Sources->Find(stage);
        if (source && source->tryShowNew()) return true;
    }
    return false;
}

}  // namespace quoffles
