/*
 * Drives the forge dialog over a small tools table and a fake forge, and checks which tools it
 * offers, what their cards show, what a tap does and where the help arrow points. A test opens the
 * dialog through the dialog manager with a request that carries a callback; a tap on a card runs
 * that callback, which tries to pay and begin production. The outcome decides whether the dialog
 * closes or stays open and marks the missing prices. When a test changes the player while the
 * dialog is open, it asks for a refresh before it reads the cards or the arrow again.
 */
#include "features/production/forge_dialog.h"

#include "core/data/production/tools.h"
#include "economy/views/amount_views.h"
#include "engine/text/label.h"
#include "objects/forge/forge_requests.h"
#include "sdk/lang/lang.h"
#include "tests/features/production/production_fixture.h"
#include "ui/effects/shake.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Tools of four types, the next of which the player can make: an axe of one price entry and a pickaxe of two
/// that are open, a shovel that waits for level 3, and a fishing rod.
class ForgeDialogTest : public ProductionTest {
protected:
    // No type has a row of level 2, so a single upgrade leaves that type with nothing more to
    // offer. The two prices in iron and the shovel's requirement give one shortage and one lock to
    // test with.
    static constexpr std::string_view kTools = R"([
            {"kind": "axe", "type": "axe", "level": 0},
            {"kind": "axe_1", "type": "axe", "level": 1, "period": 4, "price": "ra_iron 2", "researchTime": 600},
            {"kind": "pickaxe", "type": "pickaxe", "level": 0},
            {"kind": "pickaxe_1", "type": "pickaxe", "level": 1, "period": 5, "price": "ra_iron 3; 40C",
             "researchTime": 1800},
            {"kind": "shovel", "type": "shovel", "level": 0},
            {"kind": "shovel_1", "type": "shovel", "level": 1, "period": 5, "requirements": "level 3",
             "price": "ra_wood 5", "researchTime": 3600},
            {"kind": "fishing_rod", "type": "fishing_rod", "level": 0},
            {"kind": "fishing_rod_1", "type": "fishing_rod", "level": 1, "period": 5, "price": "ra_wood 1",
             "researchTime": 60}])";

    // The base constructor builds the player from the tools table, so the table has to be handed
    // over here and not set afterwards. It can be, because kTools is static and exists before this
    // class's own members do.
    ForgeDialogTest() : ProductionTest(kTools) { Dialogs().Route<ShowForgeDialog, ForgeDialog>(); }

    // Opens the dialog and lets a second pass before fetching it. The callback captures the
    // fixture, so it may only run while the test's members are alive.
    ForgeDialog& Open(std::string helpKind = {}) {
        DialogManager::Open(ShowForgeDialog{
            std::move(helpKind), [this](const Data::ToolItem& tool, std::vector<NKind>& unavailable) {
                chosen.push_back(tool.kind);
                // Fills the list with the kinds that were short, from which the dialog learns
                // which price widgets to shake.
                return Player().BeginToolProduction(m_Forge, tool, &unavailable);
            }});
        RunSeconds(1);
        return *DialogManager::GetDialog<ForgeDialog>();
    }

    static std::vector<std::string> Kinds(const ForgeDialog& dialog) {
        std::vector<std::string> kinds;
        for (const Data::ToolItem* tool : dialog.Tools()) kinds.push_back(tool->kind);
        return kinds;
    }

    // Only notes the kind, so a test can tell a production that really began from one that was
    // merely asked for.
    struct FakeForge final : ToolForge {
        void BeginProduction(std::string_view toolKind) override { begun.emplace_back(toolKind); }
        std::vector<std::string> begun;
    };

    FakeForge m_Forge;
    // Grows with each attempt, including one that cannot be paid, whereas the forge's own record
    // grows only once payment has succeeded.
    std::vector<std::string> chosen;
};

TEST_F(ForgeDialogTest, ToolsOfFiveOrMoreUsesHaveTheirOwnEffectTextButTheFishingRod) {
    struct Case {
        std::string_view type;
        int period;
        std::string_view key;
    };
    // The switch lies at five uses: 5 and 7 share one text and 4 takes the plain one, while the
    // rod keeps its plain text at 5. The count is filled into the text in either case.
    for (const Case& c : {Case{"fishing_rod", 5, "fishing_rod_effect"}, Case{"axe", 5, "axe_effect5"},
                          Case{"axe", 7, "axe_effect5"}, Case{"axe", 4, "axe_effect"}})
        EXPECT_EQ(ForgeDialogElement::EffectText(c.type, c.period),
                  Lang::GetReplaceString(c.key, "__COUNT__", std::to_string(c.period)))
            << c.type << " " << c.period;
}

TEST_F(ForgeDialogTest, TheNextToolOfEachTypeIsOfferedWithTheLockedOnesLastAndPricesInReusedWidgets) {
    Storage().SetValue("ra_iron", 1);
    ForgeDialog& dialog = Open();
    // The table lists the shovel before the fishing rod, so this order shows that the lock moves
    // it to the end.
    EXPECT_THAT(Kinds(dialog), ElementsAre("axe_1", "pickaxe_1", "fishing_rod_1", "shovel_1"));
    ForgeDialogElement& pickaxe = *dialog.FindElement("pickaxe_1");
    EXPECT_FALSE(pickaxe.Locked());
    // An assertion that stops the test, because the next lines index into the list. The price
    // "ra_iron 3; 40C" gives the iron first and the coins second.
    ASSERT_EQ(pickaxe.PriceViews().size(), 2u);
    // This is what the player owns, not the 3 that the tool costs.
    EXPECT_EQ(pickaxe.PriceViews()[0]->available(), 1);
    EXPECT_EQ(pickaxe.PriceViews()[1]->GetKind(), "Coins");
    EXPECT_THAT(Texts(pickaxe), testing::HasSubstr(Lang::GetString("pickaxe_1")));
    EXPECT_THAT(Texts(pickaxe), testing::HasSubstr(Lang::GetTimeDesc(1800, false, false)));
    ForgeDialogElement& shovel = *dialog.FindElement("shovel_1");
    EXPECT_TRUE(shovel.Locked());
    EXPECT_THAT(Texts(shovel), testing::HasSubstr(Requirement(Requirement::Type::Level, "3").GetDesc()));

    // A card that shows one price entry after one of two hides the second widget.
    pickaxe.AssignData(DataRegistry::Tools().FindItem("axe_1"));
    EXPECT_EQ(pickaxe.PriceViews().size(), 1u);
    // The costs row holds the free note first, then one widget per price.
    EXPECT_EQ(OfferCardView::Of(pickaxe.GetNode()).costs->GetNode().Children()[2]->IsActiveSelf(), false);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("forge");

    // Once the axe is better, the next axe is offered, and none when there is no next.
    Player().Inventory().UpgradeTool(*DataRegistry::Tools().FindItem("axe_1"));
    dialog.AdminForceUpdateInterface();
    EXPECT_THAT(Kinds(dialog), ElementsAre("pickaxe_1", "fishing_rod_1", "shovel_1"));
    EXPECT_THAT(Texts(dialog), testing::Not(testing::HasSubstr(Lang::GetString("forge_nothing"))));
    // The upgrade is made on the inventory directly, so the shovel's unmet level does not stand in
    // the way.
    for (std::string_view tool : {"pickaxe_1", "fishing_rod_1", "shovel_1"})
        Player().Inventory().UpgradeTool(*DataRegistry::Tools().FindItem(tool));
    dialog.AdminForceUpdateInterface();
    EXPECT_THAT(Kinds(dialog), IsEmpty());
    EXPECT_THAT(Texts(dialog), testing::HasSubstr(Lang::GetString("forge_nothing")))
        << "an empty forge says why";
}

TEST_F(ForgeDialogTest, AToolThatCannotBePaidKeepsTheDialogOpenWithItsMissingPricesShaking) {
    // Exactly enough iron and no coins, so one of the two prices is short and the other is not.
    Storage().SetValue("ra_iron", 3);
    ForgeDialog& dialog = Open();
    ForgeDialogElement& pickaxe = *dialog.FindElement("pickaxe_1");
    TapOn(OfferCardView::Of(pickaxe.GetNode()).button->GetNode());
    // Kept short so that the shake is still running when it is checked below.
    RunSeconds(0.1);
    EXPECT_THAT(chosen, ElementsAre("pickaxe_1"));
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(Storage().GetValue("ra_iron"), 3) << "nothing is taken";
    EXPECT_THAT(OutOfResources(), IsEmpty()) << "the dialog shows the shortage itself";
    Views::NKindAvailabilityView& coins = *pickaxe.PriceViews()[1];
    EXPECT_TRUE(coins.auxButton()->IsActiveSelf());
    EXPECT_TRUE(coins.GetNode().FindInChildren<Shake>(Search::All)->IsShaking());
    EXPECT_FALSE(pickaxe.PriceViews()[0]->auxButton()->IsActiveSelf()) << "the iron is there";

    // The same card is tapped again without a refresh, so the payment has to go by the player's
    // present balance: 40 less 40 leaves 0.
    Player().Coins().Set(40);
    TapOn(OfferCardView::Of(pickaxe.GetNode()).button->GetNode());
    RunSeconds(1);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_THAT(m_Forge.begun, ElementsAre("pickaxe_1"));
    EXPECT_EQ(Player().Coins().Value(), 0);
}

TEST_F(ForgeDialogTest, TheHelpKindIsScrolledToAndForgottenOnceTheDialogCloses) {
    ForgeDialog& dialog = Open("shovel_1");
    EXPECT_EQ(dialog.HelpKind(), "shovel_1");
    EXPECT_TRUE(dialog.FindElement("shovel_1"));
    dialog.Dismiss();
    RunSeconds(1);
    EXPECT_EQ(dialog.HelpKind(), "");

    // The reference from the first opening is used again below, which relies on the dialog object
    // outliving its closing and being the one that opens again.
    Open();
    ForgeDialogElement& pickaxe = *dialog.FindElement("pickaxe_1");
    EXPECT_THAT(dialog.AdminGetResourceList(&pickaxe.GetNode()),
                ElementsAre(NKind("ra_iron", 3), NKind("Coins", 40)));
    // The inner catch checks the message and throws on, so that the outer check still sees the
    // type. It would fail if nothing were thrown or the error were swallowed.
    EXPECT_THROW(
        {
            try {
                dialog.AdminGetResourceList(nullptr);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "ForgeDialog.AdminGetResourceList: target expected");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_THROW(
        {
            try {
                dialog.AdminGetResourceList(&Root());
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(),
                             "ForgeDialog.AdminGetResourceList: target have no ForgeDialogElement component");
                throw;
            }
        },
        std::invalid_argument);
}

TEST_F(ForgeDialogTest, HelpsArrowPointsAtWhatIsShortThenAtTheStartAndNeverAtALockedTool) {
    // A pointer, since the test opens the dialog several times; the lambda below captures it by
    // reference and so follows each new value.
    ForgeDialog* dialog = &Open("pickaxe_1");
    // A hidden arrow counts as pointing nowhere, even if it still holds a target.
    const auto pointed = [&]() -> Node* {
        return dialog->LearnArrow().IsShown() ? dialog->LearnArrow().Target() : nullptr;
    };
    ASSERT_NE(pointed(), nullptr);
    // Iron and coins are both short here, and the arrow takes the first. Its target is a button
    // inside the price widget, so the widget is looked up among the parents.
    const auto* iron = pointed()->FindInParents<Views::NKindAvailabilityView>();
    ASSERT_NE(iron, nullptr);
    EXPECT_EQ(iron->GetKind(), "ra_iron");
    EXPECT_EQ(pointed(), iron->auxButton()) << "the button that leads to getting it";
    Storage().SetValue("ra_iron", 3);
    Player().Coins().Set(40);
    dialog->AdminForceUpdateInterface();
    EXPECT_EQ(pointed(), &OfferCardView::Of(dialog->FindElement("pickaxe_1")->GetNode()).button->GetNode());
    dialog->Dismiss();
    RunSeconds(1);
    EXPECT_EQ(pointed(), nullptr) << "closing lets go of it";

    dialog = &Open("shovel_1");
    EXPECT_EQ(pointed(), nullptr) << "a locked tool has nothing to press";
    dialog->Dismiss();
    RunSeconds(1);
    dialog = &Open();
    EXPECT_EQ(pointed(), nullptr) << "nothing to point at without help";
}

}  // namespace
}  // namespace quoffles
