/*
 * Checks the news feature in two layers. The first tests load small JSON tables and query the rows
 * directly for visibility, order, banner and offer. The later ones put a real panel on screen
 * through NewsTest, whose constructor fills the tables, routes the offer dialog and creates the
 * panel last. From there a test changes the shared storage, the wallet or the device clock, calls
 * ShowNews or a click handler, runs frames, and reads back the panel, the dialog and the stored
 * values. The stored last-viewed date and the news_offer_ counters are the state that carries over
 * from one showing to the next.
 */
#include <fmt/core.h>

#include "core/clock/game_clock.h"
#include "economy/views/timer_view.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/news/news_offer_dialog.h"
#include "features/news/news_panel.h"
#include "features/news/news_tables.h"
#include "sdk/lang/lang.h"
#include "tests/features/production/production_fixture.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

// ---- The tables

class NewsTablesTest : public EngineTest {};

TEST_F(NewsTablesTest, AnItemIsVisibleFromItsStartUntilJustBeforeItsEnd) {
    const Data::News& news = UseTable<Data::News>(R"([
        {"kind": "ns_timed", "startDate": 1000, "duration": 500},
        {"kind": "ns_forever", "startDate": 1000, "duration": 0},
        {"kind": "ns_negative", "startDate": 1000, "duration": -5}])");
    // The visible span includes the start and leaves out the end: 1000 + 500 = 1500, so the item
    // shows at 1499 and is gone at 1500. A duration of zero or less means no end at all, but the
    // start still counts, as the 999 case shows.
    const struct {
        std::string_view kind;
        int now;
        bool visible;
    } cases[] = {
        {"ns_timed", 999, false},
        {"ns_timed", 1000, true},
        {"ns_timed", 1499, true},
        {"ns_timed", 1500, false},
        {"ns_forever", 999, false},
        {"ns_forever", 1000, true},
        {"ns_forever", 2'000'000'000, true},
        {"ns_negative", 1'000'000, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(news.FindItem(c.kind)->IsVisible(c.now), c.visible) << c.kind << " at " << c.now;
    EXPECT_TRUE(news.FindItem("ns_timed")->HasDuration());
    EXPECT_FALSE(news.FindItem("ns_forever")->HasDuration());
    EXPECT_FALSE(news.FindItem("ns_negative")->HasDuration());
    EXPECT_EQ(news.FindItem("ns_timed")->EndDate(), 1500);
}

TEST_F(NewsTablesTest, ActualItemsAreOrderedByStartAndKeepTheTablesOrderAmongEqualStarts) {
    // The rows are out of order on purpose. At time 400, ns_ended has been over since 50 + 10 = 60
    // and ns_future has yet to start. ns_b and ns_a both start at 100 and must stay in table
    // order, so a sort that reorders equal starts, for instance by kind, would fail here.
    const Data::News& news = UseTable<Data::News>(R"([
        {"kind": "ns_late", "startDate": 300},
        {"kind": "ns_b", "startDate": 100},
        {"kind": "ns_ended", "startDate": 50, "duration": 10},
        {"kind": "ns_a", "startDate": 100},
        {"kind": "ns_future", "startDate": 900},
        {"kind": "ns_first", "startDate": 20}])");
    std::vector<std::string> kinds;
    for (const Data::NewsItemInfo* item : news.GetActualItems(400)) kinds.push_back(item->kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"ns_first", "ns_b", "ns_a", "ns_late"}));
    EXPECT_TRUE(UseTable<Data::News>("[]").GetActualItems(400).empty());
}

TEST_F(NewsTablesTest, TheBannerIsTheKindsWhenItIsBlankAndAnOfferNeedsAPositiveId) {
    // The blank banner is two spaces and a tab, so a check for an empty string would not be enough
    // to trigger the fallback to the kind. A missing banner falls back in the same way, and ids of
    // 0 and -1 both count as no offer.
    const Data::News& news = UseTable<Data::News>(R"([
        {"kind": "ns_own", "banner": "ns_picture", "offerId": 2},
        {"kind": "ns_blank", "banner": "  \t", "offerId": 0},
        {"kind": "ns_none", "offerId": -1}])");
    EXPECT_EQ(news.FindItem("ns_own")->ActualBanner(), "ns_picture");
    EXPECT_EQ(news.FindItem("ns_blank")->ActualBanner(), "ns_blank");
    EXPECT_EQ(news.FindItem("ns_none")->ActualBanner(), "ns_none");
    EXPECT_TRUE(news.FindItem("ns_own")->HasOffer());
    EXPECT_FALSE(news.FindItem("ns_blank")->HasOffer());
    EXPECT_FALSE(news.FindItem("ns_none")->HasOffer());
}

// ---- The panel and the dialog

/// Items that started 300, 200 and 100 seconds ago, the newest with an offer, and the news tab on screen.
class NewsTest : public ProductionTest {
protected:
    NewsTest() {
        Port<IStorage>::Provide(Storage());
        // fmt turns each doubled brace into a single JSON brace, while {0} to {2} take the start
        // dates. Dates are set relative to kNow, so the age of each item stays fixed whatever the
        // clock's value is.
        UseNews(fmt::format(R"([
            {{"kind": "ns_one", "startDate": {0}}},
            {{"kind": "ns_two", "startDate": {1}, "offerId": 1}},
            {{"kind": "ns_three", "startDate": {2}, "offerId": 2}}])",
                            kNow - 300, kNow - 200, kNow - 100));
        // News rows refer to offers 1 and 2. No row refers to offer 3, so the test that needs it
        // opens the dialog directly.
        UseTable<Data::NewsOffers>(R"([
            {"id": 1, "banner": "ns_offer_garden_set", "items": ["tl_cobble 6"], "fullPrice": "40G", "realPrice": "25G"},
            {"id": 2, "banner": "ns_offer_winter_set", "items": ["ra_wood 5", "tl_cobble 2", "dc_bench", "dc_lantern"],
             "fullPrice": "1500C", "realPrice": "900C"},
            {"id": 3, "banner": "ns_offer_lantern_set", "items": ["ra_wood 5"], "fullPrice": "10G", "realPrice": "8G"}])");
        Dialogs().Route<ShowNewsOfferDialog, NewsOfferDialog>();
        m_Panel = MailboxDialog_NewsPanel::Make().AddTo(Ui()).Require<MailboxDialog_NewsPanel>();
        RunFrames();
    }

    // Replaces the news table, also in the middle of a test. The tests call ShowNews afterwards to
    // have the panel pick up the new rows.
    static void UseNews(const std::string& rows) { UseTable<Data::News>(rows); }

    MailboxDialog_NewsPanel& Panel() const { return *m_Panel; }
    // Needs an item on show, because CurData is dereferenced unchecked. The test of the empty
    // state looks at CurData itself instead.
    const std::string& Shown() const { return Panel().CurData()->Kind(); }
    static int LastViewed() { return MailboxDialog_NewsPanel::GetNewsLastViewedDate(); }
    bool OfferShown() const { return Panel().m_OfferPanel->IsActiveSelf(); }
    // Tests go on calling IsOpen through this handle after the dialog has closed, so they rely on
    // a closed dialog still being found.
    static Handle<NewsOfferDialog> OfferDialog() { return DialogManager::GetDialog<NewsOfferDialog>(); }

    Handle<MailboxDialog_NewsPanel> m_Panel;
};

TEST_F(NewsTest, WithoutVisibleNewsThePanelShowsTheEmptyStateAndStoresNothing) {
    // The only row starts 50 seconds from now, so the table has a row but the list of actual items
    // is empty.
    UseNews(fmt::format(R"([{{"kind": "ns_later", "startDate": {0}}}])", kNow + 50));
    Panel().ShowNews({});
    EXPECT_FALSE(Panel().CurData());
    EXPECT_EQ(Panel().m_TitleText->Text(), Lang::GetString("ns_release"));
    EXPECT_EQ(Panel().m_DescText->Text(), Lang::GetString("ns_release_desc"));
    EXPECT_FALSE(Panel().m_StartDateText->GetNode().IsActiveSelf());
    EXPECT_FALSE(Panel().m_PrevButton->GetNode().IsActiveSelf());
    EXPECT_FALSE(Panel().m_NextButton->GetNode().IsActiveSelf());
    EXPECT_FALSE(Panel().m_TimerPanel->IsActiveSelf());
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(MailboxDialog_NewsPanel::GetEmptyNewsBanner(), "ns_release_eng");
    // The default of -1 tells a key that was never written from a stored 0, which a plain GetValue
    // would not.
    EXPECT_FALSE(Storage().GetValue(MailboxDialog_NewsPanel::kLastViewedDateKind, -1) != -1)
        << "nothing stored";
    EXPECT_FALSE(MailboxDialog_NewsPanel::HasNewNews());
    // Stepping without an item only logs.
    Panel().OnNavigationButtonClicked(1);
    EXPECT_FALSE(Panel().CurData());
    RunFrames();
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(NewsTest, ThePanelOpensOnTheOldestUnseenItemAndTheStoredDateOnlyRises) {
    // With the mark at kNow - 250, ns_one (kNow - 300) counts as seen, and ns_two (kNow - 200) is
    // the oldest one after it. Showing ns_two moves the mark up to its own start date.
    MailboxDialog_NewsPanel::TrySetNewsLastViewedDate(kNow - 250, false);
    Panel().ShowNews({});
    EXPECT_EQ(Shown(), "ns_two");
    EXPECT_EQ(LastViewed(), kNow - 200);
    EXPECT_TRUE(MailboxDialog_NewsPanel::HasNewNews()) << "the third is still unseen";
    EXPECT_TRUE(Panel().m_PrevButton->IsInteractableSelf());
    EXPECT_TRUE(Panel().m_NextButton->IsInteractableSelf());
    EXPECT_EQ(Panel().m_TitleText->Text(), Lang::GetString("ns_two"));
    EXPECT_TRUE(Panel().m_StartDateText->GetNode().IsActiveSelf());

    // The step is an offset in the list, which runs from oldest to newest: 1 goes to the newer
    // neighbour, -1 to the older. The button for a direction goes inactive at that end of the
    // list.
    Panel().OnNavigationButtonClicked(1);
    EXPECT_EQ(Shown(), "ns_three");
    EXPECT_EQ(LastViewed(), kNow - 100);
    EXPECT_FALSE(MailboxDialog_NewsPanel::HasNewNews());
    EXPECT_FALSE(Panel().m_NextButton->IsInteractableSelf());

    Panel().OnNavigationButtonClicked(-1);
    Panel().OnNavigationButtonClicked(-1);
    EXPECT_EQ(Shown(), "ns_one");
    EXPECT_FALSE(Panel().m_PrevButton->IsInteractableSelf());
    EXPECT_EQ(LastViewed(), kNow - 100) << "an older item never lowers it";

    // All seen: the newest opens. A kind asks for its item, and an unknown one falls back.
    Panel().ShowNews({});
    EXPECT_EQ(Shown(), "ns_three");
    Panel().ShowNews("ns_one");
    EXPECT_EQ(Shown(), "ns_one");
    Panel().ShowNews("ns_missing");
    EXPECT_EQ(Shown(), "ns_three");
    // Beyond the list there is no item; force sets any value.
    EXPECT_FALSE(MailboxDialog_NewsPanel::CreateData(std::optional<int>(3)));
    // With three items the valid indexes are 0 to 2, so 3 and -1 are the nearest misses on either
    // side.
    EXPECT_FALSE(MailboxDialog_NewsPanel::CreateData(std::optional<int>(-1)));
    // Forcing skips the rule that the date may only rise. At 0 the mark lies before every start
    // date, so all three items count as new again.
    MailboxDialog_NewsPanel::TrySetNewsLastViewedDate(0, true);
    EXPECT_EQ(LastViewed(), 0);
    EXPECT_TRUE(MailboxDialog_NewsPanel::HasNewNews());
}

TEST_F(NewsTest, TheOfferShowsOnlyOnTheNewestItemUntilItIsBought) {
    Panel().ShowNews("ns_two");
    EXPECT_FALSE(OfferShown()) << "the second has an offer, but is not the newest";
    Panel().ShowNews("ns_three");
    EXPECT_TRUE(OfferShown());
    EXPECT_EQ(Panel().m_DescText->Format().align, TextAlign::Left);

    // A purchase is recorded in storage under "news_offer_" plus the offer's id. Writing it by
    // hand stands for a purchase, and the panel takes it into account at the next ShowNews. The
    // description is aligned left beside an offer and centred without one.
    Storage().AddValue("news_offer_2", 1);
    Panel().ShowNews("ns_three");
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(Panel().m_DescText->Format().align, TextAlign::Center);
    EXPECT_TRUE(Panel().CurData()->isOfferPurchased);
}

TEST_F(NewsTest, AnItemWithADurationCountsDownAndGivesWayWhenItEnds) {
    // The sale began 100 seconds ago and lasts 160, so 160 - 100 = 60 seconds are left on the
    // timer. The title gives up its place while the timer shows.
    UseNews(fmt::format(R"([
        {{"kind": "ns_one", "startDate": {0}}},
        {{"kind": "ns_sale", "startDate": {1}, "duration": 160}}])",
                        kNow - 300, kNow - 100));
    Panel().ShowNews("ns_sale");
    EXPECT_FALSE(Panel().m_TitleText->GetNode().IsActiveSelf());
    EXPECT_TRUE(Panel().m_TimerPanel->IsActiveSelf());
    EXPECT_EQ(Panel().m_TimerView->Value(), 60);

    // The device's clock and the frames' both go on.
    m_Device.Skip(61);
    // One second more than the 60 that were left. No ShowNews call follows, so the panel itself
    // has to notice the end and move to the remaining item.
    RunSeconds(61);
    EXPECT_EQ(Shown(), "ns_one") << "the ended item left the list";
    EXPECT_TRUE(Panel().m_TitleText->GetNode().IsActiveSelf());
    EXPECT_FALSE(Panel().m_TimerPanel->IsActiveSelf());
}

TEST_F(NewsTest, BuyingAnOfferPaysOnceMarksItAndGivesTheItems) {
    Player().Coins().Set(1000);
    // Discards what the audit has gathered up to here, so that the Take after the purchase reports
    // on the purchase alone.
    Audit().Take();
    Panel().ShowNews("ns_three");
    bool purchased = false;
    int willPlace = 0;
    // The callback takes no arguments, so the test can only count calls. Three of the four items
    // can be placed, yet one call is expected.
    Panel().SetOnWillPlaceOnBoard([&willPlace] { ++willPlace; });
    Panel().OnNewsOfferBuyButtonClick();
    RunFrames();
    ASSERT_TRUE(OfferDialog() && OfferDialog()->IsOpen());
    EXPECT_EQ(OfferDialog()->OfferId(), 2);
    EXPECT_TRUE(Faults().empty()) << Faults().front();

    OfferDialog()->OnBuyButtonClick();
    RunFrames();
    EXPECT_FALSE(OfferDialog()->IsOpen());
    // Offer 2 costs 900 coins: 1000 - 900 leaves 100.
    EXPECT_EQ(Player().Coins().Value(), 100);
    EXPECT_EQ(Storage().GetValue("news_offer_2"), 1);
    EXPECT_EQ(Storage().GetValue("ra_wood"), 5);
    EXPECT_EQ(Storage().GetValue("tl_cobble"), 2);
    EXPECT_EQ(Storage().GetValue("dc_bench"), 1);
    EXPECT_EQ(Storage().GetValue("dc_lantern"), 1);
    EXPECT_EQ(willPlace, 1) << "the tile, the first placeable, goes on the board";
    EXPECT_TRUE(Audit().Take().empty()) << "paid in coins: no gold changed hands";
    EXPECT_FALSE(OfferShown()) << "the panel shows the news again, without the bought offer";

    // A second showing of the bought offer only logs and closes.
    DialogManager::Open(ShowNewsOfferDialog{.offerId = 2, .onPurchased = [&purchased] { purchased = true; }});
    // This opening goes straight to the dialog, because the panel no longer offers a bought item.
    // The unchanged coins and the counter still at 1 show that the handler refuses a repeated
    // purchase.
    RunFrames();
    OfferDialog()->OnBuyButtonClick();
    RunFrames();
    EXPECT_FALSE(OfferDialog()->IsOpen());
    EXPECT_FALSE(purchased);
    EXPECT_EQ(Player().Coins().Value(), 100);
    EXPECT_EQ(Storage().GetValue("news_offer_2"), 1);
}

TEST_F(NewsTest, AnOfferThatThePlayerCannotAffordStaysOpen) {
    Player().Gold().Set(5);
    bool purchased = false;
    int willPlace = 0;
    DialogManager::Open(ShowNewsOfferDialog{.offerId = 3,
                                            .onPurchased = [&purchased] { purchased = true; },
                                            .onWillPlaceOnBoard = [&willPlace] { ++willPlace; }});
    RunFrames();
    OfferDialog()->OnBuyButtonClick();
    RunFrames();
    EXPECT_TRUE(OfferDialog()->IsOpen());
    // The list holds the shortfall and not the price: offer 3 costs 8 gold and the player has 5,
    // so 3 are missing.
    EXPECT_EQ(OutOfResources(), (std::vector<NKind>{{"Gold", 3}})) << "what the player lacks";
    EXPECT_FALSE(purchased);
    EXPECT_EQ(Storage().GetValue("news_offer_3"), 0);

    // The same open dialog is used again, so a failed attempt must leave it ready for another.
    // This time 30 - 8 leaves 22 gold.
    Player().Gold().Set(30);
    OfferDialog()->OnBuyButtonClick();
    RunFrames();
    EXPECT_TRUE(purchased);
    EXPECT_EQ(willPlace, 0) << "no decoration or tile to place";
    EXPECT_EQ(Player().Gold().Value(), 22);
    EXPECT_EQ(Storage().GetValue("ra_wood"), 5);
}

}  // namespace
}  // namespace quoffles
