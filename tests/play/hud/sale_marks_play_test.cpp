// The marks of the calendar's campaigns in the running game: the HUD's countdown of a double-gold event, and
// the tag that the shop's button wears while a sale runs.

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/data/events/sale_events.h"
#include "core/data/progression/promotions.h"
#include "economy/player/player.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "features/bank/bank_dialog.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

class SaleMarksPlayTest : public BootTest {
protected:
    /// Moves the game clock a minute into the next row of `table` that the player's level may have, and
    /// lets the sales' next look find it.
    template <class Table>
    void MoveIntoTheNextRow(const Table& table) {
        const int now = Utils::ServerTime();
        const int level = Player::Instance()->Level();
        for (const auto& row : table.Items()) {
            if (row.startDate <= now || row.minUserLevel > level) continue;
            auto& preferences = Service<Preferences>();
            preferences.SetInt(Utils::kFastForwardedTime,
                               preferences.GetInt(Utils::kFastForwardedTime) + row.startDate + 60 - now);
            GetDriver().Wait(61);
            return;
        }
        FAIL() << "the calendar has no row to come";
    }
};

TEST_F(SaleMarksPlayTest, ADoubleGoldEventCountsDownOnTheHudAndASaleTagsTheShop) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    EXPECT_FALSE(driver.Sees("DoubleGold/Button"));
    EXPECT_FALSE(driver.Sees("SaleIcon"));
    // Far enough for both kinds of campaign.
    Player::Instance()->Experience().Set(DataRegistry::Promotions().GetExperienceByLevel(4));
    CloseLevelUp();
    ASSERT_EQ(Player::Instance()->Level(), 4);

    MoveIntoTheNextRow(DataRegistry::Get<Data::DoubleGoldEvents>());
    EXPECT_TRUE(driver.Sees("DoubleGold/Button"));
    EXPECT_FALSE(driver.Find("DoubleGold/Timer/Time").text.empty()) << "the countdown";
    Shot("double-gold-upright");
    driver.Resize({960, 540});
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("DoubleGold/Button"));
    Shot("double-gold-on-its-side");
    // Its button leads to the bank, where every pack shows its double under the event's countdown.
    driver.Tap("DoubleGold/Button");
    driver.Wait(1);
    EXPECT_TRUE(DialogManager::IsDialogOpen<BankDialog>());
    EXPECT_TRUE(driver.Sees("DoubleGoldHeader"));
    Shot("bank-on-its-side");
    driver.Back();
    driver.Wait(1);
    EXPECT_FALSE(DialogManager::IsDialogOpen<BankDialog>());

    // Past the event, into the next sale: the button goes once its time is up.
    MoveIntoTheNextRow(DataRegistry::Get<Data::SaleEvents>());
    driver.Wait(2);
    EXPECT_FALSE(driver.Sees("DoubleGold/Button"));
    EXPECT_TRUE(driver.Sees("SaleIcon"));
    Shot("sale-on-its-side");
    driver.Resize({540, 960});
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("SaleIcon"));
    Shot("sale-upright");
}

}  // namespace
}  // namespace quoffles
