/*
 * Checks the shop and the energy shop on a working player: what the tabs list, what a card shows,
 * and what a choice does to the purse, the storage and the dialog. Small fakes provide the ports
 * for the event, sale, videos, help and travel, and their public fields let a test change the
 * situation while the shop is open. A request goes through the dialog manager, a few frames build
 * the cards, and the test then reads the listed rows or the cards' nodes. The same dialog is shown
 * again at later openings, so tests keep their first reference, but a closing needs frames of its
 * own before the next opening.
 */
#include "features/shop/shop_dialog.h"

#include <gmock/gmock.h>

#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/data/items/decorations.h"
#include "core/data/items/goods.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "economy/ads/rewarded_videos.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player_ports.h"
#include "economy/views/amount_views.h"
#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/shop/energy_shop_dialog.h"
#include "features/shop/shop_element.h"
#include "features/shop/shop_result_handler.h"
#include "sdk/lang/lang.h"
#include "tests/economy/player_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The rows marked "events": [7] in the tables below belong to this event.
constexpr int kFestival = 7;

class TestEvent final : public Object, public EventSource, public IGameEvent {
public:
    TestEvent() {
        m_Item.id = kFestival;
        m_Item.currency = "ScaryCoins";
        Port<EventSource>::Provide(*this);
    }
    // The port is provided from the start, so null is what says that no event runs.
    const IGameEvent* CurrentEvent() const override { return running ? this : nullptr; }
    const Data::GameEventItem& Item() const override { return m_Item; }
    int Level() const override { return 1; }
    int TimeUntilFinish() const override { return 3600; }

    bool running = false;

private:
    Data::GameEventItem m_Item;
};

/// Halves the prices of the rows on sale, while a sale runs.
class HalfPriceSale final : public Object, public SalePrices, public RunningSale {
public:
    HalfPriceSale() {
        Port<SalePrices>::Provide(*this);
        Port<RunningSale>::Provide(*this);
    }
    // Takes both a running sale and a row marked IsSale: 60 coins for dc_bench become 30, while an
    // unmarked row keeps its price.
    Price DiscountedPrice(const Price& price, const Data::ISaleItem& item) const override {
        return running && item.IsSale ? Price(price.Currency(), price.Value() / 2) : price;
    }
    // The absence of a sale is an empty value and not a time of zero.
    std::optional<int> SaleTimeLeft() const override { return running ? std::optional(600) : std::nullopt; }

    bool running = false;
};

// Treats a video as watched the moment it is asked for, so that no test has to wait for one, and
// keeps the targets in order.
class FakeVideos final : public Object, public RewardedVideos {
public:
    FakeVideos() { Port<RewardedVideos>::Provide(*this); }
    bool IsAdLoaded(RewardedVideoTarget) const override { return loaded; }
    int GetTodaysRewardsAmount(RewardedVideoTarget) const override { return today; }
    Signal<RewardedVideoTarget>& evRewardedVideoAdLoaded() override { return m_Loaded; }
    Task<bool> Show(RewardedVideoTarget target) override {
        shown.push_back(target);
        co_return true;
    }
    void Show(RewardedVideoTarget target, std::function<void(bool)> onUserRewarded) override {
        shown.push_back(target);
        // Calls back before it returns, so the reward is already decided when the caller goes on.
        onUserRewarded(true);
    }

    // The defaults describe a video that can be watched: one is loaded and none was seen today.
    bool loaded = true;
    int today = 0;
    std::vector<RewardedVideoTarget> shown;

private:
    Signal<RewardedVideoTarget> m_Loaded;
};

// Notes the requests for help with a requirement, which is where a locked card leads; the other
// routes do nothing.
class FakeHelp final : public Object, public QuestHelpRoute {
public:
    FakeHelp() { Port<QuestHelpRoute>::Provide(*this); }
    void CraftHelp(std::string_view) override {}
    void CostHelp(std::string_view, bool) override {}
    void RequirementHelp(const Requirement& requirement, IDismissible*) override {
        // Kept as text, so nothing depends on how long the requirement itself lives.
        asked.push_back(requirement.ToString());
    }
    void RunHelp(std::string_view, std::string_view) override {}
    void ToBuild(std::string_view) override {}
    void ToWorkshop(std::string_view, bool) override {}
    std::vector<std::string> asked;
};

class Travel final : public Object, public TravelShortcut {
public:
    Travel() { Port<TravelShortcut>::Provide(*this); }
    bool IsTravelOpen() const override { return true; }
    void SwitchToTravelScene() override { ++switches; }
    int switches = 0;
};

/// The player, the shops as the game routes them and a few rows of every kind, on an upright screen.
class ShopDialogTest : public PlayerTest {
protected:
    ShopDialogTest() {
        // Each seed has its own reason to be listed or not: pl_carrot can be bought, pl_rare
        // neither bought nor found in storage, pl_held is not for sale but held, and pl_ghost
        // belongs to the event.
        UseTable<Data::Plants>(R"([
            {"kind": "pl_carrot", "type": "Plant", "order": 10, "canBuy": true, "price": "4C"},
            {"kind": "pl_rare", "type": "Plant", "order": 20, "price": "9C"},
            {"kind": "pl_held", "type": "Plant", "order": 30, "price": "9C"},
            {"kind": "pl_ghost", "type": "Plant", "order": 5, "canBuy": true, "price": "3C", "events": [7]}])");
        // Only dc_bench is on sale, dc_lantern needs level 3, and dc_cairn is the one with a
        // garbageMirror, which puts it on the tab for guests.
        UseTable<Data::Decors>(R"([
            {"kind": "dc_bench", "type": "Decor", "order": 2, "canBuy": true, "price": "60C", "comfort": 4,
             "IsSale": true},
            {"kind": "dc_lantern", "type": "Decor", "order": 1, "canBuy": true, "price": "90C", "comfort": 5,
             "requirements": "level 3"},
            {"kind": "dc_cairn", "type": "Decor", "order": 3, "canBuy": true, "price": "30C",
             "garbageMirror": "ga_stone"}])");
        UseTable<Data::Tiles>(
            R"([{"kind": "tl_cobble", "type": "Tile", "order": 4, "canBuy": true, "price": "8C", "comfort": 1}])");
        // en_wild cannot be bought and so appears only once it is held, and then first because of
        // its order.
        UseTable<Data::Food>(R"([
            {"kind": "en_blackberry", "type": "Food", "order": 10, "canBuy": true, "price": "8C",
             "effect": "energy_inc 5"},
            {"kind": "en_wild", "type": "Food", "order": 1, "price": "2C", "effect": "energy_inc 2"}])");
        // As treasures these two part ways: ra_wood is listed under materials and ra_gem under
        // other.
        UseTable<Data::RareItems>(R"([
            {"kind": "ra_wood", "type": "Wood", "order": 1, "sellPrice": "1C"},
            {"kind": "ra_gem", "type": "Special", "order": 2, "sellPrice": "1C"}])");
        // The order here is 3, but the treasure of the same kind has 4. The tab lists "fe_fast 4",
        // so it is the treasure's row that the shop sells.
        UseTable<Data::Fertilizers>(
            R"([{"kind": "fe_fast", "type": "Fertilizer", "order": 3, "effect": "fast_grown 50"}])");
        // The kind names the row and meta says what it delivers: st_coins_small costs 3 gold and
        // gives 120 coins. Cards are named after the delivered item, so both packs of coins have a
        // card called Coins.
        UseTable<Data::ShopTreasures>(R"([
            {"kind": "st_coins_small", "type": "ShopTreasure", "order": 1, "canBuy": true, "price": "3G",
             "origin": "Coins", "meta": "Coins 120"},
            {"kind": "st_coins_plain", "type": "ShopTreasure", "order": 3, "canBuy": true, "price": "5G",
             "origin": "Coins", "meta": "Coins 240"},
            {"kind": "ra_wood", "type": "ShopTreasure", "order": 9, "canBuy": true, "price": "40C",
             "origin": "ra_wood", "meta": "ra_wood 10"},
            {"kind": "fr_carrot", "type": "ShopTreasure", "order": 8, "canBuy": true, "price": "20C",
             "origin": "fr_carrot", "meta": "fr_carrot 5"},
            {"kind": "ra_gem", "type": "ShopTreasure", "order": 2, "canBuy": true, "price": "9G",
             "origin": "ra_gem", "meta": "ra_gem 1"},
            {"kind": "fe_fast", "type": "ShopTreasure", "order": 4, "canBuy": true, "price": "3G",
             "origin": "fe_fast", "meta": "fe_fast 1", "buyLimit": 2},
            {"kind": "ct_cap", "type": "ShopTreasure", "order": 5, "canBuy": true, "price": "50G",
             "origin": "ct_cap", "meta": "ct_cap 1", "IsSale": true},
            {"kind": "st_pumpkins", "type": "ShopTreasure", "order": 6, "canBuy": true, "price": "5G",
             "origin": "fr_pumpkin", "meta": "fr_pumpkin 3", "events": [7]}])");

        // Sized before the orientation service is added, so that the service meets an upright
        // screen from the start.
        Service<Screen>().Resize({1080, 1920});
        Root().AddChild("Orientation").Add<OrientationService>();
        AddInterfaceCanvas(Root(), "Interface");
        FadeAway::AddTo(Root());
        DialogManager& dialogs = DialogManager::AddTo(Root());
        // Three requests share the one shop dialog; only the energy shop is a dialog of its own.
        dialogs.Route<ShowShop, ShopDialog>();
        dialogs.Route<ShowCoinShop, ShopDialog>();
        dialogs.Route<ShowPlantShop, ShopDialog>();
        dialogs.Route<ShowEnergyShop, EnergyShopDialog>();
        player = &AddPlayer();
        // One held seed is enough to list pl_held, which cannot be bought.
        player->GetStorage().SetValue("pl_held", 1);
    }

    ShopDialog& OpenShop(ShowShop request) {
        DialogManager::Open(request);
        RunFrames(3);
        // The result is the same dialog at every call, so many callers ignore it and go on with
        // the reference they have.
        return *DialogManager::GetDialog<ShopDialog>();
    }

    // Writes the order that the shop gave the row, which may differ from the table's: on a mixed
    // tab a treasure's order is raised.
    static std::vector<std::string> Listed(const std::vector<ShopDialogElementData>& items) {
        std::vector<std::string> listed;
        listed.reserve(items.size());
        for (const ShopDialogElementData& item : items)
            listed.push_back(fmt::format("{} {}", item.item->kind, item.order));
        return listed;
    }

    // Searches depth first, hidden nodes included, and gives null when nothing bears the name;
    // Shows takes that null as not shown.
    static Node* FindNamed(const Node& root, std::string_view name) {
        for (Node* child : root.Children()) {
            if (child->Name() == name) return child;
            if (Node* found = FindNamed(*child, name)) return found;
        }
        return nullptr;
    }

    /// The card shown for that kind, which the shop names after what it delivers.
    static ShopDialogElement& Card(const BaseDialog& dialog, std::string_view kind) {
        for (ShopDialogElement* card : dialog.GetNode().FindAllInChildren<ShopDialogElement>()) {
            // A hidden card with the same name does not count, so the result is one that the
            // player could see.
            if (card->GetNode().Name() == kind && card->GetNode().IsActiveSelf()) return *card;
        }
        // Throws because a reference cannot be empty, and the message names the kind that is
        // missing.
        throw std::runtime_error("no card " + std::string(kind));
    }

    static bool Shows(const Node* node) { return node && node->IsActiveSelf(); }

    // Clicks the card's control itself rather than a point on the screen, so a card that is
    // scrolled out of view can be chosen too.
    static void Choose(ShopDialogElement& card) { card.View().m_ElementControl->Click(); }

    // The event and the sale are built before the constructor's body, so their ports are provided
    // before any dialog is routed. Both start switched off.
    TestEvent event;
    HalfPriceSale sale;
    Player* player = nullptr;
};

TEST_F(ShopDialogTest, EachTabListsWhatCanBeHadNowByOrder) {
    ShopDialog& shop = OpenShop({.tab = ShopTabs::Plants::ALL});
    // A seed that cannot be bought is there while one is held; an event's only while it runs.
    EXPECT_THAT(Listed(shop.Items()), ElementsAre("pl_carrot 10", "pl_held 30"));

    // Asks the open shop for another tab without closing it, so a call also checks that the list
    // is filled anew.
    const auto listed = [&](ShopTab tab) {
        OpenShop({.tab = tab});
        return Listed(shop.Items());
    };
    // Tiles are listed among the decor here, all by the one order.
    EXPECT_THAT(listed(ShopTabs::Decor::ALL),
                ElementsAre("dc_lantern 1", "dc_bench 2", "dc_cairn 3", "tl_cobble 4"));
    EXPECT_THAT(listed(ShopTabs::Decor::GUESTS), ElementsAre("dc_cairn 3"));
    // Food that cannot be bought only while held; the video among it by its order.
    EXPECT_THAT(listed(ShopTabs::Bonuses::ENERGY), ElementsAre("rv_enegy_60 6", "en_blackberry 10"));
    player->GetStorage().SetValue("en_wild", 2);
    EXPECT_THAT(listed(ShopTabs::Bonuses::ENERGY),
                ElementsAre("en_wild 1", "rv_enegy_60 6", "en_blackberry 10"));
    EXPECT_THAT(listed(ShopTabs::Bonuses::FERTILIZERS), ElementsAre("fe_fast 4"));
    EXPECT_THAT(listed(ShopTabs::Resources::COINS), ElementsAre("st_coins_small 1", "st_coins_plain 3"));
    EXPECT_THAT(listed(ShopTabs::Resources::MATERIALS), ElementsAre("fr_carrot 8", "ra_wood 9"));
    // ra_gem has order 2 and would stand before fr_carrot and ra_wood if it were a material.
    EXPECT_THAT(listed(ShopTabs::Resources::OTHER), ElementsAre("ra_gem 2"));

    // A limit of purchases hides a treasure once it is reached.
    player->GetStorage().SetValue("buy_cnt_fe_fast", 2);
    // The row allows two purchases and the counter in storage says two, so nothing is left on the
    // tab.
    EXPECT_THAT(listed(ShopTabs::Bonuses::FERTILIZERS), IsEmpty());

    // Without an event or a sale their tabs fall back to the seeds.
    EXPECT_THAT(listed(ShopTabs::Festival::ALL), ElementsAre("pl_carrot 10", "pl_held 30"));
    // The shop really moves to the seeds' tab; it does not just fill the event's tab with seeds.
    EXPECT_EQ(shop.OpenTab(), ShopTabs::Plants::ALL);
    EXPECT_FALSE(Shows(&shop.Card().GetNode()) && Shows(FindNamed(shop.GetNode(), "Tab4")));

    // With them, the treasures follow the rest.
    event.running = true;
    // Where treasures join other rows, 10000 is added to their order: 6 becomes 10006 for
    // st_pumpkins. That keeps them behind the rest whatever their own order is.
    EXPECT_THAT(listed(ShopTabs::Festival::ALL), ElementsAre("pl_ghost 5", "st_pumpkins 10006"));
    EXPECT_TRUE(Shows(FindNamed(shop.GetNode(), "Tab4")));
    EXPECT_TRUE(Shows(FindNamed(shop.GetNode(), "EventCoins")));
    sale.running = true;
    // Only rows marked IsSale are here: dc_bench keeps its 2, and the treasure ct_cap goes from 5
    // to 10005.
    EXPECT_THAT(listed(ShopTab{ShopTabs::SALE, 0}), ElementsAre("dc_bench 2", "ct_cap 10005"));
    EXPECT_TRUE(Shows(FindNamed(shop.GetNode(), "SalePanel")));

    // A sale that ends while the shop is open takes its tab away at once.
    sale.running = false;
    // The fake sale raises no signal when it ends, so the shop needs frames to notice.
    RunFrames(2);
    EXPECT_EQ(shop.OpenTab(), ShopTabs::Plants::ALL);
    EXPECT_FALSE(Shows(FindNamed(shop.GetNode(), "SalePanel")));
}

TEST_F(ShopDialogTest, TheSeedsRunFromTheEarliestToTheLatestWithTheLockedOnesAfter) {
    // Replaces the fixture's seeds but not its storage, so pl_held is still held and is listed
    // although it cannot be bought.
    UseTable<Data::Plants>(R"([
        {"kind": "pl_beet", "type": "Plant", "order": 30, "canBuy": true, "price": "9C", "requirements": "level 5"},
        {"kind": "pl_held", "type": "Plant", "order": 40, "price": "9C", "requirements": "level 9"},
        {"kind": "pl_corn", "type": "Plant", "order": 20, "canBuy": true, "price": "6C"},
        {"kind": "pl_carrot", "type": "Plant", "order": 10, "canBuy": true, "price": "4C"},
        {"kind": "pl_onion", "type": "Plant", "order": 50, "canBuy": true, "price": "4C"}])");
    ShopDialog& shop = OpenShop({.tab = ShopTabs::Plants::ALL});
    // The rows that are open come first as 10, 20, 50 and then the locked ones as 30, 40. So
    // pl_beet stands behind pl_onion despite its lower order.
    EXPECT_THAT(Listed(shop.Items()),
                ElementsAre("pl_carrot 10", "pl_corn 20", "pl_onion 50", "pl_beet 30", "pl_held 40"));
}

TEST_F(ShopDialogTest, TheCardsStandInRowsThatTheListShowsWholeAndThenHalfOfTheNext) {
    std::string rows = "[";
    for (int plant = 0; plant < 20; ++plant) {
        // Two digits make the names sort in the same way as the orders, which the sort by name
        // below depends on. The comma goes before a row, so the first has none.
        rows += fmt::format(R"({}{{"kind": "pl_p{:02}", "type": "Plant", "order": {}, "canBuy": true,
                              "price": "4C"}})",
                            plant ? "," : "", plant, plant);
    }
    UseTable<Data::Plants>(rows + "]");
    // Upright and lying, each in a long and in a squarer shape, because the width decides how many
    // cards fit abreast and the height where the view ends.
    for (const Vec2i& size : {Vec2i(1080, 1920), Vec2i(1920, 1080), Vec2i(1440, 1920), Vec2i(1920, 1440)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Service<Screen>().Resize(size);
        ShopDialog& shop = OpenShop({.tab = ShopTabs::Plants::ALL});
        // Enough frames for the opening to come to rest, so that the places measured below no
        // longer move.
        RunFrames(40);
        const Rect view = FindNamed(shop.GetNode(), "List")->Require<Box>().WorldRect();
        std::vector<std::pair<std::string, Rect>> faces;
        for (ShopDialogElement* card : shop.GetNode().FindAllInChildren<ShopDialogElement>()) {
            if (!card->GetNode().IsActiveSelf()) continue;
            const Rect face = FindNamed(card->GetNode(), "Face")->Require<Box>().WorldRect();
            // Measured apart from the face, as the view must not cut off the button either.
            const Rect info = card->View().m_InfoButton->Require<Box>().WorldRect();
            faces.emplace_back(card->GetNode().Name(), face);
            // Across, the view cuts nothing; along, only what scrolls beyond its bottom.
            EXPECT_GE(info.min.x, view.min.x) << card->GetNode().Name();
            EXPECT_LE(info.max.x, view.max.x) << card->GetNode().Name();
            // The y axis points up. A face that starts at or above the bottom of the view is not
            // cut there, so its button has to fit under the top edge as well.
            if (face.min.y >= view.min.y) EXPECT_LE(info.max.y, view.max.y) << card->GetNode().Name();
        }
        // The order in the tree need not be the order on the screen; sorted by name, the cards
        // come in reading order.
        std::ranges::sort(faces, {}, &std::pair<std::string, Rect>::first);
        ASSERT_GE(faces.size(), 4u);
        // Read from left to right, a row at a time, with a gap between two cards.
        const float top = faces[0].second.max.y;
        // Counts the leading cards whose top equals that of the first. The comparison is exact, so
        // the cards of a row must share one height to the last digit.
        std::size_t abreast = 0;
        while (abreast < faces.size() && faces[abreast].second.max.y == top) ++abreast;
        EXPECT_GE(abreast, 2u);
        for (std::size_t i = 1; i < abreast; ++i)
            EXPECT_GT(faces[i].second.min.x, faces[i - 1].second.max.x) << faces[i].first;
        // The first card of the second row has its top below the bottom of the first row, so the
        // rows do not overlap.
        EXPECT_LT(faces[abreast].second.max.y, faces[0].second.min.y);
        // The bottom of the view runs through a card, never along the edge of one.
        const Rect& cut =
            std::ranges::min_element(faces, {}, [](const auto& face) { return face.second.min.y; })->second;
        // The share of the lowest card that shows above the bottom of the view. A card from 100 to
        // 300 with the view's bottom at 200 gives (300 - 200) / 200 = 0.5. Close to 0 or 1,
        // nothing would tell the player that the list goes on.
        const float shown = (cut.max.y - view.min.y) / cut.Size().y;
        EXPECT_GT(shown, 0.2f);
        EXPECT_LT(shown, 0.8f);
        // Closed before the next size is set, so that each size is tried with a fresh opening.
        shop.Dismiss();
        RunFrames(40);
    }
}

TEST_F(ShopDialogTest, TheFirstPlainOpeningDuringAnEventShowsItsTabButAnAskedTabWins) {
    event.running = true;
    // An empty request names no tab and leaves the choice to the shop.
    ShopDialog& shop = OpenShop({});
    EXPECT_EQ(shop.OpenTab(), ShopTabs::Festival::ALL);
    shop.Dismiss();
    // Lets the closing finish; the next request then meets a closed shop.
    RunFrames(30);
    OpenShop({.tab = ShopTabs::Decor::TILES});
    EXPECT_EQ(shop.OpenTab(), ShopTabs::Decor::TILES);
    shop.Dismiss();
    RunFrames(30);
    // A plain opening comes back to the last tab.
    OpenShop({});
    // The event still runs, yet its tab is not forced again: it is shown by itself only the first
    // time.
    EXPECT_EQ(shop.OpenTab(), ShopTabs::Decor::TILES);
    shop.Dismiss();
    RunFrames(30);

    // Asked for another tab with as many sub-tabs, the drop-down offers that tab's own.
    OpenShop({.tab = ShopTabs::Resources::COINS});
    const ui::DropdownView& subtabs = *FindNamed(shop.GetNode(), "Subtabs")->Get<ui::DropdownView>();
    ASSERT_EQ(subtabs.Options().size(), 4u);
    // The number of options is the same as on the tab before, so only a text can show that they
    // were replaced.
    EXPECT_EQ(subtabs.Options()[1].text, Lang::GetString("tab_money"));
    // The tab for coins is the second of the four, hence index 1.
    EXPECT_EQ(subtabs.Selected(), 1);
    EXPECT_THAT(Listed(shop.Items()), ElementsAre("st_coins_small 1", "st_coins_plain 3"));
}

TEST_F(ShopDialogTest, ACardShowsItsPriceOrWhatStandsInItsWay) {
    sale.running = true;
    // Three tiles in storage make the card of tl_cobble show what is held instead of a price.
    player->GetStorage().SetValue("tl_cobble", 3);
    ShopDialog& shop = OpenShop({.tab = ShopTabs::Decor::ALL, .helpKind = "dc_bench"});

    const ShopDialogElement::Parts& bench = Card(shop, "dc_bench").View();
    EXPECT_TRUE(Shows(&bench.priceView->GetNode()));
    // The label needs a price that the sale changed: dc_bench is marked, dc_cairn below is not.
    EXPECT_TRUE(Shows(bench.m_SaleLabel.Get())) << "a sale halves it";
    EXPECT_EQ(bench.comfortPointsText->Text(), "+4");
    EXPECT_EQ(shop.PointedCard(), &Card(shop, "dc_bench")) << "the help's kind is pointed at";

    const ShopDialogElement::Parts& cairn = Card(shop, "dc_cairn").View();
    EXPECT_TRUE(Shows(&cairn.priceView->GetNode()));
    EXPECT_FALSE(Shows(cairn.m_SaleLabel.Get())) << "a sale that does not touch it";

    const ShopDialogElement::Parts& lantern = Card(shop, "dc_lantern").View();
    EXPECT_TRUE(Shows(lantern.lockImage.Get()));
    // A locked card has no price: the requirement takes its place, and the icon is dimmed to half.
    EXPECT_FALSE(Shows(&lantern.priceView->GetNode()));
    EXPECT_EQ(lantern.auxiliaryText->Text(), Requirement(Requirement::Type::Level, "3").GetDesc());
    EXPECT_FLOAT_EQ(lantern.icon->GetColor().a, 0.5f);

    const ShopDialogElement::Parts& cobble = Card(shop, "tl_cobble").View();
    EXPECT_FALSE(Shows(&cobble.priceView->GetNode()));
    EXPECT_EQ(cobble.auxiliaryText->PlainText(), "In storage: 3");

    // Packs of coins differ by their picture and name where they have their own, not by count alone.
    OpenShop({.tab = ShopTabs::Resources::COINS});
    std::vector<std::string> looks;
    for (ShopDialogElement* card : shop.GetNode().FindAllInChildren<ShopDialogElement>()) {
        // The card bears the name of what it delivers and not of its row, so this finds both
        // packs.
        if (card->GetNode().Name() != "Coins") continue;
        const ShopDialogElement::Parts& pack = card->View();
        looks.push_back(fmt::format("{} {} {}", pack.icon->GetSprite()->name, pack.nameText->PlainText(),
                                    pack.quantityText->PlainText()));
    }
    // st_coins_small has a picture and a name of its own, while st_coins_plain falls back to those
    // of Coins. The amounts come from the rows' meta.
    EXPECT_THAT(looks, ElementsAre("st_coins_small Stack of coins x120", "coins Coins x240"));
}

TEST_F(ShopDialogTest, TheVideoForEnergyCanBeWatchedThreeTimesADayWhileOneIsLoaded) {
    // Made before the shop opens, so that the card finds the videos when it is first filled.
    FakeVideos videos;
    ShopDialog& shop = OpenShop({.tab = ShopTabs::Bonuses::ENERGY});
    ShopDialogElement& card = Card(shop, "rv_enegy_60");
    EXPECT_EQ(card.View().quantityText->Text(), "0/3");
    EXPECT_TRUE(card.IsChoosable());

    // Two watched leave one more, three reach the limit, and without a loaded video even a fresh
    // day does not help.
    for (const auto& [today, loaded, choosable] :
         {std::tuple{2, true, true}, std::tuple{3, true, false}, std::tuple{0, false, false}}) {
        videos.today = today;
        videos.loaded = loaded;
        // Changing the fake's fields raises nothing, so the card is told to look again.
        card.UpdateRewardedVideoAvailability();
        EXPECT_EQ(card.IsChoosable(), choosable) << today << " " << loaded;
    }
    // A video that loads later makes it choosable at once.
    videos.loaded = true;
    videos.today = 1;
    // This time the signal alone must refresh the card, its count included, without the call used
    // above.
    videos.evRewardedVideoAdLoaded().Raise(RewardedVideoTarget::Energy_60);
    EXPECT_EQ(card.View().quantityText->Text(), "1/3");
    ASSERT_TRUE(card.IsChoosable());

    const int energy = player->Energy().Value();
    Choose(card);
    RunFrames(3);
    EXPECT_FALSE(shop.IsOpen());
    EXPECT_THAT(videos.shown, ElementsAre(RewardedVideoTarget::Energy_60));
    // The reward is paid after the video reports success, and the shop has closed by then.
    EXPECT_EQ(player->Energy().Value(), energy + 60);
}

TEST_F(ShopDialogTest, AChoiceIsBoughtOrEatenAndTheShopStaysOnlyForMore) {
    FakeHelp help;
    player->Coins().Set(100);
    // Two gold pay neither the 3 for fe_fast nor the 25 that ct_cap costs at half price, so both
    // choices below fail for want of money. The 100 coins are plenty for snacks.
    player->Gold().Set(2);

    // The last but one blackberry leaves the shop open for the next, one fewer on its card.
    player->GetStorage().SetValue("en_blackberry", 2);
    ShopDialog& shop = OpenShop({.tab = ShopTabs::Bonuses::ENERGY});
    const int energy = player->Energy().Value();
    Choose(Card(shop, "en_blackberry"));
    RunFrames(2);
    EXPECT_TRUE(shop.IsOpen());
    // A snack that is held is eaten at once, and no coins are taken for it.
    EXPECT_EQ(player->Energy().Value(), energy + 5);
    EXPECT_EQ(Card(shop, "en_blackberry").View().auxiliaryText->PlainText(), "In storage: 1");
    // The last one, and one bought, close it.
    Choose(Card(shop, "en_blackberry"));
    RunFrames(30);
    EXPECT_FALSE(shop.IsOpen());
    OpenShop({.tab = ShopTabs::Bonuses::ENERGY});
    Choose(Card(shop, "en_blackberry"));
    RunFrames(30);
    EXPECT_FALSE(shop.IsOpen());
    // Of the three blackberries only the last was bought, for 8 coins: 100 - 8 = 92. It went from
    // the purchase straight to being eaten.
    EXPECT_EQ(player->Coins().Value(), 92);

    // A fertiliser that cannot be paid for keeps the shop open; anything else closes it either way.
    OpenShop({.tab = ShopTabs::Bonuses::FERTILIZERS});
    Choose(Card(shop, "fe_fast"));
    RunFrames(30);
    EXPECT_TRUE(shop.IsOpen());
    // Nothing is delivered when the price cannot be paid.
    EXPECT_EQ(player->GetStorage().GetValue("fe_fast"), 0);
    shop.Dismiss();
    RunFrames(30);
    sale.running = true;
    OpenShop({.tab = ShopTab{ShopTabs::SALE, 0}});
    Choose(Card(shop, "ct_cap"));
    RunFrames(30);
    EXPECT_FALSE(shop.IsOpen());
    // The shop closed even though nothing was bought, unlike with the fertiliser.
    EXPECT_EQ(player->GetStorage().GetValue("ct_cap"), 0);

    // What is locked leads to what opens it, and buys nothing.
    OpenShop({.tab = ShopTabs::Decor::DECOR});
    Choose(Card(shop, "dc_lantern"));
    RunFrames(30);
    EXPECT_FALSE(shop.IsOpen());
    EXPECT_THAT(help.asked, ElementsAre("Level(3)"));

    // A caller's handler hears the choice only once the shop's handling lets it close.
    std::vector<std::string> heard;
    // The handler holds a reference to the local list, so the choice has to be made and heard
    // within this test.
    DialogManager::Open(ShowPlantShop{[&](const Data::PlantItem& plant) { heard.push_back(plant.kind); }});
    RunFrames(3);
    EXPECT_EQ(shop.OpenTab(), ShopTabs::Plants::ALL);
    Choose(Card(shop, "pl_carrot"));
    RunFrames(30);
    // Also asks that the handler was called once and not twice for the one choice.
    EXPECT_THAT(heard, ElementsAre("pl_carrot"));
}

TEST_F(ShopDialogTest, TheEnergyShopSellsSnacksAtFullPriceAndLeadsToTravel) {
    Travel travel;
    sale.running = true;
    player->GetStorage().SetValue("en_wild", 1);
    DialogManager::Open(ShowEnergyShop{});
    RunFrames(3);
    EnergyShopDialog& shop = *DialogManager::GetDialog<EnergyShopDialog>();
    // The orders come out as 0 in this dialog, yet the rows stand as on the energy tab of the big
    // shop, with the video between the snacks.
    EXPECT_THAT(Listed(shop.Items()), ElementsAre("en_wild 0", "rv_enegy_60 0", "en_blackberry 0"));
    EXPECT_TRUE(Shows(FindNamed(shop.GetNode(), "Travel")));
    EXPECT_FALSE(Shows(FindNamed(shop.GetNode(), "Fishing"))) << "no fishing building stands";

    // Taps of the first second were meant for the board, and reach no card.
    EXPECT_FALSE(shop.IsInteractionEnabled());
    // Slightly more than the second for which the cards are closed to taps.
    RunSeconds(1.1);
    EXPECT_TRUE(shop.IsInteractionEnabled());
    player->Coins().Set(20);
    Choose(Card(shop, "en_blackberry"));
    RunFrames(30);
    // The full 8 coins are taken, 20 - 8 = 12, while a sale runs; the row carries no sale mark.
    EXPECT_EQ(player->Coins().Value(), 12);
    EXPECT_FALSE(shop.IsOpen());

    DialogManager::Open(ShowEnergyShop{});
    // The wait is taken again after the second opening, before the button is used.
    RunSeconds(1.1);
    FindNamed(shop.GetNode(), "Travel")->FindInChildren<Button>()->Click();
    RunFrames(30);
    EXPECT_FALSE(shop.IsOpen());
    // One click closes the shop and asks for the travel scene exactly once.
    EXPECT_EQ(travel.switches, 1);
}

}  // namespace
}  // namespace quoffles
