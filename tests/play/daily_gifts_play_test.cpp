// The daily gift in the running game: the first one waits at once, a video watched to the end doubles it, it
// is taken once, and the next one comes 18 hours later, across quits. The HUD's button of the gift opens the
// bank, which shows it.

#include "economy/player/player.h"
#include "features/bank/bank_dialog.h"
#include "features/daily_gifts/daily_gifts_service.h"
#include "features/hud/daily_gift.h"
#include "tests/play/boot_test.h"
#include "tests/support/fake_videos.h"

namespace quoffles {
namespace {

class DailyGiftPlayTest : public BootTest {
protected:
    /// Upright, where the bank shows the gift under its packs without scrolling.
    DailyGiftPlayTest() { options.launch.size = {540, 960}; }

    /// Opens the bank through the HUD's button of the gift, with videos that end when the test says so in
    /// place of the game's.
    void ShowPanel() {
        Port<RewardedVideos>::Provide(videos);
        Driver& driver = GetDriver();
        driver.Tap("Buttons/DailyGift");
        driver.WaitUntil([] {
            const auto bank = DialogManager::GetDialog<BankDialog>();
            return bank && bank->IsOpen();
        });
    }

    static int Coins() { return Player::Instance()->Coins().Value(); }
    static DailyGiftsService& Gifts() { return *DailyGiftsService::Instance(); }

    FakeVideos videos;
};

TEST_F(DailyGiftPlayTest, AVideoDoublesTheGiftWhichIsTakenOnceAndTheNextComesADayLater) {
    Driver& driver = Boot();
    EXPECT_TRUE(driver.Sees("Buttons/DailyGift")) << "the HUD's button";
    ShowPanel();
    driver.Wait(0.5);
    Shot("waiting");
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
    Shot("taken");
    // On its side the gift lies below the packs.
    driver.Resize({960, 540});
    driver.Wait(1);
    driver.Drag({480, 120}, {480, 420});
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("Received"));
    Shot("taken-side");
    EXPECT_FALSE(driver.Sees("Buttons/DailyGift")) << "the HUD's button goes with the gift";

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
    EXPECT_TRUE(driver.Sees("Buttons/DailyGift"));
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
