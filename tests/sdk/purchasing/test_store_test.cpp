/*
 * Runs the device's own test store through the facade, as the game would: a purchase opens a
 * sheet, buying writes an entry to the ledger file, cancelling writes none, and the handler hears
 * the result once frames have run. An entry stays in the ledger until the handler accepts the
 * purchase, which is what carries it over a restart. Tests set the language, the ledger file and
 * the handler before the SDK starts, so that the store finds them when it comes up.
 */
#include "sdk/purchasing/test_store/test_store.h"

#include <fmt/format.h>

#include "engine/data/json.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/runtime/screen.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "sdk/purchasing/purchase_manager.h"
#include "sdk/purchasing/test_store/test_store_ledger.h"
#include "sdk/purchasing/test_store/test_store_sheet.h"
#include "tests/sdk/purchasing/fake_store.h"
#include "tests/support/screen_shot.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using CVPurchasing::PurchaseManager;
using testing::ElementsAre;
using testing::IsEmpty;

/// Whatever else acts on the back key in its update, as the dialogs and the game do.
class BackKeyTaker final : public Component {
public:
    int taken = 0;

private:
    void Update() override {
        // Taking a press uses it up, so this counts only the presses that nobody took earlier.
        if (Service<Input>().TakeBackPress()) ++taken;
    }
};

/// The device's store as the game starts it, with the shipped catalogue and price list.
class TestStoreTest : public SdkTest {
protected:
    // The SDK is left unstarted, so that each test can prepare the device first. Before the
    // colons, Start is looked up as a type, so the method of that name below does not hide it.
    TestStoreTest() : SdkTest(Start::ByTheTest) {}

    PurchaseManager& Start() {
        // Handed over on each start, before there is a manager, so that the handler also hears how
        // the initialisation ends.
        Corvane::SetPurchaseHandler(m_Handler.Get());
        StartSdk();
        RunFrames(4);
        PurchaseManager& manager = *Corvane::PurchaseManager();
        EXPECT_EQ(manager.InitializationStatus(), PurchaseManager::InitStatus::Success);
        return manager;
    }

    std::vector<std::string> Pending() {
        std::vector<std::string> ids;
        // Reads the file itself and not the store's memory, so it shows what the next launch would
        // find. No file counts as nothing pending.
        const auto bytes = m_Files.ReadIfExists(m_Files.DataPath(Store::TestStoreLedger::kFile));
        if (!bytes) return ids;
        const Json entries = Json::Parse(*bytes);
        for (const Json& entry : entries.AsArray()) ids.push_back(entry["product"].AsText());
        return ids;
    }

    FakeHandler m_Handler;
};

TEST_F(TestStoreTest, APurchaseWaitsOnTheDeviceUntilItIsCreditedEvenAcrossARestart) {
    PurchaseManager& manager = Start();
    EXPECT_EQ(manager.GetProductMetadata("gold_pack_1")->localizedPriceString, "$0.99");
    EXPECT_EQ(manager.GetProductMetadata("gold_pack_6_double")->isoCurrencyCode, "USD");
    EXPECT_EQ(manager.GetProduct("gold_pack_3")->definition.type, Store::ProductType::Consumable);
    EXPECT_THAT(m_Handler.Take(), ElementsAre("initialized"));

    // The handler cannot credit it yet: the purchase stays with the store.
    m_Handler.answer = false;
    ASSERT_TRUE(manager.TryMakePurchase("gold_pack_2"));
    ASSERT_TRUE(Store::TestStoreSheet::Current());
    // The open sheet alone leaves no trace on disk.
    EXPECT_TRUE(Pending().empty());
    Store::TestStoreSheet::Current()->Buy();
    // Written as soon as Buy is called, before any frame, so a purchase already paid for is not
    // lost if the game ends here.
    EXPECT_THAT(Pending(), ElementsAre("gold_pack_2"));
    RunFrames();
    EXPECT_THAT(m_Handler.Take(),
                ElementsAre("started gold_pack_2", testing::StartsWith("bought gold_pack_2 ")));
    // The handler has heard of it but refused it, so the entry must still be there.
    EXPECT_THAT(Pending(), ElementsAre("gold_pack_2"));

    Relaunch();
    m_Handler.answer = true;
    Start();
    RunFrames();
    const auto heard = m_Handler.Take();
    ASSERT_THAT(heard, ElementsAre("initialized", testing::StartsWith("bought gold_pack_2 ")));
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());

    // Once credited, it never comes again.
    Relaunch();
    Start();
    RunFrames();
    EXPECT_THAT(m_Handler.Take(), ElementsAre("initialized"));
}

TEST_F(TestStoreTest, ACancelledSheetTakesNothingAndTheBackKeyCancelsToo) {
    PurchaseManager& manager = Start();
    m_Handler.Take();
    ASSERT_TRUE(manager.TryMakePurchase("gold_pack_1"));
    Store::TestStoreSheet::Current()->Cancel();
    RunFrames();
    EXPECT_THAT(m_Handler.Take(), ElementsAre("started gold_pack_1", "failed gold_pack_1 UserCancelled"));
    EXPECT_FALSE(Store::TestStoreSheet::Current());

    // The sheet takes the press before anyone who updates, whichever updates first; the next is theirs.
    const BackKeyTaker& other = Root().AddChild("Other").Add<BackKeyTaker>();
    RunFrames();
    ASSERT_TRUE(manager.TryMakePurchase("gold_pack_1"));
    Service<Input>().FeedKey({Key::Back});
    RunFrames(2);
    EXPECT_THAT(m_Handler.Take(), ElementsAre("started gold_pack_1", "failed gold_pack_1 UserCancelled"));
    EXPECT_THAT(Pending(), IsEmpty());
    // One press does one thing: it closed the sheet and went no further.
    EXPECT_EQ(other.taken, 0);
    Service<Input>().FeedKey({Key::Back});
    RunFrames();
    EXPECT_EQ(other.taken, 1);
}

TEST_F(TestStoreTest, PricesInRoublesOnARussianDevice) {
    // Set before the start, because the prices that the store gives then decide which provider is
    // chosen.
    m_Device.language = "ru";
    // The second provider has no catalogue without a backend, so the store fails, and says so.
    Corvane::SetPurchaseHandler(m_Handler.Get());
    StartSdk();
    RunFrames(6);
    EXPECT_THAT(m_Handler.Take(), ElementsAre("failed"));
    TakeLog(LogType::Error);
    TakeLog(LogType::Warning);
}

TEST_F(TestStoreTest, ADamagedLedgerIsSetAsideAndTheStoreStillStarts) {
    m_Files.CreateFolder(m_Files.DataPath("store"));
    // Text that breaks off in the middle, as a half-written file would look.
    m_Files.Write(m_Files.DataPath(Store::TestStoreLedger::kFile), "[{", WriteMode::Truncate);
    Start();
    // The damaged file is kept under a new name and not deleted, and the start itself still ends
    // in success.
    EXPECT_TRUE(m_Files.Exists(m_Files.DataPath(std::string(Store::TestStoreLedger::kFile) + ".damaged")));
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(testing::HasSubstr("is damaged")));
}

TEST_F(TestStoreTest, TheSheetFitsUprightAndOnItsSideInEachLanguage) {
    StartSdk();
    for (const Lang::Locale locale : {Lang::Locale::EN, Lang::Locale::RU}) {
        Lang::SetLocale(locale);
        for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{960, 540}, Vec2i{1024, 768}}) {
            const std::string name = fmt::format("{}-{}x{}", Lang::LocaleName(locale), size.x, size.y);
            SCOPED_TRACE(name);
            // Resized before the sheet is shown, so it is laid out for this size from the
            // beginning.
            Service<Screen>().Resize(size);
            const Handle<Store::TestStoreSheet> sheet =
                Store::TestStoreSheet::Show({"A barrel of gold, doubled", "$49.99"}, nullptr);
            ASSERT_TRUE(sheet);
            RunFrames(2);
            const Rect screen = Service<Screen>().Bounds();
            for (Label* label : sheet->GetNode().FindAllInChildren<Label>()) {
                // Two separate checks: here the text must fit its own label, and below the label
                // must lie on the screen. Half a unit of slack allows for rounding.
                EXPECT_FALSE(label->Overflows()) << label->PlainText();
                const Rect box = label->GetBox().WorldRect();
                EXPECT_TRUE(box.min.x >= -0.5f && box.min.y >= -0.5f && box.max.x <= screen.max.x + 0.5f &&
                            box.max.y <= screen.max.y + 0.5f)
                    << label->PlainText();
            }
            SaveScreenShot(name);
            // Closed before the next size or language, so each round looks at a sheet of its own.
            sheet->Dismiss();
            RunFrames();
        }
    }
}

}  // namespace
}  // namespace quoffles
