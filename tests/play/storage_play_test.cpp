// The sale at the end of the garden's round, by taps alone: the hedgehog harvests a ripe bed, the carrots
// are sold from the storage, and another process on the same data finds the coins and the carrots as they
// were left, with no change of gold that the audit did not hear of.

#include "core/data/data_registry.h"
#include "core/data/items/goods.h"
#include "economy/player/player.h"
#include "features/storage/storage_dialog.h"
#include "features/storage/storage_item_sell_dialog.h"
#include "objects/crops/seedbed.h"
#include "tests/driver/object_taps.h"
#include "tests/play/saved_data_play.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

using Status = Seedbed::Status;

class StoragePlayTest : public SavedDataPlayTest {
protected:
    static Seedbed& Bed(std::string_view id) { return dynamic_cast<Seedbed&>(FindObjectById(id)); }

    static int Carrots() { return Player::Instance()->GetStorage().GetValue("fr_carrot"); }
    static int Coins() { return Player::Instance()->Coins().Value(); }
};

TEST_F(StoragePlayTest, HarvestedCarrotsAreSoldFromTheStorageAndTheNextProcessFindsTheCounters) {
    Driver& driver = Boot();
    ASSERT_EQ(Bed("seedbed_ripe").GetStatus(), Status::ReadyForHarvest);
    const int steps = Bed("seedbed_ripe").ActionsTotal();
    for (int tap = 0; tap < steps; ++tap) TapObject(driver, Bed("seedbed_ripe"));
    driver.WaitUntil([] { return Bed("seedbed_ripe").GetStatus() == Status::ReadyForPlant; });
    const int carrots = Carrots();
    ASSERT_GE(carrots, 3);
    const int coins = Coins();

    driver.Tap("Storage");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<StorageDialog>(); });
    driver.Wait(1);
    Shot("storage");
    driver.Tap("fr_carrot/Buttons/Main");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<StorageItemSellDialog>(); });
    driver.Wait(1);
    Shot("sale");
    // Two of them: the card stays, with the one that is left.
    driver.Tap("Plus");
    EXPECT_EQ(DialogManager::GetDialog<StorageItemSellDialog>()->SellAmount(), 2);
    driver.Tap("Sell");
    driver.Wait(1);
    Shot("sold");

    const int sold = 2;
    const int price = DataRegistry::GetFruitItem("fr_carrot")->sellPrice.Value();
    EXPECT_FALSE(DialogManager::IsDialogOpen<StorageItemSellDialog>());
    EXPECT_TRUE(DialogManager::IsDialogOpen<StorageDialog>()) << "the storage stays, with the new count";
    EXPECT_TRUE(driver.Sees(fmt::format("x{}", carrots - sold)));
    EXPECT_EQ(Carrots(), carrots - sold);
    EXPECT_EQ(Coins(), coins + sold * price);
    driver.Back();
    driver.Wait(1);
    EXPECT_FALSE(DialogManager::IsDialogOpen<StorageDialog>());
    driver.Close();

    const std::string seen = RunAnotherProcess("wait 8\ndump\ntap Storage\nwait 2\ndump\n");
    EXPECT_THAT(seen, testing::HasSubstr(fmt::format("\"{}\"", coins + sold * price)));
    EXPECT_THAT(seen, testing::HasSubstr(fmt::format("\"x{}\"", carrots - sold)));
    // Both processes write their reports into the data folder.
    EXPECT_FALSE(Reports().empty());
    ExpectNoUnloggedGold();
}

}  // namespace
}  // namespace quoffles
