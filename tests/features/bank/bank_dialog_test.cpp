/*
 * Checks the bank dialog when no store is at hand: the failure message that opens over it, and
 * which of its cards shows a doubled gold pack. The fixture loads a table with a plain and a
 * doubled pack for each number, then adds the dialog manager, the player's storage and the
 * purchase manager. Opening the bank puts two dialogs on the stack, the bank and the message above
 * it, so tests close the message first and the bank after it.
 */
#include "features/bank/bank_dialog.h"

#include "economy/purchases/gold_packs.h"
#include "economy/purchases/iap_manager.h"
#include "economy/storage/player_storage.h"
#include "sdk/lang/lang.h"
#include "tests/support/tables.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"

namespace quoffles {
namespace {

// Each pack plain and doubled, the double of a number after its plain one.
constexpr const char* kPacks = R"([
    {"num": 1, "productId": "gold_pack_1", "price_en": "$0.99", "value": 20},
    {"num": 1, "productId": "gold_pack_1_double", "isDouble": true, "price_en": "$0.99", "value": 40},
    {"num": 2, "productId": "gold_pack_2", "price_en": "$4.99", "value": 110, "bonus": 10},
    {"num": 2, "productId": "gold_pack_2_double", "isDouble": true, "price_en": "$4.99", "value": 220, "bonus": 10},
    {"num": 3, "productId": "gold_pack_3", "price_en": "$9.99", "value": 240, "bonus": 30},
    {"num": 3, "productId": "gold_pack_3_double", "isDouble": true, "price_en": "$9.99", "value": 480, "bonus": 30},
    {"num": 4, "productId": "gold_pack_4", "price_en": "$19.99", "value": 500, "bonus": 80},
    {"num": 4, "productId": "gold_pack_4_double", "isDouble": true, "price_en": "$19.99", "value": 1000, "bonus": 80},
    {"num": 5, "productId": "gold_pack_5", "price_en": "$49.99", "value": 1300, "bonus": 250},
    {"num": 5, "productId": "gold_pack_5_double", "isDouble": true, "price_en": "$49.99", "value": 2600, "bonus": 250},
    {"num": 6, "productId": "gold_pack_6", "price_en": "$99.99", "value": 2800, "bonus": 700},
    {"num": 6, "productId": "gold_pack_6_double", "isDouble": true, "price_en": "$99.99", "value": 5600, "bonus": 700}
])";

/// The bank without a store, which is a store that failed to start, with no double-gold event and no gift.
class BankDialogTest : public KitTest {
protected:
    BankDialogTest() {
        UseTable<Data::GoldPacks>(kPacks);
        DialogManager::AddTo(Root()).Route<ShowBank, BankDialog>();
        // Holds the stored double-gold position, which the second test changes before it opens the
        // bank.
        Root().AddChild("PlayerStorage").Add<PlayerStorage>();
        Root().AddChild("IAPManager").Add<IAPManager>();
        // The tests start with the screen upright, so that the later turn to 960 by 540 is a real
        // change.
        Turn({540, 960});
        RunFrames();
    }

    static BankDialog& Open() {
        DialogManager::Open(ShowBank{.source = "TopMenu"});
        // Gives the bank a second to open and the failure message time to appear over it. Callers
        // count on both being there.
        RunSeconds(1);
        return *DialogManager::GetDialog<BankDialog>();
    }

    /// The top dialog is the message that the store is not there.
    static bool SaysTheStoreFailed() {
        const auto* message =
            dynamic_cast<const MessageDialog*>(DialogManager::Instance()->TopDialog().Get());
        // Another kind of dialog on top makes the cast null and the answer false. The text is
        // compared with the language table's entry, not with fixed words.
        return message && message->Message() == Lang::GetString("inapp_not_initialized");
    }
};

TEST_F(BankDialogTest, AStoreThatFailedIsToldOnceForEachShowingAndLeavesNoPackToBuy) {
    BankDialog& bank = Open();
    EXPECT_TRUE(bank.IAPInitFailed());
    // The bank itself and the message over it.
    EXPECT_EQ(DialogManager::Instance()->NumberOfOpenedDialogs(), 2);
    EXPECT_TRUE(SaysTheStoreFailed());
    EXPECT_FALSE(ui::Element::Below(bank.GetNode(), "GiftWell").IsActiveSelf())
        << "no gift is handed out here";
    for (const Handle<BankDialogElement>& card : bank.Elements()) {
        SCOPED_TRACE(card->GetNode().Name());
        EXPECT_TRUE(card->GetNode().IsActiveSelf());
        // The cards stay in view, but with neither a button to buy nor a sign of waiting, since no
        // answer from the store is to come.
        EXPECT_FALSE(card->button->GetNode().IsActiveSelf());
        EXPECT_FALSE(card->waiter->IsActiveSelf());
    }

    // Turning the screen draws the bank again, and says nothing more.
    Turn({960, 540});
    RunSeconds(1);
    // A second message for the same showing would make this 3.
    EXPECT_EQ(DialogManager::Instance()->NumberOfOpenedDialogs(), 2);

    // The message lies on top, so it goes first; the bank under it is dismissed after that.
    DialogManager::Instance()->TopDialog()->Close();
    bank.Dismiss();
    RunSeconds(1);
    EXPECT_FALSE(DialogManager::Instance()->HasOpenedDialogs());
    // Closing the bank clears the failure, and that is what lets the next showing tell the player
    // again.
    EXPECT_FALSE(bank.IAPInitFailed());
    Open();
    EXPECT_EQ(DialogManager::Instance()->NumberOfOpenedDialogs(), 2);
    EXPECT_TRUE(SaysTheStoreFailed());
}

TEST_F(BankDialogTest, OnlyThePackAtThePlayersDoubleGoldPositionShowsItsDoubleWithTheBadge) {
    const struct {
        int stored;
        int doubled;  ///< The card that shows a double; 0 for none.
    } cases[] = {{1, 1}, {3, 3}, {6, 6}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Stored before the bank opens, so that the cards are filled with this position in mind.
        PlayerStorage::Instance()->Get().SetValue(IAPManager::k_DoubleGoldPosition, c.stored);
        BankDialog& bank = Open();
        for (std::size_t i = 0; i < BankDialog::kCards; ++i) {
            const BankDialogElement& card = *bank.Elements()[i];
            // The table has two packs for a number, but a card takes one of them, so card 0 holds
            // number 1 and card 5 number 6.
            const int num = static_cast<int>(i) + 1;
            SCOPED_TRACE(num);
            EXPECT_EQ(card.Data().goldPack->num, num) << "in the order of their numbers";
            // The pack's own flag, the badge and the panel must agree: with 3 stored, the third
            // card has all of them and the others have none.
            EXPECT_EQ(card.Data().goldPack->isDouble, num == c.doubled);
            EXPECT_EQ(card.doubleGold2x->IsActiveSelf(), num == c.doubled);
            EXPECT_EQ(card.doubleGoldPanel->IsActiveSelf(), num == c.doubled);
            // The mark for the best offer stays on the fourth card, whichever card is doubled.
            EXPECT_EQ(card.best->IsActiveSelf(), num == 4);
            // Pack 1 has no bonus in either form, so its panel is hidden, while the other five
            // show theirs.
            EXPECT_EQ(card.bonusPanel->IsActiveSelf(), card.Data().goldPack->bonus > 0);
        }
        const BankDialogElement& first = *bank.Elements()[0];
        EXPECT_EQ(first.priceLabel->Text(), "$0.99") << "the table's price, with no store to ask";
        // The old and new counts are compared when the first card is the doubled one: the plain
        // pack gives 20 and its double 40.
        if (c.doubled == 1) {
            EXPECT_EQ(first.dubleGoldOldCountLabel->Text(), "20");
            EXPECT_EQ(first.dubleGoldNewCountLabel->Text(), "40");
        }
        EXPECT_THAT(Faults(), testing::IsEmpty());
        // Closes the message and then the bank, so that the next pass opens the bank afresh with
        // its own position.
        DialogManager::Instance()->TopDialog()->Close();
        bank.Dismiss();
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace quoffles
