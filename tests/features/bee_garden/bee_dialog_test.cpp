/*
 * Checks the parts of the bee dialog that need no open window: the tidied store price, the fill of
 * a progress bar and the list of reward items built from a running BeeService.
 */
#include "features/bee_garden/bee_dialog.h"

#include <gmock/gmock.h>

#include "tests/features/bee_garden/bee_fixture.h"

namespace quoffles {
namespace {

using BeeInterface::BeeDialog;
using BeeInterface::BeeRewardChainVariant;
using BeeInterface::BeeRewardElement;

TEST(BeeDialogPriceTest, TheStoresPriceLosesItsEmptyCentsAndTakesTheCyrillicEr) {
    const struct {
        const char* price;
        // Cents go only when they are exactly two zeros at the end of the number, after a comma or
        // a point: "1.005" and "2,00+" stay whole.
        const char* shown;
    } cases[] = {{"149,00 \u20bd", "149 \u0420"},
                 {"1.00", "1"},
                 {"1.005", "1.005"},
                 {"$4.99", "$4.99"},
                 {"2,00+", "2,00+"}};
    for (const auto& c : cases) EXPECT_EQ(BeeDialog::TidyPrice(c.price), c.shown) << c.price;
}

TEST(BeeDialogFillTest, ABarFillsBetweenItsStepsPoints) {
    EXPECT_FLOAT_EQ(BeeRewardElement::CalcFill(10, 20, 5), 0);
    EXPECT_FLOAT_EQ(BeeRewardElement::CalcFill(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(BeeRewardElement::CalcFill(10, 20, 30), 1);
    // Equal bounds leave no distance to divide by; a bar that has reached them counts as full.
    EXPECT_FLOAT_EQ(BeeRewardElement::CalcFill(20, 20, 20), 1);
}

TEST_F(BeeTest, TheTrackPairsTheStepsAndOffersWhatCanBeTaken) {
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    // The steps at 10, 20, 100 and 150 coins make two items, and 20 coins reach just the first
    // pair.
    Hold(Kinds::kBeeCoins, 20);
    bees.ClaimReward(false, 1);
    const auto items = BeeDialog::BuildRewardItems(bees, 20);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].chainVariant, BeeRewardChainVariant::First);
    EXPECT_EQ(items[1].chainVariant, BeeRewardChainVariant::Last);
    EXPECT_EQ(items[1].previousCoins, 20);
    EXPECT_EQ(items[1].firstRewardCoins, 100);
    EXPECT_FALSE(items[0].basic1.canClaim) << "taken";
    EXPECT_TRUE(items[0].basic2.canClaim) << "exactly at its points";
    EXPECT_FALSE(items[0].pass2.canClaim) << "no pass";
    EXPECT_FALSE(items[1].basic1.canClaim);
}

}  // namespace
}  // namespace quoffles
