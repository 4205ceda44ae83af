/*
 * Hands sort orders down to widgets and fits the box of a screen canvas to the screen. Enabling
 * the canvas, resizing the screen and setting a new scaling all end in CoverScreen, which derives
 * the node's scale and the box's size from the same factor. Enabling also enters the canvas in the
 * list of the Canvases service, and disabling takes it out again.
 */
#include "engine/widgets/canvas/canvas.h"

#include <cmath>
#include <stdexcept>

#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/widgets/canvas/canvases.h"

namespace quoffles {
namespace {

constexpr Vec2 kUprightReference{1080, 1920};
constexpr Vec2 kSidewaysReference{1920, 1080};

}  // namespace

void Canvas::PassDown(Inherited& inherited) const {
    inherited.sortOrder = inherited.sortBase + m_SortOrder;
    // If a canvas of order 5 carries, one of order 2 below it gets 7. Otherwise the base from
    // further up stays in force, and it gets 2 when that base is 0.
    if (m_CarriesNested) inherited.sortBase = inherited.sortOrder;
    inherited.clip.reset();
    inherited.clipEdges = {};
}

float CanvasScaling::PixelsPerUnit(Vec2i screen) const {
    // A screen of 1080 by 2400 has the ratios 1 and 1.25, and by default the smaller wins. A
    // square screen counts as sideways.
    const Vec2 ratio =
        Vec2(screen) / reference.value_or(screen.y > screen.x ? kUprightReference : kSidewaysReference);
    if (!matchHeight) return std::min(ratio.x, ratio.y);
    // A weighted geometric mean: the ratios 1 and 4 at 0.5 give 2, not 2.5.
    return std::pow(ratio.x, 1 - *matchHeight) * std::pow(ratio.y, *matchHeight);
}

void ScreenCanvas::SetScaling(const CanvasScaling& scaling) {
    // Written as a negation so that NaN is refused too. The old scaling stays in force after a
    // throw.
    if (scaling.reference && !(scaling.reference->x > 0 && scaling.reference->y > 0)) {
        throw std::invalid_argument("A canvas's reference size must be positive");
    }
    m_Scaling = scaling;
    CoverScreen();
}

float ScreenCanvas::PixelsPerUnit() const {
    return m_Scaling.PixelsPerUnit(Service<Screen>().Size());
}

void ScreenCanvas::OnEnable() {
    Canvas::OnEnable();
    if (GetNode().Parent()->FindInParents<Canvas>()) {
        throw std::logic_error(
            fmt::format("'{}' lies within a canvas: give it a plain Canvas", GetNode().Path()));
    }
    Service<Canvases>().m_Screen.push_back(this);
    Service<Screen>().evResized.Connect(*this, &ScreenCanvas::CoverScreen);
    CoverScreen();
}

void ScreenCanvas::OnDisable() {
    Canvas::OnDisable();
    std::erase(Service<Canvases>().m_Screen, this);
    Service<Screen>().evResized.Disconnect(*this);
}

void ScreenCanvas::CoverScreen() {
    const Vec2 screen = Service<Screen>().Size();
    const float scale = PixelsPerUnit();
    GetNode().SetScale(Vec2(scale));
    // The scale cancels out: at 3840 by 2160 with a scale of 2, the box is 1920 by 1080 units and
    // still covers each pixel.
    GetBox().Pin(Spot::kCenter, screen / 2.0f).SetSizeDelta(screen / scale);
}

}  // namespace quoffles
