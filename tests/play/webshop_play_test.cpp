// Gold bought in the web shop: the way there from a purchase that did not go through, and the gold that the
// server holds for the player credited once the player comes back.

#include "core/identity/auth_info.h"
#include "core/identity/user_profile.h"
#include "economy/storage/player_storage.h"
#include "engine/platform/simulated_device.h"
#include "engine/text/label.h"
#include "features/bank/bank_dialog.h"
#include "features/bank/purchase_result_dialog.h"
#include "features/webshop/external_payments_handler.h"
#include "save/remote/remoting_api.h"
#include "sdk/settings/services_config.h"
#include "tests/play/saved_data_play.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::IsEmpty;

class WebShopPlayTest : public SavedDataPlayTest {
protected:
    WebShopPlayTest() {
        const auto reports = options.prepare;
        options.prepare = [reports] {
            reports();
            auto& device = static_cast<SimulatedDevice&>(Service<Device>());
            device.language = "ru";
            // The admins' test payment stands in for the web shop's report of a purchase.
            ServicesConfig::Current().adminDevices = {device.Id()};
        };
    }

    static int Gold() { return PlayerStorage::Instance()->Get().GetValue("Gold"); }
    static Handle<BankDialog> Bank() { return DialogManager::GetDialog<BankDialog>(); }
    static SimulatedDevice& Phone() { return static_cast<SimulatedDevice&>(Service<Device>()); }

    /// The server is told of a purchase in the web shop, as the shop tells it.
    void PayInTheShop(int gold) {
        Driver& driver = GetDriver();
        const std::string payment =
            fmt::format(R"({{"xp_kind":"gold","xp_count":{},"xp_message":"web"}})", gold);
        auto added = ExternalPaymentsHandler::Instance()->StartTask(
            RemotingAPI::Admin_AddXsollaPayment(AuthInfo::Load(), payment));
        driver.WaitUntil([&] { return added.IsDone(); });
        EXPECT_EQ(added.Result().error, "");
    }
};

TEST_F(WebShopPlayTest, AFailedPurchaseLeadsToTheWebShopAndItsGoldArrivesOnTheReturn) {
    Driver& driver = Boot();
    CloseLevelUp();
    ASSERT_TRUE(ExternalPaymentsHandler::HasInstance());
    driver.WaitUntil([] { return ExternalPaymentsHandler::Instance()->Pending().has_value(); });

    driver.Tap("Gold");
    driver.WaitUntil([] { return Bank() && Bank()->IsOpen() && !Bank()->Elements()[0]->Data().wait; });
    driver.Wait(1);
    driver.Tap(Bank()->Elements()[1]->priceLabel->PlainText());
    driver.WaitUntil([&] { return driver.Sees("Buttons/Cancel"); });
    driver.Tap("Buttons/Cancel");
    driver.WaitUntil([&] { return driver.Sees("Купить на сайте"); });
    driver.Wait(1);
    Shot("webshop-error");
    Phone().clipboard.clear();
    driver.Tap("Купить на сайте");
    driver.Wait(1);
    EXPECT_THAT(Phone().openedUrls, Contains(ServicesConfig::Current().externalShopUrl));
    EXPECT_EQ(Phone().clipboard, Utils::GetComplexUserIDString());
    EXPECT_TRUE(ExternalPaymentsHandler::Instance()->IsSiteOpen());

    // The player pays on the site meanwhile, and comes back.
    const int before = Gold();
    PayInTheShop(300);
    driver.Pause();
    driver.Resume();
    driver.WaitUntil([&] { return Gold() == before + 300; }, 20);
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<PurchaseResultDialog>(); }, 5);
    driver.Wait(1);
    Shot("webshop-gold");
    driver.Tap("Take");
    driver.Wait(2);
    EXPECT_THAT(ExternalPaymentsHandler::Instance()->Pending()->PendingPayments, IsEmpty());

    // Delivered once: the next start finds nothing more to credit.
    driver.Relaunch(60);
    WaitForTheValley();
    driver.Wait(5);
    EXPECT_EQ(Gold(), before + 300);
    EXPECT_FALSE(DialogManager::IsDialogOpen<PurchaseResultDialog>());
    ExpectNoUnloggedGold();
    EXPECT_THAT(driver.TakeUncaught(), IsEmpty());
}

}  // namespace
}  // namespace quoffles
