#pragma once

#include <ostream>

#include "engine/widgets/canvas/canvas.h"
#include "tests/support/engine_test.h"

namespace quoffles {

void PrintTo(const Rect& rect, std::ostream* out);

/// Matches a Rect to within a hundredth.
testing::Matcher<Rect> IsRect(float left, float bottom, float width, float height);

/// A test with a screen canvas of 1920 by 1080, on which a unit is a pixel, and a mouse.
class WidgetTest : public EngineTest {
protected:
    WidgetTest();

    ScreenCanvas& GetCanvas() const { return *m_Canvas; }
    Node& Ui() const { return m_Canvas->GetNode(); }

    /// A new child that covers `rect`, counted from the lower left corner of the parent.
    static Node& Place(Node& parent, const Rect& rect, std::string name = "box");

    // Each goes through the real input path, and runs a frame for each step.
    static void Press(Vec2 at);
    static void MoveTo(Vec2 to);
    static void Release();
    static void Tap(Vec2 at);
    /// Presses and moves in equal steps, but does not let go.
    static void Drag(Vec2 from, Vec2 to, int frames = 4);

    /// The name of the node in front at the point, or "".
    static std::string HitAt(Vec2 at);

private:
    Handle<ScreenCanvas> m_Canvas;
};

}  // namespace quoffles
