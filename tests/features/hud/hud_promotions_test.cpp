/*
 * Checks how the list of HUD offers sorts, replaces and refuses its entries, with no panel or
 * canvas involved.
 */
#include "features/hud/hud_promotions.h"

#include <gmock/gmock.h>

namespace quoffles {
namespace {

// Gives both callbacks a harmless body, since an offer lacking either is refused.
HudPromotion Offer(std::string name, int order) {
    return {
        .name = std::move(name), .order = order, .state = [] { return PromotionState{}; }, .onClick = [] {}};
}

TEST(HudPromotionsTest, OffersStandInTheirOrderAndALaterOneOfANameTakesThePlaceOfTheFirst) {
    HudPromotions promotions;
    promotions.Add(Offer("puzzles", 2));
    promotions.Add(Offer("tailor", 1));
    promotions.Add(Offer("gold", 3));
    // Replaces the entry of order 2 with one of order 0, so "puzzles" moves from second place to
    // first and the list keeps three entries.
    promotions.Add(Offer("puzzles", 0));
    std::vector<std::string> names;
    for (const HudPromotion& p : promotions.All()) names.push_back(p.name);
    EXPECT_THAT(names, testing::ElementsAre("puzzles", "tailor", "gold"));
}

TEST(HudPromotionsTest, AnOfferWithoutNameStateOrClickIsRefused) {
    HudPromotions promotions;
    HudPromotion noState = Offer("a", 0), noClick = Offer("b", 0);
    noState.state = nullptr;
    noClick.onClick = nullptr;
    EXPECT_THROW(promotions.Add(Offer("", 0)), std::invalid_argument);
    EXPECT_THROW(promotions.Add(noState), std::invalid_argument);
    EXPECT_THROW(promotions.Add(noClick), std::invalid_argument);
    // A refused offer must leave nothing behind, so the check has to come before the entry is
    // stored.
    EXPECT_TRUE(promotions.All().empty());
}

}  // namespace
}  // namespace quoffles
