/*
 * Checks that a button shifts its content by an offset while it is held and puts it back on
 * release. The fixture's button covers x 100 to 300 and y 100 to 200, so the tests press its
 * centre at (200, 150).
 */
#include "ui/controls/offset_button.h"

#include "engine/widgets/visual.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

class OffsetButtonTest : public WidgetTest {
protected:
    OffsetButtonTest() {
        Node& node = Place(Ui(), {{100, 100}, {300, 200}}, "Button");
        node.Add<TapArea>();
        m_Button = node.Add<OffsetButton>(Vec2(0, 6));
        m_Child = Place(node, {{10, 10}, {50, 50}}, "Child");
        RunFrames();
    }

    float ChildY() const { return m_Child->Position().y; }

    Handle<OffsetButton> m_Button;
    Handle<Node> m_Child;
};

TEST_F(OffsetButtonTest, TheContentSinksWhileHeldAndComesBackOnRelease) {
    const float rest = ChildY();
    Press({200, 150});
    EXPECT_EQ(ChildY(), rest - 6);
    Release();
    EXPECT_EQ(ChildY(), rest);
}

TEST_F(OffsetButtonTest, ALockedButtonDoesNotMoveOnPressNorOnTheRelease) {
    const float rest = ChildY();
    m_Button->SetInteractable(false);
    Press({200, 150});
    // Unlocked while the mouse is still down, so the release reaches a working button whose
    // content never sank. It must not be raised by 6.
    m_Button->SetInteractable(true);
    EXPECT_EQ(ChildY(), rest);
    Release();
    EXPECT_EQ(ChildY(), rest);
}

TEST_F(OffsetButtonTest, AChildThatALayoutPlacedAnewMeanwhileIsLeftWhereItWasPut) {
    Press({200, 150});
    // Moves the child while it is down. Adding the 6 back on release would spoil the new place.
    m_Child->Require<Box>().SetAnchoredPosition({30, 40});
    const float placed = ChildY();
    Release();
    EXPECT_EQ(ChildY(), placed);
}

}  // namespace
}  // namespace quoffles
