#include "features/hud/top_hud.h"

#include <gtest/gtest.h>

namespace quoffles {
namespace {

TEST(TopHudTest, TheExperienceShareIsTruncatedAndALevelThatSpansNothingShowsNone) {
    struct Case {
        int experience, from, to;
        const char* shown;
    };
    for (const Case& c : {Case{125, 0, 250, "50%"}, Case{1, 0, 250, "0%"}, Case{349, 100, 350, "99%"},
                          Case{350, 100, 350, "100%"}, Case{40, 40, 40, "0%"}, Case{10, 10, 30, "0%"}}) {
        EXPECT_EQ(TopHudController::ExperiencePercent(c.experience, c.from, c.to), c.shown) << c.experience;
    }
}

TEST(TopHudTest, NothingIsRestoredAtTheMaximumNorShownBeforeTheCountdownRuns) {
    EXPECT_EQ(TopHudController::RestoreText(10, 10, 120), "");
    EXPECT_EQ(TopHudController::RestoreText(12, 10, 120), "");
    // Not begun yet in the frame that energy fell, or due and about to be credited: no "0s" flashes.
    EXPECT_EQ(TopHudController::RestoreText(9, 10, 0), "");
    EXPECT_EQ(TopHudController::RestoreText(9, 10, -2), "");
}

}  // namespace
}  // namespace quoffles
