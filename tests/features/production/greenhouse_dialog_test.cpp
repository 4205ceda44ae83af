/*
 * Drives the greenhouse dialog over small tables of seedbeds, fruit trees and flowerbeds, and
 * checks its offers, help arrow, purchases and admin price lookup. The dialog's state comes from
 * the storage: the value under a kind is what the player owns, and the value under the kind with
 * "_buy" is how many were bought, which picks the price row. Tests set those values before
 * opening, then compare the offers as lines of text. Choosing a card either places what is owned
 * or pays for the pack.
 */
#include "features/production/greenhouse_dialog.h"

#include "core/data/board/garden.h"
#include "tests/features/production/production_fixture.h"
#include "tests/support/fake_quest_help.h"
#include "ui/kit/buttons.h"
#include "ui/kit/learn_arrow.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GreenhouseDialogTest : public ProductionTest {
protected:
    // A price row is the price of one piece and the size of the pack, so "240C:2" comes to 480
    // coins for two. The pear and the roses are marked as coming soon and the plum cannot be
    // bought, which keeps all three out of the shop until they are owned.
    GreenhouseDialogTest() {
        UseTable<Data::Seedbeds>(R"([{"kind": "sb_seedbed", "prices": ["20C:1", "40C:1"]}])");
        UseTable<Data::FruitTrees>(R"([
            {"kind": "te_apple", "canBuy": true, "prices": ["120C:1", "240C:2"]},
            {"kind": "te_pear", "canBuy": true, "prices": ["50C:1"], "requirements": ["soon"]},
            {"kind": "te_plum", "canBuy": false, "prices": ["50C:1"]}])");
        UseTable<Data::Flowerbeds>(R"([
            {"kind": "fl_tulips", "canBuy": true, "prices": ["80C:3"], "requirements": ["level 4"]},
            {"kind": "fl_roses", "canBuy": true, "prices": ["60C:1"], "requirements": ["soon"]}])");
        Dialogs().Route<ShowGreenhouse, GreenhouseDialog>();
    }

    GreenhouseDialog& Open(std::string helpKind = {}) {
        DialogManager::Open(ShowGreenhouse{std::move(helpKind)});
        RunSeconds(1);
        return *DialogManager::GetDialog<GreenhouseDialog>();
    }

    /// Each offer as "kind count price", "kind xN placed" when bought, and "locked" when it is.
    static std::vector<std::string> Offers(const GreenhouseDialog& dialog) {
        std::vector<std::string> offers;
        for (const GreenhouseDialogElementData& offer : dialog.Offers()) {
            std::string line = offer.purchased ? fmt::format("{} x{} placed", offer.kind, offer.count)
                                               : fmt::format("{} {} {}", offer.kind, offer.count,
                                                             (offer.price * offer.count).ToString());
            // An offer for something owned comes out without this mark even if its kind has unmet
            // requirements, as the roses show below.
            if (offer.requirements && !Requirements(*offer.requirements).AreMet()) line += " locked";
            offers.push_back(line);
        }
        return offers;
    }

    // The kind must be among the present offers, since the element found is used at once.
    static GreenhouseDialogElement& Card(GreenhouseDialog& dialog, std::string_view kind) {
        auto* element =
            dialog.List().FindElement([kind](const IBaseElement<GreenhouseDialogElementData>& card) {
                return card.Data().kind == kind;
            });
        return dynamic_cast<GreenhouseDialogElement&>(*element);
    }
};

TEST_F(GreenhouseDialogTest, OffersGoDearerWithEachPackUntilTheLastRowAndLockedOnesComeLast) {
    // The tulips are a pack of three at 80 each, so 240, and are locked because they need level 4.
    EXPECT_THAT(Offers(Open()),
                ElementsAre("sb_seedbed 1 Coins 20", "te_apple 1 Coins 120", "fl_tulips 3 Coins 240 locked"));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");
    Turn({1280, 720});
    RunSeconds(1);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");
    // Turned back and closed before the storage changes, so that the next opening builds its
    // offers from the new values.
    Turn({1080, 1920});
    DialogManager::GetDialog<GreenhouseDialog>()->Dismiss();
    RunSeconds(1);

    // Three apple trees bought: the second row serves the third and after.
    Storage().SetValue("te_apple_buy", 3);
    // One purchase is enough to move the seedbed from its first row at 20 to its second at 40.
    Storage().SetValue("sb_seedbed_buy", 1);
    EXPECT_THAT(Offers(Open()),
                ElementsAre("sb_seedbed 1 Coins 40", "te_apple 2 Coins 480", "fl_tulips 3 Coins 240 locked"));
}

TEST_F(GreenhouseDialogTest, HelpPointsAtTheBuyButtonOfItsOfferButNotAtALockedOneAndNotAfterClosing) {
    GreenhouseDialog& dialog = Open("te_apple");
    ASSERT_TRUE(dialog.LearnArrow().IsShown());
    // The arrow has to hold the very button of that card, so nodes are compared by address and not
    // by their look.
    EXPECT_EQ(dialog.LearnArrow().Target(),
              &OfferCardView::Of(Card(dialog, "te_apple").GetNode()).button->GetNode());
    dialog.Dismiss();
    RunSeconds(1);
    EXPECT_FALSE(dialog.LearnArrow().IsShown());
    // Closing forgot the kind; a locked offer has nothing to press.
    EXPECT_FALSE(Open().LearnArrow().IsShown());
    dialog.Dismiss();
    RunSeconds(1);
    EXPECT_FALSE(Open("fl_tulips").LearnArrow().IsShown());
}

TEST_F(GreenhouseDialogTest, WhatIsStoredIsPlacedAndExtraSeedbedsTakeTheSeedbedsPlace) {
    // Owned trees replace the shop's offer for that kind: the list below has no line with a price
    // for the apple.
    Storage().SetValue("te_apple", 2);
    Storage().SetValue("sb_seedbed_extra", 2);
    // Owned, even a kind that is coming soon is offered for placing.
    Storage().SetValue("fl_roses", 1);
    GreenhouseDialog& dialog = Open();
    EXPECT_THAT(Offers(dialog), ElementsAre("sb_seedbed_extra x2 placed", "te_apple x2 placed",
                                            "fl_roses x1 placed", "fl_tulips 3 Coins 240 locked"));
    EXPECT_THAT(Texts(dialog), testing::HasSubstr("Already yours"));
    // The extra seedbed shows as a seedbed.
    EXPECT_THAT(Texts(Card(dialog, "sb_seedbed_extra")), testing::HasSubstr("|Seedbed|x2|"));

    // Choosing an owned offer closes the dialog, but by itself it neither uses up the stock nor
    // counts as a purchase.
    dialog.OnSelectElementButtonClick(Card(dialog, "te_apple"));
    RunSeconds(1);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(Storage().GetValue("te_apple"), 2);
    EXPECT_EQ(Storage().GetValue("te_apple_buy"), 0);
}

TEST_F(GreenhouseDialogTest, BuyingPaysThePackAndCountsItButAShortPriceOnlyShakesAndOffersHelp) {
    FakeQuestHelp help;
    GreenhouseDialog& dialog = Open();
    // The player has no coins, so the 120 cannot be paid. The dialog stays open, and no
    // out-of-resources dialog is asked for.
    dialog.OnSelectElementButtonClick(Card(dialog, "te_apple"));
    RunSeconds(1);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_THAT(OutOfResources(), IsEmpty());
    EXPECT_THAT(Texts(dialog), testing::HasSubstr("120|"));
    EXPECT_TRUE(OfferCardView::Of(Card(dialog, "te_apple").GetNode()).help->IsActiveSelf());
    dialog.OnIngridientHelpRequired("Coins");
    RunSeconds(1);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_THAT(help.asked, ElementsAre("cost Coins 1"));

    // 130 less the 120 of the first row leaves 10, and both the owned and the bought count rise by
    // one.
    Player().Coins().Set(130);
    Open();
    dialog.OnSelectElementButtonClick(Card(dialog, "te_apple"));
    RunSeconds(1);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(Player().Coins().Value(), 10);
    EXPECT_EQ(Storage().GetValue("te_apple"), 1);
    EXPECT_EQ(Storage().GetValue("te_apple_buy"), 1);
}

TEST_F(GreenhouseDialogTest, TheAdminToolsGetThePacksWholePrice) {
    // One tree bought selects the second row, and the answer is the price of the whole pack: 2
    // times 240.
    Storage().SetValue("te_apple_buy", 1);
    GreenhouseDialog& dialog = Open();
    EXPECT_THAT(dialog.AdminGetResourceList(&Card(dialog, "te_apple").GetNode()),
                ElementsAre(NKind("Coins", 480)));
    EXPECT_THROW(dialog.AdminGetResourceList(nullptr), std::invalid_argument);
    try {
        dialog.AdminGetResourceList(&dialog.GetNode());
        // Reached only when nothing was thrown; without it a missing exception would let the test
        // pass.
        ADD_FAILURE() << "a node of no card has no price";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(
            error.what(),
            "GreenhouseDialog.AdminGetResourceList: target have no GreenhouseDialogElement component");
    }
}

}  // namespace
}  // namespace quoffles
