#include "app/promotion_relays.h"

#include "engine/base/object.h"
#include "engine/base/port.h"
#include "engine/runtime/service.h"
#include "features/hud/promotion_highlighting.h"
#include "features/sale_groups/sale_group_offers.h"

namespace quoffles {
namespace {

/// Each question goes to the service of its offer; an offer whose service is not there has nothing to show.
class PromotionsPresentedRelay final : public Object, public PromotionsPresented {
public:
    PromotionsPresentedRelay() { Port<PromotionsPresented>::Provide(*this); }

    // The valley has no puzzles yet.
    bool HasPuzzleNotPresented() const override { return false; }
    bool HasInfiniteEnergyNotPresented() const override {
        return SaleGroupOffers::HasInfiniteEnergyNotPresented();
    }
    bool HasItemsPackNotPresented() const override { return SaleGroupOffers::HasItemsPackNotPresented(); }
    // Answered by the newcomers' bonuses once their service is there.
    bool IsNewNewbiesBonusesDialogToShow() const override { return false; }
};

}  // namespace

void RelayPromotionPorts() {
    Service<PromotionsPresentedRelay>();
}

}  // namespace quoffles
