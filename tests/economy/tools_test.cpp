/*
 * Checks which hand tool an action gets, how tools are upgraded and how the gold shop prices its
 * goods. The inventory works from a tools table and a count storage, where a tool is a count under
 * its kind and a level is a count under its type plus "_level". The first tests use a small table
 * of their own, and the last one uses the shipped table. The shop test needs a whole player,
 * because a purchase moves gold and items.
 */
#include "economy/shops/gold_shop.h"
#include "economy/shops/shop_locator.h"
#include "economy/tools/player_inventory.h"
#include "tests/economy/player_fixture.h"
#include "tests/support/memory_storage.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

// Level 0 rows have no period and so never double an action. There is a gap on purpose between the
// two types: axes go up to level 3, baskets only to 1.
constexpr std::string_view kTools = R"([
    {"kind": "axe_0", "type": "axe", "level": 0},
    {"kind": "axe_1", "type": "axe", "level": 1, "period": 3},
    {"kind": "axe_2", "type": "axe", "level": 2, "period": 3},
    {"kind": "axe_3", "type": "axe", "level": 3, "period": 2},
    {"kind": "basket_0", "type": "basket", "level": 0},
    {"kind": "basket_1", "type": "basket", "level": 1, "period": 4}
])";

class ToolsTest : public PlayerTest {
protected:
    const Data::Tools& m_Table = UseTable<Data::Tools>(kTools);
    MemoryStorage m_Counts;
};

TEST_F(ToolsTest, AnActionGetsTheToolOfTheOwnedLevelOrASupertool) {
    // There is no basket_level here, which counts as level 0, so the harvest falls back to
    // basket_0 when supertools are not allowed.
    m_Counts.counts = {{"ra_cultivator", 2}, {"axe_level", 1}};
    PlayerInventory inventory(m_Counts, m_Table);

    EXPECT_EQ(inventory.GetToolForAction("ac_harvest_plant", true).Kind(), "ra_cultivator");
    EXPECT_TRUE(inventory.GetToolForAction("ac_harvest_plant", true).IsSupertool());
    EXPECT_EQ(inventory.GetToolForAction("ac_harvest_plant", false).Kind(), "basket_0");
    EXPECT_TRUE(inventory.GetToolForAction("ac_plant_seed", true).IsNullTool());

    HandTool& axe = inventory.GetToolForAction("ac_fr_cut_tree", true);
    EXPECT_EQ(axe.Kind(), "axe_1");
    EXPECT_EQ(axe.IconName(), "axe_0");
    std::vector<bool> doubles;
    // The question comes before the count goes up, so with a period of 3 the third and sixth uses
    // are the doubled ones.
    for (int use = 0; use < 6; ++use) {
        doubles.push_back(axe.DoubleNextAction());
        axe.IncrementUsageCount();
    }
    EXPECT_THAT(doubles, ElementsAre(false, false, true, false, false, true));
    EXPECT_FALSE(inventory.GetToolByKind("basket_0").DoubleNextAction());

    // The forge's work: the next level of each type, and the upgrade.
    std::vector<std::string> next;
    for (const Data::ToolItem* tool : inventory.GetUpgradableTools()) next.push_back(tool->kind);
    // The axe is at level 1 and the basket at 0, so each type offers the row one level higher.
    EXPECT_THAT(next, ElementsAre("axe_2", "basket_1"));
    inventory.UpgradeTool(*m_Table.FindItem("axe_2"));
    EXPECT_EQ(inventory.GetToolByType("axe", false).Kind(), "axe_2");
    // An upgrade writes both the tool's count and the level, and the two have to agree.
    EXPECT_EQ(m_Counts.GetValue("axe_2"), 1);
    EXPECT_EQ(m_Counts.GetValue("axe_level"), 2);
}

TEST_F(ToolsTest, TheStorageIsPutRightWhereItsToolsAndLevelsDisagree) {
    m_Counts.counts = {{"axe_2", 1}, {"axe_3", 1}, {"axe_level", 2}, {"basket_level", 7}};
    PlayerInventory inventory(m_Counts, m_Table);
    // The highest tool owned decides: axe_3 raises the level from 2 to 3, and the lower axe_2 is
    // taken away.
    EXPECT_EQ(inventory.GetToolLevel("axe"), 3);
    EXPECT_EQ(m_Counts.GetValue("axe_2"), 0);
    EXPECT_EQ(m_Counts.GetValue("axe_3"), 1);

    // A level that no row has, from another version of the game, leaves the basic tool.
    TakeLog(LogType::Error);
    EXPECT_EQ(inventory.GetToolByType("basket", false).Kind(), "basket_0");
    // The log was emptied just before the lookup, so this message comes from the lookup itself.
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("bad basket_level='7'"));
    EXPECT_THROW(inventory.GetToolByType("pan", false), std::out_of_range);
}

TEST_F(ToolsTest, TheGoldShopSellsByTheUnitAndAtLeastForOneGold) {
    const auto& table =
        UseTable<Data::GoldShopItems>(R"([{"kind": "ra_coal", "goldPrice": 0.4, "canBuy": true},
        {"kind": "ra_wood", "goldPrice": 1.5, "canBuy": true}, {"kind": "ra_gem", "goldPrice": 9}])");
    Player& player = AddPlayer();
    Node& node = Root().AddChild("Shops");
    node.Add<GoldShop>(table);
    const ShopLocator& locator = node.Add<ShopLocator>();
    IShop& shop = locator.FindShop(ShopLocator::GoldShop);
    // The locator finds only shops that were added to its node, and here that is the gold shop
    // alone.
    EXPECT_THROW(locator.FindShop(ShopLocator::MainShop), std::out_of_range);

    // The total is rounded down but is at least 1: 3 x 0.4 = 1.2 gives 1, 1 x 0.4 gives 1 instead
    // of 0, and 5 x 1.5 = 7.5 gives 7.
    EXPECT_EQ(shop.FindItemForSale("ra_coal", 3)->price, Price("Gold", 1));
    EXPECT_EQ(shop.FindItemForSale("ra_coal", 1)->price, Price("Gold", 1));
    EXPECT_EQ(shop.FindItemForSale("ra_wood", 5)->price, Price("Gold", 7));
    // A row without canBuy is treated like no row at all. Buying such an item throws instead of
    // returning false.
    EXPECT_FALSE(shop.FindItemForSale("ra_gem", 1));
    EXPECT_FALSE(shop.FindItemForSale("ra_iron", 1));
    EXPECT_THROW(shop.PurchaseItem("ra_gem", 1), std::invalid_argument);

    EXPECT_TRUE(shop.PurchaseItem("ra_wood", 5));
    // The fixture's player starts with 10 gold, and 7 are spent.
    EXPECT_EQ(player.Gold().Value(), 3);
    EXPECT_EQ(player.GetStorage().GetValue("ra_wood"), 5);
    EXPECT_THAT(m_Audit.Take(), ElementsAre("buy 7 ra_wood 5"));
}

}  // namespace
}  // namespace quoffles

namespace quoffles {
namespace {

// Ties the shipped table to the list of types: with nothing owned, each type must have a basic
// tool whose kind equals the type, and a next level to upgrade to.
TEST_F(PlayerTest, TheShippedToolsServeEveryActionFromTheFirstStart) {
    MemoryStorage counts;
    PlayerInventory inventory(counts, DataRegistry::Tools());
    for (const std::string_view type : Data::Tools::kTypes) {
        SCOPED_TRACE(type);
        EXPECT_EQ(inventory.GetToolByType(type, true).Kind(), type);
    }
    EXPECT_EQ(inventory.GetUpgradableTools().size(), Data::Tools::kTypes.size());
}

}  // namespace
}  // namespace quoffles
