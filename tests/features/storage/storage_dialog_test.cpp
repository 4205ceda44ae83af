/*
 * Checks the storage dialog from the lists behind its tabs to the coins, energy and deeds that its
 * buttons bring about. The fixture fills small data tables, sets up the screen, the pop-up layer
 * and the dialog manager, and adds a player. A test then sets the counts held, opens a dialog by
 * request or calls a rule directly, and reads the result from the views, the player and the
 * gathered deeds. Frames must run between an action and a look at the screen, because dialogs
 * open, lay out and close over several frames.
 */
#include "features/storage/storage_dialog.h"

#include "core/actions/action_bus.h"
#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/data/items/decorations.h"
#include "core/data/items/goods.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "core/data/production/tools.h"
#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "features/storage/storage_item_sell_dialog.h"
#include "features/storage/storage_result_handler.h"
#include "tests/economy/player_fixture.h"
#include "tests/support/button_clicks.h"
#include "tests/support/fake_event.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/kit/buttons.h"
#include "ui/kit/dropdown.h"
#include "ui/kit/learn_arrow.h"
#include "ui/kit/stepper.h"
#include "ui/kit/tabs.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

using Action = StorageDialogElementAction;
using testing::ElementsAre;
using testing::IsEmpty;

// The rows below that carry "events": [7] belong to this event, and so does the fixture's fake
// event. If the two numbers drift apart, the goods bound to the event drop out of the lists.
constexpr int kFestival = 7;

/// The player, the storage and the sale dialog as the game routes them, on an upright screen.
class StorageDialogTest : public PlayerTest {
protected:
    // The rows are deliberately not in the sequence of their "order" values: carrot is 20 and
    // stands before pebble at 10. A listing that merely kept the table's sequence would therefore
    // fail.
    StorageDialogTest() {
        UseTable<Data::Fruits>(R"([
            {"kind": "fr_carrot", "type": "Fruit", "order": 20, "sellPrice": "3C"},
            {"kind": "fr_pebble", "type": "Fruit", "order": 10, "sellPrice": "0C"},
            {"kind": "fr_pumpkin", "type": "Fruit", "order": 30, "sellPrice": "5C", "events": [7]}])");
        // The pie has a plain price of 4 and an event price of 9, so a test can tell which of them
        // was used.
        UseTable<Data::RareItems>(R"([
            {"kind": "ra_pie", "type": "Cook", "order": 5, "sellPrice": "4C", "eventSellPrice": "9C", "events": [7]},
            {"kind": "ra_wood", "type": "Wood", "order": 1, "sellPrice": "1C"},
            {"kind": "ra_map", "type": "Travel", "order": 2, "sellPrice": "1C"}])");
        UseTable<Data::Decors>(
            R"([{"kind": "dc_bench", "type": "Decor", "order": 1, "sellPrice": "15C", "comfort": 4}])");
        UseTable<Data::Tiles>(
            R"([{"kind": "tl_cobble", "type": "Tile", "order": 2, "sellPrice": "2C", "comfort": 1}])");
        UseTable<Data::Food>(R"([
            {"kind": "en_blackberry", "type": "Food", "order": 1, "effect": "energy_inc 2"},
            {"kind": "en_apple_pie", "type": "Food", "order": 2, "effect": "energy_inc 5"}])");
        // Two levels of axe but one of pickaxe: the lists must choose a single row for each type
        // by the player's level.
        UseTable<Data::Tools>(R"([
            {"kind": "axe", "type": "axe", "level": 0}, {"kind": "axe_1", "type": "axe", "level": 1},
            {"kind": "pickaxe", "type": "pickaxe", "level": 0}])");
        // These tables get no rows, so the expected lists need not allow for anything from them.
        UseTable<Data::Plants>("[]");
        UseTable<Data::Lures>("[]");
        UseTable<Data::ShopTreasures>("[]");
        UseTable<Data::Fertilizers>(
            R"([{"kind": "fe_fast", "type": "Fertilizer", "order": 3, "effect": "fast_grown 50"}])");

        Service<Screen>().Resize({1080, 1920});
        Root().AddChild("Orientation").Add<OrientationService>();
        AddInterfaceCanvas(Root(), "Interface");
        FadeAway::AddTo(Root());
        DialogManager& dialogs = DialogManager::AddTo(Root());
        dialogs.Route<ShowStorage, StorageDialog>();
        dialogs.Route<ShowStorageItemSellDialog, StorageItemSellDialog>();
        player = &AddPlayer();
        // Each deed is kept as "action kind amount", for example "ac_sell_fruit fr_carrot 5", so
        // that a test can compare it as one string.
        Service<ActionBus>().evDeed.Connect(*this, [this](const Deed& deed) {
            deeds.push_back(fmt::format("{} {} {}", deed.action, deed.kind, deed.amount));
        });
    }

    // Sets the count outright instead of adding to it, so a second call for the same kind replaces
    // the first. It also takes keys that are not items, such as "axe_level".
    void Hold(std::string_view kind, int count) { player->GetStorage().SetValue(kind, count); }

    // Turns the rows of a page into text of kind, count and action number, with -1 for a row
    // without an action: four carrots on sale give "fr_carrot x4 2". The numbers are the enum's
    // own values, so reordering StorageDialogElementAction changes what the tests must expect.
    static std::vector<std::string> Listed(StorageTab tab, const IGameEvent* event) {
        std::vector<std::string> listed;
        for (const StorageDialogElementData& item : StorageTabs::ListItems(tab, event)) {
            listed.push_back(fmt::format("{} x{} {}", item.Kind(), item.count,
                                         item.action ? static_cast<int>(*item.action) : -1));
        }
        return listed;
    }

    // Opens through the manager's routing, as a request in the game would, and lets three frames
    // pass before the dialog is read. The reference stays usable after the dialog is dismissed;
    // tests go on asking it whether it is open.
    StorageDialog& OpenStorage(ShowStorage request) {
        DialogManager::Open(request);
        RunFrames(3);
        return *DialogManager::GetDialog<StorageDialog>();
    }

    StorageItemSellDialog& SaleDialog() { return *DialogManager::GetDialog<StorageItemSellDialog>(); }

    /// Every floating text that the pop-ups show now.
    std::vector<std::string> PopUps() const {
        // Pop-ups are looked for in two places: on the shared fade-away layer and inside the
        // storage dialog itself. The storage must have been opened before this is called, since
        // its dialog is dereferenced without a check.
        std::vector<std::string> texts;
        for (Label* label : FadeAway::Instance()->GetNode().FindAllInChildren<Label>())
            texts.push_back(label->Text());
        for (Label* label : DialogManager::GetDialog<StorageDialog>()->GetNode().FindAllInChildren<Label>()) {
            // The dialog is full of ordinary labels, so one counts as a pop-up only if it hangs
            // below a fading node.
            if (label->GetNode().FindInParents<FadeAwayBehaviour>()) texts.push_back(label->Text());
        }
        return texts;
    }

    FakeEvent event{kFestival};
    Player* player = nullptr;
    std::vector<std::string> deeds;
};

// The goods of the event come from two tables yet sort as one list: pie 5, pebble 10, carrot 20,
// pumpkin 30.
TEST_F(StorageDialogTest, EachPageListsWhatIsHeldByOrderWithItsAction) {
    Hold("fr_carrot", 4);
    Hold("fr_pebble", 2);
    Hold("fr_pumpkin", 1);
    Hold("ra_pie", 3);
    Hold("ra_wood", 7);
    Hold("ra_map", 1);
    Hold("dc_bench", 1);
    Hold("tl_cobble", 5);
    Hold("fe_fast", 2);
    Hold("en_blackberry", 1);
    // This is a level, not an item: it makes the lists show axe_1 in place of axe. No level is set
    // for the pickaxe, which therefore shows its row of level 0.
    Hold("axe_level", 1);

    // Nothing that sells for nothing gets a sale button; the event's goods are there while it runs.
    EXPECT_THAT(Listed(StorageTab::GOODS, &event),
                ElementsAre("ra_pie x3 2", "fr_pebble x2 -1", "fr_carrot x4 2", "fr_pumpkin x1 2"));
    // Without the event both the pie and the pumpkin drop out, although they are still held.
    EXPECT_THAT(Listed(StorageTab::GOODS, nullptr), ElementsAre("fr_pebble x2 -1", "fr_carrot x4 2"));
    // The pie is the only dish held, and it belongs to the event, so the page is empty.
    EXPECT_THAT(Listed(StorageTab::COOK, nullptr), IsEmpty());
    // Tools come last, one of each type at the player's level of it.
    EXPECT_THAT(Listed(StorageTab::RESOURCES, nullptr),
                ElementsAre("ra_wood x7 -1", "ra_map x1 -1", "axe_1 x1 -1", "pickaxe x1 -1"));
    // The map is listed on the page of resources too; a subtab narrows its main tab and takes
    // nothing away from it.
    EXPECT_THAT(Listed(StorageTab::TRAVEL, nullptr), ElementsAre("ra_map x1 -1"));
    // Food and fertilizers share this page and sort together, 1 before 3. The apple pie has a row
    // in the table but is not held, so it is missing.
    EXPECT_THAT(Listed(StorageTab::BONUSES, nullptr), ElementsAre("en_blackberry x1 4", "fe_fast x2 3"));
    EXPECT_THAT(Listed(StorageTab::ALLDECOR, nullptr), ElementsAre("dc_bench x1 1", "tl_cobble x5 1"));
    EXPECT_THAT(Listed(StorageTab::TILES, nullptr), ElementsAre("tl_cobble x5 1"));

    const Data::RareItem& pie = *DataRegistry::GetRareItem("ra_pie");
    EXPECT_EQ(StorageTabs::SellPrice(pie, &event), Price("Coins", 9)) << "an event's dish at its event price";
    // The plain price of 4 is not a fallback: outside its event the pie cannot be sold at all.
    EXPECT_EQ(StorageTabs::SellPrice(pie, nullptr), std::nullopt);
    EXPECT_EQ(StorageTabs::SellPrice(*DataRegistry::GetDecorItem("dc_bench"), nullptr), Price("Coins", 15));
}

TEST_F(StorageDialogTest, OpensOnTheAskedPageAndAnotherMainTabStartsAtItsFirstSubtab) {
    Hold("ra_map", 1);
    Hold("en_blackberry", 2);
    StorageDialog& storage = OpenStorage({StorageTab::TRAVEL, ""});
    Node& root = storage.GetNode();
    EXPECT_EQ(storage.CurrentTab(), StorageTab::TRAVEL);
    EXPECT_EQ(root.FindInChildren<ui::TabsView>()->Selected(), 1);
    // The same dropdown is read again after the main tab changes, so the dialog has to refill this
    // view and not replace it.
    ui::DropdownView& subtabs = *root.FindInChildren<ui::DropdownView>();
    EXPECT_EQ(subtabs.Options()[static_cast<std::size_t>(subtabs.Selected())].text, "Travel");
    ASSERT_EQ(storage.Items().size(), 1u);

    // Main tab 2 holds the bonuses, with ENERGY as its second subtab. The dropdown's index counts
    // within the main tab, so it must go back to 0 here; the old index 1 would mean another page.
    storage.OnTabChanged(2);
    EXPECT_EQ(storage.CurrentTab(), StorageTab::BONUSES);
    EXPECT_EQ(subtabs.Selected(), 0);
    storage.OnDrop(1);
    EXPECT_EQ(storage.CurrentTab(), StorageTab::ENERGY);

    // Only a map and blackberries are held, so the page of goods has nothing to list.
    storage.OnTabChanged(0);
    EXPECT_THAT(storage.Items(), IsEmpty());
    EXPECT_TRUE(ui::Element::Below(root, "Empty").IsActive()) << "an empty page says why";

    // Closed and opened without a page, it comes back on the main tab it showed last.
    storage.Dismiss();
    RunFrames(40);
    StorageDialog& again = OpenStorage({});
    EXPECT_EQ(again.CurrentTab(), StorageTab::GOODS);
}

TEST_F(StorageDialogTest, AKindOfHelpIsPointedAtOnItsPageUntilTheStorageCloses) {
    Hold("fr_carrot", 2);
    Hold("fr_pebble", 1);
    Hold("ra_wood", 1);
    StorageDialog& storage = OpenStorage({StorageTab::FRUITS, "fr_carrot"});
    // The arrow is fetched once and read through every change below, so it must outlive the
    // rebuilding of the cards.
    const ui::LearnArrowView& arrow = *storage.GetNode().FindInChildren<ui::LearnArrowView>(Search::All);
    ASSERT_TRUE(arrow.IsShown());
    EXPECT_TRUE(arrow.Target()->IsWithin(storage.FindElement("fr_carrot")->GetNode()));

    // Leaving the page hides the arrow but does not forget the kind, or it could not come back on
    // the return to tab 0.
    storage.OnTabChanged(1);
    RunFrames();
    EXPECT_FALSE(arrow.IsShown()) << "no carrot on the page of resources";
    // This lands on GOODS, the first subtab, and not on the FRUITS page first asked for. The arrow
    // shows again because the carrot is listed there as well.
    storage.OnTabChanged(0);
    RunFrames();
    EXPECT_TRUE(arrow.IsShown());

    storage.Dismiss();
    RunFrames(40);
    EXPECT_FALSE(arrow.IsShown());
    // The kind itself must be cleared on closing; hiding the arrow alone would let it reappear at
    // the next opening.
    EXPECT_EQ(storage.HelpKind(), "");
    OpenStorage({});
    EXPECT_FALSE(arrow.IsShown()) << "the help lasts one showing";
}

TEST_F(StorageDialogTest, TheCardThatHelpPointsAtStaysInViewWhenTheScreenTurns) {
    // Builds twelve decors, dc_d0 to dc_d11, whose order equals their number. The one pointed at,
    // dc_d9, is thus the tenth card, well down the list.
    std::string rows = "[";
    for (int decor = 0; decor < 12; ++decor) {
        rows += fmt::format(R"({}{{"kind": "dc_d{}", "type": "Decor", "order": {}, "sellPrice": "1C"}})",
                            decor ? "," : "", decor, decor);
        Hold(fmt::format("dc_d{}", decor), 1);
    }
    // Replaces the fixture's decors, and must come before the opening so that the dialog lists the
    // new rows.
    UseTable<Data::Decors>(rows + "]");
    StorageDialog& storage = OpenStorage({StorageTab::DECOR, "dc_d9"});
    const ui::LearnArrowView& arrow = *storage.GetNode().FindInChildren<ui::LearnArrowView>(Search::All);
    // The screen starts upright, so this turns it on its side and then back, and the card must be
    // in view after both turns.
    for (const Vec2i& size : {Vec2i(1920, 1080), Vec2i(1080, 1920)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Service<Screen>().Resize(size);
        RunFrames(40);
        ASSERT_TRUE(arrow.IsShown());
        const Rect view = storage.GetNode().FindInChildren<ScrollView>()->Viewport().WorldRect();
        const Rect icon = arrow.Target()->Require<Box>().WorldRect();
        // With both opposite corners inside, the whole icon is inside. The far corner is drawn in
        // by one unit so that an icon ending right at the view's edge still passes.
        EXPECT_TRUE(view.Contains(icon.min) && view.Contains(icon.max - Vec2(1)));
    }
}

TEST_F(StorageDialogTest, TheArrowOfHelpCoversNoButtonOfItsCard) {
    Hold("fr_carrot", 2);
    Hold("dc_bench", 1);
    // A fruit and a decor are both tried because their cards differ: the decor's has a second
    // button to keep clear of.
    for (auto [tab, kind] : {std::pair(StorageTab::FRUITS, "fr_carrot"), {StorageTab::DECOR, "dc_bench"}}) {
        for (Vec2i size : {Vec2i(1080, 1920), Vec2i(1920, 1080)}) {
            SCOPED_TRACE(fmt::format("{} {}x{}", kind, size.x, size.y));
            Service<Screen>().Resize(size);
            StorageDialog& storage = OpenStorage({tab, kind});
            const ui::LearnArrowView& arrow =
                *storage.GetNode().FindInChildren<ui::LearnArrowView>(Search::All);
            const StorageDialogElement& card = *storage.FindElement(kind);
            // The arrow bobs: look at it through a whole swing.
            for (int frame = 0; frame < 40; ++frame) {
                RunFrames();
                ASSERT_TRUE(arrow.IsShown());
                const Rect pointer = arrow.GetNode().Require<Box>().WorldRect();
                for (const ui::ButtonView* button : {card.button.Get(), card.auxSellButton.Get()}) {
                    // A card may have a button switched off; it is not on show, so the arrow may
                    // lie over its place.
                    if (!button->GetNode().IsActive()) continue;
                    ASSERT_FALSE(pointer.Overlaps(button->GetNode().Require<Box>().WorldRect()))
                        << button->GetNode().Name() << " at frame " << frame;
                }
            }
            // The storage must be fully closed before the next round, which resizes the screen and
            // opens it with another request for help.
            storage.Dismiss();
            RunFrames(40);
        }
    }
}

TEST_F(StorageDialogTest, DecorAndTilesHaveASellButtonBesidePlaceAndShowTheirComfort) {
    Hold("dc_bench", 2);
    StorageDialog& storage = OpenStorage({StorageTab::DECOR, ""});
    // Cards with two buttons need the larger layout.
    EXPECT_TRUE(storage.UsesBigTemplate());
    StorageDialogElement* card = storage.FindElement("dc_bench");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->auxSellButton->GetNode().IsActive());
    EXPECT_TRUE(card->button->GetNode().IsActive());
    EXPECT_EQ(card->numberText->Text(), "x2");
    EXPECT_THAT(card->comfortPointsText->Text(), testing::EndsWith("+4"));
    // Clear of the picture, all of which a tall one fills.
    RunFrames(40);
    // The boxes are compared only after the frames above, when the layout has settled.
    const Rect comfort = ui::Element::Below(card->GetNode(), "Comfort").Require<Box>().WorldRect();
    EXPECT_FALSE(comfort.Overlaps(ui::Element::Below(card->GetNode(), "Icon").Require<Box>().WorldRect()));

    // The extra button sells, and the storage stays open under the sale.
    storage.OnAuxSellButtonClick(*card);
    RunFrames(3);
    EXPECT_TRUE(storage.IsOpen());
    ASSERT_TRUE(SaleDialog().IsOpen());
    EXPECT_EQ(SaleDialog().ItemKind(), "dc_bench");
    // The price comes from the decor's row, "15C"; the click passes nothing but the card.
    EXPECT_EQ(SaleDialog().ItemPrice(), Price("Coins", 15));
}

TEST_F(StorageDialogTest, ThePickerKeepsBetweenOneAndWhatIsHeld) {
    // One round: the count held, the buttons pressed in turn, and the amount that must result.
    struct Case {
        int held;
        std::vector<std::string> steps;
        int amount;
    };
    // The picker starts at 1; Plus and Minus move it by one, More and Less by ten. Two presses of
    // More give 1, 11, 21, and a third would give 31 but stops at the 25 held. Four of Plus give
    // 5, from which Less would reach -5 but stops at 1. With nothing held the amount is still 1.
    for (const Case& c : std::vector<Case>{{1, {}, 1},
                                           {0, {}, 1},
                                           {25, {"More", "More"}, 21},
                                           {25, {"More", "More", "More"}, 25},
                                           {25, {"Plus", "Plus", "Plus", "Plus", "Less"}, 1},
                                           {25, {"More", "Minus"}, 10}}) {
        SCOPED_TRACE(c.held);
        Hold("fr_carrot", c.held);
        DialogManager::Open(ShowStorageItemSellDialog{"fr_carrot", Price("Coins", 3), nullptr});
        RunFrames(3);
        StorageItemSellDialog& sale = SaleDialog();
        for (const std::string& step : c.steps) Click(ButtonNamed(sale.GetNode(), step));
        EXPECT_EQ(sale.SellAmount(), c.amount);
        // The dialog and its stepper each report an amount, and the two must not drift apart.
        EXPECT_EQ(sale.GetNode().FindInChildren<ui::StepperView>()->Value(), c.amount);
        // With one or none held there is nothing to choose, so all four buttons are disabled.
        if (c.held <= 1) {
            for (const char* name : {"Plus", "Minus", "More", "Less"})
                EXPECT_FALSE(ButtonNamed(sale.GetNode(), name).IsInteractable()) << name;
        }
        // A turn of the screen starts again at one.
        Service<Screen>().Resize({1920, 1080});
        RunFrames(3);
        EXPECT_EQ(sale.SellAmount(), 1);
        // Puts the screen upright again, so that each round begins under the same conditions.
        Service<Screen>().Resize({1080, 1920});
        sale.Dismiss();
        RunFrames(40);
    }
}

TEST_F(StorageDialogTest, SellingFiveCarrotsPaysTellsTheQuestsAndShowsTheNewCount) {
    Hold("fr_carrot", 8);
    const int coins = player->Coins().Value();
    StorageDialog& storage = OpenStorage({StorageTab::FRUITS, ""});
    storage.OnMainButtonClick(*storage.FindElement("fr_carrot"));
    RunFrames(3);
    StorageItemSellDialog& sale = SaleDialog();
    ASSERT_TRUE(sale.IsOpen());
    // Sets the amount directly, sparing the clicks on the picker.
    sale.UpdateQuantity(5);
    Click(ButtonNamed(sale.GetNode(), "Sell"));
    RunFrames(2);

    // Five carrots at 3 coins bring 15, and three of the eight are left.
    EXPECT_EQ(player->Coins().Value(), coins + 15);
    EXPECT_EQ(player->GetStorage().GetValue("fr_carrot"), 3);
    EXPECT_THAT(deeds, testing::Contains("ac_sell_fruit fr_carrot 5"));
    EXPECT_FALSE(sale.IsOpen());
    EXPECT_TRUE(storage.IsOpen());
    // The storage stayed open underneath, so its card has to be refreshed by the sale and not by a
    // new opening.
    EXPECT_EQ(storage.FindElement("fr_carrot")->numberText->Text(), "x3");
    EXPECT_THAT(PopUps(), testing::Contains(testing::HasSubstr("15")));
}

TEST_F(StorageDialogTest, ASaleOfMoreThanIsLeftTakesNothingAndCelebratesNothing) {
    Hold("fr_carrot", 4);
    Hold("dc_bench", 2);
    const int coins = player->Coins().Value();
    const Data::StorageItem& carrot = *DataRegistry::GetFruitItem("fr_carrot");
    StorageDialog& storage = OpenStorage({StorageTab::FRUITS, ""});

    // Calls the step directly with 6 of the 4 held, an amount the picker would not let through.
    // The result is true even though nothing was sold, so it must not be read as proof of a sale.
    EXPECT_TRUE(StorageDialogResultHandler::SellStep(carrot, Price("Coins", 3), {"fr_carrot", 6}));
    RunFrames(2);
    EXPECT_EQ(player->Coins().Value(), coins);
    EXPECT_EQ(player->GetStorage().GetValue("fr_carrot"), 4);
    EXPECT_THAT(deeds, IsEmpty());
    EXPECT_THAT(PopUps(), IsEmpty());
    EXPECT_EQ(storage.FindElement("fr_carrot")->numberText->Text(), "x4") << "the list is still rebuilt";

    // Decor and tiles tell the quests they were placed, as the shop's buyers expect.
    EXPECT_TRUE(StorageDialogResultHandler::SellStep(*DataRegistry::GetDecorItem("dc_bench"),
                                                     Price("Coins", 15), {"dc_bench", 2}));
    // The deed names placing and not selling, with the full amount of 2. Code that listens for
    // sales by their action name will not see this one.
    EXPECT_THAT(deeds, testing::Contains("ac_place_decor dc_bench 2"));
}

TEST_F(StorageDialogTest, ChoicesThatCannotGoOnLeaveTheStorageToClose) {
    // The pie can be sold only during its event, which makes it the item to try once that event is
    // over.
    const Data::StorageItem& pie = *DataRegistry::GetRareItem("ra_pie");
    event.timeUntilFinish = 0;  // It has ended.
    // True is the answer for every choice here that leads nowhere, and no sale dialog may be left
    // open by it.
    EXPECT_TRUE(StorageDialogResultHandler::HandleDialogResult(
        StorageDialogElementData::Of(pie, 1, Action::SELL, 0)));
    EXPECT_FALSE(DialogManager::IsDialogOpen<StorageItemSellDialog>());
    EXPECT_TRUE(StorageDialogResultHandler::HandleDialogResult(
        StorageDialogElementData::Of(pie, 1, std::nullopt, 0)));
    // Filled in by hand, because a tool is not the kind of item that the other cases pass to Of.
    EXPECT_TRUE(StorageDialogResultHandler::HandleDialogResult(
        {DataRegistry::Tools().FindItem("axe"), 1, Action::SELL, 0}))
        << "a tool is no storage item";
    EXPECT_TRUE(StorageDialogResultHandler::HandleDialogResult(
        StorageDialogElementData::Of(*DataRegistry::GetFruitItem("fr_carrot"), 1, Action::ENERGIZE, 0)))
        << "what is no food is not eaten";
}

TEST_F(StorageDialogTest, ABlackberryEatenWithMoreLeftKeepsTheStorageOpenOnItsNewCount) {
    Hold("en_blackberry", 3);
    Hold("en_apple_pie", 1);
    StorageDialog& storage = OpenStorage({StorageTab::ENERGY, ""});
    const int energy = player->Energy().Value();
    storage.OnMainButtonClick(*storage.FindElement("en_blackberry"));
    RunFrames(2);
    EXPECT_TRUE(storage.IsOpen());
    EXPECT_EQ(storage.FindElement("en_blackberry")->numberText->Text(), "x2");
    // The gain is the number in the food's effect, "energy_inc 2".
    EXPECT_EQ(player->Energy().Value(), energy + 2);

    storage.OnMainButtonClick(*storage.FindElement("en_apple_pie"));
    RunFrames(2);
    EXPECT_FALSE(storage.IsOpen()) << "anything else is eaten once";
    // Counted from the energy before both meals: 2 for the blackberry and 5 for the pie.
    EXPECT_EQ(player->Energy().Value(), energy + 7);
}

}  // namespace
}  // namespace quoffles
