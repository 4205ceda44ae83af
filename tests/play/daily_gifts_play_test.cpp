// The daily gift in the running game: the first one waits at once, a video watched to the end doubles it, it
// is taken once, and the next one comes 18 hours later, across quits. The panel stands on a canvas of its own
// here, as the bank shows it.

#include "economy/player/player.h"
#include "features/daily_gifts/daily_gift_panel.h"
#include "features/daily_gifts/daily_gifts_service.h"
#include "features/hud/daily_gift.h"
#include "tests/play/boot_test.h"
#include "tests/support/fake_videos.h"
#include "ui/orientation/orientation_adjuster.h"

namespace quoffles {
namespace {

class DailyGiftPlayTest : public BootTest {
protected:
    /// The bank's panel of the daily gift, over the valley, with videos that end when the test says so in
    /// place of the game's.
    void ShowPanel() {
        Port<RewardedVideos>::Provide(videos);
        Node& scene = *DailyGiftsService::Instance()->GetNode().Parent();
        Node& canvas = AddInterfaceCanvas(scene, "GiftCanvas", 5'000);
        ui::Element panel = DailyGiftPanel::Make();
        panel.Width(900).AddTo(canvas);
    }

    static int Coins() { return Player::Instance()->Coins().Value(); }
    static DailyGiftsService& Gifts() { return *DailyGiftsService::Instance(); }

    FakeVideos videos;
};

TEST_F(DailyGiftPlayTest, AVideoDoublesTheGiftWhichIsTakenOnceAndTheNextComesADayLater) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    EXPECT_TRUE(driver.Sees("DailyGift")) << "the HUD's button";
    ShowPanel();
    driver.Wait(0.5);
    Shot("panel-upright");
    const int coins = Coins();
    ASSERT_EQ(Gifts().currentGift(), NKind::Parse("100C"));

    driver.Tap("DoubleGift");
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Sees("DoubleGift")) << "while the video plays";
    videos.ended = true;
    driver.Wait(0.5);
    EXPECT_EQ(Gifts().currentGift(), NKind::Parse("200C"));
    EXPECT_TRUE(driver.Sees("Doubled"));
    driver.Tap("TakeGift");
    driver.Wait(0.5);
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_FALSE(driver.Sees("TakeGift"));
    EXPECT_FALSE(driver.Sees("DailyGift")) << "the HUD's button goes with the gift";

    // A quit changes nothing: the gift stays taken, and the next is the chain's plain one.
    driver.Relaunch(60);
    WaitForTheValley();
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_FALSE(Gifts().canTakeGift());
    EXPECT_EQ(Gifts().previousGift(), NKind::Parse("200C"));
    EXPECT_EQ(Gifts().currentGift(), NKind::Parse("en_berry_pie 2"));
    EXPECT_FALSE(Service<DailyGiftAvailability>().IsAvailable());

    driver.Relaunch(DailyGiftsService::GIFT_COOLDOWN);
    WaitForTheValley();
    EXPECT_TRUE(Gifts().canTakeGift());
    EXPECT_TRUE(driver.Sees("DailyGift"));
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

TEST_F(DailyGiftPlayTest, AVideoClosedEarlyPaysNothing) {
    Driver& driver = Boot();
    ShowPanel();
    driver.Wait(0.5);
    videos.watched = false;
    driver.Tap("DoubleGift");
    videos.ended = true;
    driver.Wait(0.5);
    EXPECT_EQ(Gifts().currentGift(), NKind::Parse("100C"));
    EXPECT_TRUE(driver.Sees("DoubleGift")) << "another video may be tried";
    const int coins = Coins();
    driver.Tap("TakeGift");
    driver.Wait(0.5);
    EXPECT_EQ(Coins(), coins + 100);
}

}  // namespace
}  // namespace quoffles
