#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/label.h"
#include "sdk/lang/locale.h"
#include "tests/support/widget_test.h"

namespace quoffles {

class OrientationService;

/// A test of something made with the kit: an OrientationService, an interface canvas as the game has one,
/// and English. The screen starts upright at 1080 by 1920, so that a unit is a pixel.
class KitTest : public WidgetTest {
protected:
    explicit KitTest(Vec2i screen = {1080, 1920});

    /// The root of the interface, covering the screen.
    Node& Ui() const { return *m_Interface; }
    OrientationService& Orientation() const;

    /// Resizes the screen, which turns it when the shape changes, and lets the interface follow.
    static void Turn(Vec2i size);
    /// Texts already built keep theirs.
    static void SetLanguage(Lang::Locale locale);

    /// The node at a path below Ui(), or a failure.
    Node& At(std::string_view path) const;
    /// In screen pixels, which are units of the world below the canvas.
    static Rect ScreenRect(const Node& node);
    /// Taps the middle of the node's box, through the real input path.
    static void TapOn(const Node& node);

    /// What is wrong with the visible interface, one line each: a text that is cut short, sticks out of its
    /// box or is smaller than the theme allows; a box that sticks out of the container that places it;
    /// anything tappable that is too small or lies off screen.
    std::vector<std::string> Faults() const;

    /// When QUOFFLES_SHOTS names a folder, saves the screen there as <suite>.<test>.<name>.png.
    static void Shot(const std::string& name);

private:
    Handle<Node> m_Interface;
    Handle<OrientationService> m_Orientation;
};

/// Whether all the ink of the label's text lies inside its box.
bool InkStaysInBox(Label& label);

}  // namespace quoffles
