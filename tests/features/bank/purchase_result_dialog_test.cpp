/*
 * Drives the purchase result dialog through the dialog manager and checks the amount it prints,
 * the order in which packs appear and the burst of drop icons thrown on closing. Tests open it
 * with one of two events: the plain one is ignored while a pack is on show, while the queue one
 * waits its turn. Checks on motion or on a closed dialog follow a RunFrames or RunSeconds call,
 * because the change is not finished when Open or Dismiss returns.
 */
#include "features/bank/purchase_result_dialog.h"

#include "core/data/events/game_events.h"
#include "economy/drops/drop_manager.h"
#include "engine/text/label.h"
#include "tests/support/tables.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/element.h"

namespace quoffles {
namespace {

Data::GoldPackItem Pack(int num, int value, int bonus = 0, bool isDouble = false) {
    Data::GoldPackItem pack;
    pack.num = num;
    pack.productId = "gold_pack_" + std::to_string(num);
    pack.value = value;
    pack.bonus = bonus;
    pack.isDouble = isDouble;
    return pack;
}

class PurchaseResultDialogTest : public KitTest {
protected:
    PurchaseResultDialogTest() {
        DialogManager& dialogs = DialogManager::AddTo(Root());
        // Both events lead to the same dialog class, so Dialog() finds it whichever of them opened
        // it.
        dialogs.Route<ShowPurchaseResultDialog, PurchaseResultDialog>();
        dialogs.Route<ShowPurchaseResultWithQueue, PurchaseResultDialog>();
        Node& drops = Root().AddChild("Drops");
        drops.Add<Box>();
        // Icons() reads DropManager::Instance(), so a manager has to be in the scene before a test
        // counts anything.
        drops.Add<DropManager>(drops, UseTable<Data::Drops>("[]"), UseTable<Data::GameEvents>("[]"));
        Turn({540, 960});
        RunFrames();
    }

    PurchaseResultDialog& Dialog() { return *DialogManager::GetDialog<PurchaseResultDialog>(); }

    std::string Amount() {
        return ui::Element::Part<Label>(ui::Element::Below(Dialog().GetNode(), "Amount")).Text();
    }

    void CloseAndSettle() {
        // Dismiss only begins the closing; the second that follows lets it finish and lets a
        // queued pack take its place.
        Dialog().Dismiss();
        RunSeconds(1);
    }

    /// The drop icons in flight.
    static int Icons() {
        int flying = 0;
        // Inactive children are skipped, so an icon node that stays in the tree after its flight
        // does not count.
        for (const Node* icon : DropManager::Instance()->GetNode().Children())
            flying += icon->IsActiveSelf() ? 1 : 0;
        return flying;
    }
};

TEST(PurchaseResultAmountTest, TheAmountShowsTheDoubleAndTheBonus) {
    // With the double flag the value is split in two: 1000 prints as 2x500, and the bonus of 200
    // is added outside the product.
    EXPECT_EQ(PurchaseResultDialog::AmountText(Pack(5, 1000, 200, true)), "2x500+200");
    EXPECT_EQ(PurchaseResultDialog::AmountText(Pack(1, 20)), "20");
    EXPECT_EQ(PurchaseResultDialog::AmountText(Pack(2, 110, 10)), "110+10");
    EXPECT_EQ(PurchaseResultDialog::AmountText(Pack(1, 40, 0, true)), "2x20");
}

TEST_F(PurchaseResultDialogTest, PacksThatComeTogetherShowOneAfterAnotherEachWithItsFountain) {
    DialogManager::Open(ShowPurchaseResultWithQueue{Pack(1, 300), "Gold"});
    DialogManager::Open(ShowPurchaseResultWithQueue{Pack(1, 500), "Gold"});
    RunSeconds(1);
    EXPECT_EQ(Amount(), "300");
    EXPECT_EQ(Dialog().QueuedCount(), 1u);
    EXPECT_TRUE(Dialog().RaysTurning());

    // Nothing flies while the pack is on show; the fountain of 15 starts with the dismissal.
    EXPECT_EQ(Icons(), 0);
    Dialog().Dismiss();
    RunFrames(3);
    EXPECT_EQ(Icons(), 15);
    RunSeconds(1);
    EXPECT_TRUE(Dialog().IsOpen());
    EXPECT_EQ(Amount(), "500");
    // The queue handler stays while the last queued pack is shown and goes once that one has
    // closed.
    EXPECT_TRUE(Dialog().HasQueueHandler());

    CloseAndSettle();
    EXPECT_FALSE(Dialog().IsOpen());
    EXPECT_FALSE(Dialog().HasQueueHandler());
}

TEST_F(PurchaseResultDialogTest, APackQueuedBehindABankPackIsShownWhenThatCloses) {
    DialogManager::Open(ShowPurchaseResultDialog{Pack(3, 240, 30)});
    RunSeconds(1);
    // A second bank pack while it is open is not shown; one that queues is.
    DialogManager::Open(ShowPurchaseResultDialog{Pack(4, 500)});
    DialogManager::Open(ShowPurchaseResultWithQueue{Pack(1, 70), "Gold"});
    RunSeconds(1);
    EXPECT_EQ(Amount(), "240+30");
    CloseAndSettle();
    EXPECT_TRUE(Dialog().IsOpen());
    EXPECT_EQ(Amount(), "70");
    CloseAndSettle();
    EXPECT_FALSE(Dialog().IsOpen());
}

TEST_F(PurchaseResultDialogTest, EachPackShownThrowsOneFountainAsItCloses) {
    // A bank pack, then a bank pack that arrives while a queued pack is shown.
    DialogManager::Open(ShowPurchaseResultDialog{Pack(2, 110, 10)});
    RunSeconds(1);
    EXPECT_EQ(Icons(), 0);
    Dialog().Dismiss();
    RunFrames(3);
    EXPECT_EQ(Icons(), 15);
    // Wait out the first fountain, so that the 15 icons counted below belong to the second one
    // alone.
    RunSeconds(5);
    ASSERT_EQ(Icons(), 0);

    DialogManager::Open(ShowPurchaseResultWithQueue{Pack(1, 70), "Gold"});
    RunSeconds(1);
    // This pack is dropped, not queued: closing gives 15 icons, not 30, and the dialog stays
    // closed.
    DialogManager::Open(ShowPurchaseResultDialog{Pack(3, 240, 30)});
    Dialog().Dismiss();
    RunFrames(3);
    EXPECT_EQ(Icons(), 15);
    RunSeconds(1);
    EXPECT_FALSE(Dialog().IsOpen());
}

TEST_F(PurchaseResultDialogTest, TurningTheScreenKeepsTheRaysAndTheText) {
    DialogManager::Open(ShowPurchaseResultDialog{Pack(2, 110, 10)});
    RunSeconds(1);
    Turn({960, 540});
    RunSeconds(1);
    EXPECT_TRUE(Dialog().RaysTurning());
    EXPECT_EQ(Amount(), "110+10");
    EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

}  // namespace
}  // namespace quoffles
