/*
 * Checks the panel with which an admin moves the server clock. The fixture sets the clock to 1000
 * and puts the admin service, the floating texts and the panel into the tree. The tests then open
 * the gate, type into the fields, click, and read the clock and the floating texts.
 */
#include "ui/admin/admin_fast_forward_panel.h"

#include "core/clock/game_clock.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "sdk/admin/admin_service.h"
#include "sdk/admin/admin_service_input.h"
#include "sdk/facade/corvane.h"
#include "tests/ui_support/kit_test.h"
#include "ui/floating/fade_away.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::HasSubstr;

class AdminFastForwardPanelTest : public KitTest {
protected:
    AdminFastForwardPanelTest() {
        // A fixed start lets the tests state the expected times as plain sums.
        Utils::InitializeServerTime(1000, false);
        Root().AddChild("Gate", [](Node& node) { node.Add<AdminService>(node.Add<AdminServiceInput>()); });
        FadeAway::AddTo(Root());
        m_Panel = AdminFastForwardPanel::Build().AddTo(Ui()).Require<AdminFastForwardPanel>();
        RunFrames();
    }

    AdminFastForwardPanel& Panel() const { return *m_Panel; }

    /// The texts floating over the screen.
    static std::vector<std::string> Floating() {
        std::vector<std::string> texts;
        for (const Label* label : FadeAway::Instance()->GetNode().FindAllInChildren<Label>()) {
            texts.push_back(label->PlainText());
        }
        return texts;
    }

    Handle<AdminFastForwardPanel> m_Panel;
};

TEST_F(AdminFastForwardPanelTest, ShowsOnlyWhileTheGateIsOpenAndStartsExpanded) {
    EXPECT_FALSE(Panel().GetNode().IsActiveSelf());
    Corvane::SetAdmin(true);
    RunFrames();
    ASSERT_TRUE(Panel().GetNode().IsActive());
    EXPECT_TRUE(Panel().IsExpanded());
    EXPECT_EQ(Panel().ToggleCaption().Text(), "-T");
    EXPECT_THAT(Faults(), testing::IsEmpty());
    Shot("expanded");

    TapOn(ui::Element::Below(Panel().GetNode(), "ToggleState"));
    EXPECT_FALSE(Panel().IsExpanded());
    EXPECT_EQ(Panel().ToggleCaption().Text(), "+T");
    // The argument runs against IsExpanded: false leaves the panel expanded.
    Panel().ToState(false);
    EXPECT_TRUE(Panel().IsExpanded());

    // No frame is run after this, so the panel has to hide within the call.
    AdminService::Instance()->SetEnabled(false);
    EXPECT_FALSE(Panel().GetNode().IsActiveSelf());
}

TEST_F(AdminFastForwardPanelTest, MovesTheClockByTheTotalOfItsParts) {
    Corvane::SetAdmin(true);
    RunFrames();
    Panel().DaysField().SetText("1");
    Panel().HoursField().SetText("2");
    Panel().MinutesField().SetText("x");
    // One day is 86400 s and two hours are 7200 s. The "x" is no number and adds nothing, which
    // leaves 93600.
    EXPECT_EQ(Panel().TotalField().Text(), "93600");

    Panel().OnFastForwardButtonClick();
    EXPECT_EQ(Utils::ServerTime(), 1000 + 93600);
    EXPECT_THAT(Floating(), Contains(HasSubstr("+")));

    // Typed straight into the total, a negative amount goes back.
    Panel().TotalField().SetText("-600");
    Panel().OnFastForwardButtonClick();
    // The second jump starts from the moved clock: 94600 - 600 = 94000.
    EXPECT_EQ(Utils::ServerTime(), 1000 + 93000);
}

TEST_F(AdminFastForwardPanelTest, RefusesABadTotalAndAClosedGate) {
    Corvane::SetAdmin(true);
    RunFrames();
    Panel().TotalField().SetText("soon");
    Panel().OnFastForwardButtonClick();
    EXPECT_THAT(Floating(), Contains("Bad total seconds"));
    EXPECT_EQ(Utils::ServerTime(), 1000);

    Panel().TotalField().SetText("60");
    AdminService::Instance()->SetEnabled(false);
    // A bad number is answered with a floating text, but a closed gate throws, and so does a
    // service that is gone. None of the three clicks may move the clock.
    EXPECT_THROW(Panel().OnFastForwardButtonClick(), std::runtime_error);
    AdminService::Instance()->DestroyNow();
    EXPECT_THROW(Panel().OnFastForwardButtonClick(), std::runtime_error);
    EXPECT_EQ(Utils::ServerTime(), 1000);
}

}  // namespace
}  // namespace quoffles
