/*
 * Answers the HUD's questions about unseen offers by forwarding each to the code that owns the
 * offer. The relay keeps no state, so every answer is worked out at the moment it is asked. It
 * puts itself behind the PromotionsPresented port in its constructor, which makes creating it the
 * only setup step.
 */
#include "app/promotion_relays.h"

#include <algorithm>

#include "engine/base/object.h"
#include "engine/base/port.h"
#include "engine/runtime/service.h"
#include "features/hud/promotion_highlighting.h"
#include "features/newcomer_bonuses/newbies_bonuses_service.h"
#include "features/puzzles/puzzle_offers.h"
#include "features/sale_groups/sale_group_offers.h"

namespace quoffles {
namespace {

/// Each question goes to the service of its offer; an offer whose service is not there has nothing to show.
class PromotionsPresentedRelay final : public Object, public PromotionsPresented {
public:
    PromotionsPresentedRelay() { Port<PromotionsPresented>::Provide(*this); }

    bool HasPuzzleNotPresented() const override { return PuzzleOffers::HasPuzzleNotPresented(); }
    bool HasInfiniteEnergyNotPresented() const override {
        return SaleGroupOffers::HasInfiniteEnergyNotPresented();
    }
    bool HasItemsPackNotPresented() const override { return SaleGroupOffers::HasItemsPackNotPresented(); }
    bool IsNewNewbiesBonusesDialogToShow() const override {
        // The service may not exist, and the question is then answered with false.
        const auto& bonuses = NewbiesBonusesService::Instance();
        return bonuses && bonuses->IsNewDialogToShow();
    }
};

}  // namespace

void RelayPromotionPorts() {
    // The returned reference is not needed: asking for the service creates the relay, and its
    // constructor provides the port.
    Service<PromotionsPresentedRelay>();
}

}  // namespace quoffles
