/*
 * Drives one dialog through showing, closing, dismissing and turning, and compares the text it
 * leaves behind with the exact sequence expected. The dialog's hooks and the fixture's event
 * handlers append to the same string, so one comparison covers both which steps ran and in what
 * order. Tests empty that string before a step they care about, so that earlier steps do not leak
 * into the result. The last test needs no widgets and checks how two result handlers are joined
 * into one.
 */
#include "ui/dialogs/base_dialog.h"

#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/visual.h"
#include "tests/support/widget_test.h"
#include "tests/ui/dialogs/trace_dialog.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class BaseDialogTest : public WidgetTest {
protected:
    // The downcast holds only because the factory passed here adds a TraceDialog to the node it is
    // given.
    BaseDialogTest()
        : dialog(static_cast<TraceDialog&>(BaseDialog::Create(
              Ui(), "A", [this](Node& node) -> BaseDialog& { return node.Add<TraceDialog>(trace, "A"); }))) {
        dialog.evDialogWillShow.Connect(*this, [this](BaseDialog&) { trace += "evWillShow "; });
        dialog.evDialogDidShow.Connect(*this, [this](BaseDialog&) { trace += "evDidShow "; });
        dialog.evDialogDidClose.Connect(*this, [this](BaseDialog&) { trace += "evDidClose "; });
    }

    // Hands out the trace gathered so far and leaves it empty, so the next comparison sees only
    // what happened after this call.
    std::string Take() { return std::exchange(trace, {}); }

    /// Opens with a callback that writes down each answer and gives `accepts`.
    void ShowAnswering(const bool& accepts, std::string label = "cb") {
        // `accepts` is captured by reference, so a test can change its variable after the showing
        // and the next Close gets the new answer. The variable must therefore outlive the dialog's
        // use of the callback, and a literal must not be passed. `label` is copied and has no such
        // limit.
        dialog.Show([this, &accepts, label](const int& retval) {
            trace += fmt::format("{}({}) ", label, retval);
            return accepts;
        });
    }

    // Must stay declared before `dialog`: members are built in the order of declaration, and the
    // factory already hands this string to the new dialog.
    std::string trace;
    TraceDialog& dialog;
};

TEST_F(BaseDialogTest, ShowsAndClosesWithTheHooksInTheirOrder) {
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_FALSE(dialog.IsVisible());

    const bool accepts = true;
    ShowAnswering(accepts);
    // Each hook of the dialog comes just before the event of the same moment, and the first update
    // follows the whole opening.
    EXPECT_EQ(Take(), "A.willShow evWillShow A.show A.didShow evDidShow A.update ");
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_TRUE(dialog.IsVisible());
    // There is no OrientationService in the tree here. That is logged as an error but does not
    // keep the dialog from opening.
    EXPECT_THAT(TakeLog(LogType::Error), Contains(HasSubstr("no Instance of OrientationService")));

    dialog.Close(7);
    // The callback is asked after willClose and before hide, while its answer can still stop the
    // closing.
    EXPECT_EQ(Take(), "A.willClose cb(7) A.hide A.didClose evDidClose ");
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_FALSE(dialog.IsVisible());

    // The callback stays for a showing without one, and a dismissal never calls it.
    dialog.Show();
    Take();
    dialog.Dismiss();
    EXPECT_EQ(Take(), "A.willDismiss A.hide A.didDismiss evDidClose ");
    // Not even a closed dialog refuses a dismissal.
    dialog.Dismiss();
    EXPECT_EQ(Take(), "A.willDismiss A.hide A.didDismiss evDidClose ");

    dialog.Show();
    Take();
    dialog.Close(3);
    EXPECT_EQ(Take(), "A.willClose cb(3) A.hide A.didClose evDidClose ");
}

TEST_F(BaseDialogTest, ACallbackThatRefusesKeepsTheDialogOpenUntilItAgrees) {
    bool accepts = false;
    ShowAnswering(accepts);
    Take();

    dialog.Close(1);
    // A refusal ends the attempt right after the callback: neither hide nor didClose runs, and a
    // later Close starts again from willClose.
    EXPECT_EQ(Take(), "A.willClose cb(1) ");
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_TRUE(dialog.IsVisible());

    accepts = true;
    dialog.Close(2);
    EXPECT_EQ(Take(), "A.willClose cb(2) A.hide A.didClose evDidClose ");
    // A button tapped while the dialog leaves the screen must not pay out twice.
    dialog.Close(2);
    // Unlike Dismiss, Close does nothing at all on a dialog that is no longer open; not even
    // willClose runs.
    EXPECT_EQ(Take(), "");
}

TEST_F(BaseDialogTest, AnOpenDialogIgnoresAnotherShowingAndKeepsItsFirstCallback) {
    const bool accepts = true;
    ShowAnswering(accepts, "first");
    Take();
    ShowAnswering(accepts, "second");
    dialog.Show();
    // Neither call runs a hook, and the second callback is dropped rather than kept for later, as
    // first(4) shows below.
    EXPECT_EQ(Take(), "");

    dialog.Close(4);
    EXPECT_EQ(Take(), "A.willClose first(4) A.hide A.didClose evDidClose ");
}

TEST_F(BaseDialogTest, AClosingDialogIgnoresEveryCloseFromWithin) {
    const bool accepts = true;
    // Calls back into the dialog while Close(1) is under way. If that Dismiss were obeyed,
    // A.willDismiss would turn up in the trace.
    dialog.onWillClose = [this] { dialog.Dismiss(); };
    ShowAnswering(accepts);
    Take();
    dialog.Close(1);
    EXPECT_EQ(Take(), "A.willClose cb(1) A.hide A.didClose evDidClose ");

    // Cleared so that the second half tests only the calls made from the callback.
    dialog.onWillClose = nullptr;
    // Close(5) asks this callback, which calls Close(6) in turn. Were the inner call obeyed, the
    // callback would be asked again with 6, then 7, and so on without end.
    dialog.Show([this](const int& retval) {
        dialog.Dismiss();
        dialog.Close(retval + 1);
        return true;
    });
    Take();
    dialog.Close(5);
    EXPECT_EQ(Take(), "A.willClose A.hide A.didClose evDidClose ");
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(BaseDialogTest, ADialogWithoutCallbackClosesAtOnce) {
    dialog.Show();
    Take();
    dialog.Close(9);
    // Nothing was ever stored to be asked, so nobody can refuse and the closing goes from
    // willClose straight to hide.
    EXPECT_EQ(Take(), "A.willClose A.hide A.didClose evDidClose ");
}

TEST_F(BaseDialogTest, WithoutInteractionTapsGoThroughTheOpenDialog) {
    Node& behind = Place(Ui(), {{0, 0}, {1920, 1080}}, "behind");
    behind.Add<TapArea>();
    // First among its siblings, so that the dialog lies in front of it. Both areas have the same
    // rectangle, and a hit therefore tells only which of them takes the tap.
    behind.SetSiblingIndex(0);
    Place(dialog.GetNode(), {{0, 0}, {1920, 1080}}, "card").Add<TapArea>();
    dialog.Show();
    RunFrames();
    EXPECT_EQ(HitAt({500, 500}), "card");

    dialog.DisableInteraction();
    EXPECT_FALSE(dialog.IsInteractionEnabled());
    // Switching interaction off is not hiding: the dialog is still seen while taps reach what lies
    // behind it.
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(HitAt({500, 500}), "behind");

    dialog.EnableInteraction();
    // No frame runs between the switch and this hit, so the change has to take effect at once.
    EXPECT_EQ(HitAt({500, 500}), "card");
}

TEST_F(BaseDialogTest, AnOpenDialogRefreshesOnATurnAndItsListsAFrameLater) {
    // Raising this service's event stands in for a turn; the size of the screen stays as it is.
    OrientationService& screen = Root().AddChild("OrientationService").Add<OrientationService>();
    ScrollView& list = AddWidget<ScrollView>(dialog.GetNode(), "list");
    list.GetBox().Stretch();
    // Tall content gives the list something to scroll, without which a position half way would
    // mean little.
    list.AddContent().SetHeight(5000);
    std::vector<Vec2> heard;
    list.evScrolled.Connect(*this, [&](Vec2 position) { heard.push_back(position); });
    RunFrames();

    screen.evOrientationChanged.Raise();  // Closed: nothing happens.
    dialog.refreshesOnTurns = true;
    dialog.Show();
    RunFrames(2);
    // Half way rather than at an end, so the position reported after the turn can be told from one
    // that was reset.
    list.SetNormalizedPosition({0, 0.5f});
    RunFrames(2);
    Take();
    heard.clear();

    screen.evOrientationChanged.Raise();
    EXPECT_EQ(Take(), "A.update ");
    // The dialog's own update runs inside the raise, while the list reports only in the frame
    // after it.
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].y, 0.5f);

    dialog.refreshesOnTurns = false;
    screen.evOrientationChanged.Raise();
    RunFrames(2);
    EXPECT_EQ(Take(), "");
    // Still the one report from the turn before: with the flag off, neither the dialog nor its
    // list reacts.
    EXPECT_EQ(heard.size(), 1u);

    dialog.Dismiss();
    // The flag is on again, so the silence that follows comes from the dialog being closed and
    // from nothing else.
    dialog.refreshesOnTurns = true;
    Take();
    screen.evOrientationChanged.Raise();
    EXPECT_EQ(Take(), "");
}

// A dialog pushed away by another is switched off, and a list refilled then would make elements that never
// wake: it turns once it shows again, and not at all if it has closed by then.
TEST_F(BaseDialogTest, ADialogHiddenByAnotherTurnsOnceItShowsAgain) {
    OrientationService& screen = Root().AddChild("OrientationService").Add<OrientationService>();
    dialog.refreshesOnTurns = true;
    dialog.Show();
    RunFrames(2);
    Take();

    // Hides the dialog without closing it, so the turns below are kept for later instead of being
    // ignored.
    dialog.SetVisible(false);
    screen.evOrientationChanged.Raise();
    screen.evOrientationChanged.Raise();
    RunFrames(2);
    EXPECT_EQ(Take(), "");
    dialog.SetVisible(true);
    RunFrames(2);
    EXPECT_EQ(Take(), "A.update ") << "once, however often it was turned";

    dialog.SetVisible(false);
    screen.evOrientationChanged.Raise();
    // Closes with a turn still waiting. Making the dialog visible afterwards must not bring that
    // refresh back.
    dialog.Dismiss();
    Take();
    dialog.SetVisible(true);
    RunFrames(2);
    EXPECT_EQ(Take(), "");
}

TEST(DialogResultHandlerTest, AsksTheNextOnlyWhenTheFirstAgrees) {
    // `next` without a value means an empty second handler, and then the first one's answer stands
    // alone. Otherwise the joined answer is true only if both agree.
    struct Case {
        bool self;
        std::optional<bool> next;
        bool answer;
        bool nextAsked;
    };
    for (const Case& c :
         {Case{true, std::nullopt, true, false}, Case{false, std::nullopt, false, false},
          Case{true, true, true, true}, Case{true, false, false, true}, Case{false, true, false, false}}) {
        // The first handler notes the value and the second its negative, so an answer of 3 leaves
        // {3, -3} when both were asked and {3} when the second was skipped.
        std::vector<int> heard;
        const DialogResult<int> self = [&](const int& value) {
            heard.push_back(value);
            return c.self;
        };
        DialogResult<int> next;
        if (c.next) {
            next = [&](const int& value) {
                heard.push_back(-value);
                return *c.next;
            };
        }
        EXPECT_EQ(DialogResultHandler::Create(self, next)(3), c.answer);
        EXPECT_EQ(heard, (c.nextAsked ? std::vector{3, -3} : std::vector{3}));
    }
}

}  // namespace
}  // namespace quoffles
