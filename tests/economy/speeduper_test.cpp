/*
 * Checks how much of a wait a speedup takes off, given the total and the remaining time. A
 * percentage is taken of the total, a video gives a fixed span, and both stop at what is left. The
 * other tests read back kind, value and price, and probe the limits the constructor sets on a
 * percentage.
 */
#include "economy/speedups/speeduper.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace quoffles::Speedups {
namespace {

TEST(SpeeduperTest, SkipsItsShareButNeverMoreThanIsLeft) {
    const auto tenPercent = Speeduper::TenPercentSpeedup("ra_coal", {"ra_coal", 2});
    const auto gold = Speeduper::GoldSpeedup("Gold", 7);
    const RewardedVideoSpeeduper video(RewardedVideoTarget::ForgeSpeedup, TimeSpan{1200});
    struct Case {
        double total, remaining, tenPercent, gold, video;
    };
    // With 30 of 600 seconds left, a tenth would be 60, so it is cut to 30. With 20000 of 36000
    // left nothing is cut: the tenth is 3600 and the video gives its 1200.
    for (const Case& c :
         {Case{600, 30, 30, 30, 30}, Case{600, 500, 60, 500, 500}, Case{36000, 20000, 3600, 20000, 1200}}) {
        const TimeSpan total{c.total}, remaining{c.remaining};
        EXPECT_DOUBLE_EQ(tenPercent->CalculateTimeDelta(total, remaining).count(), c.tenPercent)
            << c.remaining;
        EXPECT_DOUBLE_EQ(gold->CalculateTimeDelta(total, remaining).count(), c.gold) << c.remaining;
        EXPECT_DOUBLE_EQ(video.CalculateTimeDelta(total, remaining).count(), c.video) << c.remaining;
    }
}

TEST(SpeeduperTest, CarriesItsKindValueAndPrice) {
    const auto gold = Speeduper::GoldSpeedup("Gold", 7);
    EXPECT_EQ(gold->Kind(), "Gold");
    EXPECT_EQ(gold->Value(), 100);
    EXPECT_EQ(dynamic_cast<const SimpleSpeeduper&>(*gold).Price(), (NKind{"Gold", 7}));
    // The fraction is there to show that Value() cuts 1200.9 down to 1200 and does not round it.
    const RewardedVideoSpeeduper video(RewardedVideoTarget::MineSpeedup, TimeSpan{1200.9});
    EXPECT_EQ(video.Kind(), "RewardedVideo");
    EXPECT_EQ(video.Value(), 1200);
    EXPECT_EQ(video.VideoTarget(), RewardedVideoTarget::MineSpeedup);
}

TEST(SpeeduperTest, RefusesAShareOutsideTheWhole) {
    EXPECT_NO_THROW(SimpleSpeeduper("a", 0, {"Gold", 1}));
    EXPECT_NO_THROW(SimpleSpeeduper("a", 100, {"Gold", 1}));
    for (const int value : {101, -1}) {
        try {
            const SimpleSpeeduper refused("a", value, {"Gold", 1});
            ADD_FAILURE() << value;
        } catch (const std::invalid_argument& error) {
            // The whole message is compared, so rewording it fails this test.
            EXPECT_STREQ(error.what(), "Speedup: value argument must lay in range [0; 100]");
        }
    }
}

}  // namespace
}  // namespace quoffles::Speedups
