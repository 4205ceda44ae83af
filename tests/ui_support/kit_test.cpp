/*
 * Sets up a screen with an interface canvas for tests of the kit, and measures what they build
 * there. Tests add nodes under Ui(), let frames run so that the layouts settle, and then ask
 * Faults() for a list of complaints, which is empty when all is well. Box rectangles are compared
 * in world units, while sizes that the theme limits are compared in the canvas's own units.
 */
#include "tests/ui_support/kit_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/text.h"
#include "engine/graphics/rasterizer.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime/screen.h"
#include "engine/text/fonts.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/layout/layout.h"
#include "sdk/lang/lang.h"
#include "tests/support/screen_shot.h"
#include "ui/kit/theme.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

/// Rounding of the shaping and of the layouts.
constexpr float kTolerance = 0.5f;

bool IsShown(const Node& node) {
    return node.IsActive();
}

}  // namespace

// Size and language are set before anything is built, since a text keeps the language it was built
// in. The frames at the end let the canvas take up the screen's size.
KitTest::KitTest(Vec2i screen) {
    Service<Screen>().Resize(screen);
    Lang::SetLocale(Lang::Locale::EN);
    m_Orientation = Root().AddChild("Orientation").Add<OrientationService>();
    m_Interface = AddInterfaceCanvas(Root(), "Interface");
    RunFrames(2);
}

OrientationService& KitTest::Orientation() const {
    return *m_Orientation;
}

void KitTest::Turn(Vec2i size) {
    Service<Screen>().Resize(size);
    RunFrames(3);
}

void KitTest::SetLanguage(Lang::Locale locale) {
    Lang::SetLocale(locale);
}

Node& KitTest::At(std::string_view path) const {
    Node* node = Ui().Find(path);
    // Throws rather than returning null, so a mistyped path fails with its name in the message.
    if (!node) throw std::invalid_argument(fmt::format("Nothing at '{}'", path));
    return *node;
}

Rect KitTest::ScreenRect(const Node& node) {
    return node.Require<Box>().WorldRect();
}

void KitTest::TapOn(const Node& node) {
    Tap(ScreenRect(node).Center());
}

// Pens are measured from the box's lower left corner, with y at the baseline and growing upwards.
// One glyph outside is enough to fail.
bool InkStaysInBox(Label& label) {
    const TextLayout& layout = label.GetLayout();
    const Vec2 box = label.GetBox().Size();
    for (const PlacedSymbol& placed : layout.symbols) {
        if (placed.symbol.kind != Symbol::Kind::Glyph) continue;
        // The outline's width is a share of the glyph's size: 0.1 at size 40 adds 4 units on
        // either side, so a pen at x = 3 reaches -1 and fails.
        const float outline = label.Look().outlineWidth * placed.symbol.size;
        const float right = placed.pen.x + placed.symbol.advance + outline;
        if (placed.pen.x - outline < -kTolerance || right > box.x + kTolerance) return false;
        // From the baseline to the top of the capitals; descenders may use the line's room below it.
        const float capitals = Service<Fonts>().CapHeight() * placed.symbol.size;
        if (placed.pen.y < -kTolerance || placed.pen.y + capitals > box.y + kTolerance) return false;
    }
    return true;
}

std::vector<std::string> KitTest::Faults() const {
    std::vector<std::string> faults;
    const Rect screen = Service<Screen>().Bounds();
    // World units to one canvas unit. At a scale of 0.5 a control 60 pixels wide counts as 60 /
    // 0.5 = 120 units.
    const float unit = Ui().LocalToWorld().xAxis.x;
    for (Label* label : Ui().FindAllInChildren<Label>()) {
        // Texts that are not live or are empty show nothing, so they can't be at fault.
        if (!label->IsLive() || label->PlainText().empty()) continue;
        const std::string where = label->GetNode().Path() + " \"" + label->PlainText() + "\"";
        if (label->Overflows()) faults.push_back(where + " is cut short");
        if (label->SplitsWord()) faults.push_back(where + " breaks inside a word");
        if (!InkStaysInBox(*label)) faults.push_back(where + " sticks out of its box");
        if (label->GetLayout().size < ui::kSmallestText - 0.01f) {
            faults.push_back(fmt::format("{} is {} units high", where, label->GetLayout().size));
        }
    }
    for (Box* box : Ui().FindAllInChildren<Box>()) {
        const Node& node = box->GetNode();
        const Node* parent = node.Parent();
        // Only a box that its parent's layout places is held to the parent's bounds; one that
        // ignores the layout may stick out.
        if (!parent || box->IgnoresLayout() || !Layout::Of(*parent) || !parent->Get<Box>()) continue;
        const Rect inner = box->WorldRect();
        const Rect outer = parent->Require<Box>().WorldRect();
        // Allows one world unit on each side for rounding.
        const bool inside = inner.min.x >= outer.min.x - 1 && inner.min.y >= outer.min.y - 1 &&
                            inner.max.x <= outer.max.x + 1 && inner.max.y <= outer.max.y + 1;
        if (!inside) faults.push_back(node.Path() + " sticks out of " + parent->Name());
    }
    for (Control* control : Ui().FindAllInChildren<Control>()) {
        if (!control->IsLive() || !IsShown(control->GetNode())) continue;
        const Rect rect = ScreenRect(control->GetNode());
        const Vec2 size = rect.Size() / unit;
        const std::string where = control->GetNode().Path();
        // The shorter side decides, so a long but thin control is reported too.
        if (std::min(size.x, size.y) < ui::kTapSize - kTolerance) {
            faults.push_back(fmt::format("{} is only {}x{} units", where, size.x, size.y));
        }
        // The middle is what TapOn() aims at, so a control may reach past the edge as long as its
        // middle doesn't.
        if (!screen.Contains(rect.Center())) faults.push_back(where + " is off screen");
    }
    return faults;
}

void KitTest::Shot(const std::string& name) {
    // Lets changes made just before the call reach the picture.
    RunFrames();
    SaveScreenShot(name);
}

}  // namespace quoffles
