#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/input/keyboard.h"
#include "engine/scene/component.h"

namespace quoffles {

enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t finger = 0;  ///< The host's name for the finger, the same from Began to its end.
    int slot = 0;             ///< The lowest number that was free when it began: 2 for a third finger.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// What the fingers, the mouse and the keys do in this frame, in screen pixels. A Service.
///
/// A host feeds it between frames. A frame takes in what was fed up to the first change that would hide
/// an earlier one, so a press and release that arrive together are seen in two frames and none is lost.
class Input : public Object {
public:
    Input();

    /// The fingers on the screen, oldest first, with those that left it in this frame.
    std::span<const Touch> Touches() const { return m_Touches; }

    Vec2 MousePosition() const { return m_MousePosition; }
    bool IsHeld(MouseButton button) const { return m_Held[Bit(button)]; }
    bool WasPressed(MouseButton button) const { return m_Pressed[Bit(button)]; }
    /// Also true when the press was cancelled.
    bool WasReleased(MouseButton button) const { return m_Released[Bit(button)]; }
    /// Notches turned in this frame, positive away from the player.
    float Wheel() const { return m_Wheel; }

    /// Whether the player last pointed with a finger. A computer may have both a touch screen and a
    /// mouse, so this says which of the two to read.
    bool IsTouchMode() const { return m_TouchMode; }
    /// Whether any finger or the left button is down.
    bool IsPointerDown() const;

    /// The back key went down in this frame, and no text entry took it.
    bool WasBackPressed() const { return m_BackPressed; }
    /// The same, for whoever acts on the press: the first one takes it, and it is then gone for the others.
    bool TakeBackPress() { return std::exchange(m_BackPressed, false); }

    /// Sends keys and typed text to `handler` until it loses the focus: to another handler, by a press
    /// outside its node, by the back key, or because it is no longer live.
    template <class Handler>
        requires std::derived_from<Handler, Component> && std::derived_from<Handler, KeyboardHandler>
    void FocusKeyboard(Handler& handler) {
        MoveFocus(&handler);
    }
    void ClearKeyboardFocus() { MoveFocus(nullptr); }
    /// The component that has the keyboard, or null.
    Component* KeyboardFocus() const { return m_Focus.Get(); }

    // ---- The host's side

    void FeedTouchDown(std::int64_t finger, Vec2 position);
    void FeedTouchMove(std::int64_t finger, Vec2 position);
    void FeedTouchUp(std::int64_t finger, Vec2 position);
    void FeedMouseMove(Vec2 position);
    void FeedMouseButton(MouseButton button, bool down, Vec2 position);
    void FeedWheel(float notches);
    void FeedKey(KeyPress press);
    void FeedText(std::string utf8);
    /// Pointer input acting as touches, for trying touch gestures with a mouse: the left button, and the
    /// moves while it is held, come as one finger instead. Off at the start.
    void SetTouchSimulation(bool enabled);
    bool IsTouchSimulationEnabled() const { return m_TouchSimulation; }
    /// The finger that the left button plays.
    static constexpr std::int64_t kSimulatedFinger = 1'000'000;
    /// Drops what was fed and cancels every press, for when the releases may never come (the window has
    /// lost the focus). A pause does this by itself.
    void CancelPointers();
    /// Whether something that was fed still waits for a frame.
    bool HasBacklog() const { return !m_Backlog.empty(); }

    /// Raised in Phase::Input, once the state above is this frame's.
    Signal<> evRefreshed;
    /// Raised at once by CancelPointers. The state above shows the cancelled presses in the next frame.
    Signal<> evCancelled;

private:
    struct TouchChange {
        std::int64_t finger;
        TouchPhase phase;
        Vec2 position;
    };
    struct MouseMove {
        Vec2 position;
    };
    struct ButtonChange {
        MouseButton button;
        bool down;
    };
    struct WheelTurn {
        float notches;
    };
    using Change = std::variant<TouchChange, MouseMove, ButtonChange, WheelTurn, KeyPress, std::string>;

    static std::size_t Bit(MouseButton button) { return static_cast<std::size_t>(button); }

    void Refresh();
    void ForgetLastFrame();
    void LiftEverything();
    // Each answers false, having done nothing, when the change must wait for the next frame.
    bool Apply(const TouchChange& change);
    bool Apply(const MouseMove& move);
    bool Apply(const ButtonChange& change);
    bool Apply(const WheelTurn& turn);
    bool Apply(const KeyPress& press);
    bool Apply(const std::string& text);
    void MoveFocus(Component* handler);

    std::deque<Change> m_Backlog;
    std::vector<Touch> m_Touches;
    Vec2 m_MousePosition;
    std::bitset<3> m_Held;
    std::bitset<3> m_Pressed;
    std::bitset<3> m_Released;
    float m_Wheel = 0;
    bool m_TouchMode = false;
    bool m_TouchSimulation = false;
    /// The left button is down as the simulated finger.
    bool m_SimulatedTouchDown = false;
    Vec2 m_SimulatedTouchPosition;
    bool m_BackPressed = false;
    bool m_CancelDue = false;
    Handle<Component> m_Focus;
};

}  // namespace quoffles
