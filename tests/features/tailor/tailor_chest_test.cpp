/*
 * Opens tailor chests bought with rag, bought with gold or won, and checks their contents, prices
 * and the chest level. Rag, gold and won openings are counted apart, and their sum sets the level.
 * The expected numbers come from the fixture's tables, whose boxes hold one thing each, so nothing
 * here depends on chance.
 */
#include <gmock/gmock.h>

#include "core/values/requirement.h"
#include "tests/features/tailor/tailor_fixture.h"

namespace quoffles::TailorCompetitions {
namespace {

using testing::ElementsAre;
using Element = TailorCompetition_ChestElementData;

TEST_F(TailorTest, ChestsFollowTheirTierLinesAndRaiseTheLevel) {
    TailorCompetitionsService& service = Launch();
    EXPECT_EQ(service.TailorChestLevel(), 1) << "the first row, though it asks for two openings";
    EXPECT_EQ(service.TailorChestMaxLevel(), 3);
    // Next rag price, usual gold price, and the reduced price of the first gold chest.
    EXPECT_EQ(service.TailorChestPrices(), std::make_tuple(5, 9, 4));
    Hold(Kinds::kRag, 100);
    Hold(Kinds::kGold, 20);

    // Rag chests take the line "common, rare, advanced" by their own count; the last rag price repeats.
    EXPECT_THAT(*service.BuyTailorChestForRag(), ElementsAre(NKind{"Coins", 7}, NKind{"ct_hat", 1}));
    EXPECT_THAT(*service.BuyTailorChestForRag(), ElementsAre(NKind{"Coins", 7}, NKind{"Gold", 2}));
    EXPECT_EQ(Held(Kinds::kRag), 100 - 5 - 8);
    EXPECT_EQ(std::get<0>(service.TailorChestPrices()), 8);
    // Gold chests take their own line by their own count, and only the first after a competition is cheap.
    EXPECT_THAT(*service.BuyTailorChestForGold(), ElementsAre(NKind{"Gold", 2}));
    // 20 at the start, 2 from the second rag chest, 4 paid at the first price and 2 out of the
    // chest itself.
    EXPECT_EQ(Held(Kinds::kGold), 20 + 2 - 4 + 2);
    // The last number drops to 0 once the reduced gold chest has been taken.
    EXPECT_EQ(service.TailorChestPrices(), std::make_tuple(8, 9, 0));
    EXPECT_EQ(service.TailorChestLevel(), 2);
    EXPECT_TRUE(Requirements::Parse("chest_level 2").AreMet());
    EXPECT_FALSE(Requirements::Parse("chest_level 3").AreMet());

    // A won chest counts every opening: the fourth is the line's first again.
    EXPECT_THAT(service.WinTailorChest(), ElementsAre(NKind{"Coins", 7}));
    // Four openings, with level 2 reached at 3 and level 3 at 6: (4 - 3) / (6 - 3).
    EXPECT_FLOAT_EQ(service.TailorChestLevelProgress(), 1.0f / 3);
    EXPECT_EQ(Held("ct_hat"), 1);
    EXPECT_EQ(m_Audit.Take().size(), 3u)
        << "the gold of the second rag chest, and the gold chest's price and gold";
}

TEST_F(TailorTest, AChestThatCannotBePaidChangesNothing) {
    TailorCompetitionsService& service = Launch();
    // One short of each price: rag costs 5 and the first gold chest 4.
    Hold(Kinds::kRag, 4);
    Hold(Kinds::kGold, 3);
    EXPECT_FALSE(service.BuyTailorChestForRag());
    EXPECT_FALSE(service.BuyTailorChestForGold());
    EXPECT_EQ(service.TailorChestOpenCount(), 0);
    EXPECT_EQ(Held(Kinds::kRag), 4);
}

TEST_F(TailorTest, TheTopLevelIsFullAndTheListMarksWhatALevelAdds) {
    TailorCompetitionsService& service = Launch();
    Hold(TailorCompetitionsService::kTailorChestOpenCount_Win, 7);
    EXPECT_EQ(service.TailorChestLevel(), 3);
    EXPECT_FLOAT_EQ(service.TailorChestLevelProgress(), 1);
    EXPECT_THAT(service.ListTailorChestRewards(2),
                ElementsAre(Element{"ct_vest", true}, Element{"ct_hat", true}));
    // Clothes new at this level come first, then those of earlier levels; ct_hat stands in two
    // earlier rows but is listed once.
    EXPECT_THAT(service.ListTailorChestRewards(3),
                ElementsAre(Element{"ct_boots", true}, Element{"ct_vest", false}, Element{"ct_hat", false}));
    EXPECT_THAT(service.ListTailorChestRewards(0), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles::TailorCompetitions
