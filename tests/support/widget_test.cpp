/*
 * Gives tests a screen with a canvas and a mouse to use on it. Press, MoveTo and Release feed one
 * input each and run frames before they return, so a test can check the outcome at once. Tap and
 * Drag are built from these.
 */
#include "tests/support/widget_test.h"

#include "engine/input/hit_testing.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/runtime/screen.h"

namespace quoffles {

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{}x{} at ({}, {})", rect.Width(), rect.Height(), rect.min.x, rect.min.y);
}

testing::Matcher<Rect> IsRect(float left, float bottom, float width, float height) {
    // ResultOf puts the name into the failure message. The getters capture nothing, which lets
    // them convert to plain function pointers.
    const auto near = [](const char* name, float (*get)(const Rect&), float expected) {
        return testing::ResultOf(name, get, testing::FloatNear(expected, 0.01f));
    };
    return testing::AllOf(near(
                              "left", [](const Rect& rect) { return rect.min.x; }, left),
                          near(
                              "bottom", [](const Rect& rect) { return rect.min.y; }, bottom),
                          near(
                              "width", [](const Rect& rect) { return rect.Width(); }, width),
                          near("height", [](const Rect& rect) { return rect.Height(); }, height));
}

WidgetTest::WidgetTest() {
    Service<Screen>().Resize({1920, 1080});
    Service<PointerDispatcher>();
    m_Canvas = AddWidget<ScreenCanvas>(Root(), "canvas");
}

Node& WidgetTest::Place(Node& parent, const Rect& rect, std::string name) {
    return AddBox(parent, std::move(name)).Pin(Spot::kBottomLeft, rect.min).SetSize(rect.Size()).GetNode();
}

void WidgetTest::Press(Vec2 at) {
    Service<Input>().FeedMouseButton(MouseButton::Left, true, at);
    RunFrames();
}

void WidgetTest::MoveTo(Vec2 to) {
    Service<Input>().FeedMouseMove(to);
    RunFrames();
}

void WidgetTest::Release() {
    Input& input = Service<Input>();
    // Lets go where the mouse last was, so after a Drag the release lands at its end.
    input.FeedMouseButton(MouseButton::Left, false, input.MousePosition());
    RunFrames();
}

void WidgetTest::Tap(Vec2 at) {
    Press(at);
    Release();
}

void WidgetTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Counting from 1 makes the last step land on `to`: from 0 to 100 in 4 frames it goes to 25,
    // 50, 75 and 100.
    for (int i = 1; i <= frames; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / frames));
}

std::string WidgetTest::HitAt(Vec2 at) {
    const PointerHit hit = Service<HitTesters>().Front(at);
    return hit.node ? hit.node->Name() : "";
}

}  // namespace quoffles
