#pragma once

#include "engine/widgets/box.h"

namespace quoffles {

enum class AnchorPresets {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottonCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,
    VertStretchLeft = 10,
    VertStretchRight = 11,
    VertStretchCenter = 12,
    HorStretchTop = 13,
    HorStretchMiddle = 14,
    HorStretchBottom = 15,
    StretchAll = 16,
};

enum class PivotPresets {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

/// Small operations on the box of a view, for code that places one thing by hand.
namespace RectTransformExtensions {

/// Moves the box to the offsets from its anchors, then ties it to the preset's part of the parent. A preset
/// that ties nothing, such as BottomStretch or one out of range, only moves it.
void SetAnchor(Box& box, AnchorPresets preset, int offsetX = 0, int offsetY = 0);
/// A preset out of range changes nothing.
void SetPivot(Box& box, PivotPresets preset);
/// The upright bounds in the world, which on a screen canvas means pixels.
Rect GetWorldRect(const Box& box);
/// Turns the box's offsets into anchors, so that it keeps its place but scales with the parent. Along an
/// axis on which the parent has no size, nothing changes.
void AdjustRectTransformAnchors(Node& node);

// Each sets the distance of one edge from its anchor, inward, and keeps the rest.
void SetLeft(Box& box, float left);
void SetRight(Box& box, float right);
void SetTop(Box& box, float top);
void SetBottom(Box& box, float bottom);

}  // namespace RectTransformExtensions

}  // namespace quoffles
