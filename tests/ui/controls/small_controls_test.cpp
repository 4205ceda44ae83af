/*
 * Checks three small controls, each on nodes built by hand: a panel that grows around its entries,
 * a list entry with a frame and an icon, and a label that follows a property. Where a part is
 * missing, the tests read the log for the complaint.
 */
#include "engine/assets/assets.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "engine/widgets/visual.h"
#include "tests/support/widget_test.h"
#include "ui/controls/list_panel.h"
#include "ui/controls/property_driven_text_label.h"
#include "ui/kit/layouts.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class SmallControlsTest : public WidgetTest {
protected:
    struct Panel {
        BaseInterface::ListPanel* panel;
        Node* node;
    };

    /// A panel at the middle of the screen, whose entries stack without gaps.
    Panel MakePanel() {
        // Starts at only 10 by 10, so the size checked later comes from the entries.
        Node& node = Place(Ui(), Rect::FromSize({900, 500}, {10, 10}), "Panel");
        Box& arrow = AddBox(node, "Arrow").SetSize({44, 30});
        Box& content = AddBox(node, "Content").FitContent();
        content.GetNode().Add<StackLayout>(kVertical, 0);
        NodeTemplate separator = [](Node& built) { built.Add<Box>().SetSize({300, 4}); };
        auto& panel = node.Add<BaseInterface::ListPanel>(node.Require<Box>(), arrow, content, separator);
        return {&panel, &node};
    }
};

TEST_F(SmallControlsTest, AListPanelGrowsAroundItsEntriesAndPointsAtItsCaller) {
    auto [panel, node] = MakePanel();
    Node& entry = Place(Root(), {{0, 0}, {300, 196}}, "Entry");
    panel->AddItem(entry);
    panel->AddSeparator();
    EXPECT_EQ(entry.Parent(), &panel->Content().GetNode());
    // The entry and the separator stack to 196 + 4 = 200 high and 300 wide. The panel adds 90 to
    // the width and 70 to the height.
    EXPECT_EQ(node->Require<Box>().Size(), Vec2(390, 270));
    // Half the panel's width less half the arrow's: 195 - 22 = 173.
    EXPECT_THAT(panel->BaseArrowPos().x, FloatNear(173, 0.01f));

    Node& caller = Place(Ui(), Rect::FromSize({1400, 580}, {100, 40}), "Caller");
    panel->CalcArrowPosition(caller.Require<Box>());
    const Vec3 arrow = node->Find("Arrow")->Position();
    EXPECT_THAT(arrow.x, FloatNear(173, 0.01f));
    // The panel was placed at 500 and the caller at 580. Half of the caller's height of 40 adds
    // 20, which makes 100. The x stays at its base.
    EXPECT_THAT(arrow.y, FloatNear(580 - 500 + 20, 0.01f)) << "the caller's middle, up by half its height";
}

TEST_F(SmallControlsTest, AnEntryShowsItsTextFrameAndIconOrLogsWhatItLacks) {
    Node& node = Place(Ui(), {{0, 0}, {300, 100}}, "Entry");
    Label& label = node.AddChild("Label").Add<Label>();
    Node& frame = node.AddChild("Frame");
    Image& icon = node.AddChild("Icon").Add<Image>();
    Button& button = node.Add<Button>();
    auto& entry = node.Add<BaseInterface::ListPanelElement>(label, frame, button, true, &icon, "items");
    // Without the flag the frame is hidden, and an empty sprite name hides the icon.
    entry.AssignData("English", false, "");
    EXPECT_EQ(label.Text(), "English");
    EXPECT_FALSE(frame.IsActiveSelf());
    EXPECT_FALSE(icon.GetNode().IsActiveSelf());

    entry.AssignData("Русский", true, "coins");
    EXPECT_TRUE(frame.IsActiveSelf());
    EXPECT_TRUE(icon.GetNode().IsActiveSelf());
    EXPECT_EQ(icon.GetSprite()->name, "coins");

    // This entry is told that it has an icon but gets none. Assigning a sprite then logs an error
    // that names the missing part.
    auto& lacking =
        node.AddChild("Other").Add<BaseInterface::ListPanelElement>(label, frame, button, true, nullptr, "");
    lacking.AssignData("x", false, "coins");
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(testing::StartsWith("stop because null m_Icon (but m_HasIcon=true), this=")));
}

TEST_F(SmallControlsTest, ALabelFollowsTheBoundPropertyAloneAndCanBeCleared) {
    Node& node = Place(Ui(), {{0, 0}, {100, 50}}, "Count");
    Label& label = node.Add<Label>();
    auto& driven = node.Add<PropertyDrivenTextLabel>();
    ObservableProperty<int> p(5);
    ObservableProperty<int> q(1);
    driven.SetObservableProperty(&p);
    EXPECT_EQ(label.Text(), "5");
    p.Set(7);
    EXPECT_EQ(label.Text(), "7");
    driven.SetObservableProperty(&q);
    // The label has moved on to q, so a change of p must no longer reach it.
    p.Set(9);
    EXPECT_EQ(label.Text(), "1");
    // Null empties the label. It also unbinds q, which goes out of scope before the label's node
    // does.
    driven.SetObservableProperty(nullptr);
    EXPECT_EQ(label.Text(), "");

    // This node has no label to write to. The exception ends up in the log and does not reach the
    // test.
    Root().AddChild("Bare").Add<PropertyDrivenTextLabel>();
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre(testing::HasSubstr("requires a text component")));
}

}  // namespace
}  // namespace quoffles
