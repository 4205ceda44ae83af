/*
 * Builds the tiger's shop from its own list joined to the ordinary item tables, and checks the
 * items that come out, the tabs they stand in and what can be bought. All tables are filled before
 * the catalogue is added, because its items are made from both sides. The tests then read that one
 * catalogue through All, TabItems and TabOf, and once through the port that other features ask.
 */
#include "features/tiger_house/tiger_shop_catalogue.h"

#include <gmock/gmock.h>

#include "core/data/items/decorations.h"
#include "core/data/items/goods.h"
#include "core/data/items/shop_entries.h"
#include "engine/base/port.h"
#include "features/tiger_house/tiger_tables.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using namespace TigerShopTabs;

class TigerShopCatalogueTest : public PlayerTest {
protected:
    // The shop rows are deliberately out of tab order, with the tile first, the rope before the
    // pie and the sundial last. A list that merely copied the table would therefore differ from
    // what the tests expect.
    TigerShopCatalogueTest() {
        // These types, and not the ShopTreasure of the shop rows, decide the tab and subtab of a
        // good.
        UseTable<Data::RareItems>(
            R"([{"kind": "ra_pie", "type": "Cook"}, {"kind": "ra_rope", "type": "Craft"},
            {"kind": "ra_moss", "type": "Travel"}, {"kind": "ra_wood", "type": "Wood"},
            {"kind": "ra_leaf", "type": "Grass"}, {"kind": "ra_coal", "type": "Mine"},
            {"kind": "ra_star", "type": "Festival1"}, {"kind": "ra_soup", "type": "Cook"}])");
        // The price of 9C is there to be overruled by the shop row's 60T.
        UseTable<Data::Decors>(
            R"([{"kind": "dc_sundial", "type": "Decor", "comfort": 4, "garbageMirror": "ga_x", "price": "9C"}])");
        UseTable<Data::Tiles>(R"([{"kind": "tl_cobble", "type": "Tile", "comfort": 1}])");
        UseTable<Data::TigerShopList>(R"([
            {"kind": "tl_cobble", "type": "Tile", "canBuy": true, "price": "3T", "order": 7},
            {"kind": "ra_soup", "type": "ShopTreasure", "canBuy": true, "price": "5T", "origin": "ra_soup",
             "meta": "ra_soup 2", "buyLimit": 1},
            {"kind": "ra_rope", "type": "ShopTreasure", "canBuy": true, "price": "5T", "origin": "ra_rope", "meta": "ra_rope 1"},
            {"kind": "ra_pie", "type": "ShopTreasure", "canBuy": true, "price": "5T", "origin": "ra_pie", "meta": "ra_pie 1"},
            {"kind": "ra_wood", "type": "ShopTreasure", "canBuy": true, "price": "1T", "origin": "ra_wood", "meta": "ra_wood 9"},
            {"kind": "ra_moss", "type": "ShopTreasure", "canBuy": false, "price": "1T", "origin": "ra_moss", "meta": "ra_moss 9"},
            {"kind": "ra_leaf", "type": "ShopTreasure", "canBuy": true, "price": "1T", "origin": "ra_leaf", "meta": "ra_leaf 9"},
            {"kind": "ra_coal", "type": "ShopTreasure", "canBuy": true, "price": "1T", "origin": "ra_coal", "meta": "ra_coal 9"},
            {"kind": "ra_star", "type": "ShopTreasure", "canBuy": true, "price": "1T", "origin": "ra_star", "meta": "ra_star 1"},
            {"kind": "ra_gone", "type": "ShopTreasure", "canBuy": true, "price": "1T", "origin": "ra_gone", "meta": "ra_gone 1"},
            {"kind": "dc_sundial", "type": "Decor", "canBuy": true, "price": "60T", "order": 3}])");
        AddPlayer();
        Root().AddChild("TigerShop").Add<TigerShopCatalogue>();
        RunFrames();
    }

    static TigerShopCatalogue& Shop() { return *TigerShopCatalogue::Instance(); }
    // Keeps the order of the tab, so that comparing the result checks the sequence as well as the
    // content.
    static std::vector<std::string> Kinds(std::string_view tab, std::string_view subtab) {
        std::vector<std::string> kinds;
        for (const Data::StorageItem* item : Shop().TabItems(tab, subtab)) kinds.push_back(item->kind);
        return kinds;
    }
};

TEST_F(TigerShopCatalogueTest, EachRowBecomesTheShopItemOfItsBaseWithTheRowsPriceAndTheBasesLooks) {
    // Eleven rows are given, and ra_gone has no entry in the item tables, which leaves ten.
    ASSERT_EQ(Shop().All().size(), 10u) << "the row without a base item is left out";
    // The tab hands out plain StorageItem pointers. The cast gives null if the row was built as
    // another class, so it is asserted before use.
    const auto* decor = dynamic_cast<const Data::DecorItem*>(Shop().TabItems(tab_decor, tab_decor).at(0));
    ASSERT_NE(decor, nullptr);
    EXPECT_EQ(decor->price, Price("TigerCoins", 60));
    // Comfort and garbageMirror are not in the shop row; they are taken over from the decoration
    // itself.
    EXPECT_EQ(decor->comfort, 4);
    EXPECT_EQ(decor->garbageMirror, "ga_x");
    EXPECT_EQ(decor->type, Data::ItemType::Decor);
    // All() keeps the order of the shop table, so the soup of the second row stands at index 1.
    const auto* soup = dynamic_cast<const Data::ShopTreasureItem*>(Shop().All().at(1).item.get());
    ASSERT_NE(soup, nullptr);
    EXPECT_EQ(soup->type, Data::ItemType::ShopTreasure) << "delivered as a treasure";
    EXPECT_EQ(Shop().All().at(1).baseType, Data::ItemType::Cook) << "listed by what it is";
    // The meta text gives both what is delivered and how many: one purchase of "ra_soup 2" brings
    // two soups.
    EXPECT_EQ(soup->meta, (NKind{"ra_soup", 2}));
    EXPECT_EQ(TigerShopElementKind(*soup), "ra_soup");
}

TEST_F(TigerShopCatalogueTest, TabsListTheirGroupsInTurnAndAllListsEveryGroup) {
    // Under tab_all the groups follow one another and each keeps its table order: both cooked
    // goods come before the rope, although the rope's row stands between them. The moss is listed
    // even though canBuy is false, since a tab shows goods that cannot be bought too.
    const struct {
        const char* tab;
        const char* subtab;
        std::vector<std::string> kinds;
    } cases[] = {
        {tab_products, tab_all, {"ra_soup", "ra_pie", "ra_rope"}},
        {tab_products, tab_craft_rares, {"ra_rope"}},
        {tab_resources, tab_all, {"ra_star", "ra_moss", "ra_wood", "ra_leaf"}},
        {tab_resources, tab_material_rares, {"ra_wood", "ra_leaf"}},
        {tab_resources, tab_special, {"ra_star"}},
        {tab_decor, tab_all, {"dc_sundial", "tl_cobble"}},
        {tab_decor, tab_tile, {"tl_cobble"}},
        {tab_decor, "tab_nothing", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Kinds(c.tab, c.subtab), c.kinds) << c.tab << " " << c.subtab;
    // An unknown tab throws, while an unknown subtab of a known tab, as in the last case above,
    // just gives an empty list.
    EXPECT_THROW(Shop().TabItems("tab_other", tab_all), std::invalid_argument);
    EXPECT_EQ(Shop().TabOf("ra_rope"), tab_products);
    EXPECT_EQ(Shop().TabOf("tl_cobble"), tab_decor);
    // The coal is still among the ten items of All(); it has a base item but no group that takes
    // its type, so the answer is empty.
    EXPECT_EQ(Shop().TabOf("ra_coal"), "") << "a mine's good is in no tab";
}

TEST_F(TigerShopCatalogueTest, QuestHelpHearsWhatCanBeBoughtNow) {
    // Asked through the port, as a feature that does not know the catalogue would ask.
    const auto& list = Port<TigerShopList>::Get();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->Sells("ra_soup"));
    EXPECT_TRUE(list->Sells("dc_sundial"));
    EXPECT_FALSE(list->Sells("ra_moss")) << "not for sale";
    // Its row says canBuy, but without a base item there is nothing to sell.
    EXPECT_FALSE(list->Sells("ra_gone"));
    // Exactly the price of one soup, whose buyLimit is 1.
    Player::Instance()->GetStorage().AddValue("TigerCoins", 5);
    ASSERT_TRUE(Player::Instance()->PurchaseTreasure(
        *dynamic_cast<const Data::ShopTreasureItem*>(Shop().All().at(1).item.get()), Price("TigerCoins", 5),
        Visualize::No, Store::Yes));
    EXPECT_EQ(Player::Instance()->GetStorage().GetValue("ra_soup"), 2);
    // The same list answered true before the purchase, so the limit is looked up at each call and
    // not fixed when the catalogue is built.
    EXPECT_FALSE(list->Sells("ra_soup")) << "its one purchase is made";
}

}  // namespace
}  // namespace quoffles
