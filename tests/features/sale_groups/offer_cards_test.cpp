/*
 * Checks how the items of a pack are spread over cards and how a duration of energy is written.
 * MakeCards turns the list of items into cards, SortCards then reorders them in place, and
 * Describe flattens the result into short strings, so that a whole layout is compared at once. The
 * functions are called on plain values, without a fixture.
 */
#include "features/offers/offer_cards.h"

#include <gtest/gtest.h>

#include "features/sale_groups/sale_group_dialogs.h"

namespace quoffles {
namespace {

using Offers::CardContent;
using Offers::PackCardData;

/// The content of each card: "one Gold", "clothes 2", "many 2".
std::vector<std::string> Describe(const std::vector<PackCardData>& cards) {
    std::vector<std::string> described;
    for (const PackCardData& card : cards) {
        // Reads the first content only; at() throws on a card that has none.
        const CardContent& content = card.Items.at(0);
        if (const auto* one = std::get_if<Offers::OneItemContent>(&content)) {
            described.push_back("one " + one->Item.kind);
        } else if (const auto* clothes = std::get_if<Offers::ClothesContent>(&content)) {
            described.push_back("clothes " + std::to_string(clothes->Items.size()));
        } else {
            described.push_back("many " +
                                std::to_string(std::get<Offers::ManyItemsContent>(content).Items.size()));
        }
    }
    return described;
}

std::vector<NKind> Items(std::string_view text) {
    return NKind::ParseArray(text);
}

TEST(PackCardsTest, RunsOfClothesAndOfMaterialsShareACardAndTheCoolCardTakesTheMiddle) {
    using Described = std::vector<std::string>;
    // In the first case hat and vest join into one card and wood and fertiliser into another, then
    // sorting puts the materials ahead of the clothes. In the last case the hat parts wood from
    // stone, so they stay two cards: only neighbours are joined.
    const std::vector<std::pair<std::string, Described>> cases = {
        {"Gold 10; ct_hat; ct_vest; ra_wood 3; fe_fast 2; sb_seedbed_extra 1",
         {"one Gold", "many 2", "clothes 2", "one sb_seedbed_extra"}},
        {"Gold 10; Coins 50", {"one Gold", "one Coins"}},
        {"sb_seedbed 2; Gold 10; Coins 50", {"one Gold", "one sb_seedbed", "one Coins"}},
        {"ra_wood 1; ct_hat; ra_stone 1", {"many 1", "clothes 1", "many 1"}},
    };
    for (const auto& [items, expected] : cases) {
        SCOPED_TRACE(items);
        std::vector<PackCardData> cards = ItemsPackPurchaseDialog::MakeCards(Items(items), 0);
        ItemsPackPurchaseDialog::SortCards(cards);
        EXPECT_EQ(Describe(cards), expected);
    }
}

TEST(PackCardsTest, OnlyTheFirstVariantShowsNoCoolIconAndTheBetterSeedbedIsNamedAsTheSeedbed) {
    // Both calls get the same items, so a difference can come only from the variant's index, 0 or
    // 2.
    const auto first = ItemsPackPurchaseDialog::MakeCards(Items("Gold 10; sb_seedbed_extra 1"), 0);
    const auto later = ItemsPackPurchaseDialog::MakeCards(Items("Gold 10; sb_seedbed_extra 1"), 2);
    // Without SortCards the cards keep the order of the items, so index 1 is the seedbed.
    const auto& seedbed = std::get<Offers::OneItemContent>(later[1].Items[0]);
    EXPECT_EQ(std::get<Offers::OneItemContent>(first[1].Items[0]).IsShowStaticCoolIcon, false);
    EXPECT_EQ(seedbed.IsShowStaticCoolIcon, true);
    EXPECT_EQ(seedbed.NameKey(), "sb_seedbed");
    EXPECT_FALSE(seedbed.DecorPoints);
}

TEST(EnergyCardTest, HoursAreWrittenWithoutTrailingZeros) {
    for (const auto& [seconds, text] :
         std::vector<std::pair<int, std::string>>{{3600, "1"}, {5400, "1.5"}, {7200, "2"}, {86400, "24"}}) {
        // 5400 / 3600 keeps its fraction as 1.5, while 7200 gives 2 and not 2.0.
        EXPECT_EQ(Offers::EnergyCardView::DurationValue(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace quoffles
