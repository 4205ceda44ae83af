// Rewarded videos in the real game, by taps alone, on the stand-in ad network: a video watched to its end
// takes twenty minutes off the forge's work, gives the shop's sixty energy and doubles the bank's daily gift,
// while one closed before its countdown has run out pays nothing. The game's sound is off while a video plays
// and comes back after it.

#include "economy/ads/rewarded_ad_service.h"
#include "engine/platform/simulated_device.h"
#include "engine/text/label.h"
#include "features/bank/bank_dialog.h"
#include "features/daily_gifts/daily_gifts_service.h"
#include "features/production/forge_dialog.h"
#include "features/shop/energy_shop_dialog.h"
#include "objects/forge/forge.h"
#include "sdk/ads/stand_in_network.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "tests/play/timed_buildings_play.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

using Ads::StandInAdNetwork;

std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class RewardedVideoPlayTest : public TimedBuildingPlayTest {
protected:
    static Forge& TheForge() { return TheBuilding<Forge>(Forge::kKind); }
    static const StandInAdNetwork& Network() {
        return *Corvane::Instance()->GetNode().Get<StandInAdNetwork>();
    }
    static bool AdShown() { return Network().IsShowing(); }
    static bool SoundOff() { return SoundProxy::Instance()->SoundEngine().MasterMuted(); }
    static bool AdLoaded() { return Port<RewardedVideos>::Get()->IsAdLoaded(RewardedVideoTarget::Energy_60); }

    /// Taps `watch` once a video has loaded, and closes the stand-in ad that comes: at once, or after its
    /// countdown. The picture of it is saved as `shot`.
    void PlayTheAd(Driver& driver, std::string_view watch, bool toTheEnd, const std::string& shot) {
        driver.WaitUntil(AdLoaded);
        driver.Wait(0.5);
        driver.Tap(watch);
        driver.WaitUntil(AdShown);
        EXPECT_TRUE(SoundOff());
        driver.Wait(toTheEnd ? StandInAdNetwork::kVideoSeconds + 0.5 : 1.5);
        Shot(shot);
        driver.Tap("CloseAd");
        driver.WaitUntil([] { return !AdShown(); });
        EXPECT_FALSE(SoundOff());
        driver.Wait(RewardedAdService::kLateRewardSeconds + 0.5);
    }

    /// The forge at work on the copper pickaxe, with its speed-up dialog open.
    void ForgeAPickaxe(Driver& driver) {
        RebuildTheForgeForThePickaxe(driver, TheForge());
        TapOn(driver, TheForge());
        driver.WaitUntil([] { return DialogManager::IsDialogOpen<ForgeDialog>(); });
        driver.Wait(1);
        driver.Tap(ButtonIn(driver, "pickaxe_1", "Action"));
        driver.WaitUntil([] {
            return DialogManager::Instance()->HasOpenedDialogs() &&
                   !DialogManager::IsDialogOpen<ForgeDialog>();
        });
        driver.Wait(1);
        ASSERT_TRUE(TheForge().ProductionInProgress());
    }
};

TEST_F(RewardedVideoPlayTest, AWatchedVideoSpeedsUpTheForgeAndOneClosedEarlyDoesNot) {
    Driver& driver = Boot();
    ForgeAPickaxe(driver);
    const std::string watch = ButtonIn(driver, "Video", "Watch");

    const int before = TheForge().ProductionTimeLeft();
    PlayTheAd(driver, watch, false, "ad_closed_early");
    EXPECT_GE(TheForge().ProductionTimeLeft(), before - 10) << "only the time that passed";

    const int early = TheForge().ProductionTimeLeft();
    PlayTheAd(driver, watch, true, "ad_watched");
    const int after = TheForge().ProductionTimeLeft();
    EXPECT_LE(after, early - static_cast<int>(Forge::kVideoSpeedupSeconds) + 1);
    EXPECT_GE(after, early - static_cast<int>(Forge::kVideoSpeedupSeconds) - 10);
    EXPECT_EQ(Port<RewardedVideos>::Get()->GetTodaysRewardsAmount(RewardedVideoTarget::ForgeSpeedup), 1);
}

TEST_F(RewardedVideoPlayTest, AWatchedVideoGivesSixtyEnergyAndOneClosedEarlyNothing) {
    Driver& driver = Boot();
    Player& player = *Player::Instance();
    player.Energy().Set(5);
    driver.Wait(1);
    // The shop goes as the video comes, and the counter opens it again.
    const auto openTheShop = [&] {
        driver.Tap("Energy");
        driver.WaitUntil([] { return DialogManager::IsDialogOpen<EnergyShopDialog>(); });
        driver.Wait(1);
        return ButtonIn(driver, "rv_enegy_60", "Watch");
    };

    PlayTheAd(driver, openTheShop(), false, "energy_ad_closed_early");
    EXPECT_EQ(player.Energy().Value(), 5);
    PlayTheAd(driver, openTheShop(), true, "energy_ad_watched");
    EXPECT_EQ(player.Energy().Value(), 65);
    EXPECT_EQ(player.GetStorage().GetValue(RewardedAdService::kEnergyCountKey), 1);
    openTheShop();
    EXPECT_TRUE(driver.Sees("1/3")) << "the day's count of energy videos";
}

TEST_F(RewardedVideoPlayTest, AWatchedVideoDoublesTheDailyGiftInTheBankAndOneClosedEarlyDoesNot) {
    Driver& driver = Boot();
    const DailyGiftsService& gifts = *DailyGiftsService::Instance();
    const NKind gift = gifts.currentGift();
    driver.WaitUntil(AdLoaded);
    driver.Tap("Buttons/DailyGift");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<BankDialog>(); });
    driver.Wait(1);

    PlayTheAd(driver, "DoubleGift", false, "gift_ad_closed_early");
    EXPECT_EQ(gifts.currentGift(), gift);
    // The bank stays, and offers another video as soon as one is ready.
    driver.WaitUntil([&] { return driver.Sees("DoubleGift"); }, 5);
    PlayTheAd(driver, "DoubleGift", true, "gift_ad_watched");
    EXPECT_EQ(gifts.currentGift(), gift.WithCount(gift.count * 2));
    EXPECT_TRUE(driver.Sees("Doubled"));
    EXPECT_EQ(Port<RewardedVideos>::Get()->GetTodaysRewardsAmount(RewardedVideoTarget::DoubleDailyBonus), 1);

    const int coins = Player::Instance()->Coins().Value();
    driver.Tap("TakeGift");
    driver.Wait(0.5);
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins + gift.count * 2);
}

TEST_F(RewardedVideoPlayTest, TheStandInAdSaysWhatItIsInEachLanguageAndShape) {
    Boot();
    // A copy: each boot reads the settings that hold the languages anew.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<Lang::Locale> locales = Lang::ShippedLocales();
    for (const Lang::Locale locale : locales) {
        const std::string language(Lang::LocaleName(locale));
        SCOPED_TRACE(language);
        options.prepare = [language] {
            static_cast<SimulatedDevice&>(Service<Device>()).language = Lowered(language);
        };
        Driver& driver = Boot();
        driver.WaitUntil(AdLoaded);
        Port<RewardedVideos>::Get()->Show(RewardedVideoTarget::Energy_60, [](bool) {});
        driver.WaitUntil(AdShown);
        for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1280, 720}, Vec2i{1024, 768}}) {
            driver.Resize(size);
            driver.Wait(size.x == 1024 ? StandInAdNetwork::kVideoSeconds : 1);
            Shot(fmt::format("{}-{}x{}", language, size.x, size.y));
            std::vector<std::string> texts;
            for (const VisibleWidget& widget : driver.Widgets()) {
                Label* label = widget.node->Get<Label>();
                if (!label || !(widget.node->Path().find("StandInAd") != std::string::npos)) continue;
                texts.push_back(widget.text);
                EXPECT_FALSE(widget.text.starts_with('#')) << widget.text;
                EXPECT_FALSE(label->Overflows()) << widget.text << " at " << size.x << "x" << size.y;
            }
            EXPECT_THAT(texts, testing::Contains(Lang::GetString("ad_standin_badge")));
        }
        driver.Tap("CloseAd");
        driver.WaitUntil([] { return !AdShown(); });
    }
}

}  // namespace
}  // namespace quoffles
