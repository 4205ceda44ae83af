/*
 * Checks the helper that answers questions about the player's storage, decorations and crafts. The
 * fixture loads small tables whose rows each put one rule to the test, then adds the player and
 * puts the helper on the player's node.
 */
#include "features/admin/test_helper.h"

#include "core/data/items/decorations.h"
#include "core/data/items/goods.h"
#include "core/data/production/crafts.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

class TestHelperTest : public PlayerTest {
protected:
    TestHelperTest() {
        // The shelf is the cheapest in coins at 5 but cannot be bought, and the 10 of dc_late
        // needs level 3. That leaves a tie at 20 between the bench and the stool, ahead of the
        // arch at 90.
        UseTable<Data::Decors>(R"([
            {"type": "Decor", "kind": "dc_gold", "canBuy": true, "price": "1G"},
            {"type": "Decor", "kind": "dc_shelf", "canBuy": false, "price": "5C"},
            {"type": "Decor", "kind": "dc_late", "canBuy": true, "price": "10C", "requirements": "level 3"},
            {"type": "Decor", "kind": "dc_bench", "canBuy": true, "price": "20C"},
            {"type": "Decor", "kind": "dc_stool", "canBuy": true, "price": "20C"},
            {"type": "Decor", "kind": "dc_arch", "canBuy": true, "price": "90C"}])");
        UseTable<Data::Fruits>(
            R"([{"type": "Fruit", "kind": "fr_apple"}, {"type": "Fruit", "kind": "fr_pear"}, {"type": "Fruit", "kind": "fr_plum"}])");
        // The storage will hold ra_wood, which is no Cook, and will lack ra_pie, which is one, so
        // ra_soup alone passes both conditions.
        UseTable<Data::RareItems>(R"([{"kind": "ra_pie", "type": "Cook"}, {"kind": "ra_wood", "type": "Wood"},
                                      {"kind": "ra_soup", "type": "Cook"}])");
        // The oven has two crafts, but ra_cake waits for level 4, which the new player has not
        // reached.
        UseTable<Data::Crafts>(R"([{"kind": "ra_pie", "building": "bl_oven"},
                                   {"kind": "ra_cake", "building": "bl_oven", "requirements": "level 4"},
                                   {"kind": "ra_soup", "building": "bl_kitchen"}])");
        m_Player = AddPlayer();
        m_Helper = m_Player->GetNode().Add<TestHelper>();
    }

    Handle<Player> m_Player;
    Handle<TestHelper> m_Helper;
};

TEST_F(TestHelperTest, ReadsWhatTheStorageHoldsAndWhatCanBeHad) {
    Storage& storage = m_Player->GetStorage();
    // The plum is stored before the apple and expected after it, so the answer does not follow the
    // order of storing.
    storage.AddValue("fr_plum", 2);
    storage.AddValue("fr_apple", 1);
    storage.AddValue("ra_soup", 1);
    storage.AddValue("ra_wood", 4);
    EXPECT_THAT(m_Helper->GetUserFruits(), ElementsAre("fr_apple", "fr_plum"));
    EXPECT_THAT(m_Helper->GetUserCooks(), ElementsAre("ra_soup"));
    EXPECT_EQ(m_Helper->GetStorageValue("ra_wood"), 4);
    // A kind that was never stored counts as 0 and is no error.
    EXPECT_EQ(m_Helper->GetStorageValue("ra_none"), 0);

    // Gold prices, what cannot be bought and what is not open yet are passed over; of equal prices the first.
    ASSERT_TRUE(m_Helper->GetSmallPriceDecor());
    EXPECT_EQ(m_Helper->GetSmallPriceDecor()->kind, "dc_bench");

    std::vector<std::string> crafts;
    for (const Data::CraftItem* craft : m_Helper->GetCraftsByBuild("bl_oven")) crafts.push_back(craft->kind);
    EXPECT_THAT(crafts, ElementsAre("ra_pie"));
    EXPECT_EQ(m_Helper->GetDeviceOrientation(), 0);
    EXPECT_EQ(m_Helper->Coins(), m_Player->Coins().Value());
}

}  // namespace
}  // namespace quoffles
