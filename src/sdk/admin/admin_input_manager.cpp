#include "sdk/admin/admin_input_manager.h"

#include "engine/input/input.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"

namespace quoffles {

namespace {

constexpr int kThirdFinger = 2;
constexpr int kTapCount = 3;
constexpr double kLongestTap = 0.4;
constexpr double kLongestGap = 0.75;

bool IsMouseChord(const Input& input) {
    return input.WasPressed(MouseButton::Middle) && input.IsHeld(MouseButton::Left) &&
           input.IsHeld(MouseButton::Right);
}

}  // namespace

void AdminInputManager::SetEnabled(bool enabled) {
    if (enabled == IsEnabled()) return;
    m_Listening.Disconnect();
    m_PressTime.reset();
    m_Taps = 0;
    if (!enabled) return;

    Input& input = Service<Input>();
    m_Listening = input.evRefreshed.Connect(*this, [this, &input] {
        ReadFingers(input);
        if (IsMouseChord(input)) evToggleAdminMode.Raise();
    });
}

void AdminInputManager::ReadFingers(const Input& input) {
    const Touch* third = nullptr;
    int resting = 0;
    for (const Touch& touch : input.Touches()) {
        if (touch.slot == kThirdFinger) third = &touch;
        if (touch.slot < kThirdFinger && touch.IsDown()) ++resting;
    }

    const double now = Time::RealNow();
    if (resting < 2) {
        m_PressTime.reset();
        m_Taps = 0;
    } else if (third && third->phase == TouchPhase::Began) {
        if (now - m_LastTapTime > kLongestGap) m_Taps = 0;
        m_PressTime = now;
    } else if (third && !third->IsDown()) {
        const std::optional<double> pressed = std::exchange(m_PressTime, std::nullopt);
        if (third->phase == TouchPhase::Ended && pressed && now - *pressed <= kLongestTap) {
            OnTap();
        } else {
            m_Taps = 0;
        }
    }
}

void AdminInputManager::OnTap() {
    m_LastTapTime = Time::RealNow();
    if (++m_Taps < kTapCount) return;
    m_Taps = 0;
    evToggleAdminMode.Raise();
}

}  // namespace quoffles
