/*
 * Opens the travel trade's dialog through the dialog manager and checks what it shows and what its
 * buttons do to the player's kcal and backpack. The fixture routes the open request to the dialog
 * and keeps the trader's offers, to which each request points. Clicks are raised on buttons found
 * by name, and frames are run after each step so that the dialog can follow.
 */
#include "features/trader/travel_offer_dialog.h"

#include "engine/data/random.h"
#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "tests/economy/player_fixture.h"
#include "tests/support/button_clicks.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/buttons.h"
#include "ui/kit/element.h"
#include "ui/kit/theme.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The trade's dialog as the game routes it, over a backpack and a trader's day.
class TravelOfferDialogTest : public PlayerTest {
protected:
    // The canvas and the route must stand before a dialog is opened. The offers come last because
    // they are built over the backpack instance, which has to exist by then.
    TravelOfferDialogTest() {
        const auto& table = UseTable<Data::TravelOffersData>(R"([{"level": 1, "goods_groups": ["Basic"],
            "goods_groups_probs": [1]}])");
        Service<Screen>().Resize({1080, 1920});
        Root().AddChild("Orientation").Add<OrientationService>();
        AddInterfaceCanvas(Root(), "Interface");
        DialogManager::AddTo(Root()).Route<ShowTravelOfferDialog, TravelOfferDialog>();
        player = &AddPlayer();
        offers.emplace(*Backpack::Instance(), table, random);
    }

    // The request only asks for the dialog; the frames let it come up before it is fetched. The
    // offers are passed by pointer, so they must live as long as the dialog uses them.
    TravelOfferDialog& Open(const TravelOffer& offer, std::vector<NKind> rewards) {
        DialogManager::Open(ShowTravelOfferDialog{&*offers, offer, std::move(rewards)});
        RunFrames(3);
        return *DialogManager::GetDialog<TravelOfferDialog>();
    }

    // Declared before the offers that are built with it: members are destroyed in reverse order,
    // so it outlives them.
    Random random{3};
    // Optional, because it cannot be built until the constructor's body has added the player.
    std::optional<TravelOffers> offers;
    Player* player = nullptr;
};

TEST_F(TravelOfferDialogTest, ARareTradeOfTwoShowsBothRareAndADiscountShowsBothPrices) {
    player->Kcal().Set(40);
    TravelOfferDialog& dialog = Open({.goodsCount = 6,
                                      .secondGoodsType = TravelOfferType::Energy,
                                      .secondGoodsCount = 25,
                                      .kcalCost = 55,
                                      .isRareOffer = true,
                                      .isDiscount = true},
                                     {{"ra_moss", 6}, {"Energy", 25}});
    // One isRareOffer flag marks both goods, the energy as well as the moss.
    EXPECT_TRUE(dialog.FirstElement().IsRare());
    ASSERT_TRUE(dialog.SecondElement().GetNode().IsActiveSelf());
    EXPECT_TRUE(dialog.SecondElement().IsRare());
    EXPECT_EQ(dialog.SecondElement().m_CountLabel->Text(), "x25");
    EXPECT_EQ(dialog.FirstElement().m_RewardLabel->Text(), "Moss");
    EXPECT_EQ(dialog.KCalAvailable().Text(), "40");
    // With the discount the cost label shows 40 and the full 55 moves to the old price's label.
    // The player also holds 40, so the label above reads the same.
    EXPECT_EQ(dialog.KCalCost().Text(), "40");
    EXPECT_TRUE(dialog.KCalCostOld().GetNode().IsActive());
    EXPECT_EQ(dialog.KCalCostOld().Text(), "55");
    // The old price is struck through, and nothing beside it.
    RunFrames(2);
    // Rectangles depend on the layout, hence the two frames run before they are read.
    const Rect strike = ui::Element::Below(dialog.GetNode(), "Strike").Require<Box>().WorldRect();
    const Rect old = ui::Element::Below(dialog.GetNode(), "OldPrice").Require<Box>().WorldRect();
    const Rect amount = dialog.KCalCostOld().GetNode().Require<Box>().WorldRect();
    // The line must cover more than half of the number but not reach beyond the old price's box,
    // with one unit allowed for rounding. The box is bounded in turn, or a stretched box would let
    // the line run on past the price.
    EXPECT_GT(strike.Width(), amount.Width() / 2);
    EXPECT_LE(strike.Width(), old.Width() + 1);
    EXPECT_LE(old.Width(), 2 * (amount.Width() + ui::kIconSize));
    dialog.Dismiss();
    // Leaves time for the dialog to close before the next one is asked for.
    RunFrames(40);

    // One plain reward, at its full price.
    Open({.goodsCount = 6, .kcalCost = 12}, {{"ra_moss", 6}});
    // This reads the reference from the first Open, so the checks count on the manager filling the
    // same dialog object again.
    EXPECT_FALSE(dialog.FirstElement().IsRare());
    EXPECT_FALSE(dialog.SecondElement().GetNode().IsActiveSelf());
    EXPECT_EQ(dialog.KCalCost().Text(), "12");
    EXPECT_FALSE(dialog.KCalCostOld().GetNode().IsActive());
}

TEST_F(TravelOfferDialogTest, ATradeThatCannotBePaidStaysOpenAndOneThatCanPacksTheGoods) {
    // One kcal short of the cost of 10.
    player->Kcal().Set(9);
    TravelOfferDialog& dialog = Open({.goodsCount = 6, .kcalCost = 10}, {{"ra_moss", 6}});
    ButtonNamed(dialog.GetNode(), "Buy").evClicked.Raise();
    RunFrames(3);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(player->Kcal().Value(), 9);
    EXPECT_THAT(Backpack::Instance()->GetOfferItems(), IsEmpty());

    // The dialog was not opened anew, so the click must look at the kcal held at that moment: 15 -
    // 10 leaves 5.
    player->Kcal().Set(15);
    ButtonNamed(dialog.GetNode(), "Buy").evClicked.Raise();
    RunFrames(3);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(player->Kcal().Value(), 5);
    EXPECT_THAT(Backpack::Instance()->GetOfferItems(), ElementsAre(NKind{"ra_moss", 6}));

    // Rejecting takes nothing.
    RunFrames(40);
    // The cost of 1 could be paid from the 5 held, so an unchanged 5 shows that Reject took
    // nothing.
    Open({.goodsCount = 6, .kcalCost = 1}, {{"ra_moss", 6}});
    ButtonNamed(dialog.GetNode(), "Reject").evClicked.Raise();
    RunFrames(3);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(player->Kcal().Value(), 5);
}

}  // namespace
}  // namespace quoffles
