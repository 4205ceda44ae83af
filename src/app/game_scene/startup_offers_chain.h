#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "objects/scene/scene_start_ports.h"

namespace quoffles {

class StartupOfferSources;

/// Puts the start-up offers before the player once the own valley has opened and the web-shop payments are
/// credited: the news first, then the other stages of the registry one offer at a time, each after the
/// dialog before it has closed. It runs once for each start of the valley, and ends with its scene. Beside
/// the game scene of the own valley, it provides StartupOffers.
class StartupOffersChain final : public Component, public StartupOffers {
public:
    explicit StartupOffersChain(const StartupOfferSources& sources) : m_Sources(&sources) {}

    /// At most once: later calls do nothing.
    void StartPendingOffers() override;

    /// Between the start of the chain and its end.
    bool IsRunning() const { return m_Running; }

    /// Shows the first offer that waits in the stages after the news. Answers whether one was shown.
    bool TryShowNewSale();

private:
    void Wake() override;

    Task<> CompletePaymentsThenShow();
    Task<> WaitAndTryShowNew();
    Task<> WaitAndTryShowNewNews();
    Task<> WaitAndTryShowNewSales();
    /// Until there is a dialog manager and no dialog is open.
    static Task<> WaitForNoDialogs();

    const StartupOfferSources* m_Sources;
    Task<> m_Chain;
    bool m_Requested = false;
    bool m_Running = false;
};

}  // namespace quoffles
