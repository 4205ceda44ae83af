/*
 * Checks how panels share the lock on the board and how long a hidden one stays on screen. Panels
 * report to a Board provided through the port: showing takes a hold under the panel's name, hiding
 * or destroying gives it back. Hiding ends interaction at once, but the node is switched off only
 * about a second later, and showing the panel again must cancel that.
 */
#include "ui/panels/panel.h"

#include "engine/base/port.h"
#include "engine/widgets/visual.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

// Keeps one entry for each hold, duplicates included, so a panel that locked twice would show up
// twice.
struct Board : Object, BoardInteraction {
    void DisableInteraction(std::string_view reason) override { reasons.emplace_back(reason); }
    void EnableInteraction(std::string_view reason) override {
        const auto held = std::ranges::find(reasons, reason);
        // An assertion that fails here returns from the function, which keeps erase from being
        // called with end().
        ASSERT_NE(held, reasons.end()) << "released what was not held: " << reason;
        reasons.erase(held);
    }
    std::vector<std::string> reasons;
};

class PanelTest : public WidgetTest {
protected:
    PanelTest() { Port<BoardInteraction>::Provide(board); }

    Panel& AddPanel(std::string name) {
        Node& node = Place(Ui(), {{0, 0}, {400, 400}}, std::move(name));
        // Starts out refusing taps, so finding it a tap target later proves that Show switched it
        // on.
        node.Add<TapArea>().SetTapTarget(false);
        return Panel::AddTo(node);
    }

    Board board;
    Panel& first = AddPanel("First");
    Panel& second = AddPanel("Second");
};

TEST_F(PanelTest, EachShownPanelHoldsOneCountOfTheBoardLock) {
    EXPECT_FALSE(first.GetNode().IsActiveSelf());
    first.Show();
    // Showing a visible panel again must not take a second hold.
    first.Show();
    second.Show();
    EXPECT_THAT(board.reasons, testing::ElementsAre("First", "Second"));
    EXPECT_TRUE(first.GetNode().IsActiveSelf());
    EXPECT_TRUE(first.GetNode().Require<TapArea>().IsTapTarget());
    EXPECT_EQ(Panel::ActivePanel(), &second);

    Panel::HideCurrent();
    // HideCurrent has already hidden this panel. A second release would fail the check in Board.
    second.Hide();
    EXPECT_THAT(board.reasons, testing::ElementsAre("First"));
    // First is still shown and holds its lock, but it does not become the active panel again when
    // second goes.
    EXPECT_FALSE(Panel::ActivePanel());
    EXPECT_TRUE(second.IsHiding());
    EXPECT_FALSE(second.GetNode().Require<TapArea>().IsTapTarget());

    // Destroying a shown panel has to release its hold too, or the board would stay locked.
    first.GetNode().Destroy();
    RunFrames();
    EXPECT_THAT(board.reasons, testing::IsEmpty());
}

TEST_F(PanelTest, AHiddenPanelLeavesAfterASecondUnlessShownAgain) {
    const struct {
        const char* name;
        bool showSecondMeanwhile;
        bool showFirstAgain;
        bool firstStays;
    } cases[] = {
        {"hidden", false, false, false},
        {"hidden while another was shown after it", true, false, false},
        {"shown again", false, true, true},
        // The second panel is the active one now, and the first must not be switched off under the player.
        {"shown again after another", true, true, true},
    };
    for (const auto& [name, showSecondMeanwhile, showFirstAgain, firstStays] : cases) {
        SCOPED_TRACE(name);
        first.Show();
        RunFrames();
        first.Hide();
        RunSeconds(0.4);
        if (showSecondMeanwhile) second.Show();
        if (showFirstAgain) first.Show();
        RunSeconds(0.4);
        // 0.8 seconds after the hide the node is still on in each case. The next second passes the
        // point where it would be switched off.
        EXPECT_TRUE(first.GetNode().IsActiveSelf());
        RunSeconds(1);
        EXPECT_EQ(first.GetNode().IsActiveSelf(), firstStays);
        EXPECT_EQ(first.IsVisible(), firstStays);
        EXPECT_FALSE(first.IsHiding());
        EXPECT_EQ(first.HoldsBoardLock(), firstStays);

        // Puts both panels back to hidden for the next case. In cases that never showed second,
        // hiding it must not release anything.
        first.Hide();
        second.Hide();
        RunSeconds(1.1);
        EXPECT_FALSE(first.GetNode().IsActiveSelf());
        EXPECT_THAT(board.reasons, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace quoffles
