#pragma once

#include <optional>

#include "engine/base/signal.h"

namespace quoffles {

class Input;

/// Recognises the admin's gesture, whatever lies under it: three taps in a row by a third finger while
/// two others rest on the screen, or the middle mouse button while the left and the right are held.
class AdminInputManager final : public Object {
public:
    /// It starts disabled.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Listening.IsConnected(); }

    Signal<> evToggleAdminMode;

private:
    void ReadFingers(const Input& input);
    void OnTap();

    Connection m_Listening;
    std::optional<double> m_PressTime;  ///< Of the third finger, while it is down.
    double m_LastTapTime = 0;
    int m_Taps = 0;
};

}  // namespace quoffles
