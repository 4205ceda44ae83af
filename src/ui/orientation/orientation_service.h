#pragma once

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
    static void SetAutorotateToPortrait(bool enable);
    /// Where no option is stored yet, lets the device's id choose one.
    static void TryRandomAutorotateToPortrait();
    static bool IsDeviceAutoRotation();

    /// Also raised when the size or the safe area changes without a turn.
    Signal<>& evOrientationChanged = m_Observer.evOrientationChanged;
    /// Raised while the service is enabled.
    Signal<> evOneSecondPassed;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override { m_Observer.Tick(); }
    void OnDisable() override { StopAllRoutines(); }
    void OnPause(bool paused) override;

    Routine CountSeconds();
    void RefreshAutoRotationSettings();

    /// What is allowed while the device's auto-rotate switch is on.
    std::optional<AllowedTurns> m_StartedScreenSettings;
};

}  // namespace quoffles
