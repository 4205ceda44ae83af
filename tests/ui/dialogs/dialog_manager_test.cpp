/*
 * Checks how the manager stacks, hides, replaces and closes dialogs, and how requests find their
 * way to them. The fixture registers a few dialog types that write into one shared string, and the
 * manager's own open and close events write there too, which makes their order relative to the
 * dialogs' hooks visible. Tests open dialogs either directly by Show or through a request and its
 * route, and both ways end in the same stack.
 */
#include "ui/dialogs/dialog_manager.h"

#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/image.h"
#include "tests/support/widget_test.h"
#include "tests/ui/dialogs/trace_dialog.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Base of all expected orders: the first open dialog stands at R + 1, the second at R + 11, the
// third at R + 21. The traces spell the numbers out, so closed(1001) is R + 1.
constexpr int R = DialogManager::kSortOrder;

// Each dialog type once, as the manager keeps them.
struct DialogA : TraceDialog {
    // The address comes from Register and is used when the dialog is built, which can be much
    // later, so the string has to outlive the registration. The same goes for the types below.
    explicit DialogA(std::string* trace) : TraceDialog(*trace, "A") {}
};
struct DialogB : TraceDialog {
    explicit DialogB(std::string* trace) : TraceDialog(*trace, "B") {}
};
struct DialogC : TraceDialog {
    explicit DialogC(std::string* trace) : TraceDialog(*trace, "C") {}
};
// While open, it hides the dialogs below it without closing them.
struct Pushing : TraceDialog {
    explicit Pushing(std::string* trace) : TraceDialog(*trace, "P", DialogPresentationMode::PUSH) {}
};
// A second pushing type, because the manager keeps one dialog for each type and two pushes at once
// need two types.
struct PushingToo : TraceDialog {
    explicit PushingToo(std::string* trace) : TraceDialog(*trace, "Q", DialogPresentationMode::PUSH) {}
};
// Dismisses the dialog on top when it opens, and takes its place in the stack.
struct Replacing : TraceDialog {
    explicit Replacing(std::string* trace) : TraceDialog(*trace, "X", DialogPresentationMode::REPLACE) {}
};

struct ShowGreeting {
    std::string text;
};
// Goes through RoutePreset, so it reaches the dialog without opening it.
struct PresetGreeting {
    std::string text;
};
struct ShowA {};

/// A dialog reached through requests.
struct Greeting : TraceDialog {
    explicit Greeting(std::string* trace) : TraceDialog(*trace, "G") {}
    // Called by a route that was given no handler of its own. The text is set before Show, so the
    // hooks run by the showing could already read it.
    void Open(const ShowGreeting& request) {
        text = request.text;
        Show();
    }
    void Preset(const PresetGreeting& request) { preset = request.text; }

    std::string text;
    std::string preset;
};

/// Acts on the back key after the manager, as the player's quitting does.
class BackListener final : public Component {
public:
    int taken = 0;

private:
    // Counts only the presses that nobody took before it.
    void Update() override { taken += Service<Input>().TakeBackPress() ? 1 : 0; }
};

class DialogManagerTest : public WidgetTest {
protected:
    DialogManagerTest() : manager(DialogManager::AddTo(Root())) {
        manager.Register<DialogA>(&trace);
        manager.Register<DialogB>(&trace);
        manager.Register<DialogC>(&trace);
        manager.Register<Pushing>(&trace);
        manager.Register<PushingToo>(&trace);
        manager.Register<Replacing>(&trace);
        manager.Register<Greeting>(&trace);
        manager.Route<ShowA, DialogA>();
        manager.Route<ShowGreeting, Greeting>();
        manager.RoutePreset<PresetGreeting, Greeting>();
        manager.evDialogDidOpen.Connect(*this, [this](BaseDialog&) { trace += "open "; });
        // Writes down the order the dialog has at the moment of the event, which tells whether the
        // stack has already moved.
        manager.evDialogDidClose.Connect(*this, [this](BaseDialog& dialog) {
            trace += fmt::format("closed({}) ", dialog.GetDialogCanvas().SortOrder());
        });
        RunFrames();
        TakeLog(LogType::Error);
    }

    // Builds the dialog if it is not there yet. The handle is null for a type that is not
    // registered or when the manager is gone, so use this only for the types registered above.
    template <class T>
    T& Get() {
        return *DialogManager::GetDialog<T>();
    }
    // Goes straight to the dialog, past every route; the manager still takes it into the stack.
    template <class T>
    T& Open() {
        T& dialog = Get<T>();
        dialog.Show();
        return dialog;
    }
    // The braces expand the types from left to right, so the result lines up with an expected list
    // in the same order.
    template <class... T>
    std::vector<int> Orders() {
        return {Get<T>().GetDialogCanvas().SortOrder()...};
    }
    template <class... T>
    std::vector<bool> Visible() {
        return {Get<T>().IsVisible()...};
    }

    std::string Take() { return std::exchange(trace, {}); }

    std::string trace;
    DialogManager& manager;
};

TEST_F(DialogManagerTest, StacksTheOpenDialogsInStepsOfTenAboveItsOwnOrder) {
    EXPECT_EQ(Orders<DialogA>(), std::vector{0});  // Registered, built, never shown.
    Open<DialogA>();
    Open<DialogB>();
    Open<DialogC>();
    EXPECT_EQ((Orders<DialogA, DialogB, DialogC>()), (std::vector{R + 1, R + 11, R + 21}));
    EXPECT_EQ(manager.NumberOfOpenedDialogs(), 3);
    EXPECT_EQ(manager.TopDialog(), &Get<DialogC>());

    Get<DialogB>().Dismiss();
    // With B gone, C moves from the third place to the second, R + 11. B keeps its last number,
    // which no longer means anything while it is closed.
    EXPECT_EQ((Orders<DialogA, DialogB, DialogC>()), (std::vector{R + 1, R + 11, R + 11}));
    EXPECT_EQ(manager.NumberOfOpenedDialogs(), 2);
    Get<DialogA>().Dismiss();
    Get<DialogC>().Dismiss();
    EXPECT_FALSE(manager.HasOpenedDialogs());
    EXPECT_EQ(manager.TopDialog(), nullptr);
}

TEST_F(DialogManagerTest, AnnouncesAnOpeningBeforeItShowsAndAClosingBeforeTheOrdersMove) {
    Open<DialogA>();
    Open<DialogB>();
    Take();
    Get<DialogA>().Dismiss();
    // A still has 1001 when the event goes out; only afterwards does B move from R + 11 down to R
    // + 1.
    EXPECT_EQ(Take(), "A.willDismiss A.hide A.didDismiss closed(1001) ");
    EXPECT_EQ(Orders<DialogB>(), std::vector{R + 1});
    Open<DialogA>();
    // The manager's event falls between willShow and show, when the dialog is not yet to be seen.
    EXPECT_EQ(Take(), "A.willShow open A.show A.didShow A.update ");
}

TEST_F(DialogManagerTest, APushingDialogHidesThoseBelowUntilTheLastPushAboveThemCloses) {
    Open<DialogA>();
    Get<DialogB>().Show();
    Get<DialogB>().SetVisible(false);  // Hidden already by its own doing.
    Open<Pushing>();
    EXPECT_EQ(Visible<DialogA>(), std::vector{false});
    EXPECT_EQ(Visible<DialogB>(), std::vector{false});
    // Hidden dialogs keep their places: A and B hold the first two, so the push stands third.
    EXPECT_EQ(Orders<Pushing>(), std::vector{R + 21});
    Open<DialogC>();  // Over the push, and so not hidden by it.
    Open<PushingToo>();
    EXPECT_EQ(Visible<Pushing>(), std::vector{false});
    EXPECT_EQ(Visible<DialogC>(), std::vector{false});

    // Still open while hidden.
    EXPECT_TRUE(DialogManager::IsDialogOpen<DialogA>());
    EXPECT_TRUE(DialogManager::IsDialogOpen<Pushing>());

    Get<Pushing>().Dismiss();
    // The lower push has closed, but PushingToo is still above all three, so none of them comes
    // back yet.
    EXPECT_EQ((Visible<DialogA, DialogB, DialogC>()), (std::vector{false, false, false}));
    Get<PushingToo>().Dismiss();
    // With the last push gone everything below shows again, B included, though it was hidden
    // before the first push.
    EXPECT_EQ((Visible<DialogA, DialogB, DialogC>()), (std::vector{true, true, true}));
    EXPECT_EQ((Orders<DialogA, DialogB, DialogC>()), (std::vector{R + 1, R + 11, R + 21}));
}

TEST_F(DialogManagerTest, AReplacingDialogDismissesTheTopOneFirst) {
    Open<DialogA>();
    Open<DialogB>();
    Take();
    Open<Replacing>();
    // The new dialog's willShow comes first, then B is dismissed completely, and only then does
    // the new one count as open. That is why it gets B's place, R + 11, and not R + 21.
    EXPECT_EQ(Take(),
              "X.willShow B.willDismiss B.hide B.didDismiss closed(1011) open X.show X.didShow X.update ");
    EXPECT_EQ((Orders<DialogA, Replacing>()), (std::vector{R + 1, R + 11}));
    EXPECT_FALSE(Get<DialogB>().IsOpen());
}

TEST_F(DialogManagerTest, MultiTouchIsOffWhileAnyDialogIsOpen) {
    const PointerDispatcher& pointers = Service<PointerDispatcher>();
    Open<DialogA>();
    Open<DialogB>();
    EXPECT_FALSE(pointers.IsMultiTouch());
    Get<DialogA>().Dismiss();
    // B is still open, so closing A alone does not bring multi-touch back.
    EXPECT_FALSE(pointers.IsMultiTouch());
    Get<DialogB>().Dismiss();
    EXPECT_TRUE(pointers.IsMultiTouch());

    Open<DialogA>();
    // The manager goes while A is open, so no closing follows that could switch multi-touch on
    // again.
    manager.GetNode().Destroy();
    RunFrames();
    EXPECT_TRUE(pointers.IsMultiTouch());
}

TEST_F(DialogManagerTest, ChildCanvasesKeepTheirPlaceAboveTheirOwnDialogOnly) {
    // B holds a canvas of its own order 5, as a list over its card would.
    Node& overlay = AddBox(Get<DialogB>().GetNode(), "overlay").Stretch().GetNode();
    // The order of 5 counts within the dialog, on top of whatever order the manager gives it.
    overlay.Add<Canvas>(5);
    Image& picture = overlay.Add<Image>(Color::White());
    // The order a visual really has on the screen, with the orders of the canvases around it added
    // in; -1 if it is not shown.
    const auto shownOrder = [](const Visual& visual) {
        for (const ShownVisual& shown : Service<Canvases>().Shown()) {
            if (shown.visual == &visual) return shown.inherited.sortOrder;
        }
        return -1;
    };

    Open<DialogA>();
    Open<DialogB>();
    EXPECT_EQ(shownOrder(picture), R + 11 + 5);
    // B moves down when A closes, and its canvas with it, so a dialog opened later covers both.
    Get<DialogA>().Dismiss();
    EXPECT_EQ(shownOrder(picture), R + 1 + 5);
    Open<DialogC>();
    EXPECT_EQ(Orders<DialogC>(), std::vector{R + 11});
    // The picture is at R + 6 now and C at R + 11. Had the canvas kept its old R + 16, it would
    // lie over C.
    EXPECT_LT(shownOrder(picture), R + 11);

    Get<DialogB>().Dismiss();
    // The stored order is still 5: the dialog's order was never written into it, so opening again
    // cannot add it twice.
    EXPECT_EQ(overlay.Require<Canvas>().SortOrder(), 5);
    Open<DialogB>();
    // C moved down to the first place when B closed, so B comes back in the second.
    EXPECT_EQ(shownOrder(picture), R + 11 + 5);
}

TEST_F(DialogManagerTest, TheBackKeyClosesTheTopDialogAndIsLeftAloneWithoutOne) {
    Input& input = Service<Input>();
    // Added to the root after the manager, so it gets its turn later and sees only what the
    // manager left.
    const BackListener& listener = Root().AddChild("listener").Add<BackListener>();
    Open<DialogA>();
    Open<DialogB>();
    input.FeedKey({Key::Back});
    RunFrames();
    EXPECT_FALSE(Get<DialogB>().IsOpen());
    EXPECT_TRUE(Get<DialogA>().IsOpen());
    input.FeedKey({Key::Back});
    RunFrames();
    EXPECT_FALSE(manager.HasOpenedDialogs());

    // The manager took both presses, also the second, which closed the last dialog.
    EXPECT_EQ(listener.taken, 0);

    // Then the press is for whoever else acts on it: saving and quitting.
    input.FeedKey({Key::Back});
    RunFrames();
    EXPECT_EQ(listener.taken, 1);
}

TEST_F(DialogManagerTest, RequestsReachTheirDialogsWhichAreBuiltWhenFirstNeeded) {
    EXPECT_FALSE(DialogManager::IsDialogOpen<ShowGreeting>());
    // Neither registering and routing nor asking whether a dialog is open builds one.
    EXPECT_EQ(manager.GetNode().ChildCount(), 0u);

    // Sent before the dialog exists. The single child after the opening shows that preset and
    // request met the same dialog.
    DialogManager::Preset(PresetGreeting{"for later"});
    const Handle<BaseDialog> opened = DialogManager::Open(ShowGreeting{"hello"});
    EXPECT_EQ(manager.GetNode().ChildCount(), 1u);
    ASSERT_EQ(opened, &Get<Greeting>());
    EXPECT_EQ(Get<Greeting>().text, "hello");
    EXPECT_EQ(Get<Greeting>().preset, "for later");
    EXPECT_TRUE(DialogManager::IsDialogOpen<ShowGreeting>());
    EXPECT_TRUE(DialogManager::IsDialogOpen<Greeting>());
    EXPECT_EQ(DialogManager::GetDialogFor<ShowGreeting>(), opened);

    // A request without members just shows its dialog.
    EXPECT_EQ(DialogManager::Open(ShowA{}), &Get<DialogA>());
    EXPECT_TRUE(Get<DialogA>().IsOpen());
    EXPECT_EQ(manager.GetNode().ChildCount(), 2u);

    // Presets are listed along with the requests that open something.
    EXPECT_THAT(manager.RoutedRequests(),
                ElementsAre(&typeid(ShowA), &typeid(ShowGreeting), &typeid(PresetGreeting)));
}

// Requests whose routes do more than show: one with an event beside each showing, one whose callback the
// owner puts behind its own, and one that opens nothing when its record is unknown.
struct ShowCounted {
    std::string from;
};
struct ShowWrapped {
    DialogResult<int> onResult;
};
struct ShowIfKnown {
    int area = 0;
};

TEST_F(DialogManagerTest, ARouteDoesAllThatItsRequestStandsFor) {
    std::vector<std::string> sent;
    // A handler given to Route runs instead of the plain showing. This is a second request for
    // DialogA beside ShowA, as several may lead to one dialog. `sent` is captured by reference and
    // must live as long as requests can arrive.
    manager.Route<ShowCounted, DialogA>([&sent](DialogA& dialog, const ShowCounted& request) {
        dialog.Show();
        sent.push_back(request.from);
    });
    manager.Route<ShowWrapped, DialogB>([](DialogB& dialog, const ShowWrapped& request) {
        // The owner's check comes first: 0 is refused there and the request's callback never hears
        // of it, while 2 passes on to the callback, which agrees.
        dialog.Show(DialogResultHandler::Create<int>([](const int& retval) { return retval != 0; },
                                                     request.onResult));
    });
    manager.Route<ShowIfKnown, DialogC>([](DialogC& dialog, const ShowIfKnown& request) {
        // For another area nothing is shown, and the request ends without an open dialog.
        if (request.area == 7) dialog.Show();
    });

    // The event goes out again for a dialog that is open already, which is not opened twice.
    DialogManager::Open(ShowCounted{"hud"});
    DialogManager::Open(ShowCounted{"shop"});
    EXPECT_THAT(sent, ElementsAre("hud", "shop"));
    EXPECT_EQ(manager.NumberOfOpenedDialogs(), 1);
    Get<DialogA>().Dismiss();

    std::vector<int> heard;
    DialogManager::Open(ShowWrapped{[&heard](const int& retval) {
        heard.push_back(retval);
        return true;
    }});
    Get<DialogB>().Close(0);
    EXPECT_TRUE(Get<DialogB>().IsOpen()) << "the owner's handler refused";
    Get<DialogB>().Close(2);
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_FALSE(Get<DialogB>().IsOpen());

    DialogManager::Open(ShowIfKnown{3});
    EXPECT_FALSE(DialogManager::IsDialogOpen<ShowIfKnown>());
    EXPECT_FALSE(manager.HasOpenedDialogs());
    DialogManager::Open(ShowIfKnown{7});
    EXPECT_TRUE(DialogManager::IsDialogOpen<ShowIfKnown>());
}

TEST_F(DialogManagerTest, AMissingRouteOrDialogIsToldAndOpensNothing) {
    struct Unrouted {};
    struct Unregistered : TraceDialog {
        using TraceDialog::TraceDialog;
    };
    // A request without a route gives a null handle and a warning that names its type; it does not
    // throw.
    EXPECT_EQ(DialogManager::Open(Unrouted{}), nullptr);
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr("Unrouted")));
    EXPECT_EQ(DialogManager::GetDialog<Unregistered>(), nullptr);
    EXPECT_FALSE(DialogManager::IsDialogOpen<Unregistered>());

    // Mistakes in the set-up throw at once: registering a type twice, routing a request twice, and
    // routing to a dialog that was never registered.
    EXPECT_THROW(manager.Register<DialogA>(&trace), std::logic_error);
    EXPECT_THROW((manager.Route<ShowA, DialogB>()), std::logic_error);
    EXPECT_THROW(
        (manager.Route<Unrouted, Unregistered>([](Unregistered& dialog, const Unrouted&) { dialog.Show(); })),
        std::logic_error);

    manager.GetNode().Destroy();
    RunFrames();
    // The static calls cope with a manager that is gone: they give null, even for types that had
    // been registered.
    EXPECT_EQ(DialogManager::Open(ShowA{}), nullptr);
    EXPECT_EQ(DialogManager::GetDialog<DialogA>(), nullptr);
    TakeLog(LogType::Warning);
}

}  // namespace
}  // namespace quoffles
