#pragma once

#include "engine/base/geometry.h"
#include "engine/widgets/size_range.h"

namespace quoffles {

/// The arithmetic of a list's grid, the same for both directions. Along the axis in which the list scrolls
/// it has lines (the columns of a horizontal list, the rows of a vertical one), each of `perLine` slots.
/// Distances along the axis are counted from the leading edge of the content: its left or its top.
struct ListGrid {
    Axis axis = kVertical;
    int perLine = 1;
    /// Of every element.
    Vec2 cell{100, 100};
    /// Before the first line.
    float leading = 0;
    /// Between lines, and between the slots of a line. Negative ones overlap.
    Vec2 spacing;

    float Step() const { return cell[axis] + spacing[axis]; }
    int Lines(int count) const;
    /// A trailing overlap is given back.
    float ContentLength(int count) const;
    float LineStart(int line) const { return leading + Step() * static_cast<float>(line); }
    /// The first line that can be in view once the content has scrolled `scrolled` past its start.
    int FirstLine(float scrolled) const;
    /// Whether a line that starts there is still to be laid out for a view of `viewLength`. A line that
    /// starts exactly at the far edge still is.
    static bool Reaches(float lineStart, float scrolled, float viewLength) {
        return lineStart <= scrolled + viewLength;
    }
    /// How far to scroll for the line of item `index` to begin half an element and one and a half gaps
    /// from the leading edge, so that half of the line before it stays in view.
    float ScrollDistanceTo(int index) const;

    /// The anchors and the pivot of every element: the middle of the leading edge of a horizontal list,
    /// the middle of the top of a vertical one. The lines are centred across the list.
    Vec2 ElementSpot() const;
    /// The anchored position of a slot. The first slot of a line is its top one, or its left one.
    Vec2 SlotPosition(int line, int slot) const;

    /// The scrolled distance of a content at `anchored`, and back.
    float Scrolled(Vec2 anchored) const { return axis == kHorizontal ? -anchored.x : anchored.y; }
    float AnchoredAlong(float scrolled) const { return axis == kHorizontal ? -scrolled : scrolled; }
};

}  // namespace quoffles
