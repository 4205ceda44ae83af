/*
 * Queues what the host feeds and plays it back frame by frame. The Feed methods append to
 * m_Backlog; Refresh, run in Phase::Input, first clears the marks of the last frame, then hands
 * the changes in order to the Apply overload for their type. The first one that answers false goes
 * back to the front and ends the frame's intake, so order is kept across touches, mouse, keys and
 * text. Keyboard handlers are called from within that loop, before evRefreshed.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/runtime/engine.h"

namespace quoffles {
namespace {

// Slots 0 and 2 taken give 1. A finger that has just left keeps its slot until the next frame
// erases it.
int LowestFreeSlot(std::span<const Touch> touches) {
    int slot = 0;
    while (std::ranges::count(touches, slot, &Touch::slot) > 0) ++slot;
    return slot;
}

KeyboardHandler& HandlerOf(Component& focus) {
    return dynamic_cast<KeyboardHandler&>(focus);
}

}  // namespace

Input::Input() {
    Engine& engine = Engine::Current();
    engine.On(Phase::Input).Connect(*this, &Input::Refresh);
    // On resuming too, so that nothing done to a paused game is played to it afterwards.
    engine.evPauseChanged.Connect(*this, [this](bool) { CancelPointers(); });
}

bool Input::IsPointerDown() const {
    return IsHeld(MouseButton::Left) || std::ranges::any_of(m_Touches, &Touch::IsDown);
}

void Input::FeedTouchDown(std::int64_t finger, Vec2 position) {
    m_Backlog.emplace_back(TouchChange{finger, TouchPhase::Began, position});
}

void Input::FeedTouchMove(std::int64_t finger, Vec2 position) {
    m_Backlog.emplace_back(TouchChange{finger, TouchPhase::Moved, position});
}

void Input::FeedTouchUp(std::int64_t finger, Vec2 position) {
    m_Backlog.emplace_back(TouchChange{finger, TouchPhase::Ended, position});
}

void Input::FeedMouseMove(Vec2 position) {
    if (m_SimulatedTouchDown && position != m_SimulatedTouchPosition) {
        m_SimulatedTouchPosition = position;
        FeedTouchMove(kSimulatedFinger, position);
        return;
    }
    m_Backlog.emplace_back(MouseMove{position});
}

void Input::FeedMouseButton(MouseButton button, bool down, Vec2 position) {
    if (button == MouseButton::Left && (m_TouchSimulation || m_SimulatedTouchDown)) {
        // A press that began as a touch ends as one, even when the simulation was switched off meanwhile.
        if (down == m_SimulatedTouchDown) return;
        m_SimulatedTouchDown = down;
        m_SimulatedTouchPosition = position;
        if (down) {
            FeedTouchDown(kSimulatedFinger, position);
        } else {
            FeedTouchUp(kSimulatedFinger, position);
        }
        return;
    }
    // The position goes first, so that the press is seen where it happened.
    FeedMouseMove(position);
    m_Backlog.emplace_back(ButtonChange{button, down});
}

void Input::SetTouchSimulation(bool enabled) {
    m_TouchSimulation = enabled;
}

void Input::FeedWheel(float notches) {
    m_Backlog.emplace_back(WheelTurn{notches});
}

void Input::FeedKey(KeyPress press) {
    m_Backlog.emplace_back(press);
}

void Input::FeedText(std::string utf8) {
    m_Backlog.emplace_back(std::move(utf8));
}

void Input::CancelPointers() {
    m_Backlog.clear();
    m_SimulatedTouchDown = false;
    // The presses are lifted by the next Refresh, so that readers get a whole frame in which they
    // show as cancelled or released.
    m_CancelDue = true;
    evCancelled.RaiseGuarded();
}

void Input::Refresh() {
    // Must come before the lifting, or it would erase the cancelled touches and reset m_Released
    // before anyone saw them.
    ForgetLastFrame();
    if (std::exchange(m_CancelDue, false)) LiftEverything();
    if (m_Focus && !m_Focus->IsLive()) ClearKeyboardFocus();

    while (!m_Backlog.empty()) {
        // Taken out first: a keyboard handler may feed or cancel.
        Change change = std::move(m_Backlog.front());
        m_Backlog.pop_front();
        if (!std::visit([this](const auto& what) { return Apply(what); }, change)) {
            m_Backlog.push_front(std::move(change));
            break;
        }
    }
    evRefreshed.RaiseGuarded();
}

void Input::ForgetLastFrame() {
    std::erase_if(m_Touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : m_Touches) touch.phase = TouchPhase::Stationary;
    m_Pressed.reset();
    m_Released.reset();
    m_Wheel = 0;
    m_BackPressed = false;
}

void Input::LiftEverything() {
    for (Touch& touch : m_Touches) touch.phase = TouchPhase::Canceled;
    m_Released = std::exchange(m_Held, {});
}

bool Input::Apply(const TouchChange& change) {
    const auto touch = std::ranges::find(m_Touches, change.finger, &Touch::finger);
    if (touch == m_Touches.end()) {
        if (change.phase != TouchPhase::Began) return true;  // It was cancelled.
        m_Touches.push_back({change.finger, LowestFreeSlot(m_Touches), change.phase, change.position});
        m_TouchMode = true;
        return true;
    }
    // A down, move and up fed together show as Began in one frame and Ended in the next, where the
    // move is overtaken.
    if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;
    if (change.phase == TouchPhase::Began) {
        // Its release went missing.
        touch->phase = TouchPhase::Canceled;
        // The next frame erases the cancelled touch, and the same change then adds a new one.
        return false;
    }
    touch->phase = change.phase;
    touch->position = change.position;
    return true;
}

bool Input::Apply(const MouseMove& move) {
    if (move.position == m_MousePosition) return true;
    // Moving now would show this frame's press, release or wheel turn at the wrong place.
    if (m_Pressed.any() || m_Released.any() || m_Wheel != 0) return false;
    m_MousePosition = move.position;
    if (m_Touches.empty()) m_TouchMode = false;
    return true;
}

bool Input::Apply(const ButtonChange& change) {
    const std::size_t bit = Bit(change.button);
    // Also swallows the late release of a press that was cancelled, as m_Held is already clear.
    if (m_Held[bit] == change.down) return true;
    // Any button counts, so that the order within a chord can be told.
    if (m_Pressed.any() || m_Released.any()) return false;
    m_Held[bit] = change.down;
    (change.down ? m_Pressed : m_Released).set(bit);
    if (m_Touches.empty()) m_TouchMode = false;
    return true;
}

bool Input::Apply(const WheelTurn& turn) {
    // Turns add up and never wait: 1 and 0.5 in one frame read 1.5.
    m_Wheel += turn.notches;
    if (m_Touches.empty()) m_TouchMode = false;
    return true;
}

bool Input::Apply(const KeyPress& press) {
    // A click may be about to move the focus.
    if (m_Pressed.any() || m_Released.any()) return false;
    if (m_Focus) {
        Guarded([&] { HandlerOf(*m_Focus).OnKey(press); });
        // The handler has had the key, so this press leaves m_BackPressed alone and does not also
        // act as back elsewhere.
        if (press.key == Key::Back) ClearKeyboardFocus();
    } else if (press.key == Key::Back && !press.repeat) {
        // One flag holds one press, so a second waits a frame.
        if (m_BackPressed) return false;
        m_BackPressed = true;
    }
    return true;
}

bool Input::Apply(const std::string& text) {
    if (m_Pressed.any() || m_Released.any()) return false;
    if (m_Focus) Guarded([&] { HandlerOf(*m_Focus).OnText(text); });
    return true;
}

void Input::MoveFocus(Component* handler) {
    // Swapped before the call, so that OnKeyboardLost sees the new focus and may move it again.
    // Focusing the same handler tells it nothing.
    Component* previous = std::exchange(m_Focus, handler).Get();
    if (previous && previous != handler) Guarded([&] { HandlerOf(*previous).OnKeyboardLost(); });
}

}  // namespace quoffles
