/*
 * Sets a box's anchors, pivot and edges from presets or single distances. Anchors are fractions of
 * the parent, with y running upward, and offsets are the distances from the anchors to the box's
 * corners. The setters for one edge therefore replace one coordinate and write the other three
 * back. AdjustRectTransformAnchors turns offsets into anchors, so that the box keeps its share of
 * the parent when the parent changes size.
 */
#include "ui/layout/rect_transform_extensions.h"

#include <array>
#include <optional>
#include <utility>

namespace quoffles::RectTransformExtensions {
namespace {

struct Anchors {
    Vec2 min;
    Vec2 max;
};

// Equal values on an axis pin the box to one point of it, and different ones stretch it along that
// axis: HorStretchTop runs from {0, 1} to {1, 1}, the whole width at the top edge.
std::optional<Anchors> AnchorsOf(AnchorPresets preset) {
    switch (preset) {
        case AnchorPresets::TopLeft:
            return Anchors{{0, 1}, {0, 1}};
        case AnchorPresets::TopCenter:
            return Anchors{{0.5f, 1}, {0.5f, 1}};
        case AnchorPresets::TopRight:
            return Anchors{{1, 1}, {1, 1}};
        case AnchorPresets::MiddleLeft:
            return Anchors{{0, 0.5f}, {0, 0.5f}};
        case AnchorPresets::MiddleCenter:
            return Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
        case AnchorPresets::MiddleRight:
            return Anchors{{1, 0.5f}, {1, 0.5f}};
        case AnchorPresets::BottomLeft:
            return Anchors{{0, 0}, {0, 0}};
        case AnchorPresets::BottonCenter:
            return Anchors{{0.5f, 0}, {0.5f, 0}};
        case AnchorPresets::BottomRight:
            return Anchors{{1, 0}, {1, 0}};
        case AnchorPresets::VertStretchLeft:
            return Anchors{{0, 0}, {0, 1}};
        case AnchorPresets::VertStretchRight:
            return Anchors{{1, 0}, {1, 1}};
        case AnchorPresets::VertStretchCenter:
            return Anchors{{0.5f, 0}, {0.5f, 1}};
        case AnchorPresets::HorStretchTop:
            return Anchors{{0, 1}, {1, 1}};
        case AnchorPresets::HorStretchMiddle:
            return Anchors{{0, 0.5f}, {1, 0.5f}};
        case AnchorPresets::HorStretchBottom:
            return Anchors{{0, 0}, {1, 0}};
        case AnchorPresets::StretchAll:
            return Anchors{{0, 0}, {1, 1}};
        // Has no anchors here, so SetAnchor moves the box and applies no new anchors.
        case AnchorPresets::BottomStretch:
            break;
    }
    return std::nullopt;
}

// Indexed by the number of a PivotPresets value, so the order must match that enum: left to right,
// from the top row down. Index 1 is {0.5, 1}, the middle of the top edge.
constexpr std::array<Vec2, 9> kPivots{
    {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};

}  // namespace

void SetAnchor(Box& box, AnchorPresets preset, int offsetX, int offsetY) {
    box.SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    if (const std::optional<Anchors> anchors = AnchorsOf(preset)) box.SetAnchors(anchors->min, anchors->max);
}

void SetPivot(Box& box, PivotPresets preset) {
    // A negative number wraps to a huge std::size_t, so the single comparison below rejects values
    // at both ends.
    const auto index = static_cast<std::size_t>(static_cast<int>(preset));
    if (index < kPivots.size()) box.SetPivot(kPivots[index]);
}

Rect GetWorldRect(const Box& box) {
    return box.WorldRect();
}

void AdjustRectTransformAnchors(Node& node) {
    Box* box = node.Get<Box>();
    const Box* parent = node.Parent() ? node.Parent()->Get<Box>() : nullptr;
    // Without a parent's box there is no size to take fractions of, so the node is left as it is.
    if (!box || !parent) return;
    const Vec2 size = parent->Size();
    Vec2 min = box->AnchorMin();
    Vec2 max = box->AnchorMax();
    Vec2 offsetMin = box->OffsetMin();
    Vec2 offsetMax = box->OffsetMax();
    for (const Axis axis : kAxes) {
        // Avoids a division by zero. Such an axis keeps its anchors and offsets while the other is
        // still converted.
        if (size[axis] <= 0) continue;
        // In a parent 200 wide, an anchor of 0.5 with an offset of -40 lies at 60, which becomes
        // an anchor of 0.3.
        min[axis] = (size[axis] * min[axis] + offsetMin[axis]) / size[axis];
        max[axis] = (size[axis] * max[axis] + offsetMax[axis]) / size[axis];
        // The anchors now contain these distances; keeping the offsets too would count them twice.
        offsetMin[axis] = 0;
        offsetMax[axis] = 0;
    }
    box->SetAnchors(min, max);
    box->SetOffsets(offsetMin, offsetMax);
}

void SetLeft(Box& box, float left) {
    box.SetOffsets({left, box.OffsetMin().y}, box.OffsetMax());
}

void SetRight(Box& box, float right) {
    // The upper offsets point outward from the anchor, so an inset is stored negated: 20 from the
    // right becomes -20. SetTop does the same.
    box.SetOffsets(box.OffsetMin(), {-right, box.OffsetMax().y});
}

void SetTop(Box& box, float top) {
    box.SetOffsets(box.OffsetMin(), {box.OffsetMax().x, -top});
}

void SetBottom(Box& box, float bottom) {
    box.SetOffsets({box.OffsetMin().x, bottom}, box.OffsetMax());
}

}  // namespace quoffles::RectTransformExtensions
