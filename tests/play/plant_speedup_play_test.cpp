// A growing bed hastened by taps in the real game: its dialog applies the plant food that the player has, and
// leads to the shop for the one that is missing, which ripens the bed as soon as it is bought.

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/data/data_registry.h"
#include "core/data/items/supplies.h"
#include "economy/player/player.h"
#include "engine/runtime/service.h"
#include "features/shop/shop_dialog.h"
#include "features/speedup/plant_growth_speedup_dialog.h"
#include "objects/crops/seedbed.h"
#include "play/level/import_level.h"
#include "play/modes/mode_manager.h"
#include "sdk/lang/lang.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

using Status = Seedbed::Status;
using testing::ElementsAre;

constexpr std::string_view kHalf = "fe_fast_grown50";
constexpr std::string_view kFull = "fe_fast_grown100";

class PlantSpeedupPlayTest : public BootTest {
protected:
    static Seedbed& Bed() { return dynamic_cast<Seedbed&>(FindObjectById("seedbed_empty")); }

    static int Held(std::string_view kind) { return Player::Instance()->GetStorage().GetValue(kind); }

    static Handle<PlantGrowthSpeedupDialog> Dialog() {
        return DialogManager::GetDialog<PlantGrowthSpeedupDialog>();
    }

    /// Taps the growing bed and waits for its dialog to stand.
    void OpenTheDialog(Driver& driver) {
        TapObject(driver, Bed());
        driver.WaitUntil([] { return DialogManager::IsDialogOpen<PlantGrowthSpeedupDialog>(); }, 5);
        driver.Wait(1);
    }
};

TEST_F(PlantSpeedupPlayTest, TheFoodAtHandIsAppliedAndTheMissingOneIsBoughtInTheShopAndRipensTheBed) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    const Data::PlantItem& plant = *DataRegistry::GetPlantItem("pl_tomato");
    Storage& storage = Player::Instance()->GetStorage();
    storage.AddValue(plant.kind, 1);
    // One plant food at hand, and none of the magic kind.
    storage.SetValue(kHalf, 1);
    storage.SetValue(kFull, 0);
    ModeManager::Instance()->EnterPlantMode(plant);
    TapObject(driver, Bed());
    driver.RunFrames(2);
    ASSERT_EQ(Bed().GetStatus(), Status::Growth);
    ModeManager::Instance()->ExitCurrentMode();
    driver.RunFrames(2);

    // Half of the growth for the plant food at hand; the magic one is missing and has no recipe.
    OpenTheDialog(driver);
    EXPECT_EQ(Dialog()->HalfGrowthElement().kind(), kHalf);
    EXPECT_TRUE(Dialog()->HalfGrowthElement().m_ButtonApply->GetNode().IsActive());
    EXPECT_TRUE(Dialog()->FullGrowthElement().m_ButtonBuy->GetNode().IsActive());
    EXPECT_TRUE(driver.Sees(Lang::GetString("bt_buy")));
    EXPECT_TRUE(driver.Sees(Lang::GetString(Bed().FruitKind())));
    Shot("offered");
    std::vector<std::string> spent;
    Service<ActionBus>().evDeed.Connect(*ImportLevel::Instance(), [&spent](const Deed& deed) {
        if (deed.action == QuestAction::AC_USE_FERTILIZER) spent.emplace_back(deed.kind);
    });
    const int before = Bed().GetGrowthTimeLeft();
    driver.Tap("HalfGrowth/Buttons/Apply");
    driver.Wait(1);
    EXPECT_FALSE(DialogManager::IsDialogOpen<PlantGrowthSpeedupDialog>());
    EXPECT_EQ(Held(kHalf), 0);
    EXPECT_EQ(Bed().GetStatus(), Status::Growth);
    EXPECT_LE(Bed().GetGrowthTimeLeft(), before / 2 + 1);
    EXPECT_EQ(ModeManager::Instance()->mode(), ModeManager::Mode::NONE) << "the last one left the mode";
    EXPECT_THAT(spent, ElementsAre(kHalf)) << "the quests hear of the plant food spent";

    // Now both are missing: the magic one is bought in the shop and ripens the bed at once.
    OpenTheDialog(driver);
    EXPECT_FALSE(Dialog()->HalfGrowthElement().m_ButtonApply->GetNode().IsActive());
    driver.Tap("FullGrowth/Buttons/Buy");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShopDialog>(); }, 5);
    driver.Wait(1);
    Shot("shop");
    const int gold = Player::Instance()->Gold().Value();
    driver.Tap(Lang::GetString(kFull));
    driver.Wait(1);
    driver.RunFrames(Seedbed::kGrowthCheckFrames + 1);
    EXPECT_EQ(Bed().GetStatus(), Status::ReadyForHarvest);
    EXPECT_LT(Player::Instance()->Gold().Value(), gold);
    EXPECT_EQ(Held(kFull), 0) << "the one bought went into the bed";
    Shot("ripe");

    driver.Relaunch();
    WaitForTheValley();
    driver.RunFrames(Seedbed::kGrowthCheckFrames + 1);
    EXPECT_EQ(Bed().GetStatus(), Status::ReadyForHarvest);
    EXPECT_EQ(Held(kHalf), 0);
    EXPECT_EQ(Held(kFull), 0);
}

}  // namespace
}  // namespace quoffles
