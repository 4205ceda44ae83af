/*
 * Feeds the wishlist panel with hand-made request entries and checks what each row shows: the ask
 * button, the received count, a count-down or a lock. The entries go in through UpdateContext, and
 * a tap on an ask button comes back through the callback given to Make, so no mailbox service is
 * needed. Server time is fixed at kNow, which makes the count-downs exact numbers.
 */
#include "features/mailbox/mailbox_wishlist.h"

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/social/requested_gifts.h"
#include "economy/views/timer_view.h"
#include "engine/widgets/controls/button.h"
#include "tests/support/tables.h"
#include "tests/ui_support/kit_test.h"

namespace quoffles {
namespace {

constexpr int kNow = 1'700'000'000;
const UserId kSheep{"sheep", "npc"};

/// Four wishlist rows, the last of which is never open.
class MailboxWishlistTest : public KitTest {
protected:
    MailboxWishlistTest() {
        // Set before any entry is built or shown, since request times are given relative to kNow.
        Utils::InitializeServerTime(kNow, false);
        UseTable<Data::MailboxRequestedGifts>(R"([
            {"kind": "Energy", "gift": "10N", "interval": 600},
            {"kind": "ra_wood", "gift": "ra_wood 3", "interval": 600},
            {"kind": "ra_stone", "gift": "ra_stone 3", "interval": 600},
            {"kind": "ra_iron", "gift": "ra_iron 2", "interval": 600, "requirements": "soon"}])");
        // The callback only notes the kind; the wishlist does not learn of a request until a test
        // passes it new entries.
        Node& node = MailboxDialog_Wishlist::Make(
                         [this](RequestingGiftView& view) { asked.push_back(view.gift().kind()); })
                         .Width(900)
                         .Height(1600)
                         .AddTo(Ui());
        wishlist = node.Require<MailboxDialog_Wishlist>();
        RunFrames();
    }

    static const Data::MailboxRequestedGiftItem& Row(std::string_view kind) {
        return *DataRegistry::Get<Data::MailboxRequestedGifts>().FindItem(kind);
    }
    // An entry sent to five friends, of whom the given number have answered, so 5 means that all
    // answers are in. By default it was first asked 100 s ago.
    static Mailbox::RequestingGift Asked(std::string_view kind, int answers,
                                         double firstRequest = kNow - 100) {
        return {Row(kind), std::vector<UserId>(5, kSheep), firstRequest, answers};
    }

    // Throws when no row shows the kind, so that a missing row fails the test at once instead of
    // handing back a null.
    RequestingGiftView& View(std::string_view kind) const {
        for (const auto& view : wishlist->Views()) {
            if (view->gift().kind() == kind) return *view;
        }
        throw std::out_of_range(std::string(kind));
    }
    // The button can be out of use in two ways, hidden or shown but not interactable, and either
    // one counts as not enabled.
    static bool AskEnabled(const RequestingGiftView& view) {
        return view.m_ButtonAsk->IsActiveSelf() &&
               ui::Element::Part<Button>(*view.m_ButtonAsk).IsInteractable();
    }

    Handle<MailboxDialog_Wishlist> wishlist;
    std::vector<std::string> asked;
};

TEST_F(MailboxWishlistTest, EachEntryShowsWhatItWaitsForAndAThirdRequestClosesTheRest) {
    wishlist->UpdateContext({Asked("Energy", 2), Mailbox::RequestingGift(Row("ra_wood")),
                             Asked("ra_stone", 5), Mailbox::RequestingGift(Row("ra_iron"))});
    wishlist->OpenGiftsPanel();
    RunFrames(10);
    Shot("two-asked");

    // Two of five answers came, and the network has none pending: no count-down to show.
    const RequestingGiftView& energy = View("Energy");
    EXPECT_FALSE(energy.m_ButtonAsk->IsActiveSelf());
    EXPECT_EQ(energy.m_ReceivedGiftsLabel->Text(), "Received: 2/5");
    EXPECT_FALSE(energy.m_ReceivedGiftsTimerPlate->IsActiveSelf());
    EXPECT_FALSE(energy.m_TimerPlate->IsActiveSelf());
    // All came: the count-down to the next ask, eight hours after the first.
    const RequestingGiftView& stone = View("ra_stone");
    ASSERT_TRUE(stone.m_TimerPlate->IsActiveSelf());
    // The timeout of 28800 s less the 100 s already gone leaves 28700.
    EXPECT_EQ(stone.m_TimerView->Value(), 28800 - 100);
    // Only two entries are asked for at this point, one below the limit of three, so a third
    // request is still allowed.
    EXPECT_TRUE(AskEnabled(View("ra_wood")));
    // Locked: the reason, and no button whatever the count.
    const RequestingGiftView& iron = View("ra_iron");
    EXPECT_TRUE(iron.m_LockIcon->IsActiveSelf());
    EXPECT_TRUE(iron.m_FailedRequirementPlate->IsActiveSelf());
    EXPECT_FALSE(iron.m_ButtonAsk->IsActiveSelf());

    TapOn(*View("ra_wood").m_ButtonAsk);
    EXPECT_EQ(asked, std::vector<std::string>{"ra_wood"});

    // Three asked for: nothing more may be, and the closed panel counts down to the first that is free.
    wishlist->UpdateContext({Asked("Energy", 2, kNow - 1000), Asked("ra_wood", 0), Asked("ra_stone", 5),
                             Mailbox::RequestingGift(Row("ra_iron"))});
    EXPECT_FALSE(AskEnabled(View("ra_iron")));
    wishlist->CloseGiftsPanel(false);
    RunFrames();
    EXPECT_FALSE(wishlist->m_RequestingGiftsScroll->IsActiveSelf());
    EXPECT_TRUE(wishlist->m_TimerPlate->IsActiveSelf());
    // Energy was asked for 1000 s ago and the other two 100 s ago, so Energy is free first: 27800
    // s remain, against 28700 for the others.
    EXPECT_EQ(wishlist->m_TimerView->Value(), 28800 - 1000);
}

}  // namespace
}  // namespace quoffles
