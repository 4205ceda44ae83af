// The shop in the real game, by taps alone: a player without coins who asks an empty bed for a seed is told
// what is missing and led to where gold buys coins; with coins, a seed bought in the shop goes straight into
// the bed that asked for it. No change of gold goes unheard by the audit.

#include "board/grid/board.h"
#include "core/data/data_registry.h"
#include "core/data/items/supplies.h"
#include "economy/player/player.h"
#include "features/shop/out_of_resources_dialog.h"
#include "features/shop/shop_dialog.h"
#include "objects/crops/seedbed.h"
#include "play/level/import_level.h"
#include "sdk/analytics/analytics_log.h"
#include "sdk/lang/lang.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

using Status = Seedbed::Status;
using testing::ElementsAre;

class ShopPlayTest : public BootTest {
protected:
    ShopPlayTest() {
        options.launch.size = {540, 960};
        options.prepare = [this] {
            Service<AnalyticsLog>().evAdded.Connect(*this, [this](const AnalyticsRecord& record) {
                if (record.type == AnalyticsRecord::Type::Error) errors.push_back(record.name);
            });
        };
    }

    static Seedbed& EmptyBed() {
        Board* board = ImportLevel::Instance()->GetLoadedBoard();
        for (BoardObject& object : board->GetBoardObjects(std::string_view("sb_seedbed"))) {
            if (object.Id() == "seedbed_empty") return dynamic_cast<Seedbed&>(object);
        }
        throw std::runtime_error("no empty seedbed");
    }

    static Player& Me() { return *Player::Instance(); }

    static void WaitForTheShop(Driver& driver, ShopTab tab) {
        driver.WaitUntil([tab] {
            const auto& shop = DialogManager::GetDialog<ShopDialog>();
            return shop && shop->IsOpen() && shop->OpenTab() == tab;
        });
        driver.Wait(1);
    }

    /// And a moment more, until the board takes taps again.
    static void WaitTillClosed(Driver& driver) {
        driver.WaitUntil([] { return !DialogManager::Instance()->HasOpenedDialogs(); });
        driver.Wait(1);
    }

    std::vector<std::string> errors;
};

TEST_F(ShopPlayTest, ShortOfCoinsTheDialogLeadsToTheShopWhereGoldBuysThem) {
    Driver& driver = Boot();
    ASSERT_EQ(Me().Coins().Value(), 0);
    const int gold = Me().Gold().Value();
    const int carrotPrice = DataRegistry::GetPlantItem("pl_carrot")->price.Value();

    // An empty bed asks the shop for a seed; the seed is chosen, but there is nothing to pay with.
    TapObject(driver, EmptyBed());
    WaitForTheShop(driver, ShopTabs::Plants::ALL);
    Shot("seeds");
    driver.Tap("pl_carrot");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<OutOfResourcesDialog>(); });
    driver.Wait(1);
    EXPECT_THAT(DialogManager::GetDialog<OutOfResourcesDialog>()->Items(),
                ElementsAre(NKind{"Coins", carrotPrice}));
    EXPECT_TRUE(driver.Sees(Lang::GetString("Coins_desc")));
    Shot("short");

    // Its button leads to the coins, where the first pack is pointed at.
    driver.Tap("Buy");
    WaitForTheShop(driver, ShopTabs::Resources::COINS);
    ASSERT_NE(DialogManager::GetDialog<ShopDialog>()->PointedCard(), nullptr);
    Shot("coins");
    driver.Tap("x120");
    WaitTillClosed(driver);
    EXPECT_EQ(Me().Coins().Value(), 120);
    EXPECT_EQ(Me().Gold().Value(), gold - 3);

    // Back at the bed, the seed is bought and planted.
    TapObject(driver, EmptyBed());
    WaitForTheShop(driver, ShopTabs::Plants::ALL);
    driver.Tap("pl_carrot");
    WaitTillClosed(driver);
    driver.WaitUntil([] { return EmptyBed().GetStatus() == Status::Growth; });
    EXPECT_EQ(EmptyBed().Plant()->kind, "pl_carrot");
    EXPECT_EQ(Me().Coins().Value(), 120 - carrotPrice);
    Shot("planted");
    EXPECT_THAT(errors, testing::Not(testing::Contains("UNLOGGED_GOLD")));
}

TEST_F(ShopPlayTest, ASeedBoughtInTheShopGoesIntoTheBedThatAskedForIt) {
    Driver& driver = Boot();
    // The counter's plus leads to the coins.
    driver.Tap("Coins/Plus");
    WaitForTheShop(driver, ShopTabs::Resources::COINS);
    driver.Tap("x360");
    WaitTillClosed(driver);
    ASSERT_EQ(Me().Coins().Value(), 360);

    TapObject(driver, EmptyBed());
    WaitForTheShop(driver, ShopTabs::Plants::ALL);
    driver.Tap("pl_carrot");
    WaitTillClosed(driver);
    driver.WaitUntil([] { return EmptyBed().GetStatus() == Status::Growth; });
    EXPECT_EQ(EmptyBed().Plant()->kind, "pl_carrot");
    EXPECT_EQ(Me().Coins().Value(), 360 - DataRegistry::GetPlantItem("pl_carrot")->price.Value());
    EXPECT_EQ(Me().GetStorage().GetValue("pl_carrot"), 0) << "the seed went into the bed";

    // Turned on its side, the shop shows its seeds all the same.
    driver.Resize({960, 540});
    driver.Tap("Shop");
    WaitForTheShop(driver, ShopTabs::Plants::ALL);
    EXPECT_TRUE(driver.Sees("pl_carrot"));
    Shot("sideways");
    EXPECT_THAT(errors, testing::Not(testing::Contains("UNLOGGED_GOLD")));
}

}  // namespace
}  // namespace quoffles
