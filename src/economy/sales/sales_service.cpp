/*
 * Runs the same Watch loop twice, once for the sale and once for the double-gold event, each with
 * its own functions to read, end and start a campaign. The loops share no campaign, so both kinds
 * may run at once. Price questions are answered from whichever sale is set at that moment.
 */
#include "economy/sales/sales_service.h"

#include "core/clock/game_clock.h"
#include "economy/player/player.h"
#include "engine/tasks/waits.h"

namespace quoffles::Sales {
namespace {

int Now() {
    return Utils::ServerTime();
}

}  // namespace

void SalesService::OnAwake() {
    Port<SalePrices>::Provide(*this);
    Port<RunningSale>::Provide(*this);
}

void SalesService::OnEnable() {
    // Cancelled first, so that no older watch runs beside the new one.
    m_SaleWatch.Cancel();
    m_DoubleGoldWatch.Cancel();
    m_SaleWatch = StartRoutine(Watch([this] { return static_cast<const TimedCampaign*>(m_SaleEvent.get()); },
                                     [this] { EndCurrentSale(); }, [this] { return TryStartSale(); }));
    m_DoubleGoldWatch = StartRoutine(
        Watch([this] { return static_cast<const TimedCampaign*>(m_DoubleGoldEvent.get()); },
              [this] { EndCurrentDoubleGoldEvent(); }, [this] { return TryStartDoubleGoldEvent(); }));
}

// The campaigns stay set while the service is disabled; if one runs out meanwhile, the watch of
// the next OnEnable ends it.
void SalesService::OnDisable() {
    m_SaleWatch.Cancel();
    m_DoubleGoldWatch.Cancel();
}

// Level 0 stands in while there is no player.
int SalesService::PlayerLevel() {
    const Handle<Player>& player = Player::Instance();
    return player ? player->Level() : 0;
}

// ---- Prices

Price SalesService::DiscountedPrice(const Price& priceBeforeDiscount, const Data::ISaleItem* item) const {
    return m_SaleEvent ? m_SaleEvent->DiscountedPrice(priceBeforeDiscount, item) : priceBeforeDiscount;
}

Price SalesService::DiscountedPrice(const Price& price, const Data::ISaleItem& item) const {
    return DiscountedPrice(price, &item);
}

std::optional<int> SalesService::SaleTimeLeft() const {
    if (!m_SaleEvent || !m_SaleEvent->IsActive()) return std::nullopt;
    return m_SaleEvent->TimeUntilFinish();
}

// ---- The watches

Routine SalesService::Watch(std::function<const TimedCampaign*()> running, std::function<void()> end,
                            std::function<bool()> tryStart) {
    while (true) {
        if (const TimedCampaign* campaign = running()) {
            if (const int left = campaign->TimeUntilFinish(); left > 0) {
                co_await Seconds(left);
                // Goes back to ask the clock again instead of trusting the wait: a campaign ends
                // only when the server time says so.
                continue;
            }
            end();
        }
        // After a successful start there is no pause, and the new campaign is timed at once.
        if (!tryStart()) co_await Seconds(kLookupPeriod);
    }
}

bool SalesService::TryStartSale() {
    const Data::SaleEventItem* row = m_SaleEvents->FindSale(Now(), PlayerLevel());
    if (!row) return false;
    // Set before the signal, so listeners can already read the sale and its prices.
    m_SaleEvent = std::make_unique<Sale>(row->startDate, row->duration, row->discount, Now);
    evSaleStarted.RaiseGuarded();
    return true;
}

void SalesService::EndCurrentSale() {
    // Cleared before the signal, so listeners already see full prices.
    m_SaleEvent = nullptr;
    evSaleEnded.RaiseGuarded();
}

bool SalesService::TryStartDoubleGoldEvent() {
    const Data::DoubleGoldEventItem* row = m_DoubleGoldEvents->FindEvent(Now(), PlayerLevel());
    if (!row) return false;
    m_DoubleGoldEvent = std::make_unique<DoubleGoldEvent>(row->startDate, row->duration, Now);
    evDoubleGoldEventStarted.RaiseGuarded();
    return true;
}

void SalesService::EndCurrentDoubleGoldEvent() {
    m_DoubleGoldEvent = nullptr;
    evDoubleGoldEventEnded.RaiseGuarded();
}

}  // namespace quoffles::Sales
