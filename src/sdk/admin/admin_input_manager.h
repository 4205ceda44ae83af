#pragma once

#include <optional>
#include <string_view>

#include "engine/base/signal.h"

namespace quoffles {

class Input;

/// Recognises the admin's gesture, whatever lies under it: three taps in a row by a third finger while
/// two others rest on the screen, or the middle mouse button while the left and the right are held.
class AdminInputManager final : public Object {
public:
    /// Only the first two have a gesture.
    enum class ControlScheme { KeyboardAndMouse, Touch, Gamepad, Joystick, XR };

    /// Every start is followed by exactly one of the other two.
    struct Gesture {
        Signal<> evStarted;
        Signal<> evPerformed;
        Signal<> evCancelled;
    };

    /// By its name: "Keyboard&Mouse", "Touch", ...
    static std::optional<ControlScheme> FindControlScheme(std::string_view name);

    /// It starts disabled.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Listening.IsConnected(); }
    /// Listens to that scheme's devices alone; without one, to all.
    void SetBindingMask(std::optional<ControlScheme> scheme);

    Gesture ToggleAdminMode;

private:
    bool ListensTo(ControlScheme scheme) const { return m_BindingMask.value_or(scheme) == scheme; }
    void ReadMouse(const Input& input);
    void ReadFingers(const Input& input);
    void Cancel();

    Connection m_Listening;
    std::optional<ControlScheme> m_BindingMask;
    /// The third finger's presses so far, and by when it must next lift or come down.
    int m_Presses = 0;
    double m_Deadline = 0;
};

}  // namespace quoffles
