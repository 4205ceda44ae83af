/*
 * Feeds raw mouse, touch, wheel and key input and checks which handlers hear what, and in which
 * order. Fed input waits until frames run; Play runs them until no backlog is left and returns the
 * recorded events, emptying the log for the next step. A hit lands on a node, and the handler is
 * sought from there upward, so the button answers for its icon and the list for its button. The
 * recorders write to one shared log, which makes the order across nodes checkable.
 */
#include "engine/input/pointer.h"

#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/input/hit_testing.h"
#include "engine/input/input.h"
#include "engine/input/input_manager.h"
#include "engine/input/pointer_dispatcher.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Events = std::vector<std::string>;

/// Notes what its node hears, as "<node> <event>".
class Recorder : public Component {
public:
    explicit Recorder(Events& events) : m_Events(events) {}

protected:
    void Note(const std::string& what) { m_Events.push_back(GetNode().Name() + " " + what); }
    // A gesture that is broken off ends with the same call as a finished one; the flag tells them
    // apart.
    void NoteEnd(const std::string& what, const PointerEvent& event) {
        Note(event.cancelled ? what + " cancelled" : what);
    }

private:
    Events& m_Events;
};

struct Pressable : Recorder, PressHandler, ClickHandler {
    using Recorder::Recorder;
    std::function<void()> onDown = [] {};
    bool on = true;

    void OnPointerDown(const PointerEvent&) override {
        Note("down");
        // Runs after the note, so the press is on record even when the callback throws or destroys
        // the node.
        onDown();
    }
    void OnPointerUp(const PointerEvent& event) override { NoteEnd("up", event); }
    void OnClick(const PointerEvent&) override { Note("click"); }
    bool SoundsOnClick() const override { return on; }
};

struct Draggable : Recorder, DragHandler {
    using Recorder::Recorder;
    bool accepts = true;

    bool AcceptsDrag(const PointerEvent&) const override { return accepts; }
    void OnDragBegin(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent& event) override { Note(fmt::format("drag {}", event.delta.x)); }
    void OnDragEnd(const PointerEvent& event) override { NoteEnd("end", event); }
};

struct Pinchable : Recorder, Interfaces::IPinchGestureHandler {
    using Recorder::Recorder;
    void OnPinchBegin() override { Note("pinch begin"); }
    void OnPinch(float factor) override { Note(fmt::format("pinch {:.2f}", factor)); }
    void OnPinchEnd() override { Note("pinch end"); }
};

struct Scrollable : Recorder, WheelHandler {
    using Recorder::Recorder;
    void OnWheel(float notches) override { Note(fmt::format("wheel {}", notches)); }
};

struct Hoverable : Recorder, HoverHandler {
    using Recorder::Recorder;
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

struct Typable : Recorder, KeyboardHandler {
    using Recorder::Recorder;
    void OnKey(const KeyPress& press) override { Note(press.key == Key::Back ? "back" : "key"); }
    void OnText(std::string_view text) override { Note(std::string(text)); }
    void OnKeyboardLost() override { Note("lost"); }
};

struct Silent : Component, SilentSurface {};

struct Area : Component, HitTester {
    Area(Rect area, int sortOrder) : rect(area), order(sortOrder) { Service<HitTesters>().Add(*this); }
    void CollectHits(Vec2 point, std::vector<PointerHit>& hits) override {
        // A higher order is nearer the viewer. The liveness check keeps the area of a hidden node
        // from catching input.
        if (IsLive() && rect.Contains(point)) hits.push_back({GetNode(), HitLayer::Interface, order});
    }
    Rect rect;
    int order;
};

/// A list with a button on it, in front of a board.
class PointerTest : public EngineTest {
protected:
    static constexpr Vec2 kOnButton{50, 50};
    static constexpr Vec2 kOnList{150, 150};
    static constexpr Vec2 kOnBoard{500, 500};

    PointerTest() {
        // The area sits on a child without handlers, so a press on it has to climb to the button.
        // Order 1 puts it before the list's 0.
        button.AddChild("icon").Add<Area>(Rect{{0, 0}, {100, 100}}, 1);
        list.Add<Area>(Rect{{0, 0}, {200, 200}}, 0);
        list.Add<Draggable>(m_Events);
        list.Add<Scrollable>(m_Events);
        button.Add<Pressable>(m_Events);
        board.Add<ScreenCatcher>();
        board.Add<Pressable>(m_Events);
        board.Add<Draggable>(m_Events);
        board.Add<Pinchable>(m_Events);
    }

    /// Runs frames until all that was fed is taken in, and gives what was heard.
    Events Play() {
        // At least one frame runs, and more follow while input is waiting, as with several clicks
        // fed at once.
        do {
            RunFrames();
        } while (input.HasBacklog());
        return std::exchange(m_Events, {});
    }

    Events Click(Vec2 down, Vec2 up) {
        input.FeedMouseButton(MouseButton::Left, true, down);
        input.FeedMouseButton(MouseButton::Left, false, up);
        return Play();
    }
    Events Click(Vec2 point) { return Click(point, point); }

    Events m_Events;
    Input& input = Service<Input>();
    Node& list = Root().AddChild("list");
    Node& button = list.AddChild("button");
    Node& board = Root().AddChild("board");
};

TEST_F(PointerTest, ClicksThatArriveWithinOneFrameAllReachTheNearestHandlerInFront) {
    for (const Vec2& point : {kOnButton, kOnList, kOnBoard}) {
        input.FeedTouchDown(7, point);
        input.FeedTouchUp(7, point);
    }
    // Nothing is heard for the middle point: the list has no press handler, yet it keeps the press
    // from the board behind.
    const Events expected{"button down", "button up", "button click",
                          "board down",  "board up",  "board click"};
    EXPECT_EQ(Play(), expected);

    for (const Vec2& point : {kOnButton, kOnList, kOnBoard}) {
        input.FeedMouseButton(MouseButton::Left, true, point);
        input.FeedMouseButton(MouseButton::Left, false, point);
    }
    EXPECT_EQ(Play(), expected);
}

TEST_F(PointerTest, APressThatMovesPastTheThresholdDragsAndNeverClicks) {
    // A move of 10 pixels is still a click; 11 becomes a drag, which cancels the press before it
    // begins. The button takes no drags, so its parent list does, and the first delta carries the
    // full 11.
    EXPECT_THAT(Click(kOnButton, kOnButton + Vec2(10, 0)), Contains("button click"));
    EXPECT_THAT(Click(kOnButton, kOnButton + Vec2(11, 0)),
                ElementsAre("button down", "button up cancelled", "list begin", "list drag 11", "list end"));
    EXPECT_THAT(Click(kOnBoard, kOnBoard + Vec2(40, 0)), Not(Contains("board click")));
}

TEST_F(PointerTest, ADeclinedDragGoesUpwardAndWithoutATakerOnlyTheReleasePointCounts) {
    button.Add<Draggable>(m_Events).accepts = false;
    EXPECT_THAT(Click(kOnButton, kOnList), Contains("list begin"));

    // With nobody to take the drag, 40 pixels of movement do not matter: (90, 50) is still on the
    // button. A release over the board ends the press without a click, but not as cancelled.
    list.Require<Draggable>().SetEnabled(false);
    EXPECT_THAT(Click(kOnButton, kOnButton + Vec2(40, 0)), Contains("button click"));
    EXPECT_THAT(Click(kOnButton, kOnBoard), ElementsAre("button down", "button up"));
}

TEST_F(PointerTest, TwoFingersPinchWithoutClickingOrPanningAndAThirdIsIgnored) {
    input.FeedTouchDown(1, {500, 500});
    input.FeedTouchDown(2, {600, 500});
    input.FeedTouchDown(3, kOnButton);
    // The second finger cancels both presses, so neither can click. The third, on the button, is
    // tracked but unheard.
    EXPECT_THAT(Play(), ElementsAre("board down", "board down", "board up cancelled", "board up cancelled",
                                    "board pinch begin", "board pinch 1.00"));
    EXPECT_EQ(input.Touches()[2].slot, 2);

    // The distance grows from 100 to 200 around the same middle, x 550: factor 2 and no drag.
    input.FeedTouchMove(1, {450, 500});
    input.FeedTouchMove(2, {650, 500});
    EXPECT_THAT(Play(), ElementsAre("board pinch 2.00"));

    // Both move by 20 and keep their distance. The factor is measured from the start of the pinch
    // and stays 2, while the shift of the middle becomes a drag.
    input.FeedTouchMove(1, {470, 500});
    input.FeedTouchMove(2, {670, 500});
    EXPECT_THAT(Play(), ElementsAre("board pinch 2.00", "board begin", "board drag 20"));

    input.FeedTouchUp(1, {470, 500});
    EXPECT_THAT(Play(), ElementsAre("board pinch 2.00", "board end", "board pinch end"));

    // The finger left over goes on dragging from x 670 without a new threshold, so 5 pixels are
    // enough.
    input.FeedTouchUp(3, kOnButton);
    input.FeedTouchUp(2, {675, 500});
    EXPECT_THAT(Play(), ElementsAre("board begin", "board drag 5", "board end"));
}

TEST_F(PointerTest, UnderTouchSimulationTheLeftButtonIsAFingerThatPinchesWithAnother) {
    input.SetTouchSimulation(true);
    input.FeedTouchDown(1, {500, 500});
    input.FeedMouseButton(MouseButton::Left, true, {600, 500});
    EXPECT_THAT(Play(), Contains("board pinch begin"));
    EXPECT_EQ(input.Touches().size(), 2u);
    input.FeedMouseMove({700, 500});
    EXPECT_THAT(Play(), Contains("board pinch 2.00"));

    // The press ends as a touch, though the simulation was switched off meanwhile.
    input.SetTouchSimulation(false);
    input.FeedMouseButton(MouseButton::Left, false, {700, 500});
    input.FeedTouchUp(1, {500, 500});
    Play();
    EXPECT_TRUE(input.Touches().empty() || !input.Touches()[0].IsDown());
    EXPECT_THAT(Click(kOnButton), Contains("button click"));
    EXPECT_FALSE(input.IsTouchMode());
}

TEST_F(PointerTest, FingersInOneSpotGiveAFiniteFactor) {
    input.FeedTouchDown(1, kOnBoard);
    input.FeedTouchDown(2, kOnBoard);
    // Dividing by a starting distance of 0 would give NaN or infinity; the factor has to be 1
    // instead.
    EXPECT_THAT(Play(), Contains("board pinch 1.00"));
}

TEST_F(PointerTest, TheWheelScrollsAListAndPinchesElsewhere) {
    input.FeedMouseMove(kOnButton);
    // The button has no wheel handler, but its parent has one. Nothing scrolls on the board, so
    // there a notch becomes a complete pinch.
    input.FeedWheel(-2);
    input.FeedMouseMove(kOnBoard);
    input.FeedWheel(1);
    EXPECT_THAT(Play(),
                ElementsAre("list wheel -2", "board pinch begin", "board pinch 1.12", "board pinch end"));
}

TEST_F(PointerTest, APauseEndsEveryGestureAtOnceAndItsReleasesAreIgnored) {
    input.FeedTouchDown(1, kOnBoard);
    input.FeedTouchMove(1, kOnBoard + Vec2(50, 0));
    Play();
    input.FeedTouchDown(2, kOnButton);
    Play();
    Engine::Current().SetPaused(true);
    // Read without Play, because the ending calls come inside SetPaused, before another frame. The
    // pinch had gone to the board, though its second finger lies on the button.
    EXPECT_THAT(std::exchange(m_Events, {}), ElementsAre("board end cancelled", "board pinch end"));

    // Pressed during the pause and not released, yet no pointer may count as down afterwards.
    input.FeedMouseButton(MouseButton::Left, true, kOnButton);
    Engine::Current().SetPaused(false);
    input.FeedTouchUp(1, kOnBoard);
    input.FeedTouchUp(2, kOnButton);
    EXPECT_THAT(Play(), IsEmpty());
    EXPECT_FALSE(input.IsPointerDown());
    EXPECT_THAT(Click(kOnButton), Contains("button click"));
}

TEST_F(PointerTest, AHandlerMayHideDestroyCancelOrThrowInsideItsCall) {
    auto& pressable = button.Require<Pressable>();
    pressable.onDown = [&] { button.SetActive(false); };
    // Hiding the node loses the click but not the release. Below, cancelling marks the release,
    // and an exception is logged while the click still goes through.
    EXPECT_THAT(Click(kOnButton), ElementsAre("button down", "button up"));
    button.SetActive(true);

    pressable.onDown = [&] { input.CancelPointers(); };
    EXPECT_THAT(Click(kOnButton), ElementsAre("button down", "button up cancelled"));

    pressable.onDown = [] { throw std::runtime_error("refused"); };
    EXPECT_THAT(Click(kOnButton), Contains("button click"));
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("refused"));

    // Comes last, since the button goes with its parent and `pressable` refers to nothing
    // afterwards.
    pressable.onDown = [&] { list.DestroyNow(); };
    EXPECT_THAT(Click(kOnButton, kOnList), ElementsAre("button down"));
}

TEST_F(PointerTest, ATargetMayBeDestroyedInTheMiddleOfADragAndAPinch) {
    input.FeedTouchDown(1, kOnBoard);
    input.FeedTouchDown(2, {600, 600});
    // Moves the middle by 50 pixels in x and y and doubles the distance, so drag and pinch are
    // both under way when the board goes.
    input.FeedTouchMove(1, {400, 400});
    Play();
    board.DestroyNow();
    input.FeedTouchMove(2, {700, 700});
    input.FeedTouchUp(1, kOnButton);
    input.FeedTouchUp(2, kOnButton);
    EXPECT_THAT(Play(), IsEmpty());
}

TEST_F(PointerTest, EveryClickIsAnnouncedButOnlyThoseOnWorkingControlsSound) {
    auto& dispatcher = Service<PointerDispatcher>();
    dispatcher.evClicking.Connect(*this, [&](Node& node) { m_Events.push_back("tap on " + node.Name()); });
    dispatcher.evAudibleClick.Connect(*this, [&] { m_Events.push_back("sound"); });

    EXPECT_THAT(Click(kOnButton),
                ElementsAre("button down", "tap on button", "sound", "button up", "button click"));
    EXPECT_THAT(Click(kOnBoard), ElementsAre("board down", "tap on board", "board up", "board click"));

    const Events quiet{"button down", "tap on button", "button up", "button click"};
    button.Require<Pressable>().on = false;
    EXPECT_EQ(Click(kOnButton), quiet);
    // Switched on again, so that Silent alone accounts for the quiet.
    button.Require<Pressable>().on = true;
    button.Add<Silent>();
    EXPECT_EQ(Click(kOnButton), quiet);
}

TEST_F(PointerTest, HoverNestsAndEndsWithALiftedFinger) {
    list.Add<Hoverable>(m_Events);
    button.Add<Hoverable>(m_Events);
    input.FeedMouseMove(kOnButton);
    // Outer nodes are entered first, and moving off the button leaves the list entered.
    EXPECT_THAT(Play(), ElementsAre("list enter", "button enter"));
    input.FeedMouseMove(kOnList);
    EXPECT_THAT(Play(), ElementsAre("button exit"));

    input.FeedTouchDown(1, kOnList);
    input.FeedTouchUp(1, kOnList);
    // The touch takes the hover over from the mouse: the list is left and entered again, and
    // lifting the finger leaves it once more.
    EXPECT_THAT(Play(), ElementsAre("list exit", "list enter", "list exit"));
}

TEST_F(PointerTest, TextEntryTakesKeysInOrderAndKeepsTheBackKeyFromTheGame) {
    auto& field = list.Add<Typable>(m_Events);
    input.FocusKeyboard(field);
    input.FeedText("ё");
    input.FeedKey({Key::Backspace});
    // Back reaches the field and ends its entry, so the text after it has no listener.
    input.FeedKey({Key::Back});
    input.FeedText("unheard");
    EXPECT_THAT(Play(), ElementsAre("list ё", "list key", "list back", "list lost"));
    EXPECT_FALSE(input.WasBackPressed());

    input.FocusKeyboard(field);
    // The button is inside the list, so a click there keeps the focus; one on the board gives it
    // up.
    EXPECT_THAT(Click(kOnButton), Not(Contains("list lost")));
    EXPECT_THAT(Click(kOnBoard), Contains("list lost"));

    // Without a field the game hears Back: two presses fed together show up in two successive
    // frames, and the repeat counts for nothing.
    input.FeedKey({Key::Back});
    input.FeedKey({Key::Back});
    input.FeedKey({.key = Key::Back, .repeat = true});
    for (const bool expected : {true, true, false}) {
        RunFrames();
        EXPECT_EQ(input.WasBackPressed(), expected);
    }
}

TEST_F(PointerTest, TheLastPositionStaysAtAPressForThirtyPixels) {
    Root().Add<InputManager>();
    const Camera& camera = Root().Add<Camera>();
    const auto lastAfterPlay = [&] {
        Play();
        return InputManager::LastPosition();
    };
    input.FeedTouchDown(1, {500, 500});
    // Exactly 30 pixels of movement still report the place of the press; 31 report the true one.
    input.FeedTouchMove(1, {530, 500});
    EXPECT_EQ(lastAfterPlay(), Vec2(500, 500));
    input.FeedTouchMove(1, {531, 500});
    EXPECT_EQ(lastAfterPlay(), Vec2(531, 500));
    input.FeedTouchDown(2, {700, 700});
    EXPECT_EQ(lastAfterPlay(), Vec2(700, 700));
    // When the newer finger lifts, the position falls back to the finger still down.
    input.FeedTouchUp(2, {700, 700});
    EXPECT_EQ(lastAfterPlay(), Vec2(531, 500));
    input.FeedTouchUp(1, {531, 500});
    Play();
    EXPECT_EQ(InputManager::WorldLastPosition(), camera.ScreenToWorld({531, 500}));
    EXPECT_TRUE(InputManager::touchSupported());

    input.FeedMouseMove({9, 9});
    EXPECT_EQ(lastAfterPlay(), Vec2(9, 9));
    EXPECT_FALSE(InputManager::touchSupported());
}

}  // namespace
}  // namespace quoffles
