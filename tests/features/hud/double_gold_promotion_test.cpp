/*
 * Runs the double gold offer from the event table to the bank: the sales service finds the running
 * event, the promotion reports it with the seconds left, the panel shows a button, and a tap opens
 * the bank. The clock, the routes and the offer are set up in the fixture. The tables have to be
 * in place before the sales service is built, because it is handed them then.
 */
#include "features/hud/double_gold_promotion.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/clock/game_clock.h"
#include "core/data/events/game_events.h"
#include "core/data/events/sale_events.h"
#include "economy/player/player_requests.h"
#include "economy/sales/sales_service.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "features/hud/promotions_panel.h"
#include "tests/support/tables.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

// Takes the place of the bank and keeps the source of each request, so a test can tell which
// button asked for it.
struct FakeBank final : BaseDialog {
    void Open(const ShowBank& request) { sources.push_back(request.source); }
    void UpdateContext() override {}

    std::vector<std::string> sources;
};

class DoubleGoldPromotionTest : public KitTest {
protected:
    // Start dates are worked out from this moment, so the seconds left do not depend on the real
    // clock.
    static constexpr int kNow = 1'700'000'000;

    DoubleGoldPromotionTest() {
        Utils::InitializeServerTime(kNow, false);
        DialogManager::AddTo(Root()).Route<ShowBank, FakeBank>();
        DoubleGoldPromotion::AddTo(Service<HudPromotions>());
    }
};

TEST_F(DoubleGoldPromotionTest, CountsDownWhileTheEventRunsAndOpensTheBankForIt) {
    // The event began a while ago and has 120 s left; it comes into sight only once the HUD watches.
    UseTable<Data::DoubleGoldEvents>(
        fmt::format(R"([{{"id": 1, "minUserLevel": 0, "startDate": {0}, "duration": 180}}])", kNow - 60));
    UseTable<Data::SaleEvents>("[]");
    EXPECT_FALSE(DoubleGoldPromotion::State().shown) << "no sales, no button";
    HudPromotionsPanel& panel = HudPromotionsPanel::AddTo(Ui(), Service<HudPromotions>());
    Node& hud = Ui().AddChild("Hud");
    Root().AddChild("Sales").Add<Sales::SalesService>(DataRegistry::Get<Data::SaleEvents>(),
                                                      DataRegistry::Get<Data::DoubleGoldEvents>());
    DoubleGoldPromotion::Watch(hud);
    RunFrames(2);

    const PromotionState state = DoubleGoldPromotion::State();
    EXPECT_TRUE(state.shown);
    // The event lasts 180 s and began 60 s before kNow, which leaves 120.
    EXPECT_EQ(state.seconds, 120);
    Node* button = panel.ButtonOf(DoubleGoldPromotion::kName);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsActive());
    EXPECT_FALSE(button->Find("Timer/Time")->Require<Label>().Text().empty()) << "the countdown";
    TapOn(*button->Find("Button"));
    RunFrames();
    EXPECT_THAT(DialogManager::GetDialog<FakeBank>()->sources, testing::ElementsAre("DoubleGoldEvent"));

    // One second more than the 120 left, so the end has surely passed.
    RunSeconds(121);
    EXPECT_FALSE(DoubleGoldPromotion::State().shown);
    EXPECT_FALSE(button->IsActiveSelf()) << "gone with the event";
}

}  // namespace
}  // namespace quoffles
