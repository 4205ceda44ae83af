/*
 * Drives the daily gift panel through its button handlers and reads back its labels, the service's
 * current gift and the player's coins. The fixture puts a gift service and a player behind the
 * panel and fakes the rewarded videos, so a tap can be followed from the panel to the service and
 * on to the coins. A video ends when the test sets a flag on the fake and runs frames, and its
 * outcome is checked after that.
 */
#include "features/daily_gifts/daily_gift_panel.h"

#include "engine/text/label.h"
#include "features/daily_gifts/daily_gifts_service.h"
#include "tests/economy/player_fixture.h"
#include "tests/support/fake_videos.h"

namespace quoffles {
namespace {

class DailyGiftPanelTest : public PlayerTest {
protected:
    // The table comes first because the service is built from it, and the service comes before the
    // panel, which shows its gifts.
    DailyGiftPanelTest() {
        UseTable<Data::DailyGifts>(R"([
            {"kind": "ch_first_sheep", "giftsList": ["100C", "100C", "fr_carrot 4", "en_berry_pie 2"], "prob": 0},
            {"kind": "ch_a", "giftsList": ["5G", "ra_wood 3"], "prob": 10}])");
        AddPlayer();
        Root().AddChild("DailyGifts").Add<DailyGiftsService>(DataRegistry::Get<Data::DailyGifts>());
        m_Panel = DailyGiftPanel::Make().AddTo(Root()).Require<DailyGiftPanel>();
        RunFrames(2);
    }

    DailyGiftPanel& Panel() { return *m_Panel; }
    static DailyGiftsService& Gifts() { return *DailyGiftsService::Instance(); }
    std::string Today() { return Panel().todayDailyCount->Text(); }
    std::string Tomorrow() { return Panel().tomorrowDailyCount->Text(); }
    static int Coins() { return Player::Instance()->Coins().Value(); }

    FakeVideos m_Videos;
    Handle<DailyGiftPanel> m_Panel;
};

TEST_F(DailyGiftPanelTest, AVideoWatchedToTheEndDoublesTheGiftOnce) {
    EXPECT_EQ(Today(), "100");
    // This 4 is fr_carrot 4, the chain's third entry: a start at index 0 passes over one of the
    // two equal 100C gifts.
    EXPECT_EQ(Tomorrow(), "4");
    EXPECT_TRUE(Panel().IsDoubleOffered());
    EXPECT_TRUE(Panel().todayDailyBtTake->IsActiveSelf());

    Panel().OnDoubleDailyBonusButtonClick();
    EXPECT_FALSE(Panel().IsDoubleOffered()) << "hidden while the video plays";
    EXPECT_EQ(m_Videos.shown, std::vector{RewardedVideoTarget::DoubleDailyBonus});
    m_Videos.ended = true;
    RunFrames(2);
    // The service itself holds the doubled amount, 2 x 100, which is why the later take pays 200.
    EXPECT_EQ(Gifts().currentGift(), NKind::Parse("200C"));
    EXPECT_EQ(Today(), "100<color=#008800>+100</color>");
    EXPECT_FALSE(Panel().IsDoubleOffered());
    EXPECT_TRUE(Panel().m_DoubleDailyBonusCheckMark->IsActiveSelf());

    const int coins = Coins();
    Panel().OnGetDailyBonusButtonClick();
    RunFrames(1);
    EXPECT_EQ(Coins(), coins + 200);
    // Taken: the received gift shows doubled, tomorrow's is the plain next one, and nothing can be doubled.
    EXPECT_FALSE(Panel().todayDailyBtTake->IsActiveSelf());
    EXPECT_TRUE(Panel().todayReceivedLabel->IsActiveSelf());
    EXPECT_EQ(Today(), "100<color=#008800>+100</color>");
    // Still fr_carrot 4: it was the gift after the current one, and the take has made it the
    // current one.
    EXPECT_EQ(Tomorrow(), "4");
    EXPECT_FALSE(Panel().IsDoubleOffered());
    EXPECT_FALSE(Panel().m_DoubleDailyBonusCheckMark->IsActiveSelf());
    // A second tap on take does nothing until the next day.
    Panel().OnGetDailyBonusButtonClick();
    EXPECT_EQ(Coins(), coins + 200);
}

TEST_F(DailyGiftPanelTest, AVideoClosedEarlyPaysNothingAndCanBeTriedAgain) {
    m_Videos.watched = false;
    Panel().OnDoubleDailyBonusButtonClick();
    m_Videos.ended = true;
    RunFrames(2);
    EXPECT_EQ(Gifts().currentGift(), NKind::Parse("100C"));
    EXPECT_EQ(Today(), "100");
    EXPECT_TRUE(Panel().IsDoubleOffered());

    // Without a video ready there is no doubling on offer.
    m_Videos.loaded = false;
    // The panel is told to work out its offer again, since only the fake has changed.
    Panel().UpdateDailyBonusContext();
    EXPECT_FALSE(Panel().IsDoubleOffered());
}

}  // namespace
}  // namespace quoffles
