#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/singleton.h"
#include "ui/orientation/orientation_observer.h"

namespace quoffles {

/// Tells the interface which way the screen is turned, and tells the device which ways it may turn.
/// It is there from the first frame of boot until a restart.
class OrientationService final : public Singleton<OrientationService> {
    OrientationObserver m_Observer;

public:
    OrientationService() { m_DontDestroy = true; }

    bool IsVertical() const { return m_Observer.IsVertical(); }
    bool IsHorizontal() const { return m_Observer.IsHorizontal(); }
    const OrientationObserver::Data& CurData() const { return m_Observer.CurData(); }
    Rect SafeArea() const { return CurData().SafeArea(); }

    OrientationObserver& Observer() { return m_Observer; }
    void ToggleSimDevice() { m_Observer.ToggleSimDevice(); }

    /// The player's option. Landscape is always allowed.
    static bool GetAutorotateToPortrait();
    /// Applies the option at once and keeps it on this device for good.
    static void SetAutorotateToPortrait(bool enable);
    /// Where no option is stored yet, lets the device's id choose one.
    static void TryRandomAutorotateToPortrait();
    /// The device's own auto-rotate switch.
    static bool IsDeviceAutoRotation();

    /// Also raised when the size or the safe area changes without a turn.
    Signal<>& evOrientationChanged = m_Observer.evOrientationChanged;
    /// Raised while the service is enabled.
    Signal<> evOneSecondPassed;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override { m_Observer.Tick(); }
    void OnDisable() override;
    void OnPause(bool paused) override;

    Routine CountSeconds();
    /// What the device's switch permits, of what the game allows.
    static void RefreshAutoRotationSettings();
    static void Allow(AllowedTurns turns);

    /// What is allowed while the device's auto-rotate switch is on: taken when the game first has the
    /// screen, kept up with the player's option, and kept across restarts, which may come while it is off.
    static std::optional<AllowedTurns>& StartedScreenSettings();

    Routine m_Seconds;
    std::uint32_t m_SecondsGeneration = 0;
};

}  // namespace quoffles
