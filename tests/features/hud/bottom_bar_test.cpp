/*
 * Checks that the bottom panel's vertical offset moves its ledge and buttons only while the screen
 * lies on its side, and that turning back upright restores the first position. Each change is
 * followed by two frames before anything is measured, so that the layout has caught up.
 */
#include <gmock/gmock.h>

#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "features/hud/bottom_hud.h"
#include "tests/ui_support/kit_test.h"

namespace quoffles {
namespace {

class BottomBarTest : public KitTest {
protected:
    // Measured on the screen rather than in the parent, so a shift of any node above the button
    // counts too.
    float StorageBottom() const { return ScreenRect(m_Panel->StorageButton().GetNode()).min.y; }

    HudBottomPanel* m_Panel = &HudBottomPanel::AddTo(Root(), nullptr, nullptr);
};

TEST_F(BottomBarTest, OnItsSideTheLedgeAndTheButtonsRiseByTheOffsetWhileUprightTheBoardStaysPut) {
    RunFrames(2);
    EXPECT_TRUE(m_Panel->VerticalBg().IsActiveSelf());
    EXPECT_FALSE(m_Panel->HorizontalBg().IsActiveSelf());
    const float upright = StorageBottom();
    // The sign flips on the way: an offset of -30 gives the ledge an anchored y of +30 once the
    // screen is turned.
    m_Panel->SetLittleOffsetY(-30);
    RunFrames(2);
    EXPECT_FLOAT_EQ(StorageBottom(), upright) << "no effect upright";
    Shot("upright");

    Turn({1920, 1080});
    RunFrames(2);
    EXPECT_FALSE(m_Panel->VerticalBg().IsActiveSelf());
    EXPECT_TRUE(m_Panel->HorizontalBg().IsActiveSelf());
    EXPECT_FLOAT_EQ(m_Panel->HorizontalBg().Require<Box>().AnchoredPosition().y, 30);
    const float raised = StorageBottom();
    Shot("on-its-side");
    m_Panel->SetLittleOffsetY(0);
    RunFrames(2);
    EXPECT_FLOAT_EQ(m_Panel->HorizontalBg().Require<Box>().AnchoredPosition().y, 0);
    EXPECT_NEAR(raised - StorageBottom(), 30, 0.5f);
    // The ledge lies behind the buttons, lower than they stand.
    EXPECT_LT(ScreenRect(m_Panel->HorizontalBg()).max.y,
              ScreenRect(m_Panel->StorageButton().GetNode()).max.y);

    Turn({1080, 1920});
    RunFrames(2);
    EXPECT_TRUE(m_Panel->VerticalBg().IsActiveSelf());
    EXPECT_FLOAT_EQ(StorageBottom(), upright);
}

}  // namespace
}  // namespace quoffles
