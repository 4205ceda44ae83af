/*
 * On each refresh of Input, moves the tracks of the mouse or of the fingers, which in turn call
 * the handlers. For fingers, positions change first, then drags and the pinch advance, and only
 * then are new presses and releases taken in the order of the touch list. A cancel from Input ends
 * all tracks and the pinch.
 */
#include "engine/input/pointer_dispatcher.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

// One live handler that answers true is enough; with none live the click is silent.
bool SoundsOnClick(const Node& target) {
    if (target.Get<SilentSurface>()) return false;
    return std::ranges::any_of(target.GetAll<ClickHandler>(), [](const ClickHandler* handler) {
        return dynamic_cast<const Component*>(handler)->IsLive() && handler->SoundsOnClick();
    });
}

}  // namespace

PointerDispatcher::PointerDispatcher() : m_Input(Service<Input>()) {
    m_Input.evRefreshed.Connect(*this, &PointerDispatcher::Dispatch);
    m_Input.evCancelled.Connect(*this, &PointerDispatcher::CancelAll);
}

void PointerDispatcher::Dispatch() {
    if (m_Input.Touches().empty()) {
        if (!m_Input.IsTouchMode()) DispatchMouse();
        return;
    }
    // A mouse press or drag under way ends as cancelled, and its hover goes too, before any finger
    // calls a handler.
    m_Mouse.Cancel();
    MoveFingers();
    for (const Touch& touch : m_Input.Touches()) {
        PointerTrack* finger = TrackOf(touch);
        if (touch.phase == TouchPhase::Began) {
            PressFinger(touch);
        } else if (finger && !touch.IsDown()) {
            // Cancel empties the click target, so the ReleaseFinger that follows cannot click.
            if (touch.phase == TouchPhase::Canceled) finger->Cancel();
            ReleaseFinger(*finger);
        }
    }
}

void PointerDispatcher::DispatchMouse() {
    // Must be taken before Place overwrites the old position.
    const Vec2 delta = m_Input.MousePosition() - m_Mouse.Event().position;
    const bool pressed = m_Input.WasPressed(MouseButton::Left);
    const bool released = m_Input.WasReleased(MouseButton::Left);
    const float wheel = m_Input.Wheel();
    if (delta == Vec2() && !pressed && !released && wheel == 0) return;

    m_Mouse.Place(PointerEvent::kMouse, m_Input.MousePosition());
    // Pulling before Press keeps movement that led up to a press from counting toward its drag. A
    // press and a release in one frame both run, in that order, and can still click.
    if (delta != Vec2()) m_Mouse.Pull(delta, nullptr);
    if (pressed) Press(m_Mouse);
    if (released) Release(m_Mouse);
    if (wheel == 0) return;

    Node* over = m_Mouse.Event().over.Get();
    if (Node* scrollable = FindHandler<WheelHandler>(over)) {
        SendToHandlers(scrollable, &WheelHandler::OnWheel, wheel);
    } else {
        m_Pinch.TurnWheel(over, wheel);
    }
}

void PointerDispatcher::MoveFingers() {
    std::array<Vec2, 2> deltas;
    for (const Touch& touch : m_Input.Touches()) {
        PointerTrack* finger = TrackOf(touch);
        if (!finger || touch.phase == TouchPhase::Stationary) continue;
        deltas.at(finger - m_Fingers.data()) = touch.position - finger->Event().position;
        finger->Place(touch.slot, touch.position);
    }
    // Pinching fingers drag by the point between them, so that spreading them does not pan as well.
    if (m_Pinch.IsPinching()) deltas.fill((deltas[0] + deltas[1]) / 2.0f);

    m_Pinch.Step(FingerDistance());
    for (std::size_t i = 0; i < m_Fingers.size(); ++i) {
        // A finger is told what the other one drags, so that the two never drag the same node. In
        // a pinch, moves of (4, 0) and (0, 0) have become (2, 0) for both, so the pan is the same
        // whichever finger drags.
        if (deltas[i] != Vec2()) m_Fingers[i].Pull(deltas[i], OtherFinger(m_Fingers[i]).Dragged());
    }
}

void PointerDispatcher::PressFinger(const Touch& touch) {
    const auto finger = std::ranges::find(m_Fingers, false, &PointerTrack::IsDown);
    // A finger refused here gets no track, so TrackOf answers null for it later and its moves and
    // release are passed over.
    if (finger == m_Fingers.end() || (!m_MultiTouch && OtherFinger(*finger).IsDown())) return;
    finger->Place(touch.slot, touch.position);
    Press(*finger);

    PointerTrack& first = OtherFinger(*finger);
    if (!first.IsDown()) return;
    first.GiveUpPress();
    finger->GiveUpPress();
    // Asked a second time because OnPointerUp, called by GiveUpPress, may have cancelled the
    // pointers.
    if (!first.IsDown()) return;
    m_Pinch.Begin(first.Event().pressed.Get(), FingerDistance());
    // The distance is still that of Begin, so handlers start with a factor of 1.
    m_Pinch.Step(FingerDistance());
}

void PointerDispatcher::ReleaseFinger(PointerTrack& finger) {
    Release(finger);
    m_Pinch.End();
    // Unlike the mouse, a lifted finger is over nothing.
    finger.Cancel();
}

void PointerDispatcher::Press(PointerTrack& pointer) {
    const Node* over = pointer.Event().over.Get();
    const Component* focus = m_Input.KeyboardFocus();
    // Cleared before the handlers hear of the press, so one that asks for the focus in
    // OnPointerDown keeps it.
    if (focus && !(over && over->IsWithin(focus->GetNode()))) m_Input.ClearKeyboardFocus();
    pointer.Press();
}

void PointerDispatcher::Release(PointerTrack& pointer) {
    // ClickTarget changes nothing, so evClicking can go out before OnPointerUp and OnClick.
    // Release works the target out again: a listener that cancels the pointer also prevents the
    // click.
    if (Node* target = pointer.ClickTarget()) {
        evClicking.RaiseGuarded(*target);
        if (pointer.IsOverInterface() && SoundsOnClick(*target)) evAudibleClick.RaiseGuarded();
    }
    pointer.Release();
}

void PointerDispatcher::CancelAll() {
    m_Mouse.Cancel();
    for (PointerTrack& finger : m_Fingers) finger.Cancel();
    m_Pinch.End();
}

PointerTrack* PointerDispatcher::TrackOf(const Touch& touch) {
    for (PointerTrack& finger : m_Fingers) {
        // A lifted track keeps its old slot number, hence the check that it is down.
        if (finger.IsDown() && finger.Event().pointer == touch.slot) return &finger;
    }
    return nullptr;
}

PointerTrack& PointerDispatcher::OtherFinger(const PointerTrack& finger) {
    return m_Fingers[&finger == &m_Fingers[0] ? 1 : 0];
}

float PointerDispatcher::FingerDistance() const {
    return glm::distance(m_Fingers[0].Event().position, m_Fingers[1].Event().position);
}

}  // namespace quoffles
