#pragma once

#include <array>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/widgets/size_range.h"

namespace quoffles {

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignment.
namespace Spot {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Spot

/// The rectangle of a node of the interface. A new one is 100 by 100, in the centre of its parent's.
///
/// Two anchors mark out a part of the parent's box. This box is as large as that part plus the size
/// delta. Its pivot, which is the node's origin, lies at the anchored position from the like point of
/// that part. Changes reach the boxes below at once; only layouts wait for Phase::Layout. Moving the
/// node directly is fine, and counts as a change of the anchored position.
class Box final : public Component {
public:
    // ---- The usual ways to place a box

    /// Ties the box's `spot` to the same spot of the parent, `offset` away from it.
    Box& Pin(Vec2 spot, Vec2 offset = {});
    /// Follows all four edges of the parent.
    Box& Stretch(Padding margins = {});
    /// Follows two edges. The margins are left and right, or top and bottom.
    Box& Stretch(Axis axis, float leading = 0, float trailing = 0);
    /// Keeps the anchors. A layout above respects a size given in this way.
    Box& SetSize(Vec2 size) { return GiveSize(size.x, size.y); }
    Box& SetWidth(float width) { return GiveSize(width, std::nullopt); }
    Box& SetHeight(float height) { return GiveSize(std::nullopt, height); }

    // ---- The underlying values. Each setter keeps the other three.

    Vec2 AnchorMin() const { return m_Frame.anchorMin; }
    Vec2 AnchorMax() const { return m_Frame.anchorMax; }
    Box& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Frame.pivot; }
    Box& SetPivot(Vec2 pivot);
    Vec2 SizeDelta() const { return m_Frame.sizeDelta; }
    Box& SetSizeDelta(Vec2 delta);
    Vec2 AnchoredPosition() const;
    Box& SetAnchoredPosition(Vec2 position);
    Box& SetAnchoredX(float x) { return SetAnchoredPosition({x, AnchoredPosition().y}); }
    Box& SetAnchoredY(float y) { return SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// From the lower left anchor to the lower left corner, and the same at the upper right.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    Box& SetOffsets(Vec2 min, Vec2 max);

    // ---- The outcome

    /// Never negative.
    Vec2 Size() const { return m_Size; }
    float Width() const { return m_Size.x; }
    float Height() const { return m_Size.y; }
    /// In the node's own space.
    Rect LocalRect() const { return Rect::FromSize(-m_Size * Pivot(), m_Size); }
    /// The upright bounds in world space, which on a screen canvas means pixels.
    Rect WorldRect() const { return GetNode().LocalToWorld().Bounds(LocalRect()); }

    /// Raised once the boxes below have followed.
    Signal<> evResized;

    // ---- Layout

    /// What the box asks of a layout: the hints, else a size given with SetSize, else what the node's
    /// own layout or widgets measure. Remembered until InvalidateLayout.
    SizeRange MeasureWidth();
    SizeRange MeasureHeight(float width);
    Box& SetHint(Axis axis, SizeHint hint);
    const SizeHint& Hint(Axis axis) const { return m_Needs[axis].hint; }

    /// The layout of the parent neither places this box nor leaves room for it.
    Box& SetIgnoresLayout(bool ignores);
    bool IgnoresLayout() const { return m_IgnoresLayout; }

    /// The box takes its preferred size along `axis`, unless the layout of the parent places it.
    Box& FitContent(Axis axis, bool fit = true);
    Box& FitContent() { return FitContent(kHorizontal).FitContent(kVertical); }
    bool FitsContent(Axis axis) const { return m_Needs[axis].fit; }
    /// Whether code has given the box a size along `axis` with SetSize, SetWidth or SetHeight.
    bool HasGivenSize(Axis axis) const { return m_Needs[axis].given.has_value(); }

    /// Says that what the node measures has changed. The layouts concerned run before the next drawing.
    void InvalidateLayout();
    /// Runs those layouts and all below them now, also while the node is inactive.
    void RebuildLayout();

private:
    friend class Layout;
    friend class LayoutSystem;

    struct Frame {
        Vec2 anchorMin = Spot::kCenter;
        Vec2 anchorMax = Spot::kCenter;
        Vec2 pivot = Spot::kCenter;
        Vec2 sizeDelta{100, 100};

        bool operator==(const Frame&) const = default;
    };

    struct Need {
        SizeHint hint;
        std::optional<float> given;
        bool fit = false;
        std::optional<SizeRange> measured;
    };

    void Wake() override { Place(); }
    void OnEnable() override { InvalidateLayout(); }
    void OnParentChanged() override;

    Box* ParentBox() const;
    Vec2 AnchorSpan() const;
    Box& GiveSize(std::optional<float> width, std::optional<float> height);
    /// The way in for code, as opposed to layouts: a layout above gets to look at the box again.
    Box& Reshape(const Frame& frame, Vec2 anchoredPosition);
    void Apply(const Frame& frame, Vec2 anchoredPosition);
    void Place();
    SizeRange Measure(Axis axis, float width);

    Frame m_Frame;
    Vec2 m_AnchoredPosition;
    Vec2 m_Size = m_Frame.sizeDelta;
    /// Where Place last put the node; if it is elsewhere now, somebody has moved it.
    Vec2 m_PlacedAt;
    /// The local rectangle to which the boxes below were last fitted.
    std::optional<Rect> m_Announced;

    std::array<Need, 2> m_Needs;
    float m_MeasuredAtWidth = 0;
    bool m_IgnoresLayout = false;
    bool m_LayoutPending = false;
};

/// A new child with a box.
inline Box& AddBox(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Box>();
}

}  // namespace quoffles
