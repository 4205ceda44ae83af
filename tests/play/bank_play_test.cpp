// The bank in the running game: the ways that lead there, and a gold pack bought on the test store's sheet,
// which is never lost wherever the game is killed along the way and never credited twice.

#include <chrono>
#include <thread>

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player.h"
#include "economy/storage/player_storage.h"
#include "engine/platform/simulated_device.h"
#include "engine/text/label.h"
#include "features/bank/bank_dialog.h"
#include "features/bank/purchase_result_dialog.h"
#include "features/newcomer_bonuses/newbies_bonuses_dialog.h"
#include "features/shop/out_of_resources_dialog.h"
#include "features/shop/shop_dialog.h"
#include "save/container/transaction.h"
#include "server/stand_in_server.h"
#include "tests/play/saved_data_play.h"

namespace quoffles {
namespace {

class BankPlayTest : public SavedDataPlayTest {
protected:
    BankPlayTest() {
        const auto reports = options.prepare;
        options.prepare = [this, reports] {
            reports();
            Service<AnalyticsLog>().evAdded.Connect(*this, [this](const AnalyticsRecord& record) {
                if (record.type != AnalyticsRecord::Type::Event || record.name != "OpenBank") return;
                for (const auto& [key, value] : record.values) {
                    if (const auto* text = std::get_if<std::string>(&value); key == "from" && text)
                        openedFrom.push_back(*text);
                }
            });
        };
    }

    static int Gold() { return PlayerStorage::Instance()->Get().GetValue("Gold"); }
    static Handle<BankDialog> Bank() { return DialogManager::GetDialog<BankDialog>(); }

    /// Waits until the bank is open and the store has priced its packs.
    static void WaitForTheBank(Driver& driver) {
        driver.WaitUntil([] { return Bank() && Bank()->IsOpen() && !Bank()->Elements()[0]->Data().wait; });
        driver.Wait(1);
    }

    static void CloseTheBank(Driver& driver) {
        driver.Tap("Header/Close");
        driver.WaitUntil([] { return !DialogManager::Instance()->HasOpenedDialogs(); });
        driver.Wait(1);
    }

    /// Taps the price on the card, as a player does, and waits for the store's sheet.
    static void Buy(Driver& driver, const BankDialogElement& card) {
        driver.Tap(card.priceLabel->PlainText());
        driver.WaitUntil([&] { return driver.Sees("Buttons/Buy"); });
    }

    /// Launches the game on `data`, and waits until whatever the store kept has been delivered.
    Driver& Recover(const std::string& data) {
        options.launch.dataDir = data;
        Driver& driver = Boot();
        driver.Wait(5);
        if (DialogManager::IsDialogOpen<PurchaseResultDialog>()) {
            driver.Wait(1);
            driver.Tap("Take");
            driver.Wait(1);
        }
        return driver;
    }

    std::vector<std::string> openedFrom;
};

TEST_F(BankPlayTest, TheGoldCounterTheGiftButtonAndTheHelpWithGoldLeadToTheBank) {
    Driver& driver = Boot();
    CloseLevelUp();
    driver.Tap("Gold");
    WaitForTheBank(driver);
    CloseTheBank(driver);
    driver.Tap("Buttons/DailyGift");
    WaitForTheBank(driver);
    EXPECT_TRUE(driver.Sees("TakeGift"));
    CloseTheBank(driver);

    // The largest bag of coins costs more gold than a new player has; what is short leads to the bank.
    driver.Tap("Coins/Plus");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShopDialog>(); });
    driver.Wait(1);
    driver.Tap("x1000");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<OutOfResourcesDialog>(); });
    driver.Wait(1);
    driver.Tap("Buy");
    WaitForTheBank(driver);
    EXPECT_THAT(openedFrom, testing::ElementsAre("TopMenu", "TopMenuGiftBt", "OutOfResourcesDialog"));
    CloseTheBank(driver);

    // On its side the gift lies below the packs: the gift's button brings it into view, the gold the packs.
    driver.Resize({960, 540});
    driver.Wait(1);
    driver.Tap("Buttons/DailyGift");
    WaitForTheBank(driver);
    EXPECT_TRUE(driver.Sees("TakeGift"));
    CloseTheBank(driver);
    driver.Tap("Gold");
    WaitForTheBank(driver);
    EXPECT_FALSE(driver.Sees("TakeGift"));
    EXPECT_TRUE(driver.Sees("Pack1"));
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

TEST_F(BankPlayTest, APaidPackIsNeverLostWhereverTheGameIsKilledAndIsNeverCreditedTwice) {
    Driver& driver = Boot();
    CloseLevelUp();
    const int before = Gold();
    driver.Tap("Gold");
    WaitForTheBank(driver);
    Shot("bank");
    const BankDialogElement& card = *Bank()->Elements()[0];
    const int gold = card.Data().goldPack->value + card.Data().goldPack->bonus;
    Buy(driver, card);
    Shot("store");
    // Killed on the sheet: nothing was paid, and nothing comes.
    const std::string unpaid = Snapshot();

    // Every commit while the purchase is delivered, and every frame after the payment, may be the last.
    FS::Transaction::evEnded().Connect(*this, [this] { Snapshot(); });
    driver.Tap("Buttons/Buy");
    for (int frame = 0; frame < 8; ++frame) {
        Snapshot();
        driver.RunFrames(1);
    }
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<PurchaseResultDialog>(); });
    Snapshot();
    FS::Transaction::evEnded().Disconnect(*this);
    EXPECT_EQ(Gold(), before + gold);
    driver.Wait(1);
    Shot("result");
    driver.Tap("Take");
    driver.Wait(0.2);
    // One fountain of gold for the one pack.
    int flying = 0;
    for (const Node* icon : DropManager::Instance()->GetNode().Children())
        flying += icon->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(flying, 15);
    driver.Wait(3);
    EXPECT_EQ(Gold(), before + gold);
    // The store has heard that the pack is credited.
    m_Snapshots.push_back(Snapshot());

    const std::vector<std::string> kills = m_Snapshots;
    ASSERT_GE(kills.size(), 12u);
    for (const std::string& data : kills) {
        const int expected = data == unpaid ? before : before + gold;
        Recover(data);
        EXPECT_EQ(Gold(), expected) << data;
        // Once confirmed it never comes again.
        Recover(data);
        EXPECT_EQ(Gold(), expected) << data;
    }
    ExpectNoUnloggedGold();
}

TEST_F(BankPlayTest, TheBackKeyOnTheSheetCancelsThePurchaseAloneAndACancelPaysNothing) {
    Driver& driver = Boot();
    CloseLevelUp();
    const int before = Gold();
    driver.Tap("Gold");
    WaitForTheBank(driver);
    Buy(driver, *Bank()->Elements()[1]);
    driver.Back();
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees("TestStoreSheet"));
    EXPECT_FALSE(DialogManager::Instance()->HasOpenedDialogs())
        << "the key asked nothing else, such as to quit";
    EXPECT_TRUE(driver.IsRunning());

    driver.Tap("Gold");
    WaitForTheBank(driver);
    Buy(driver, *Bank()->Elements()[1]);
    driver.Tap("Buttons/Cancel");
    driver.Wait(2);
    EXPECT_EQ(Gold(), before);
    EXPECT_FALSE(DialogManager::IsDialogOpen<PurchaseResultDialog>());

    driver.Tap("Gold");
    WaitForTheBank(driver);
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("bank-side");
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

TEST_F(BankPlayTest, InADoubleGoldEventEveryPackIsDoubledUnderItsCountdown) {
    Driver& driver = Boot();
    CloseLevelUp();
    // Level 3, which the calendar's double-gold events ask for.
    Player::Instance()->Experience().Set(400);
    driver.Wait(1);
    CloseLevelUp();
    ASSERT_EQ(Player::Instance()->Level(), 3);
    // The game starts again half a minute before the next event ends.
    const int now = Utils::ServerTime();
    std::optional<Data::DoubleGoldEventItem> next;
    for (const Data::DoubleGoldEventItem& row : DataRegistry::Get<Data::DoubleGoldEvents>()) {
        if (row.startDate > now && row.minUserLevel <= 3 && (!next || row.startDate < next->startDate))
            next = row;
    }
    ASSERT_TRUE(next);
    driver.Relaunch(next->startDate + next->duration - 30 - now);
    WaitForTheValley();
    CloseLevelUp();
    // The newcomers' ladder, which level 2 opened, is put before the player once as the valley opens.
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<NewbiesBonusesDialog>(); }, 5);
    driver.Back();
    driver.WaitUntil([] { return !DialogManager::Instance()->HasOpenedDialogs(); }, 5);

    driver.Tap("Gold");
    WaitForTheBank(driver);
    EXPECT_TRUE(driver.Sees("DoubleGoldHeader"));
    for (const Handle<BankDialogElement>& card : Bank()->Elements()) {
        SCOPED_TRACE(card->GetNode().Name());
        EXPECT_TRUE(card->Data().goldPack->isDouble);
        EXPECT_FALSE(card->doubleGold2x->IsActiveSelf());
        EXPECT_FALSE(card->best->IsActiveSelf());
    }
    Shot("double-gold");
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("double-gold-side");

    // It ends while the bank is open, and the packs are plain again but the one at the player's turn.
    driver.Wait(30);
    EXPECT_FALSE(driver.Sees("DoubleGoldHeader"));
    EXPECT_TRUE(Bank()->Elements()[0]->Data().goldPack->isDouble);
    EXPECT_FALSE(Bank()->Elements()[1]->Data().goldPack->isDouble);
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

TEST_F(BankPlayTest, ThePacksWaitForAStoreThatIsStillStartingAndArePricedOnceItHas) {
    // Prices in roubles come from the catalogue of the SDK's backend, which answers late.
    const auto reports = options.prepare;
    options.prepare = [reports] {
        reports();
        static_cast<SimulatedDevice&>(Service<Device>()).language = "ru";
    };
    Launch();
    // The catalogue is held back until the faults are cleared, however long the start takes.
    Service<server::StandInServer>().SetFaults(server::Api::Backend, {.delaySeconds = 600});
    GetDriver().SetWaitsForBackgroundWork(false);
    Driver& driver = WaitForTheValley();
    CloseLevelUp();
    driver.Tap("Gold");
    driver.WaitUntil([] { return Bank() && Bank()->IsOpen(); });
    driver.Wait(1);
    const BankDialogElement& card = *Bank()->Elements()[0];
    ASSERT_TRUE(card.Data().wait);
    EXPECT_TRUE(card.waiter->IsActiveSelf());
    EXPECT_FALSE(card.button->IsInteractable());
    Shot("waiting");
    Service<server::StandInServer>().SetFaults(server::Api::Backend, {});

    const auto started = std::chrono::steady_clock::now();
    while (card.Data().wait && std::chrono::steady_clock::now() - started < std::chrono::seconds(30)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        driver.RunFrames(1);
    }
    EXPECT_FALSE(card.Data().wait);
    EXPECT_FALSE(card.waiter->IsActiveSelf());
    EXPECT_TRUE(card.button->IsInteractable());
    EXPECT_EQ(card.priceLabel->PlainText(), "89") << "the backend's catalogue";
    EXPECT_EQ(DialogManager::Instance()->NumberOfOpenedDialogs(), 1) << "no word of a failure";
    Shot("priced");
}

}  // namespace
}  // namespace quoffles
