/*
 * Works out a node's rectangle from its parent's, and reports how much room the node wants. Most
 * setters go through Reshape, which invalidates the layout if the frame changed; Apply then stores
 * the values, and Place computes position and size and carries a changed rectangle down to the
 * child boxes. Measuring gathers sizes from the node's widgets or its layout, adjusts them by the
 * hints and keeps the result for each axis.
 */
#include "engine/widgets/box.h"

#include <algorithm>

#include "engine/runtime/service.h"
#include "engine/widgets/layout/layout.h"
#include "engine/widgets/layout/layout_system.h"

namespace quoffles {
namespace {

/// A layout speaks for its node, so that a background picture adds nothing to what it measures.
SizeRange MeasureContent(const Node& node, Axis axis, float width) {
    const auto measure = [&](Widget& widget) {
        return axis == kHorizontal ? widget.MeasureWidth() : widget.MeasureHeight(width);
    };
    if (Layout* layout = Layout::Of(node)) return measure(*layout);

    // The three figures are taken separately, so the minimum may come from one widget and the
    // preferred size from another.
    SizeRange most;
    node.ForEach<Widget>([&](Widget& widget) {
        if (!widget.IsEnabled()) return;
        const SizeRange range = measure(widget);
        most = {std::max(most.min, range.min), std::max(most.preferred, range.preferred),
                std::max(most.flexible, range.flexible)};
    });
    return most;
}

// The order settles which hint wins. With a content of min 40 and preferred 100, a limit of 80
// gives 40 and 80; an `atLeast` of 90 then lifts both to 90, past the limit. The preferred size
// never ends up below the minimum.
SizeRange WithHint(SizeRange range, const SizeHint& hint) {
    range.preferred = hint.preferred.value_or(range.preferred);
    if (hint.limit) range.preferred = std::min(range.preferred, *hint.limit);
    range.min = hint.min.value_or(std::min(range.min, range.preferred));
    if (hint.atLeast) range.min = std::max(range.min, *hint.atLeast);
    range.preferred = std::max(range.preferred, range.min);
    range.flexible = hint.flexible.value_or(range.flexible);
    return range;
}

}  // namespace

// With both anchors on one spot, the size delta is the size itself. Passing m_Size therefore keeps
// the present size even if the box was stretched before.
Box& Box::Pin(Vec2 spot, Vec2 offset) {
    return Reshape({.anchorMin = spot, .anchorMax = spot, .pivot = spot, .sizeDelta = m_Size}, offset);
}

// The position is that of the pivot. Margins of 10 left and 30 right give a delta of -40 and, for
// a pivot in the middle, a position of 10 - 20 = -10. In a parent 200 wide, the box then runs from
// 10 to 170.
Box& Box::Stretch(Padding margins) {
    const Vec2 delta = -Vec2(margins.Sum(kHorizontal), margins.Sum(kVertical));
    return Reshape({Spot::kBottomLeft, Spot::kTopRight, Pivot(), delta},
                   Vec2(margins.left, margins.bottom) + delta * Pivot());
}

Box& Box::Stretch(Axis axis, float leading, float trailing) {
    Frame frame = m_Frame;
    frame.anchorMin[axis] = 0;
    frame.anchorMax[axis] = 1;
    frame.sizeDelta[axis] = -(leading + trailing);
    Vec2 position = AnchoredPosition();
    // Positions count upwards from the bottom, so on the vertical axis `trailing` is the lower
    // margin and `leading` the upper one.
    position[axis] = (axis == kHorizontal ? leading : trailing) + frame.sizeDelta[axis] * frame.pivot[axis];
    return Reshape(frame, position);
}

Box& Box::GiveSize(std::optional<float> width, std::optional<float> height) {
    Vec2 delta = SizeDelta();
    for (const Axis axis : kAxes) {
        const std::optional<float> length = axis == kHorizontal ? width : height;
        if (!length) continue;
        // The given length is part of what Measure reports, so the layout is invalidated even
        // where the size delta comes out unchanged.
        if (std::exchange(m_Needs[axis].given, length) != length) InvalidateLayout();
        // Between anchors that span 200, a length of 150 is stored as -50. Should the span later
        // grow to 300, the box grows to 250.
        delta[axis] = *length - AnchorSpan()[axis];
    }
    return SetSizeDelta(delta);
}

Box& Box::SetAnchors(Vec2 min, Vec2 max) {
    return Reshape({min, max, Pivot(), SizeDelta()}, AnchoredPosition());
}

Box& Box::SetPivot(Vec2 pivot) {
    return Reshape({AnchorMin(), AnchorMax(), pivot, SizeDelta()}, AnchoredPosition());
}

Box& Box::SetSizeDelta(Vec2 delta) {
    return Reshape({AnchorMin(), AnchorMax(), Pivot(), delta}, AnchoredPosition());
}

// Adds whatever the node was moved by directly since it was last placed. If it was put at 100 for
// a position of 10 and now stands at 130, the answer is 40.
Vec2 Box::AnchoredPosition() const {
    return m_AnchoredPosition + (Vec2(GetNode().Position()) - m_PlacedAt);
}

Box& Box::SetAnchoredPosition(Vec2 position) {
    // The frame stays the same, so the layout need not be invalidated as in Reshape.
    Apply(m_Frame, position);
    return *this;
}

Box& Box::SetOffsets(Vec2 min, Vec2 max) {
    return Reshape({AnchorMin(), AnchorMax(), Pivot(), max - min}, min + (max - min) * Pivot());
}

Box& Box::Reshape(const Frame& frame, Vec2 anchoredPosition) {
    if (frame != m_Frame) InvalidateLayout();
    Apply(frame, anchoredPosition);
    return *this;
}

void Box::Apply(const Frame& frame, Vec2 anchoredPosition) {
    m_Frame = frame;
    m_AnchoredPosition = anchoredPosition;
    // Place adds any movement since m_PlacedAt. Setting it to where the node stands now makes that
    // zero, so that the given position is taken as it is.
    m_PlacedAt = GetNode().Position();
    Place();
}

void Box::Place() {
    Node& node = GetNode();
    const Box* parent = ParentBox();
    const Rect around = parent ? parent->LocalRect() : Rect{};
    // This must come before m_PlacedAt is overwritten, or a direct move of the node would be lost.
    m_AnchoredPosition = AnchoredPosition();
    m_PlacedAt =
        around.min + around.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot()) + m_AnchoredPosition;
    node.SetPosition(m_PlacedAt);

    const Vec2 size = glm::max(around.Size() * (AnchorMax() - AnchorMin()) + SizeDelta(), Vec2(0));
    const bool resized = std::exchange(m_Size, size) != size;
    // Children are placed within the local rectangle, so a mere move of this box stops here. The
    // new values are stored before anyone is told, which also ends a nested call that changes
    // nothing.
    if (std::exchange(m_Announced, LocalRect()) == LocalRect()) return;

    // By index: whoever hears of a resize may change the hierarchy.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (Box* child = node.Child(i).Get<Box>()) child->Place();
    }
    // A new pivot alone shifts the local rectangle and so the children, but is no resize.
    if (!resized) return;
    Service<LayoutSystem>().Schedule(*this);
    node.ForEach<Widget>([](Widget& widget) { Guarded([&] { widget.OnResized(); }); });
    evResized.RaiseGuarded();
}

void Box::OnParentChanged() {
    Place();
    InvalidateLayout();
}

Box* Box::ParentBox() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->Get<Box>() : nullptr;
}

Vec2 Box::AnchorSpan() const {
    const Box* parent = ParentBox();
    return parent ? parent->Size() * (AnchorMax() - AnchorMin()) : Vec2();
}

SizeRange Box::MeasureWidth() {
    return Measure(kHorizontal, 0);
}

SizeRange Box::MeasureHeight(float width) {
    // A height holds only for the width it was measured at, so another width discards it.
    if (std::exchange(m_MeasuredAtWidth, width) != width) m_Needs[kVertical].measured.reset();
    return Measure(kVertical, width);
}

SizeRange Box::Measure(Axis axis, float width) {
    Need& need = m_Needs[axis];
    if (!need.measured) {
        // A given length stands for both minimum and preferred size, unless the axis fits its
        // content. It stays stored meanwhile, and counts again once fitting is turned off.
        const SizeRange range = need.given && !need.fit ? SizeRange{*need.given, *need.given}
                                                        : MeasureContent(GetNode(), axis, width);
        need.measured = WithHint(range, need.hint);
    }
    return *need.measured;
}

Box& Box::SetHint(Axis axis, SizeHint hint) {
    if (std::exchange(m_Needs[axis].hint, hint) != hint) InvalidateLayout();
    return *this;
}

Box& Box::SetIgnoresLayout(bool ignores) {
    if (std::exchange(m_IgnoresLayout, ignores) == ignores) return *this;
    InvalidateLayout();
    if (Box* parent = ParentBox()) parent->InvalidateLayout();
    return *this;
}

Box& Box::FitContent(Axis axis, bool fit) {
    if (std::exchange(m_Needs[axis].fit, fit) != fit) InvalidateLayout();
    return *this;
}

void Box::InvalidateLayout() {
    Service<LayoutSystem>().Invalidate(*this);
}

void Box::RebuildLayout() {
    LayoutSystem::Rebuild(*this);
}

}  // namespace quoffles
