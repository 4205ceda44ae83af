#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/data/events/sale_events.h"
#include "economy/player/player_ports.h"
#include "economy/sales/sale.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"

namespace quoffles::Sales {

/// Finds the discount sale and the double-gold event that run now for the player's level, in the tables that
/// the build makes of the calendar, and tells its listeners when each starts and ends. Nothing of it is
/// saved: a campaign is found again after every start. The shop asks it for discounts (SalePrices,
/// RunningSale); the bank and the HUD read DoubleGoldEvent and hear its two signals.
///
/// While it is enabled it looks for a campaign of each kind: at once, at the end of the running one, and
/// every minute while none runs, so a level gained is seen within a minute.
class SalesService final : public Singleton<SalesService>, public SalePrices, public RunningSale {
public:
    /// Seconds between two looks at the tables while no campaign of that kind runs.
    static constexpr double kLookupPeriod = 60;

    SalesService(const Data::SaleEvents& sales, const Data::DoubleGoldEvents& doubleGold)
        : m_SaleEvents(&sales), m_DoubleGoldEvents(&doubleGold) {}

    /// The running sale; null while none runs. It stays set until the watch ends it, but is inactive, and
    /// discounts nothing, from the second its time is up.
    const Sale* SaleEvent() const { return m_SaleEvent.get(); }
    /// The running double-gold event; null while none runs.
    const DoubleGoldEvent* GetDoubleGoldEvent() const { return m_DoubleGoldEvent.get(); }

    /// The running sale's price for `item`, or `priceBeforeDiscount` while none runs.
    Price DiscountedPrice(const Price& priceBeforeDiscount, const Data::ISaleItem* item) const;

    // ---- SalePrices and RunningSale
    Price DiscountedPrice(const Price& price, const Data::ISaleItem& item) const override;
    std::optional<int> SaleTimeLeft() const override;

    Signal<> evSaleStarted;
    Signal<> evSaleEnded;
    Signal<> evDoubleGoldEventStarted;
    Signal<> evDoubleGoldEventEnded;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// One kind's watch: until the running campaign's end, then a look for the next, and every minute while
    /// none runs.
    Routine Watch(std::function<const TimedCampaign*()> running, std::function<void()> end,
                  std::function<bool()> tryStart);
    bool TryStartSale();
    void EndCurrentSale();
    bool TryStartDoubleGoldEvent();
    void EndCurrentDoubleGoldEvent();

    static int PlayerLevel();

    const Data::SaleEvents* m_SaleEvents;
    const Data::DoubleGoldEvents* m_DoubleGoldEvents;
    std::unique_ptr<Sale> m_SaleEvent;
    std::unique_ptr<DoubleGoldEvent> m_DoubleGoldEvent;
    Task<> m_SaleWatch;
    Task<> m_DoubleGoldWatch;
};

}  // namespace quoffles::Sales
