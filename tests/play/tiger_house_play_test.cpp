// The tiger's exchange and shop played by taps: his house is rebuilt and its tap draws an exchange, each card
// is traded with the goods held (one first without them, which shows where to get them), the chest is opened
// and emptied reward by reward and taken, and the coins it brought buy a pack in the rebuilt pavilion. The
// exchange is found as it was left after a quit.

#include "core/data/items/storage_item.h"
#include "core/values/kinds.h"
#include "features/tiger_house/tiger_house_dialog.h"
#include "features/tiger_house/tiger_house_service.h"
#include "features/tiger_house/tiger_shop_catalogue.h"
#include "features/tiger_house/tiger_shop_dialog.h"
#include "tests/play/timed_buildings_play.h"

namespace quoffles {
namespace {

class TigerHousePlayTest : public TimedBuildingPlayTest {
protected:
    static Building& TheHouse() { return TheBuilding<Building>(TigerHouseService::bl_tiger); }
    static Building& ThePavilion() { return TheBuilding<Building>("bl_fair_pavillion"); }
    static TigerHouseService& Tiger() { return *TigerHouseService::Instance(); }
    static TigerHouseDialog& TheDialog() { return *DialogManager::GetDialog<TigerHouseDialog>(); }
    static Storage& Held() { return Player::Instance()->GetStorage(); }
};

TEST_F(TigerHousePlayTest, AnExchangeIsTradedForItsCoinsAndChestWhichBuyInThePavilion) {
    Driver& driver = Boot();
    GiveForTheRepair();
    Held().SetValue("ra_plank", 4);
    RebuildThroughTheWorkshop(driver, TheHouse());
    EXPECT_EQ(Tiger().ActiveExchange(), nullptr) << "nothing is drawn before the tiger is visited";
    TapOn(driver, TheHouse());
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShowTigerHouse>(); });
    driver.Wait(1);
    ASSERT_NE(Tiger().ActiveExchange(), nullptr);
    const std::vector<TigerHouseService::ExchangeSlotSD> slots = *Tiger().ActiveExchange()->slots;
    ASSERT_EQ(slots.size(), 5u);
    Shot("tiger_house_exchange");
    // On its side the same cards stand in three columns, and trading goes on there.
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("tiger_house_exchange_side");
    driver.Resize({540, 960});
    driver.Wait(1);

    // Without the goods the card shakes its plus; with them each trade pays its coins.
    Held().SetValue(slots[0].price.kind, 0);
    driver.Tap("Exchange1");
    driver.Wait(0.5);
    EXPECT_TRUE(TheDialog().Data().Exchange->Items[0].ShowPlusIcon);
    Shot("tiger_house_short");
    int coins = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Held().SetValue(slots[i].price.kind, slots[i].price.count);
        driver.Wait(0.2);
        driver.Tap(fmt::format("Exchange{0}", i + 1));
        driver.Wait(0.5);
        coins += slots[i].reward.count;
        EXPECT_EQ(Held().GetValue(slots[i].price.kind), 0);
    }

    // The chest: its coins are in storage, but the counter waits for the take.
    ASSERT_TRUE(Tiger().CurChestRewards());
    const std::vector<NKind> chest = *Tiger().CurChestRewards();
    const int chestCoins = chest.front().kind == Kinds::kTigerCoins ? chest.front().count : 0;
    EXPECT_EQ(Held().GetValue(Kinds::kTigerCoins), coins + chestCoins);
    EXPECT_EQ(TheDialog().Data().ShownTigerCoins(), coins);
    driver.Tap("Open");
    driver.Wait(0.5);
    for (std::size_t i = 0; i < chest.size(); ++i) {
        EXPECT_FALSE(driver.Sees("Take"));
        driver.Tap("Chest");
        driver.Wait(0.6);
    }
    Shot("tiger_house_chest");
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("tiger_house_chest_side");
    EXPECT_TRUE(TheDialog().Data().Chest);
    EXPECT_FALSE(TheDialog().Data().IsOpened) << "turning shows the chest from the service again, closed";
    driver.Resize({540, 960});
    driver.Wait(1);
    driver.Tap("Open");
    driver.Wait(0.5);
    for (std::size_t i = 0; i < chest.size(); ++i) {
        driver.Tap("Chest");
        driver.Wait(0.6);
    }
    driver.Tap("Take");
    driver.Wait(1);
    EXPECT_FALSE(Tiger().CurChestRewards());
    EXPECT_TRUE(TheDialog().Data().Waiting);
    Shot("tiger_house_waiting");
    driver.Tap("Ok");
    driver.WaitUntil([] { return !DialogManager::Instance()->HasOpenedDialogs(); });

    // A restart keeps the traded exchange, and the house shows the wait again.
    const int endTime = Tiger().ActiveExchange()->endTime;
    driver.Relaunch(5);
    WaitForTheValley();
    ASSERT_NE(Tiger().ActiveExchange(), nullptr);
    EXPECT_EQ(Tiger().ActiveExchange()->endTime, endTime);
    EXPECT_TRUE(Tiger().ActiveExchange()->IsAllSlotsCompleted());

    // The coins buy ten pieces of wood in the rebuilt pavilion.
    GiveForTheRepair();
    Held().SetValue("ra_plank", 4);
    RebuildThroughTheWorkshop(driver, ThePavilion());
    Held().SetValue(Kinds::kTigerCoins, 90);
    Held().SetValue("ra_wood", 0);
    TapOn(driver, ThePavilion());
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShowTigerShop>(); });
    driver.Wait(1);
    driver.Tap("tab_resources");
    driver.Wait(0.5);
    // Help with a product, asked while the shop is open, turns it to the products' tab.
    TigerShopDialog& shop = *DialogManager::GetDialog<TigerShopDialog>();
    const auto products = TigerShopCatalogue::Instance()->TabItems(TigerShopTabs::tab_products, "tab_all");
    ASSERT_FALSE(products.empty());
    const std::string product = products.front()->kind;
    DialogManager::Open(ShowTigerShop{.helpKind = product});
    driver.Wait(0.5);
    EXPECT_EQ(shop.Data()->activeTab, TigerShopTabs::tab_products);
    EXPECT_EQ(shop.HelpKind(), product);
    driver.Tap("tab_resources");
    driver.Wait(0.5);
    Shot("tiger_shop_resources");
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("tiger_shop_resources_side");
    driver.Resize({540, 960});
    driver.Wait(1);
    // The wood is on the third row, below the view upright.
    driver.Drag({270, 250}, {270, 550});
    driver.Wait(1);
    driver.Tap("ra_wood/PriceView");
    driver.Wait(1);
    EXPECT_EQ(Held().GetValue("ra_wood"), 10);
    EXPECT_EQ(Held().GetValue(Kinds::kTigerCoins), 10);
}

}  // namespace
}  // namespace quoffles
