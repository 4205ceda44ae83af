/*
 * Checks the swipe card: how it springs in, follows a drag, and closes its panel and dialog.
 * TestCard builds the nodes by hand: SwipePanel and a dismissible dialog share the outer node,
 * SwipeGnd moves the card under it, and a title bar carries the close button. Most tests show the
 * card, let it come to rest, then drag from the middle of the screen or ask it to close. Y grows
 * upward, so a card below its place has a negative y.
 */
#include "ui/panels/swipe_panel.h"

#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "sdk/lang/localized_widgets.h"
#include "tests/support/widget_test.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/panels/swipe_gnd.h"
#include "ui/panels/title_bar.h"

namespace quoffles {
namespace {

// Counts the calls, so a test can tell a single dismissal from a repeated one.
struct Dismissible : Component, IDismissible {
    void Dismiss() override { ++dismissed; }
    int dismissed = 0;
};

/// A panel over the whole screen with a card on it, whose sheet fills the middle.
struct TestCard {
    explicit TestCard(Node& parent) {
        Node& node = AddBox(parent, "Panel").Stretch().GetNode();
        // Half opaque at rest. The card fades this image along with its movement, so 0.5 is the
        // alpha to reach when fully shown.
        dim = node.Add<Image>(Color(0, 0, 0, 0.5f));
        dialog = node.Add<Dismissible>();
        panel = Panel::AddTo<SwipePanel>(node);
        Box& card = AddBox(node, "Card").Stretch();
        gnd = card.GetNode().Add<SwipeGnd>();
        gnd->SetHideImages({Handle<Visual>(*dim)});
        // On the 1920x1080 screen the padding leaves a sheet from 200 to 1720 across and 200 to
        // 880 up. Drags start inside it at (960, 540).
        Node& sheet = AddBox(card.GetNode(), "Sheet").Stretch(Padding::All(200)).GetNode();
        sheet.Add<TapArea>();
        Node& titleNode = AddBox(sheet, "Title").Pin(Spot::kTop).GetNode();
        titleBar = titleNode.Add<TitleBar>();
        close = AddWidget<Button>(titleNode, "Close");
        close->GetNode().Add<TapArea>();
        // The button closes through the title bar, so a click takes the same route as a direct
        // call to TitleBar::Close.
        close->evClicked.Connect(*titleBar, [bar = titleBar] { bar->Close(); });
    }

    Vec2 At() const { return gnd->GetNode().Require<Box>().AnchoredPosition(); }
    float Tilt() const { return gnd->GetNode().Rotation(); }
    bool AtRest() const { return gnd->MoveReady(); }

    Handle<Image> dim;
    Handle<Dismissible> dialog;
    Handle<SwipePanel> panel;
    Handle<SwipeGnd> gnd;
    Handle<TitleBar> titleBar;
    Handle<Button> close;
};

class SwipePanelTest : public WidgetTest {
protected:
    /// Shows the card and waits for it to come to rest.
    void ShowAtRest() {
        card.panel->Show();
        RunSeconds(1);
        ASSERT_TRUE(card.AtRest());
    }

    static void LetGo() { Release(); }

    TestCard card{Ui()};
};

TEST_F(SwipePanelTest, TheCardSpringsUpFromBelowAndRestsExactlyInPlace) {
    card.panel->Show();
    EXPECT_EQ(card.At(), Vec2(0, -2500));
    EXPECT_FALSE(card.AtRest());
    RunFrames(3);
    EXPECT_GT(card.At().y, -2500);
    // Partly shown, so the background must not have reached its full 0.5 yet.
    EXPECT_LT(card.dim->GetColor().a, 0.5f);
    RunSeconds(1);
    EXPECT_TRUE(card.AtRest());
    // Compared exactly: the spring has to finish on the target itself and not merely close to it.
    EXPECT_EQ(card.At(), Vec2(0, 0));
    EXPECT_EQ(card.Tilt(), 0);
    EXPECT_FLOAT_EQ(card.dim->GetColor().a, 0.5f);
}

TEST_F(SwipePanelTest, TheSpringMovesAlikeAtThirtyAndSixtyFramesASecond) {
    TestCard other{Ui()};
    // Each runs alone, from the same state.
    const auto path = [&](TestCard& shown, int rate, bool hide) {
        card.gnd->SetEnabled(&shown == &card);
        other.gnd->SetEnabled(&shown == &other);
        if (hide) {
            shown.gnd->Hide();
        } else {
            shown.gnd->Show();
        }
        std::vector<Vec2> path;
        for (int frame = 1; frame <= rate; ++frame) {
            Engine::Current().RunFrame(1.0 / rate);
            // Samples 30 times in the second at either rate: each frame at 30, every second frame
            // at 60. The paths are compared exactly, so two short frames must lead to the same
            // position as one long one.
            if (frame % (rate / 30) == 0) path.push_back(shown.At());
        }
        return path;
    };
    // The nodes are switched on by hand because the test drives SwipeGnd directly instead of
    // showing the panel.
    card.panel->GetNode().SetActive(true);
    other.panel->GetNode().SetActive(true);
    EXPECT_EQ(path(card, 30, false), path(other, 60, false));
    EXPECT_TRUE(card.AtRest());
    EXPECT_TRUE(other.AtRest());
    EXPECT_EQ(path(card, 30, true), path(other, 60, true));
    EXPECT_EQ(card.At(), Vec2(0, -2500));

    // A hitch counts as a twentieth of a second.
    const auto after = [&](TestCard& shown, double seconds) {
        card.gnd->SetEnabled(&shown == &card);
        other.gnd->SetEnabled(&shown == &other);
        shown.gnd->Show();
        Engine::Current().RunFrame(seconds);
        return shown.At();
    };
    // Both cards start from -2500. A frame of 0.2 seconds must move one no further than a frame of
    // 0.05 moves the other.
    EXPECT_EQ(after(card, 0.2), after(other, 0.05));
}

TEST_F(SwipePanelTest, ADragMovesATiltedCardByAThirdAndItSpringsBack) {
    ShowAtRest();
    // 90 down moves the card by 90 / 3 = 30 and tilts it by -0.9. That is too short to close it,
    // so letting go brings it back.
    Drag({960, 540}, {960, 450});
    EXPECT_EQ(card.At(), Vec2(0, -30));
    EXPECT_FLOAT_EQ(card.Tilt(), -0.9f);
    LetGo();
    EXPECT_FALSE(card.AtRest());
    RunSeconds(1);
    EXPECT_EQ(card.At(), Vec2(0, 0));
    EXPECT_TRUE(card.panel->IsVisible());
    EXPECT_EQ(card.dialog->dismissed, 0);
}

TEST_F(SwipePanelTest, ALongDragDownClosesTheCardAndDismissesItsDialog) {
    ShowAtRest();
    // 120 is enough to close where 90 was not, so the limit lies between the two.
    Drag({960, 540}, {960, 420});
    LetGo();
    EXPECT_FALSE(card.panel->IsVisible());
    EXPECT_EQ(card.dialog->dismissed, 1);
    // The panel is hidden at the release, but its node stays on until the card has had time to
    // drop out of sight.
    RunSeconds(1.1);
    EXPECT_EQ(card.At(), Vec2(0, -2500));
    EXPECT_FALSE(card.panel->GetNode().IsActiveSelf());
}

TEST_F(SwipePanelTest, AShortDragNeverClosesTheCardHoweverItEnds) {
    ShowAtRest();
    Drag({960, 540}, {960, 500});
    // Let go far below in the same frame.
    Service<Input>().FeedMouseButton(MouseButton::Left, false, {960, 300});
    RunFrames();
    EXPECT_TRUE(card.panel->IsVisible());
    RunSeconds(1);
    EXPECT_EQ(card.At(), Vec2(0, 0));
}

TEST_F(SwipePanelTest, CloseRequestsWaitUntilTheCardIsAtRest) {
    card.panel->Show();
    RunFrames(2);
    Tap({960, 860});  // The close button.
    // The card is still rising, so a plain Hide must leave it visible, just as the tap before it
    // must.
    card.panel->Hide();
    EXPECT_TRUE(card.panel->IsVisible());

    RunSeconds(1);
    // At rest the same kind of request goes through, and the dialog is dismissed exactly once.
    card.titleBar->Close();
    EXPECT_FALSE(card.panel->IsVisible());
    EXPECT_EQ(card.dialog->dismissed, 1);

    // Whatever the card is doing, a forced hide goes through.
    card.panel->Show();
    RunFrames(2);
    // Works in mid-movement, where Hide was refused, and still dismisses the dialog, which brings
    // the count to 2.
    card.panel->ForceHide();
    EXPECT_FALSE(card.panel->IsVisible());
    EXPECT_EQ(card.dialog->dismissed, 2);
}

TEST_F(SwipePanelTest, DisabledControlsRefuseDragsAndTheCloseButton) {
    ShowAtRest();
    card.panel->DisableControls(true);
    // A drag of 240 would close the card if controls were enabled, as the same drag does at the
    // end of the test.
    Drag({960, 540}, {960, 300});
    LetGo();
    EXPECT_EQ(card.At(), Vec2(0, 0));
    EXPECT_FALSE(card.close->IsInteractable());
    EXPECT_TRUE(card.panel->IsVisible());

    card.panel->DisableControls(false);
    EXPECT_TRUE(card.close->IsInteractable());
    Drag({960, 540}, {960, 300});
    LetGo();
    EXPECT_FALSE(card.panel->IsVisible());
}

TEST_F(SwipePanelTest, ATitleGivenInCodeStopsTheLabelsKey) {
    Node& title = card.titleBar->GetNode();
    auto& label = AddWidget<Label>(title, "Text");
    // Sits on the label's own node. UpdateTitle has to disable it as well as set the text, so that
    // the key no longer decides what the label shows.
    auto& localized = label.GetNode().Add<LocalizedTextLabel>("some_key");
    card.titleBar->UpdateTitle("Hello");
    EXPECT_FALSE(localized.IsEnabled());
    EXPECT_EQ(label.Text(), "Hello");
}

}  // namespace
}  // namespace quoffles
