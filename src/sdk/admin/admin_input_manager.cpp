/*
 * Turns raw touches and mouse buttons into the start, perform and cancel signals of one gesture.
 * While enabled, it reads the devices that the binding mask admits each time Input refreshes. The
 * touch gesture spans many refreshes, counted in m_Presses and timed by m_Deadline; the mouse
 * gesture starts and completes within one.
 */
#include "sdk/admin/admin_input_manager.h"

#include <algorithm>
#include <array>

#include "engine/input/input.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"

namespace quoffles {

namespace {

// Slots count from zero, so the resting fingers are slots 0 and 1.
constexpr int kThirdFinger = 2;
constexpr int kTapCount = 3;
constexpr double kLongestTap = 0.4;
constexpr double kLongestGap = 0.75;

/// In the order of ControlScheme.
constexpr std::array<std::string_view, 5> kSchemeNames = {"Keyboard&Mouse", "Touch", "Gamepad", "Joystick",
                                                          "XR"};

}  // namespace

std::optional<AdminInputManager::ControlScheme> AdminInputManager::FindControlScheme(std::string_view name) {
    const auto found = std::ranges::find(kSchemeNames, name);
    if (found == kSchemeNames.end()) return std::nullopt;
    return static_cast<ControlScheme>(found - kSchemeNames.begin());
}

void AdminInputManager::SetEnabled(bool enabled) {
    if (enabled == IsEnabled()) return;
    if (!enabled) {
        m_Listening.Disconnect();
        // A gesture under way must still get its closing signal, since no further refresh will
        // bring one.
        Cancel();
        return;
    }

    Input& input = Service<Input>();
    m_Listening = input.evRefreshed.Connect(*this, [this, &input] {
        if (ListensTo(ControlScheme::Touch)) ReadFingers(input);
        if (ListensTo(ControlScheme::KeyboardAndMouse)) ReadMouse(input);
    });
}

void AdminInputManager::SetBindingMask(std::optional<ControlScheme> scheme) {
    m_BindingMask = scheme;
    Cancel();
}

void AdminInputManager::ReadMouse(const Input& input) {
    using enum MouseButton;
    if (!input.WasPressed(Middle) || !input.IsHeld(Left) || !input.IsHeld(Right)) return;
    ToggleAdminMode.evStarted.Raise();
    ToggleAdminMode.evPerformed.Raise();
}

void AdminInputManager::ReadFingers(const Input& input) {
    const Touch* third = nullptr;
    int resting = 0;
    for (const Touch& touch : input.Touches()) {
        if (touch.slot == kThirdFinger) third = &touch;
        if (touch.slot < kThirdFinger && touch.IsDown()) ++resting;
    }

    const double now = Time::RealNow();
    // Comes before the new touch is handled, so a late press drops the old count and then starts a
    // new one. After a lift at 0.1 s the deadline is 0.85 s: a press at 0.9 s counts as the first.
    if (resting < 2 || now > m_Deadline || (third && third->phase == TouchPhase::Canceled)) Cancel();
    if (resting < 2 || !third) return;

    if (third->phase == TouchPhase::Began) {
        m_Deadline = now + kLongestTap;
        if (++m_Presses == 1) ToggleAdminMode.evStarted.Raise();
    } else if (third->phase == TouchPhase::Ended) {
        m_Deadline = now + kLongestGap;
        if (m_Presses < kTapCount) return;
        // Cleared before the signal, so that a Cancel from a handler finds nothing to cancel.
        m_Presses = 0;
        ToggleAdminMode.evPerformed.Raise();
    }
}

void AdminInputManager::Cancel() {
    // Zero presses means no start is open, so repeated calls raise nothing.
    if (std::exchange(m_Presses, 0) > 0) ToggleAdminMode.evCancelled.Raise();
}

}  // namespace quoffles
