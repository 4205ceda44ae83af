#pragma once

#include "engine/base/color.h"
#include "engine/widgets/widget.h"

namespace quoffles {

class DrawList;

/// What a Visual paints with. The list is already clipped as the nodes above demand.
struct PaintContext {
    DrawList& list;
    /// From the node's own space, that of Box::LocalRect, to screen pixels.
    Affine toScreen;
    /// The visual's colour with the opacity and shade of all above it. Multiply every vertex by it.
    Color color;
    /// That opacity and shade alone, for parts that have a colour of their own.
    Color inherited;

    /// The screen pixels that one unit of the box covers, for choosing how finely to draw.
    float PixelsPerUnit() const { return glm::max(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)); }
};

/// The base of drawn widgets. The canvas above paints them while they are live: a parent behind
/// its children, and an earlier sibling behind a later one.
class Visual : public Widget {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    /// A tap target catches the pointer anywhere in its box, however transparent it is. The events go
    /// to the nearest handler on its node or above.
    bool IsTapTarget() const { return m_TapTarget; }
    void SetTapTarget(bool tapTarget) { m_TapTarget = tapTarget; }

    /// Called for every frame in which it can be seen: must neither allocate when nothing has changed,
    /// nor change the hierarchy.
    virtual void Paint(const PaintContext& context) = 0;

private:
    Color m_Color;
    bool m_TapTarget = true;
};

/// Catches the pointer and shows nothing.
class TapArea final : public Visual {
public:
    void Paint(const PaintContext& /*context*/) override {}
};

}  // namespace quoffles
