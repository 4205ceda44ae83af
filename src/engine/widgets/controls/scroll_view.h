#pragma once

#include <array>
#include <optional>

#include "engine/input/pointer.h"
#include "engine/widgets/controls/scroll_motion.h"
#include "engine/widgets/widget.h"

namespace quoffles {

/// Moves a content box within its parent, the viewport, by dragging, inertia and the mouse wheel. Content
/// that is smaller than the viewport rests where its pivot says: with y at 1 it hangs from the top.
///
/// It takes its turn each frame after the layouts. An override of a hook must call the base class's.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Axis axis = kVertical) { m_Scrolls[axis] = true; }

    /// The usual set-up: this node becomes the viewport, which clips and can be dragged anywhere, and gets
    /// a child "Content" that starts at the top left and spans the axis that does not scroll.
    Box& AddContent();
    /// For any other. Throws unless the content's parent has a box.
    void SetContent(Box& content);
    // These two throw while there is no content.
    bool HasContent() const { return static_cast<bool>(m_Content); }
    Box& Content() const { return *m_Content; }
    Box& Viewport() const { return m_Content->GetNode().Parent()->Require<Box>(); }

    bool Scrolls(Axis axis) const { return m_Scrolls[axis]; }
    void SetEdge(ScrollEdge edge) { m_Edge = edge; }
    /// Coasting content goes as far as its velocity divided by this. Throws unless it is positive.
    void SetFriction(float friction);

    /// Of the content, in units of the viewport a second; during a drag, that of the last moments.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    void StopMovement() { SetVelocity({}); }
    bool IsDragging() const { return m_Pointer.has_value(); }
    /// Keeps a jump that code has just made from being taken for the speed of a drag. It is still reported.
    void RecordPosition();

    /// From (0, 0), when the lower left corner of the content is in view, to (1, 1). With nowhere to go
    /// along an axis, that of the top left corner.
    Vec2 NormalizedPosition() const;
    /// Lays the content out first, so it may have just been filled. Stops any movement.
    void SetNormalizedPosition(Vec2 position);
    void ScrollToStart() { SetNormalizedPosition(Spot::kTopLeft); }

    /// Has OnLayoutDone called after this frame's layouts.
    void RequestLayoutDone() { m_LayoutDoneDue = true; }

    SizeRange MeasureWidth() override { return kRoomInLayout; }
    /// Whatever is left; but where the room is not handed out, as in a card as high as its body, as much as
    /// a content that fits its own height needs.
    SizeRange MeasureHeight(float width) override;

    /// Raised with the normalised position in the first live frame, and in each one in which the content
    /// has moved or it or the viewport has changed size, whoever did that.
    Signal<Vec2> evScrolled;

protected:
    /// The layouts have run after the view was enabled, after a change of size, or on request.
    virtual void OnLayoutDone() {}

    void OnEnable() override;
    void OnDisable() override;

    void OnDragPossible(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    /// Whatever is left, however much content it has; but a long text beside it must leave it some.
    static constexpr SizeRange kRoomInLayout{.preferred = 300, .flexible = 1};

    struct Geometry {
        Vec2 position;
        Vec2 contentSize;
        Vec2 viewSize;

        bool operator==(const Geometry&) const = default;
    };

    void TakeTurn();
    void MeasureDragSpeed(float seconds);
    void Move(float seconds);
    Geometry CurrentGeometry() const;
    ScrollTrack TrackOf(Axis axis) const;

    Handle<Box> m_Content;
    std::array<bool, 2> m_Scrolls{};
    ScrollEdge m_Edge = ScrollEdge::Elastic;
    float m_Friction = ScrollTrack{}.friction;

    Vec2 m_Velocity;
    /// The way that turns of the wheel have asked for and the content has yet to go.
    Vec2 m_WheelDebt;
    /// Where on the screen the dragging pointer last was.
    std::optional<Vec2> m_Pointer;
    Vec2 m_PreviousPosition;

    std::optional<Geometry> m_Reported;
    bool m_LayoutDoneDue = false;
    Connection m_Turn;
};

}  // namespace quoffles
