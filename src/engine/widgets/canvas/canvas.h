#pragma once

#include <optional>

#include "engine/widgets/widget.h"

namespace quoffles {

/// Gives the widgets on and below its node a sort order of their own, while it is enabled. A higher
/// order is in front, among all screen canvases or within one world canvas; equals go by the hierarchy.
/// The order is absolute unless a canvas above carries it, and lifts the widgets out of any ClipArea above.
class Canvas : public Widget {
public:
    explicit Canvas(int sortOrder = 0) : m_SortOrder(sortOrder) {}

    int SortOrder() const { return m_SortOrder; }
    void SetSortOrder(int order) { m_SortOrder = order; }
    /// The orders of the canvases below then count from this one's, so they move with it.
    void SetCarriesNested(bool carries) { m_CarriesNested = carries; }

    void PassDown(Inherited& inherited) const override;

private:
    int m_SortOrder;
    bool m_CarriesNested = false;
};

/// How a screen canvas turns its units into pixels.
struct CanvasScaling {
    /// The area that layouts are made for. By default 1080 by 1920, turned as the screen is.
    std::optional<Vec2> reference;
    /// At 0 the reference's width spans the screen, at 1 its height. By default whichever lets all of it fit.
    std::optional<float> matchHeight;

    float PixelsPerUnit(Vec2i screen) const;
};

/// The root of an interface that lies over the cameras' picture. Its box covers the screen, and below it
/// world space is screen pixels. No node above it may be moved or scaled, or be a canvas.
class ScreenCanvas final : public Canvas {
public:
    using Canvas::Canvas;

    /// Throws for a reference without an area.
    void SetScaling(const CanvasScaling& scaling);
    float PixelsPerUnit() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CoverScreen();

    CanvasScaling m_Scaling;
};

}  // namespace quoffles
