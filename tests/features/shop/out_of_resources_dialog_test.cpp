/*
 * Opens the dialog of missing items through the dialog manager and checks what it lists, when it
 * offers to buy and where buying leads. One fake dialog takes the requests for both the bank and
 * the shop and keeps them, so a tap on Buy can be followed to its target. Tests wait for the
 * opening to end and then look up parts of the dialog in its node tree by name. The last test
 * opens nothing and checks which tab sells a kind.
 */
#include "features/shop/out_of_resources_dialog.h"

#include <gmock/gmock.h>

#include "core/data/items/shop_entries.h"
#include "economy/views/nkind_view.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "features/hud/hud_requests.h"
#include "objects/buildings/building_requests.h"
#include "sdk/lang/lang.h"
#include "tests/support/tables.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/element.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for the bank and the shop, and keeps what they were asked.
struct FakeShops final : BaseDialog {
    void Open(const ShowBank& request) { banks.push_back(request.source); }
    void Open(const ShowShop& request) { shops.push_back(request); }
    void UpdateContext() override {}

    // Requests are kept in the order they came and are not cleared between openings, so a test
    // that loops over cases checks them all at the end.
    std::vector<std::string> banks;
    std::vector<ShowShop> shops;
};

class OutOfResourcesDialogTest : public KitTest {
protected:
    OutOfResourcesDialogTest() {
        // This row is what makes ra_coal buyable. Gold, Coins and Energy are offered without a row
        // here, and fr_tomato is not offered.
        UseTable<Data::ShopTreasures>(R"([
            {"kind": "ra_coal", "type": "ShopTreasure", "origin": "ra_coal", "meta": "ra_coal 5",
             "price": "3G", "canBuy": true}
        ])");
        DialogManager& dialogs = DialogManager::AddTo(Root());
        dialogs.Route<ShowOutOfResources, OutOfResourcesDialog>();
        // Both requests lead to the same dialog, so one object has heard everything.
        dialogs.Route<ShowBank, FakeShops>();
        dialogs.Route<ShowShop, FakeShops>();
        Turn({540, 960});
        RunFrames();
    }

    OutOfResourcesDialog& Open(std::vector<NKind> items) {
        DialogManager::Open(ShowOutOfResources{std::move(items)});
        RunSeconds(1);
        // A second opening shows the same dialog again, so a reference from the first stays
        // usable.
        return *DialogManager::GetDialog<OutOfResourcesDialog>();
    }

    // Looks depth first, at a child's name before the child's own children, and gives the first
    // match or null.
    static Node* Find(const Node& node, std::string_view name) {
        for (Node* child : node.Children()) {
            if (child->Name() == name) return child;
            if (Node* found = Find(*child, name)) return found;
        }
        return nullptr;
    }

    /// The shown entries, as kind and amount.
    static std::vector<std::string> Entries(const OutOfResourcesDialog& dialog) {
        std::vector<std::string> entries;
        for (const Node* entry : Find(dialog.GetNode(), "Missing")->Children()) {
            // Entries can stay in the tree while switched off, so only the active ones count as
            // shown.
            if (!entry->IsActiveSelf()) continue;
            const NKind& shown = entry->FindInChildren<Views::NKindView>()->nkind();
            entries.push_back(shown.ToString());
        }
        return entries;
    }

    static bool Shows(const OutOfResourcesDialog& dialog, std::string_view name) {
        const Node* node = Find(dialog.GetNode(), name);
        // A missing node and a hidden one both count as not shown. A hidden parent is not looked
        // at.
        return node && node->IsActiveSelf();
    }

    FakeShops& Shops() { return *DialogManager::GetDialog<FakeShops>(); }
};

TEST_F(OutOfResourcesDialogTest, TwoMissingKindsShowTwoEntriesAndNothingToBuy) {
    auto& dialog = Open({{"ra_wood", 3}, {"Coins", 40}});
    EXPECT_THAT(Entries(dialog), ElementsAre("ra_wood 3", "Coins 40"));
    EXPECT_FALSE(Shows(dialog, "Description"));
    EXPECT_FALSE(Shows(dialog, "Buy"));
    EXPECT_THAT(Faults(), IsEmpty());

    // Opened again with another list, it shows that list alone.
    Open({{"ra_stone", 2}});
    EXPECT_THAT(Entries(dialog), ElementsAre("ra_stone 2"));
    // The fixture starts upright; turning the screen on its side must not lose the list or bring
    // back the first one.
    Turn({1280, 720});
    RunFrames(2);
    EXPECT_THAT(Entries(dialog), ElementsAre("ra_stone 2"));
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(OutOfResourcesDialogTest, OneMissingKindIsDescribedAndLeadsWhereItIsSold) {
    struct Case {
        std::string kind;
        bool buyable;
    };
    // The order matters: the shop's requests below are checked by index, as Coins, Energy and
    // ra_coal.
    for (const Case& c : {Case{"Gold", true}, Case{"Coins", true}, Case{"Energy", true},
                          Case{"ra_coal", true}, Case{"fr_tomato", false}}) {
        SCOPED_TRACE(c.kind);
        auto& dialog = Open({{c.kind, 7}});
        ASSERT_TRUE(Shows(dialog, "Description"));
        EXPECT_EQ(ui::Element::Part<Label>(*Find(dialog.GetNode(), "Description")).Text(),
                  Lang::GetString(c.kind + "_desc"));
        EXPECT_EQ(Shows(dialog, "Buy"), c.buyable);
        EXPECT_THAT(Faults(), IsEmpty());
        if (!c.buyable) {
            // Without a Buy button to tap, the dialog would stay open, so it is closed by hand.
            dialog.Close();
            RunSeconds(1);
            continue;
        }
        TapOn(*Find(dialog.GetNode(), "Buy"));
        RunSeconds(1);
        EXPECT_FALSE(dialog.IsOpen());
    }
    // Gold is in the bank; the rest in the shop, on the tab that sells it, pointed at.
    EXPECT_THAT(Shops().banks, ElementsAre("OutOfResourcesDialog"));
    // Four of the five kinds can be bought and Gold goes to the bank, which leaves three. The
    // assertion stops the test before it indexes a shorter list.
    ASSERT_EQ(Shops().shops.size(), 3u);
    EXPECT_EQ(Shops().shops[0].tab, ShopTabs::Resources::COINS);
    EXPECT_EQ(Shops().shops[1].tab, ShopTabs::Bonuses::ENERGY);
    EXPECT_EQ(Shops().shops[2].tab, ShopTabs::Resources::ALL);
    EXPECT_EQ(Shops().shops[2].helpKind, "ra_coal");
}

TEST_F(OutOfResourcesDialogTest, EachKindIsSoldOnItsOwnTab) {
    // An empty kind is no error: it leads to the same tab as decor.
    EXPECT_EQ(ShopTabs::SellingTab(""), ShopTabs::Decor::ALL);
    EXPECT_EQ(ShopTabs::SellingTab("dc_bench"), ShopTabs::Decor::ALL);
    EXPECT_EQ(ShopTabs::SellingTab("tl_cobble"), ShopTabs::Decor::TILES);
    EXPECT_EQ(ShopTabs::SellingTab("pl_carrot"), ShopTabs::Plants::ALL);
    EXPECT_EQ(ShopTabs::SellingTab("en_apple"), ShopTabs::Bonuses::ENERGY);
    EXPECT_EQ(ShopTabs::SellingTab("fe_fast_grown50"), ShopTabs::Bonuses::FERTILIZERS);
    EXPECT_EQ(ShopTabs::SellingTab("ra_coal"), ShopTabs::Resources::ALL);
}

}  // namespace
}  // namespace quoffles
