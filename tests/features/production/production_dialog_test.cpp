/*
 * Tests what production dialogs share, using a minimal dialog with a list of cost cards, together
 * with the popup that sells a missing resource for gold. A test fills the offers, updates the list
 * and then acts as if a missing price had been clicked. If the gold shop sells that kind, the
 * popup opens over the dialog, and a purchase refreshes the offers beneath it; otherwise the quest
 * help is asked and the dialog closes. Other tests cover the help kind, the admin price lookup,
 * the popup's price format and the layout of the cards in both orientations.
 */
#include "features/production/production_dialog.h"

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/items/shop_entries.h"
#include "core/data/progression/backpack_promotions.h"
#include "core/data/progression/promotions.h"
#include "economy/player/player.h"
#include "economy/player/player_requests.h"
#include "economy/shops/gold_shop.h"
#include "economy/shops/shop_locator.h"
#include "economy/storage/backpack.h"
#include "economy/views/amount_views.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "features/production/gold_shop_popup.h"
#include "save/container/transaction.h"
#include "tests/features/production/production_fixture.h"
#include "tests/support/fake_quest_help.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An offer of the sample dialog: what it is and what it costs.
struct Offer {
    std::string kind;
    Cost cost;
};

// Declared ahead because the card keeps a reference to its dialog, while the dialog's own code
// names the card type.
class SampleDialog;

struct SampleElement : BaseElement<Offer> {
    // The card does not own the dialog, which must therefore outlive it.
    explicit SampleElement(SampleDialog& owner) : dialog(owner) {}
    void AssignData(const Offer& offer) override;
    SampleDialog& dialog;
};

/// The least dialog of the family: a list of cards with costs.
class SampleDialog final : public ProductionResultDialog<std::string> {
public:
    std::vector<Offer> offers;
    // Counts only the calls to RefreshOffers, so a test can tell a refresh caused by a purchase
    // from its own call to UpdateContext.
    int refreshes = 0;
    // Set while the card is being built, so it must not be used before that.
    Handle<ScrollPanelVertical<Offer>> list;

    // The two names go into the error messages, which the tests compare word for word. The answer
    // is the full cost of the offer, whatever the player already owns.
    std::vector<NKind> AdminGetResourceList(const Node* target) override {
        return AdminTargetElement<SampleElement>(target, "SampleDialog", "SampleElement").Data().cost.items;
    }
    void AdminForceUpdateInterface() override { RefreshOffers(); }

    // Runs while the offers are still empty when the fixture opens the dialog, so tests call it
    // again after filling them in.
    void UpdateContext() override { list->UpdateItems(offers, true); }
    void RefreshOffers() override {
        ++refreshes;
        list->UpdateItems(offers);
    }

private:
    // Each list entry is the shared offer card with a SampleElement added on top, which is what
    // the list hands its data to and what the admin lookup searches for. The lambdas capture the
    // dialog, since cards may be made after this method has returned.
    void BuildCard(ui::Card& card) override {
        card.SetTitle("Sample");
        card.Body(OfferList("Offers", [this](Node& node) {
            const ElementTemplate element{OfferCard([this](Views::NKindAvailabilityView& view) {
                                              OnUnavailablePriceClick(view);
                                          }).Then([this](Node& node) { node.Add<SampleElement>(*this); }),
                                          kOfferCardSize, "Offer"};
            list = node.Add<ScrollPanelVertical<Offer>>(element);
        }));
    }
};

void SampleElement::AssignData(const Offer& offer) {
    // Stores the offer on the card first, since the admin lookup reads the cost back from there
    // and not from the widgets.
    SetData(offer);
    const OfferCardView view = OfferCardView::Of(GetNode());
    view.name->SetText(offer.kind);
    // As long as the longest that the valley ships, which takes three lines.
    view.description->SetText(
        "What it is for, and why a player who has gathered all it costs would want it.");
    view.button->SetCaption("Make");
    view.costs->Show(offer.cost);
    view.SetLocked(false);
}

// Carries nothing: its type alone selects the dialog in the route.
struct SampleRequest {};

class ProductionDialogTest : public ProductionTest {
protected:
    // Covers both ways of not being for sale: the gem is listed without leave to buy it, and iron
    // is not listed at all. The table comes before the shop that is built from it, and the routes
    // before the request that uses them.
    ProductionDialogTest() {
        UseTable<Data::GoldShopItems>(R"([{"kind": "ra_leaf", "goldPrice": 0.2, "canBuy": true},
            {"kind": "ra_wood", "goldPrice": 0.5, "canBuy": true}, {"kind": "ra_gem", "goldPrice": 9}])");
        Node& shops = Root().AddChild("Shops");
        shops.Add<GoldShop>(DataRegistry::Get<Data::GoldShopItems>());
        shops.Add<ShopLocator>();
        Dialogs().Route<ShowGoldShopPopup, GoldShopPopupDialog>();
        Dialogs().Route<SampleRequest, SampleDialog>();
        DialogManager::Open(SampleRequest{});
        RunSeconds(1);
    }

    SampleDialog& Sample() { return *DialogManager::GetDialog<SampleDialog>(); }
    static Handle<GoldShopPopupDialog> Popup() { return DialogManager::GetDialog<GoldShopPopupDialog>(); }

    /// The cost widget of that kind on the first card.
    Views::NKindAvailabilityView& Widget(std::string_view kind) {
        // The condition accepts any element, so the first offer's card is found. Tests must
        // therefore put the cost they want on the first offer, and the offers must not be empty.
        auto* element = Sample().list->FindElement([](const auto&) { return true; });
        return *OfferCardView::Of(element->ElementNode()).costs->Find(kind);
    }

    FakeQuestHelp help;
};

TEST_F(ProductionDialogTest, AShortfallThatTheGoldShopSellsIsOfferedAndBoughtForGold) {
    Sample().offers = {{"bl_sample", Cost::Parse("ra_leaf 5; ra_wood 1")}};
    Sample().UpdateContext();
    Storage().SetValue("ra_leaf", 2);
    Player().Gold().Set(4);
    // The storage was changed after the list was filled, so the widget needs this to show the 2
    // leaves.
    Sample().RefreshOffers();
    EXPECT_EQ(Widget("ra_leaf").available(), 2);

    // Missing 3 at 0.2 gold each: three for one gold, the least the gold shop takes.
    Sample().OnUnavailablePriceClick(Widget("ra_leaf"));
    RunSeconds(1);
    ASSERT_TRUE(Popup()->IsOpen());
    EXPECT_EQ(Popup()->itemForSale.contents, NKind("ra_leaf", 3));
    // Three at 0.2 come to 0.6 gold, which is charged as one whole gold.
    EXPECT_EQ(Popup()->itemForSale.price, Price("Gold", 1));
    EXPECT_THAT(Texts(*Popup()), testing::HasSubstr("x3|"));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("popup");

    // Taken just before the purchase, so that the check below counts only the refresh that the
    // purchase itself brings.
    const int refreshes = Sample().refreshes;
    Popup()->OnBuyButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(Popup()->IsOpen());
    EXPECT_TRUE(Sample().IsOpen());
    EXPECT_EQ(Player().Gold().Value(), 3);
    // The 2 owned and the 3 bought make up the 5 that the offer costs, with nothing left over.
    EXPECT_EQ(Storage().GetValue("ra_leaf"), 5);
    EXPECT_EQ(Sample().refreshes, refreshes + 1);
    EXPECT_EQ(Widget("ra_leaf").available(), 5);
    // The record reads as the gold spent, then the kind and the amount received.
    EXPECT_THAT(Audit().Take(), ElementsAre("buy 1 ra_leaf 3"));
    EXPECT_THAT(help.asked, IsEmpty());
}

TEST_F(ProductionDialogTest, APaymentThatFailsLeavesTheListAndAsksForTheOutOfResourcesDialog) {
    Sample().offers = {{"bl_sample", Cost::Parse("ra_wood 4")}};
    Sample().UpdateContext();
    Sample().OnUnavailablePriceClick(Widget("ra_wood"));
    RunSeconds(1);
    const int refreshes = Sample().refreshes;
    Popup()->OnBuyButtonClick();
    RunSeconds(1);
    // Four wood at 0.5 cost 2 gold and the player has none, so the request names the gold that is
    // short, not the wood.
    EXPECT_EQ(OutOfResources(), std::vector<NKind>{NKind("Gold", 2)});
    EXPECT_EQ(Storage().GetValue("ra_wood"), 0);
    EXPECT_EQ(Sample().refreshes, refreshes);
    EXPECT_TRUE(Sample().IsOpen());
}

TEST_F(ProductionDialogTest, FindAsksTheQuestsHelpAndClosesBothButWhatTheGoldShopDoesNotSellClosesAtOnce) {
    // One cost for each route: wood is sold for gold, the gem is listed but not for sale, and iron
    // is unknown to the gold shop.
    Sample().offers = {{"bl_sample", Cost::Parse("ra_wood 2; ra_gem 1; ra_iron 1")}};
    Sample().UpdateContext();
    Sample().OnUnavailablePriceClick(Widget("ra_wood"));
    RunSeconds(1);
    Popup()->OnFindButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(Popup()->IsOpen());
    EXPECT_FALSE(Sample().IsOpen());
    EXPECT_THAT(help.asked, ElementsAre("cost ra_wood 0"));

    // Not for sale, or not in the gold shop at all: no popup.
    for (const char* kind : {"ra_gem", "ra_iron"}) {
        help.asked.clear();
        // The round before has closed the dialog. Its offers are still set when it opens again, so
        // the widgets are found without filling them in anew.
        DialogManager::Open(SampleRequest{});
        RunSeconds(1);
        Sample().OnUnavailablePriceClick(Widget(kind));
        RunSeconds(1);
        EXPECT_FALSE(Popup()->IsOpen()) << kind;
        EXPECT_FALSE(Sample().IsOpen()) << kind;
        EXPECT_THAT(help.asked, ElementsAre(fmt::format("cost {} 0", kind)));
    }
}

TEST_F(ProductionDialogTest, HelpClosesTheDialogAndTheHelpKindLastsUntilItCloses) {
    Sample().SetHelpKind("bl_sample");
    Sample().OnRequirementHelp(Requirement(Requirement::Type::Level, "5"));
    EXPECT_THAT(help.asked, ElementsAre("requirement Level(5) dialog"));
    // No time has passed since the request, and the kind is still held; it is cleared once the
    // dialog has closed, as checked at the end.
    EXPECT_EQ(Sample().HelpKind(), "bl_sample");

    Sample().OnHelpRequired("ra_wood");
    RunSeconds(1);
    EXPECT_FALSE(Sample().IsOpen());
    EXPECT_THAT(help.asked, ElementsAre("requirement Level(5) dialog", "cost ra_wood 1"));
    EXPECT_EQ(Sample().HelpKind(), "");
}

TEST_F(ProductionDialogTest, TheAdminToolsFindTheOfferUnderATargetOrSayWhatIsWrong) {
    Sample().offers = {{"bl_sample", Cost::Parse("ra_wood 2; 30C")}};
    Sample().UpdateContext();
    auto* element = Sample().list->FindElement([](const auto&) { return true; });
    // A node deep inside the card, so the lookup has to climb through the parents to reach the
    // element.
    const Node& icon = *OfferCardView::Of(element->ElementNode()).icon->GetNode().Parent();
    EXPECT_THAT(Sample().AdminGetResourceList(&icon), ElementsAre(NKind("ra_wood", 2), NKind("Coins", 30)));
    try {
        Sample().AdminGetResourceList(nullptr);
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "SampleDialog: target expected");
    }
    try {
        // The header belongs to the dialog's own card and lies outside the offers, so no element
        // is found above it.
        Sample().AdminGetResourceList(&Sample().Card().Header());
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "SampleDialog: target have no SampleElement component");
    }
}

TEST_F(ProductionDialogTest, ThePopupFormatsThePriceWithItsOwnFormatOrTheDefault) {
    // The popup is taken from the manager without having been opened.
    GoldShopPopupDialog& popup = *Popup();
    // A format of nothing but blanks counts as none, just like an empty one.
    for (const char* format : {"", "  \t"}) {
        popup.m_PriceFormat = format;
        EXPECT_EQ(popup.PriceFormat(), GoldShopPopupDialog::m_DefaultPriceFormat);
    }
    popup.m_PriceFormat = "{1} <sprite name=\"{0}\">";
    // PriceFormat only chooses between the formats; the placeholders come back unfilled.
    EXPECT_EQ(popup.PriceFormat(), "{1} <sprite name=\"{0}\">");
}

TEST_F(ProductionDialogTest, CardsOfCostsFitUprightAndOnTheirSide) {
    // Four prices crowd the costs row of the first card, while the second card has a single one.
    Sample().offers = {{"bl_sample", Cost::Parse("ra_wood 2; ra_leaf 1; ra_stone 4; 300C")},
                       {"bl_other", Cost::Parse("ra_iron 1")}};
    Sample().UpdateContext();
    RunSeconds(1);
    Sample().list->FindElement([](const auto&) { return true; });
    for (Views::NKindAvailabilityView* view :
         OfferCardView::Of(Sample().list->FindElement([](const auto&) { return true; })->ElementNode())
             .costs->Shown()) {
        // Brings out the extra button of each price, so that the buttons are measured while they
        // share the row.
        view->PlayUnavailableEffect();
        EXPECT_GT(ScreenRect(*view->auxButton()).Width(), 90) << view->GetKind();
    }
    RunSeconds(1);
    // The card has room for its name at full size beside a long description and above the costs.
    const auto namesAtFullSize = [this] {
        // Compares the size each name was laid out at with the size its style asks for, which
        // would differ if the text had been shrunk to fit.
        for (const auto* element : Sample().list->GetNode().FindAllInChildren<SampleElement>()) {
            Label& name = *OfferCardView::Of(element->GetNode()).name;
            EXPECT_EQ(name.GetLayout().size, ui::kNameText.format.size) << name.PlainText();
        }
    };
    EXPECT_THAT(Faults(), IsEmpty());
    namesAtFullSize();
    Shot("upright");
    Turn({1280, 720});
    // The new shape needs time to be laid out before the same checks are made again.
    RunSeconds(1);
    EXPECT_THAT(Faults(), IsEmpty());
    namesAtFullSize();
    Shot("sideways");
}

}  // namespace
}  // namespace quoffles
