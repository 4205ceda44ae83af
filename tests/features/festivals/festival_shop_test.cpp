/*
 * Buys from one festival's stall with a real player storage and checks both the goods and the
 * coins afterwards. A purchase can fail in three ways that callers must tell apart: an offer not
 * on sale throws invalid_argument, an unmet requirement throws its own exception, and a short
 * purse merely returns false. The player has to exist before the storage is filled, and the table
 * before the shop is made.
 */
#include "features/festivals/festival_shop.h"

#include <gtest/gtest.h>

#include "tests/economy/player_fixture.h"

namespace quoffles::Festivals {
namespace {

/// The cooking stall: a lamp sold twice at most, soup without a limit, a cake for level 3, and an offer of
/// the other festival's.
class FestivalShopTest : public PlayerTest {
protected:
    FestivalShopTest() {
        // One purchase of fs_soup hands over three soups. fs_kite belongs to the other shop and
        // must neither be listed nor sold here.
        UseTable<Data::FestivalShopItems>(R"([
            {"kind": "fs_lamp", "shop": "bl_cooking_festival", "price": "CookingCoins 10", "purchase": "dc_lamp",
             "buyLimit": 2},
            {"kind": "fs_soup", "shop": "bl_cooking_festival", "price": "CookingCoins 4", "purchase": "fr_soup 3"},
            {"kind": "fs_kite", "shop": "bl_crafting_festival", "price": "CraftingCoins 4", "purchase": "ra_kite"},
            {"kind": "fs_cake", "shop": "bl_cooking_festival", "price": "CookingCoins 1", "purchase": "fr_cake",
             "requirements": "level 3"}])");
        AddPlayer();
        Held().SetValue("CookingCoins", 100);
        m_Shop = Root().AddChild("Shop").Add<FestivalShop>(DataRegistry::Get<Data::FestivalShopItems>(),
                                                           "bl_cooking_festival");
    }

    static Storage& Held() { return Player::Instance()->GetStorage(); }
    static std::vector<std::string> Listed(const FestivalShop& shop) {
        std::vector<std::string> kinds;
        for (const ItemForSale& item : shop.GetItemsForSale()) kinds.push_back(item.kind);
        return kinds;
    }

    Handle<FestivalShop> m_Shop;
};

TEST_F(FestivalShopTest, ALimitedOfferLeavesTheListOnceSoldOutWhileOthersStay) {
    EXPECT_EQ(m_Shop->ShopName(), "bl_cooking_festival");
    // The new player is below level 3, yet the cake is listed: a requirement is checked on
    // purchase, not when listing.
    EXPECT_EQ(Listed(*m_Shop), (std::vector<std::string>{"fs_lamp", "fs_soup", "fs_cake"}))
        << "a locked offer is listed too";
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(m_Shop->FindItemForSale("fs_lamp", 1));
        EXPECT_TRUE(m_Shop->PurchaseItem("fs_lamp", 1));
    }
    EXPECT_EQ(Held().GetValue("dc_lamp"), 2);
    // Purchases are counted in the player's storage under buy_cnt_ and the offer's kind; at the
    // buyLimit of 2 the offer leaves the list.
    EXPECT_EQ(Held().GetValue("buy_cnt_fs_lamp"), 2);
    // Two lamps at 10 each: 100 - 20 = 80.
    EXPECT_EQ(Held().GetValue("CookingCoins"), 80);
    EXPECT_FALSE(m_Shop->FindItemForSale("fs_lamp", 1));
    EXPECT_EQ(Listed(*m_Shop), (std::vector<std::string>{"fs_soup", "fs_cake"}));
    EXPECT_THROW(m_Shop->PurchaseItem("fs_lamp", 1), std::invalid_argument);

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m_Shop->PurchaseItem("fs_soup", 1));
    // Three purchases of three soups each.
    EXPECT_EQ(Held().GetValue("fr_soup"), 9);
    EXPECT_EQ(Held().GetValue("buy_cnt_fs_soup"), 0) << "an offer without a limit is not counted";
    // Asking for three only quotes them: 3 x 3 = 9 soups for 3 x 4 = 12 coins.
    const std::optional<ItemForSale> three = m_Shop->FindItemForSale("fs_soup", 3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->contents, (NKind{"fr_soup", 9}));
    EXPECT_EQ(three->price, Price("CookingCoins", 12));
}

TEST_F(FestivalShopTest, APurchaseRefusesWhatTheStallDoesNotSellAnUnmetRequirementAndAShortPurse) {
    EXPECT_THROW(m_Shop->PurchaseItem("fs_kite", 1), std::invalid_argument) << "the other festival's";
    EXPECT_FALSE(m_Shop->FindItemForSale("fs_kite", 1));
    // Caught by hand, not with EXPECT_THROW, because the requirement carried by the exception is
    // checked as well.
    try {
        m_Shop->PurchaseItem("fs_cake", 1);
        FAIL() << "the level is too low";
    } catch (const UnfulfilledRequirementException& unmet) {
        EXPECT_EQ(unmet.requirement.type, Requirement::Type::Level);
    }
    EXPECT_EQ(Held().GetValue("fr_cake"), 0);
    // One coin short of the price of 4: the purchase must leave both coins and soup as they were.
    Held().SetValue("CookingCoins", 3);
    EXPECT_FALSE(m_Shop->PurchaseItem("fs_soup", 1));
    EXPECT_EQ(Held().GetValue("CookingCoins"), 3);
    EXPECT_EQ(Held().GetValue("fr_soup"), 0);
}

}  // namespace
}  // namespace quoffles::Festivals
