#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/draw_list.h"

namespace quoffles {

class DrawList;
class Node;
class Visual;

/// What a node's widgets take over from the nodes above.
struct Inherited {
    Affine worldToScreen;
    /// Moves the picture, in screen pixels, but not the place that is tapped.
    Affine flourish;
    Color tint;
    /// In screen pixels.
    std::optional<Rect> clip;
    /// The sides of the turned clips among those, which the upright rectangle only bounds.
    ClipEdges clipEdges;
    bool blocksTaps = true;
    int sortOrder = 0;
    /// What the orders of the canvases below count from.
    int sortBase = 0;
};

/// A live Visual and how it appears. Good until the end of the frame.
struct ShownVisual {
    Visual* visual;
    Inherited inherited;
    std::uint32_t sequence;

    Affine ToScreen() const;
    /// The upright bounds of its box in screen pixels, less what the upright clip cuts off.
    Rect ScreenRect() const;
    Color FinalColor() const;
    bool CatchesPointer(Vec2 screenPoint) const;
};

/// The visuals below some nodes, flattened into the order in which they are painted. It is filled anew
/// for each use, and keeps its memory.
class DisplayList {
public:
    void Clear() { m_Items.clear(); }
    /// Leaves out what is clipped away entirely.
    void Add(const Node& node, Inherited inherited);

    /// From back to front.
    std::span<const ShownVisual> Sorted();
    void Paint(DrawList& list);

private:
    std::vector<ShownVisual> m_Items;
};

}  // namespace quoffles
