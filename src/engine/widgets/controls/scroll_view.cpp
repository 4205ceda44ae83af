/*
 * Scrolls a content box within its viewport by drag, wheel and leftover speed. Pointer events move
 * the content at once or only note a speed or a wheel debt; TakeTurn, called when the layouts have
 * settled, then advances the motion and reports changes. TrackOf turns the current sizes into the
 * range of allowed positions, which the other methods share. The position recorded at the end of a
 * turn is the base for the next measurement of drag speed, so code that makes the content jump
 * must record it anew.
 */
#include "engine/widgets/controls/scroll_view.h"

#include <cmath>
#include <stdexcept>

#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/layout/layout_system.h"
#include "engine/widgets/visual.h"
#include "engine/widgets/widget_group.h"

namespace quoffles {
namespace {

/// Per second: how fast the measured speed of a drag forgets.
constexpr float kDragSpeedRate = 20;
/// A drag is left to a handler above once it runs this much more across the list than along it.
constexpr float kCrossDragRatio = 1.5f;

// In the units of the content's anchored position, for each notch.
constexpr float kWheelStep = 160;
/// Per second: how fast the content catches up with the wheel.
constexpr float kWheelRate = 18;

}  // namespace

Box& ScrollView::AddContent() {
    Node& node = GetNode();
    node.GetOrAdd<Box>();
    node.GetOrAdd<ClipArea>();
    node.GetOrAdd<TapArea>();
    Box& content = AddBox(node, "Content").Pin(Spot::kTopLeft);
    for (const Axis axis : kAxes) {
        // An axis that does not scroll follows the width or height of the view instead of keeping
        // a size of its own.
        if (!m_Scrolls[axis]) content.Stretch(axis);
    }
    SetContent(content);
    return content;
}

// Asks for the content's height only if the view scrolls vertically and the content fits itself.
// The minimum stays that of kRoomInLayout, so a layout may make the view shorter than its content,
// which then scrolls.
SizeRange ScrollView::MeasureHeight(float width) {
    if (!m_Scrolls[kVertical] || !m_Content || !m_Content->FitsContent(kVertical)) return kRoomInLayout;
    const float needed = m_Content->MeasureHeight(width).preferred;
    return {.min = kRoomInLayout.min, .preferred = needed, .flexible = kRoomInLayout.flexible};
}

void ScrollView::SetContent(Box& content) {
    content.GetNode().Parent()->Require<Box>();
    m_Content = content;
    RecordPosition();
}

void ScrollView::SetFriction(float friction) {
    // Also refuses NaN. ScrollTrack divides by the friction.
    if (!(friction > 0)) throw std::invalid_argument("A scroll view's friction must be positive");
    m_Friction = friction;
}

Vec2 ScrollView::Velocity() const {
    // The debt shrinks exponentially, so its speed at any moment is the debt times the rate.
    return m_Velocity + m_WheelDebt * kWheelRate;
}

void ScrollView::SetVelocity(Vec2 velocity) {
    m_Velocity = velocity;
    m_WheelDebt = {};
}

void ScrollView::RecordPosition() {
    if (m_Content) m_PreviousPosition = m_Content->AnchoredPosition();
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized = Spot::kTopLeft;
    for (const Axis axis : kAxes) {
        const ScrollTrack track = TrackOf(axis);
        // Content that fits in view has no range to divide by, so it reports the start: 0 across,
        // 1 upward.
        if (track.high <= track.low) continue;
        normalized[axis] = (track.high - Content().AnchoredPosition()[axis]) / (track.high - track.low);
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The range depends on the content's size, so pending layouts must run before it is worked
    // out.
    Content().RebuildLayout();
    Vec2 anchored = Content().AnchoredPosition();
    for (const Axis axis : kAxes) {
        const ScrollTrack track = TrackOf(axis);
        // Mirrors NormalizedPosition: 0 is `high` and 1 is `low`. In a range from 0 to 600, 0.25
        // gives 450.
        if (m_Scrolls[axis]) anchored[axis] = std::lerp(track.high, track.low, position[axis]);
    }
    Content().SetAnchoredPosition(anchored);
    StopMovement();
    // Without this the jump would count as drag speed in the next turn.
    RecordPosition();
}

void ScrollView::OnEnable() {
    Widget::OnEnable();
    // Makes the first turn after enabling count as resized and raise evScrolled.
    m_Reported.reset();
    m_Turn = Service<LayoutSystem>().evSettled.Connect(*this, &ScrollView::TakeTurn);
}

void ScrollView::OnDisable() {
    Widget::OnDisable();
    m_Turn.Disconnect();
    m_Pointer.reset();
    StopMovement();
}

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) {
    // A touch catches coasting content, but a further one does not disturb a drag under way.
    if (!IsDragging()) StopMovement();
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    if (!m_Content) return false;
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    for (const Axis axis : kAxes) {
        // With 40 along the axis, up to 60 across is still accepted.
        if (m_Scrolls[axis] && way[axis] * kCrossDragRatio >= way[Across(axis)]) return true;
    }
    // A drag that runs the wrong way is taken after all when no handler above could have it.
    return !FindHandler<DragHandler>(GetNode().Parent());
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    // Starts from the press, not from the present position, so the first OnDrag makes up the
    // distance that passed before the drag was recognised.
    m_Pointer = event.pressPosition;
    StopMovement();
    RecordPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_Pointer || !m_Content) return;
    const Vec2 pixels = event.position - *std::exchange(m_Pointer, event.position);
    // The anchored position counts in the viewport's space, so the movement is converted to that.
    // At 2 pixels per unit, 30 pixels move the content by 15. Only the direction and length
    // matter, not the origin.
    const Vec2 way = WidgetToScreen(Viewport().GetNode()).Inverse().ApplyToVector(pixels);
    Vec2 position = m_Content->AnchoredPosition();
    for (const Axis axis : kAxes) {
        if (m_Scrolls[axis]) position[axis] = TrackOf(axis).Pull(position[axis], way[axis]);
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    m_Pointer.reset();
    if (event.cancelled) StopMovement();
}

void ScrollView::OnWheel(float notches) {
    if (!m_Content || IsDragging()) return;
    // Away from the player means toward the start: the content goes down, or right.
    const Axis axis = m_Scrolls[kVertical] ? kVertical : kHorizontal;
    if (!m_Scrolls[axis]) return;
    const float way = notches * (axis == kVertical ? -kWheelStep : kWheelStep);
    const float position = m_Content->AnchoredPosition()[axis];
    // Notches add up, but never past an end: at position 100 in a range from 0 to 600, one notch
    // up the list asks for -160 and leaves a debt of -100.
    m_WheelDebt[axis] = TrackOf(axis).Clamp(position + m_WheelDebt[axis] + way) - position;
    m_Velocity = {};
}

// Runs after the layouts, so sizes are current. OnLayoutDone comes first, as it may still change
// the content or its position, then the motion, and last the report.
void ScrollView::TakeTurn() {
    if (!m_Content) return;
    const Geometry laidOut = CurrentGeometry();
    const bool resized = !m_Reported || m_Reported->contentSize != laidOut.contentSize ||
                         m_Reported->viewSize != laidOut.viewSize;
    // The exchange stands on the left so that the flag is cleared even when a resize alone would
    // do.
    if (std::exchange(m_LayoutDoneDue, false) || resized) Guarded([this] { OnLayoutDone(); });
    // OnLayoutDone may have disabled the view or removed its content.
    if (!IsLive() || !m_Content) return;

    // MeasureDragSpeed divides by the time, so a frame without any is left out.
    if (const float seconds = Time::RealDelta(); seconds > 0) {
        if (IsDragging()) {
            MeasureDragSpeed(seconds);
        } else {
            Move(seconds);
        }
    }
    RecordPosition();

    const Geometry now = CurrentGeometry();
    // The new geometry is stored before the event is raised, so a handler that scrolls causes
    // another report in the next turn.
    if (std::exchange(m_Reported, now) != now) evScrolled.RaiseGuarded(NormalizedPosition());
}

void ScrollView::MeasureDragSpeed(float seconds) {
    const Vec2 speed = (m_Content->AnchoredPosition() - m_PreviousPosition) / seconds;
    // At 60 frames per second about 72% of the old speed remains and 28% is new. A finger that
    // rests before it lifts thus lets the speed die away, and the content does not fly off.
    m_Velocity = glm::mix(speed, m_Velocity, std::exp(-kDragSpeedRate * seconds));
}

void ScrollView::Move(float seconds) {
    Vec2 position = m_Content->AnchoredPosition();
    for (const Axis axis : kAxes) {
        if (!m_Scrolls[axis]) {
            m_Velocity[axis] = m_WheelDebt[axis] = 0;
            continue;
        }
        const ScrollTrack track = TrackOf(axis);
        if (float& debt = m_WheelDebt[axis]; debt != 0) {
            // Clamped again, since the range may have changed since the wheel turned.
            const float goal = track.Clamp(position[axis] + debt);
            // At 60 frames per second a debt of 100 falls to about 74, so the content moves by 26.
            // The decay multiplies over time, so the frame rate does not alter the path.
            debt = (goal - position[axis]) * std::exp(-kWheelRate * seconds);
            // Drops the last half unit, which puts the content exactly on its goal and lets
            // Advance take over.
            if (std::abs(debt) < 0.5f) debt = 0;
            position[axis] = goal - debt;
        } else {
            const auto moved = track.Advance({position[axis], m_Velocity[axis]}, seconds);
            position[axis] = moved.position;
            m_Velocity[axis] = moved.velocity;
        }
    }
    if (position != m_Content->AnchoredPosition()) m_Content->SetAnchoredPosition(position);
}

ScrollView::Geometry ScrollView::CurrentGeometry() const {
    return {Content().AnchoredPosition(), Content().Size(), Viewport().Size()};
}

// For content pinned at the top, 1000 long in a view of 400, the anchor lies at 400 and the range
// is 0 to 600: 0 shows the top, 600 the bottom. Pinned at the left, the same lengths give -600 to
// 0.
ScrollTrack ScrollView::TrackOf(Axis axis) const {
    const Box& content = Content();
    const float view = Viewport().Size()[axis];
    // Counting short content as at least as long as the view makes both ends equal, so it has
    // nowhere to scroll.
    const float length = std::max(content.Size()[axis] * content.GetNode().Scale()[axis], view);
    const float pivot = content.Pivot()[axis];
    const float anchor = view * std::lerp(content.AnchorMin()[axis], content.AnchorMax()[axis], pivot);
    // At `high` the lower or left edges of the two boxes meet. Each end is worked out by itself, so that
    // the one at the pivot is exact however long the content is.
    const float high = length * pivot - anchor;
    const float low = length > view ? view - anchor - length * (1 - pivot) : high;
    return {.low = low, .high = high, .viewLength = view, .edge = m_Edge, .friction = m_Friction};
}

}  // namespace quoffles
