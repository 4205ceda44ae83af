#include "ui/panels/swipe_gnd.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/runtime/time.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/visual.h"
#include "ui/panels/panel.h"

namespace quoffles {
namespace {

// The spring pulls by the distance to its target and is damped by its speed. The card comes up in half a
// second and overshoots a little: the motion it had when it was worked once a frame at 30 frames a second.
constexpr float kStiffness = 305;
constexpr float kDamping = 27.5f;
/// Units a second. Slower motion is sped up, so that the card never creeps.
constexpr float kSlowest = 10;
constexpr float kFastest = 100'000;
constexpr float kStill = 0.00001f;

struct Arrival {
    float speed;
    float distance;
};
/// The card is put at its target once it is this close and this slow.
constexpr Arrival kArrivalShowing{50, 10};
constexpr Arrival kArrivalHiding{500, 100};

/// Degrees for each unit of drag or distance.
constexpr float kTiltPerUnit = 0.01f;

}  // namespace

void SwipeGnd::SetHideImages(std::vector<Handle<Visual>> images) {
    m_HideImages = std::move(images);
    m_BaseColor.clear();
    for (const Handle<Visual>& image : m_HideImages)
        m_BaseColor.push_back(image ? image->GetColor() : Color());
}

Box& SwipeGnd::CardBox() {
    if (!m_RectTransform) m_RectTransform = GetNode().GetOrAdd<Box>();
    return *m_RectTransform;
}

Vec2 SwipeGnd::BaseAnchoredPosition() {
    if (!m_BaseAnchoredPosition) m_BaseAnchoredPosition = CardBox().AnchoredPosition();
    return *m_BaseAnchoredPosition;
}

void SwipeGnd::Show() {
    const Vec2 base = BaseAnchoredPosition();
    CardBox().SetAnchoredPosition(m_HideAnchoredPosition);
    SpringTo(base, false);
    m_Dragging = false;
}

void SwipeGnd::Hide() {
    SpringTo(m_HideAnchoredPosition, true);
}

void SwipeGnd::SpringTo(Vec2 target, bool hideMode) {
    BaseAnchoredPosition();
    m_NeedAnchoredPosition = target;
    m_MoveReady = false;
    m_HideMode = hideMode;
    m_SpringTime = 0;
}

Vec2 SwipeGnd::Travelled(Vec2 pointer) const {
    const Node* parent = GetNode().Parent();
    const Vec2 pixels = pointer - m_BeginDrag;
    return parent ? WidgetToScreen(*parent).Inverse().ApplyToVector(pixels) : pixels;
}

void SwipeGnd::OnDragBegin(const PointerEvent& event) {
    if (!m_DraggingEnabled) return;
    m_Dragging = true;
    m_EnableClose = true;
    // From the press, so that the card keeps to the finger from the start.
    m_BeginDrag = event.pressPosition;
    m_CurrentDrag = {};
    m_DragFrame = -1;
}

void SwipeGnd::OnDrag(const PointerEvent& event) {
    if (!m_Dragging || !m_MoveReady) return;
    if (const std::int64_t frame = Time::FrameCount(); std::exchange(m_DragFrame, frame) != frame) {
        m_DragBeforeFrame = m_CurrentDrag;
    }
    DragStep(event.position);
}

void SwipeGnd::OnDragEnd(const PointerEvent& event) {
    if (!m_Dragging) return;
    // A short drag that ends in a flick is no swipe: what the pointer did in the frame of letting go, as it
    // went, does not count.
    const Vec2 drag = m_DragFrame == Time::FrameCount() ? m_DragBeforeFrame : m_CurrentDrag;
    if (glm::length(drag) < kShortDrag) m_EnableClose = false;
    if (!m_MoveReady) {
        // Let go while the card still moved: the drag never took it anywhere.
        m_Dragging = false;
        return;
    }
    if (!event.cancelled) DragStep(event.position);
    DragEnd(!event.cancelled && m_CurrentDrag.y < -kCloseDistance && m_EnableClose);
}

void SwipeGnd::DragStep(Vec2 pointer) {
    m_CurrentDrag.y = Travelled(pointer).y;
    CardBox().SetAnchoredPosition(BaseAnchoredPosition() + m_CurrentDrag / kDragScale);
    Tilt(m_CurrentDrag.y * kTiltPerUnit);
}

void SwipeGnd::DragEnd(bool hide) {
    m_Dragging = false;
    Panel* panel = GetNode().Parent() ? GetNode().Parent()->FindInParents<Panel>() : nullptr;
    if (hide && panel) {
        panel->Hide();
    } else {
        SpringTo(BaseAnchoredPosition(), false);
    }
}

void SwipeGnd::Update() {
    if (m_MoveReady) return;
    m_SpringTime += std::min(Time::Delta(), kLongestStep);
    // Forgives the rounding of the frame steps, so that a frame of 1/60 s makes exactly four steps.
    while (m_SpringTime >= kSpringStep * (1 - 1e-4)) {
        m_SpringTime -= kSpringStep;
        if (SpringStep()) return;
    }
    Fade();
    Tilt((m_NeedAnchoredPosition - CardBox().AnchoredPosition()).y * kTiltPerUnit);
}

bool SwipeGnd::SpringStep() {
    const auto step = static_cast<float>(kSpringStep);
    Box& card = CardBox();
    const Vec2 distance = m_NeedAnchoredPosition - card.AnchoredPosition();
    m_Speed += (distance * kStiffness - m_Speed * kDamping) * step;
    if (const float speed = glm::length(m_Speed); speed <= kStill) {
        m_Speed = {};
    } else {
        m_Speed *= std::clamp(speed, kSlowest, kFastest) / speed;
    }

    const Arrival arrival = m_HideMode ? kArrivalHiding : kArrivalShowing;
    if (glm::length(m_Speed) < arrival.speed && glm::length(distance) < arrival.distance) {
        card.SetAnchoredPosition(m_NeedAnchoredPosition);
        Tilt(0);
        Fade();
        m_MoveReady = true;
        return true;
    }
    card.SetAnchoredPosition(card.AnchoredPosition() + m_Speed * step);
    return false;
}

void SwipeGnd::Tilt(float degrees) {
    GetNode().SetRotation(degrees);
}

void SwipeGnd::Fade() {
    const Vec2 base = BaseAnchoredPosition();
    const float span = base.y - m_HideAnchoredPosition.y;
    if (span == 0) return;
    const float shown = std::clamp(1 - (base.y - CardBox().AnchoredPosition().y) / span, 0.0f, 1.0f);
    for (std::size_t i = 0; i < m_HideImages.size(); ++i) {
        if (!m_HideImages[i]) continue;
        Color color = m_BaseColor[i];
        color.a *= shown;
        m_HideImages[i]->SetColor(color);
    }
}

}  // namespace quoffles
