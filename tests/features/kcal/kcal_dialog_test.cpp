/*
 * Plays the exchange of held dishes for kcal through both dialogs: the list, the picker for the
 * number of pieces, and the handler that carries it out. A click on a dish opens the picker over
 * the list, and confirming changes the storage and the kcal, reports deeds on the action bus and
 * refreshes the list. Tests set the storage first, open the list and read the results from the
 * player, the recorded deeds and the labels.
 */
#include "features/kcal/kcal_dialog.h"

#include <fmt/format.h>

#include "core/actions/action_bus.h"
#include "core/data/items/goods.h"
#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "features/kcal/kcal_exchange_dialog.h"
#include "features/kcal/kcal_result_handler.h"
#include "tests/economy/player_fixture.h"
#include "tests/support/button_clicks.h"
#include "tests/support/fake_event.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/floating/fade_away_behaviour.h"
#include "ui/kit/buttons.h"
#include "ui/kit/element.h"
#include "ui/kit/learn_arrow.h"
#include "ui/kit/stepper.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The same number stands under "events" for ra_pumpkin_jam in the fixture's table; the two must
// stay equal.
constexpr int kHalloween = 7;

/// The player, the dishes and both dialogs as the game routes them, on an upright screen.
class KCalDialogTest : public PlayerTest {
protected:
    KCalDialogTest() {
        // Three rows test the filter: ra_wood has kcal but is no dish, ra_broth is a dish without
        // kcal, and ra_pumpkin_jam belongs to an event.
        UseTable<Data::RareItems>(R"([
            {"kind": "ra_pie", "type": "Cook", "order": 1, "kcals": 5},
            {"kind": "ra_wood", "type": "Wood", "order": 2, "kcals": 3},
            {"kind": "ra_broth", "type": "Cook", "order": 3},
            {"kind": "ra_cake", "type": "Cook", "order": 4, "kcals": 8},
            {"kind": "ra_pumpkin_jam", "type": "Cook", "order": 5, "kcals": 6, "events": [7]},
            {"kind": "ra_stew", "type": "Cook", "order": 6, "kcals": 12}])");
        Service<Screen>().Resize({1080, 1920});
        Root().AddChild("Orientation").Add<OrientationService>();
        AddInterfaceCanvas(Root(), "Interface");
        FadeAway::AddTo(Root());
        DialogManager& dialogs = DialogManager::AddTo(Root());
        dialogs.Route<ShowKCalDialog, KCalDialog>();
        dialogs.Route<ShowKCalExchangeDialog, KCalExchangeDialog>();
        player = &AddPlayer();
        // Deeds are kept as "action kind amount" in the order they arrive. An empty kind leaves
        // two spaces, as in "ac_make_kcal  60".
        Service<ActionBus>().evDeed.Connect(*this, [this](const Deed& deed) {
            deeds.push_back(fmt::format("{} {} {}", deed.action, deed.kind, deed.amount));
        });
    }

    void Hold(std::string_view kind, int count) { player->GetStorage().SetValue(kind, count); }

    // Runs three frames so that the dialog is open and filled before it is handed back.
    KCalDialog& OpenKcal(ShowKCalDialog request = {}) {
        DialogManager::Open(request);
        RunFrames(3);
        return *DialogManager::GetDialog<KCalDialog>();
    }
    static KCalExchangeDialog& Exchange() { return *DialogManager::GetDialog<KCalExchangeDialog>(); }

    static std::vector<std::string> Listed(const KCalDialog& dialog) {
        std::vector<std::string> kinds;
        for (const Data::RareItem* item : dialog.Items()) kinds.push_back(item->kind);
        return kinds;
    }

    /// Every floating text that the pop-ups show now, over everything or over the kcal dialog.
    static std::vector<std::string> PopUps() {
        // The kcal dialog must have been made by now, since its node is one of the two roots
        // searched.
        std::vector<std::string> texts;
        for (const Node* root :
             {&FadeAway::Instance()->GetNode(), &DialogManager::GetDialog<KCalDialog>()->GetNode()}) {
            // The dialog has many labels of its own; only those below a FadeAwayBehaviour are
            // floating texts.
            for (Label* label : root->FindAllInChildren<Label>()) {
                if (label->GetNode().FindInParents<FadeAwayBehaviour>()) texts.push_back(label->Text());
            }
        }
        return texts;
    }

    Player* player = nullptr;
    std::vector<std::string> deeds;
};

// Held dishes come first, and within each group the table's order decides: cake (4) and stew (6)
// are held, pie (1) is not. Nine pieces of wood and of broth do not get them in.
TEST_F(KCalDialogTest, OnlyDishesWithKcalAreListedHeldFirstAndTheRestDimmedWithoutAButton) {
    Hold("ra_stew", 1);
    Hold("ra_cake", 4);
    Hold("ra_wood", 9);
    Hold("ra_broth", 9);
    player->Kcal().Set(17);
    KCalDialog& dialog = OpenKcal();

    // An event's dish is left out while no event is current.
    EXPECT_THAT(Listed(dialog), ElementsAre("ra_cake", "ra_stew", "ra_pie"));
    const KCalDialogElement& cake = *dialog.FindElement("ra_cake");
    EXPECT_EQ(cake.kcal->Text(), "+8");
    EXPECT_EQ(cake.availableCount->Text(), "x4");
    EXPECT_TRUE(cake.exchangeButton->GetNode().IsActiveSelf());
    EXPECT_FALSE(cake.veil->IsActiveSelf());
    const KCalDialogElement& pie = *dialog.FindElement("ra_pie");
    EXPECT_TRUE(pie.veil->IsActiveSelf());
    EXPECT_FALSE(pie.exchangeButton->GetNode().IsActiveSelf());
    EXPECT_FALSE(pie.availableCount->GetNode().IsActiveSelf());
    EXPECT_EQ(ui::Element::Below(dialog.GetNode(), "KcalsTotal").Require<Label>().Text(), "17");

    // The event's dish stays while its event is the current one, also once it has ended.
    dialog.Dismiss();
    // Gives the dialog time to close, so that the next opening builds the list anew.
    RunFrames(40);
    FakeEvent event{kHalloween};
    // A finished event still counts as current while the object lives, so the jam is listed; as
    // none is held, it comes after the pie by its order 5.
    event.Finish();
    EXPECT_THAT(Listed(OpenKcal()), ElementsAre("ra_cake", "ra_stew", "ra_pie", "ra_pumpkin_jam"));
}

TEST_F(KCalDialogTest, TwelvePiecesWorthFiveEachAddSixtyKcalTellTheQuestsAndReorderTheList) {
    Hold("ra_pie", 12);
    Hold("ra_cake", 3);
    player->Kcal().Set(0);
    KCalDialog& dialog = OpenKcal();
    // Both held dishes lead by order, pie (1) before cake (4). Once the pies are gone only the
    // cake is held, so it leads, and the pie falls back among the rest, still ahead of the stew.
    EXPECT_THAT(Listed(dialog), ElementsAre("ra_pie", "ra_cake", "ra_stew"));

    Click(*dialog.FindElement("ra_pie")->exchangeButton);
    RunFrames(3);
    ASSERT_TRUE(Exchange().IsOpen());
    EXPECT_TRUE(dialog.IsOpen());
    Exchange().UpdateQuantity(12);
    EXPECT_EQ(ui::Element::Below(Exchange().GetNode(), "Kcal").Require<Label>().Text(), "60");
    Click(ButtonNamed(Exchange().GetNode(), "Exchange"));
    RunFrames(2);

    EXPECT_EQ(player->Kcal().Value(), 60);
    EXPECT_EQ(player->GetStorage().GetValue("ra_pie"), 0);
    // Listeners hear of the kcal gained before the dishes taken, and the test holds that order
    // fixed.
    EXPECT_THAT(deeds, ElementsAre("ac_make_kcal  60", "ac_extract_cook ra_pie 12"));
    EXPECT_FALSE(Exchange().IsOpen());
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_THAT(Listed(dialog), ElementsAre("ra_cake", "ra_pie", "ra_stew"));
    EXPECT_TRUE(dialog.FindElement("ra_pie")->veil->IsActiveSelf());
    EXPECT_THAT(PopUps(), testing::Contains(testing::HasSubstr("60")));
}

TEST_F(KCalDialogTest, ThePickerKeepsToWhatIsHeld) {
    Hold("ra_cake", 3);
    KCalDialog& dialog = OpenKcal();
    Click(*dialog.FindElement("ra_cake")->exchangeButton);
    RunFrames(3);
    KCalExchangeDialog& exchange = Exchange();
    EXPECT_EQ(exchange.Quantity(), 1);
    Click(ButtonNamed(exchange.GetNode(), "More"));
    // One press goes from 1 straight to the 3 held and no further, which also switches off both
    // buttons that count up. 3 pieces at 8 kcal make 24.
    EXPECT_EQ(exchange.Quantity(), 3);
    EXPECT_EQ(exchange.GetNode().FindInChildren<ui::StepperView>()->Value(), 3);
    for (const char* name : {"Plus", "More"})
        EXPECT_FALSE(ButtonNamed(exchange.GetNode(), name).IsInteractable());
    EXPECT_EQ(ui::Element::Below(exchange.GetNode(), "Kcal").Require<Label>().Text(), "24");
    // A turn of the screen keeps the count chosen.
    Service<Screen>().Resize({1920, 1080});
    RunFrames(3);
    EXPECT_EQ(exchange.Quantity(), 3);
    EXPECT_EQ(ui::Element::Below(exchange.GetNode(), "Kcal").Require<Label>().Text(), "24");
    // Ten fewer than 3 would be below zero; the count stops at 1, the least that can be exchanged.
    exchange.OnDecTenButtonClick();
    EXPECT_EQ(exchange.Quantity(), 1);
}

TEST_F(KCalDialogTest, PiecesEatenMeanwhileAddNoKcalAndTellNothingButTheListIsRefreshed) {
    Hold("ra_cake", 5);
    player->Kcal().Set(2);
    KCalDialog& dialog = OpenKcal();
    // The request is for the five cakes held at this point, but three of them are gone before it
    // is carried out.
    const Data::RareItem* cake = dialog.FindElement("ra_cake")->Data();
    Hold("ra_cake", 2);

    // The step reports true although nothing was exchanged. A request for more than is held is
    // dropped whole and not cut down to the 2 left, so kcal and storage stay as they were.
    EXPECT_TRUE(KCalDialogResultHandler::ExchangeStep({cake, 5}));
    RunFrames(2);
    EXPECT_EQ(player->Kcal().Value(), 2);
    EXPECT_EQ(player->GetStorage().GetValue("ra_cake"), 2);
    EXPECT_THAT(deeds, IsEmpty());
    EXPECT_EQ(dialog.FindElement("ra_cake")->availableCount->Text(), "x2");
    EXPECT_THAT(PopUps(), IsEmpty());
}

TEST_F(KCalDialogTest, TheDishToFindIsPointedAtUntilTheDialogCloses) {
    Hold("ra_stew", 2);
    KCalDialog& dialog = OpenKcal({"ra_stew"});
    EXPECT_EQ(dialog.OpenKind(), "ra_stew");
    ASSERT_TRUE(dialog.HelpArrow().IsShown());
    // The arrow's target is a node somewhere inside the card, so the test climbs to the card
    // before comparing.
    EXPECT_TRUE(dialog.HelpArrow().Target()->FindInParents<KCalDialogElement>() ==
                dialog.FindElement("ra_stew"));

    dialog.Dismiss();
    RunFrames(40);
    EXPECT_EQ(dialog.OpenKind(), "");
    // Opened without a dish this time. The kind was cleared on closing, so no arrow may be left
    // over from the last visit; the reference taken above still serves, as the same dialog is used
    // again.
    OpenKcal();
    EXPECT_FALSE(dialog.HelpArrow().IsShown());
}

// A list may fill a card that it made while hidden, before the card ever woke.
TEST_F(KCalDialogTest, ACardFilledBeforeItWakesShowsItsDishAndExchangesIt) {
    Hold("ra_pie", 2);
    Node& hidden = Root().AddChild("Hidden");
    // Switched off before the card is added, so the card does not wake until its parent is
    // switched on below.
    hidden.SetActive(false);
    auto& card = *KCalDialogElement::Template().AddTo(hidden).Get<KCalDialogElement>();
    card.AssignData(DataRegistry::Get<Data::RareItems>().FindItem("ra_pie"));
    EXPECT_EQ(card.availableCount->Text(), "x2");
    EXPECT_EQ(card.kcal->Text(), "+5");
    hidden.SetActive(true);
    RunFrames();
    // The same card takes another dish after waking. No cake is held, so its button must vanish
    // while the kcal changes from 5 to 8.
    card.AssignData(DataRegistry::Get<Data::RareItems>().FindItem("ra_cake"));
    EXPECT_EQ(card.kcal->Text(), "+8");
    EXPECT_FALSE(card.exchangeButton->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace quoffles
