/*
 * Opens the backpack dialog and its upgrade dialog as the game does, by requests to the dialog
 * manager, and compares what they show with small promotion tables. The fixture loads the tables,
 * builds the interface, routes the requests and adds a player without money. Upgrades are followed
 * through to the coins, gold, storage, backpack levels, deeds and audit entries that they change.
 * Dialogs need a few frames after a request or a click before their state is read.
 */
#include <fmt/format.h>

#include "core/actions/action_bus.h"
#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/backpack/backpack_dialog.h"
#include "features/backpack/backpack_upgrade_dialog.h"
#include "tests/economy/player_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/floating/fade_away.h"
#include "ui/kit/buttons.h"
#include "ui/kit/element.h"
#include "ui/kit/indicators.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A backpack of three levels of room and two of energy, and both dialogs as the game routes them.
class BackpackDialogsTest : public PlayerTest {
protected:
    BackpackDialogsTest() {
        // Level 1 has no price because it is where a backpack starts. A price stands on the level
        // that it buys: 400 coins and 3 wood lead to level 2, and 5 gold to level 3.
        UseTable<Data::ItemsBackpackPromotions>(R"([{"level": 1, "capacity": 20},
            {"level": 2, "capacity": 35, "price": "400C; ra_wood 3"}, {"level": 3, "capacity": 50, "price": "5G"}])");
        UseTable<Data::EnergyBackpackPromotions>(
            R"([{"level": 1, "capacity": 20}, {"level": 2, "capacity": 30, "price": "500C"}])");
        Service<Screen>().Resize({1080, 1920});
        Root().AddChild("Orientation").Add<OrientationService>();
        AddInterfaceCanvas(Root(), "Interface");
        FadeAway::AddTo(Root());
        DialogManager& dialogs = DialogManager::AddTo(Root());
        dialogs.Route<ShowBackpackDialog, BackpackDialog>();
        dialogs.Route<ShowBackpackUpgradeDialog, BackpackUpgradeDialog>();
        player = &AddPlayer();
        // Both balances start from zero, whatever a new player is given, so the sums in the tests
        // are exact.
        player->Coins().Set(0);
        player->Gold().Set(0);
        // Throws away the audit entries that the setup has made, so that a test meets its own
        // alone.
        m_Audit.Take();
        // Writes a deed as action, kind and amount. A deed with an empty kind therefore has two
        // spaces in a row, as in "ac_upgrade_backpack_cap  1".
        Service<ActionBus>().evDeed.Connect(*this, [this](const Deed& deed) {
            deeds.push_back(fmt::format("{} {} {}", deed.action, deed.kind, deed.amount));
        });
    }

    static Backpack& Bag() { return *Backpack::Instance(); }

    template <class Dialog, class Request>
    Dialog& Open(Request request) {
        // The type of the request decides which dialog opens, by the routes set in the
        // constructor. Dialog has to be the one routed for it, since it is looked up by its own
        // type afterwards.
        DialogManager::Open(request);
        RunFrames(3);
        return *DialogManager::GetDialog<Dialog>();
    }

    // Lists the entries in the order of the dialog, with " offer" after those that came as trade
    // goods, so "Energy 5" and "Energy 25 offer" stay apart.
    static std::vector<std::string> Entries(const BackpackDialog& dialog) {
        std::vector<std::string> entries;
        for (const BackpackDialogData& entry : dialog.Items())
            entries.push_back(
                fmt::format("{} {}{}", entry.nkind.kind, entry.nkind.count, entry.fromOffer ? " offer" : ""));
        return entries;
    }

    static std::string TextOf(const Node& root, std::string_view name) {
        return ui::Element::Part<Label>(ui::Element::Below(root, name)).Text();
    }

    /// Each price amount of the card: its kind, its text and whether it is green.
    static std::vector<std::string> Prices(const BackpackUpgradeDialogElement& card) {
        std::vector<std::string> prices;
        for (Node* price : card.priceElemenstContainer->Children()) {
            // The name of the price's node is its kind. The colour is told by comparing the fill
            // with the green look, and anything else is called brown.
            const Label& amount = ui::Element::Part<Label>(ui::Element::Below(*price, "Amount"));
            prices.push_back(fmt::format("{} {} {}", price->Name(), amount.Text(),
                                         amount.Look().fill == ui::kGreenLook.fill ? "green" : "brown"));
        }
        return prices;
    }

    Player* player = nullptr;
    std::vector<std::string> deeds;
};

TEST_F(BackpackDialogsTest, AnEmptyBackpackShowsOnlyItsNoteAndEmptyBars) {
    BackpackDialog& dialog = Open<BackpackDialog>(ShowBackpackDialog{});
    EXPECT_TRUE(dialog.ShowsEmptyNote());
    EXPECT_THAT(dialog.Items(), IsEmpty());
    EXPECT_EQ(dialog.CapacityBar().Fraction(), 0);
    EXPECT_EQ(dialog.EnergyBar().Fraction(), 0);
    // The text is compared with its markup, because the limit after the slash is written smaller
    // than the amount.
    EXPECT_EQ(TextOf(dialog.GetNode(), "Capacity"), "0<size=55%>/20");
    EXPECT_EQ(TextOf(dialog.GetNode(), "EnergyBar"), "0<size=55%>/20");
}

TEST_F(BackpackDialogsTest, EnergyComesFirstThenTheItemsThenTheTradeGoodsOnTheirOwnBackground) {
    Bag().AddResources({"Energy", 5});
    Bag().AddResources({"ra_moss", 3});
    Bag().AddResources({"fr_carrot", 2});
    // Experience is not among the entries expected below, nor does it count towards the room.
    Bag().AddResources({"Exp", 40});
    // Trade goods take no room: 25 energy would not even fit the limit of 20. The bars count the
    // rest, 3 moss and 2 carrots of 20 and 5 energy of 20, which is 0.25 for both.
    Bag().AddOfferResources(std::vector<NKind>{{"ra_acorn", 6}, {"Energy", 25}});
    BackpackDialog& dialog = Open<BackpackDialog>(ShowBackpackDialog{});

    EXPECT_FALSE(dialog.ShowsEmptyNote());
    EXPECT_THAT(Entries(dialog),
                ElementsAre("Energy 5", "ra_moss 3", "fr_carrot 2", "ra_acorn 6 offer", "Energy 25 offer"));
    EXPECT_FLOAT_EQ(dialog.CapacityBar().Fraction(), 0.25f);
    EXPECT_FLOAT_EQ(dialog.EnergyBar().Fraction(), 0.25f);
    EXPECT_EQ(TextOf(dialog.GetNode(), "Capacity"), "5<size=55%>/20");

    const auto backgroundOf = [&](std::string_view kind, bool offer) {
        // Energy is listed twice here, so the kind alone would not tell the two elements apart,
        // and the offer flag is compared as well.
        for (BackpackDialogElement* element : dialog.GetNode().FindAllInChildren<BackpackDialogElement>()) {
            if (element->kind() == kind && element->Data().fromOffer == offer)
                return element->background->GetSprite()->name;
        }
        return std::string("none");
    };
    EXPECT_EQ(backgroundOf("Energy", false), BackpackDialogElement::energyBackgroundSprite);
    EXPECT_EQ(backgroundOf("ra_moss", false), BackpackDialogElement::itemBackgroundSprite);
    EXPECT_EQ(backgroundOf("Energy", true), BackpackDialogElement::offerBackgroundSprite);
    // The first element is the plain energy, whose amount is 5. The quantity label is searched for
    // from the element's parent.
    EXPECT_EQ(
        TextOf(*dialog.GetNode().FindInChildren<BackpackDialogElement>()->GetNode().Parent(), "Quantity"),
        "x5");
}

TEST_F(BackpackDialogsTest, AnUpgradeIsPaidRaisesTheLevelAndTheNextOneIsOffered) {
    // Enough coins for the 400 but one wood short of 3, so one part of the price is green and the
    // other brown.
    player->Coins().Set(450);
    player->GetStorage().SetValue("ra_wood", 2);
    BackpackUpgradeDialog& dialog = Open<BackpackUpgradeDialog>(ShowBackpackUpgradeDialog{});
    BackpackUpgradeDialogElement& items = dialog.itemsBackpackElement();
    EXPECT_EQ(items.currentCapacity->Text(), "20");
    EXPECT_EQ(items.futureCapacity->Text(), "35");
    // The gain is the difference between the two levels, 35 - 20.
    EXPECT_EQ(items.capacityLabel->Text(), "Room for items +15");
    EXPECT_THAT(Prices(items), ElementsAre("Coins <size=120%>450<size=100%>/400 green",
                                           "ra_wood <size=120%>2<size=100%>/3 brown"));

    // Too little wood: nothing is taken, and a message explains it.
    dialog.OnUpgradeItemsBackpackButtonClick();
    RunFrames(3);
    EXPECT_TRUE(dialog.IsOpen());
    // The coins would have covered their part, yet they stay whole: a price is taken in full or
    // not at all.
    EXPECT_EQ(player->Coins().Value(), 450);
    EXPECT_EQ(Bag().CapacityLevel(), 1);
    EXPECT_THAT(deeds, IsEmpty());
    const auto message = DialogManager::Instance()->GetNode().FindInChildren<MessageDialog>();
    ASSERT_TRUE(message);
    // The message is put away and given time to go before the upgrade is tried again.
    message->Dismiss();
    RunFrames(40);

    // Now the price is met exactly: 450 - 400 leaves 50 coins, and 3 - 3 leaves no wood.
    player->GetStorage().SetValue("ra_wood", 3);
    dialog.OnUpgradeItemsBackpackButtonClick();
    RunFrames(3);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(player->Coins().Value(), 50);
    EXPECT_EQ(player->GetStorage().GetValue("ra_wood"), 0);
    EXPECT_EQ(Bag().CapacityLevel(), 2);
    EXPECT_EQ(Bag().MaxCapacity().Value(), 35);
    EXPECT_THAT(deeds, ElementsAre("ac_upgrade_backpack_cap  1"));
    RunFrames(40);

    // The last level costs gold, which the audit hears of.
    Open<BackpackUpgradeDialog>(ShowBackpackUpgradeDialog{});
    // These references come from the first opening. Using them again relies on the manager showing
    // the same dialog object a second time.
    EXPECT_EQ(items.futureCapacity->Text(), "50");
    EXPECT_THAT(Prices(items), ElementsAre("Gold <size=120%>0<size=100%>/5 brown"));
    player->Gold().Set(7);
    // Setting the gold by hand may leave an entry of its own, so the audit is emptied just before
    // the click. What remains is the upgrade: 7 - 5 leaves 2 gold, and the entry names level 3.
    m_Audit.Take();
    dialog.OnUpgradeItemsBackpackButtonClick();
    RunFrames(3);
    EXPECT_EQ(player->Gold().Value(), 2);
    EXPECT_THAT(m_Audit.Take(), ElementsAre("backpack_upgrade -5 CAPACITY_LEVEL 3"));
}

TEST_F(BackpackDialogsTest, AtTheTopLevelACardShowsOnlyItsValueAndTheNoteOfIt) {
    // Energy has two levels in the table, so a single upgrade reaches the top.
    Bag().UpgradeEnergyLevel();
    BackpackUpgradeDialog& dialog = Open<BackpackUpgradeDialog>(ShowBackpackUpgradeDialog{});
    BackpackUpgradeDialogElement& energy = dialog.energyBackpackElement();
    EXPECT_TRUE(energy.data().isMaxLevel);
    // At the top the value stands in the label for the future capacity, while the current one and
    // the arrow are hidden.
    EXPECT_EQ(energy.futureCapacity->Text(), "30");
    EXPECT_FALSE(energy.currentCapacity->GetNode().IsActiveSelf());
    EXPECT_FALSE(energy.arrowCapacity->IsActiveSelf());
    EXPECT_FALSE(energy.upgradeButton().GetNode().IsActiveSelf());
    EXPECT_FALSE(energy.capacityLabel->GetNode().IsActiveSelf());
    EXPECT_TRUE(energy.maxLevelLabel->GetNode().IsActiveSelf());
    EXPECT_EQ(energy.maxLevelLabel->Text(), "The highest level");
    EXPECT_THAT(energy.priceElemenstContainer->Children(), IsEmpty());
    // The handler refuses nothing it cannot do: the dialog is let go.
    EXPECT_TRUE(BackpackUpgradeDialogResultHandler::HandleDialogResult(BackpackType::Energy));
    // The level has not moved, although the handler has just answered true.
    EXPECT_EQ(Bag().EnergyLevel(), 2);
}

TEST_F(BackpackDialogsTest, TheAdminToolsAreGivenTheCardsPriceAndRefuseAnythingElse) {
    BackpackUpgradeDialog& dialog = Open<BackpackUpgradeDialog>(ShowBackpackUpgradeDialog{});
    // The target may be a button inside a card or, as below, the card's own node; both lead to
    // that card's price.
    const Node* upgrade = &dialog.itemsBackpackElement().upgradeButton().GetNode();
    EXPECT_THAT(dialog.AdminGetResourceList(upgrade), ElementsAre(NKind{"Coins", 400}, NKind{"ra_wood", 3}));
    EXPECT_THAT(dialog.AdminGetResourceList(&dialog.energyBackpackElement().GetNode()),
                ElementsAre(NKind{"Coins", 500}));

    // Turns the refusal into its text so that it can be compared. If nothing is thrown, "no error"
    // makes the comparison fail with a readable reason.
    const auto message = [&](const Node* target) {
        try {
            dialog.AdminGetResourceList(target);
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(nullptr), "BackpackUpgradeDialog.AdminGetResourceList: target expected");
    // The dialog's own node lies above the cards and belongs to neither, so it is refused with
    // another message than a null target.
    EXPECT_EQ(message(&dialog.GetNode()),
              "BackpackUpgradeDialog.AdminGetResourceList: target have no BackpackUpgradeDialogElement "
              "component");

    // Handed the price, the player sees it at once.
    player->Coins().Set(400);
    player->GetStorage().SetValue("ra_wood", 3);
    // The dialog was opened when the player had nothing, and this makes it draw the prices anew.
    // Having exactly the amount asked is enough for green.
    dialog.AdminForceUpdateInterface();
    RunFrames(1);
    EXPECT_THAT(
        Prices(dialog.itemsBackpackElement()),
        ElementsAre("Coins <size=120%>400<size=100%>/400 green", "ra_wood <size=120%>3<size=100%>/3 green"));
}

}  // namespace
}  // namespace quoffles
