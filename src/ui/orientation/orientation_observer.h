#pragma once

#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/runtime/screen_pose.h"

namespace quoffles {

/// Measures the screen, and announces when its size, its safe area or the way it is held has changed.
/// Layouts follow the screen's shape, never the orientation that the device reports.
class OrientationObserver final : public Object {
public:
    /// The screen of a simulated device.
    struct SimData {
        Vec2i Size;
        Rect SafeArea;
        ScreenOrientation Orientation = ScreenOrientation::Portrait;

        std::string ToString() const;
    };

    /// One measurement, in pixels.
    struct Data {
        Vec2i rawSize;
        ScreenOrientation rawOrientation = ScreenOrientation::Portrait;
        Rect rawSafeArea;
        std::optional<SimData> simData;

        Vec2i Size() const { return simData ? simData->Size : rawSize; }
        Rect SafeArea() const { return simData ? simData->SafeArea : rawSafeArea; }
        ScreenOrientation Orientation() const { return simData ? simData->Orientation : rawOrientation; }

        /// A square counts as vertical.
        bool IsVerticalSize() const { return Size().y >= Size().x; }
        bool IsVerticalEnum() const;
        /// The reported orientation agrees with the shape.
        bool IsFullMatch() const { return IsVerticalSize() == IsVerticalEnum(); }

        std::string ToString() const;
    };

    struct CanvasData {
        Vec2 ReferenceResolution;
        /// 0 scales by the width, 1 by the height.
        float MatchWidthOrHeight = 0;
        bool IsTablet = false;
        /// The long side over the short one, less 16/9.
        float DeltaAspectRatio = 0;

        std::string ToString() const;
    };

    enum class SimDevice { None, OnePlus6T };

    /// Measures, and announces a change.
    void Tick();

    /// The measurement last announced, or else the first.
    const Data& CurData() const;
    bool IsVertical() const { return CurData().IsVerticalSize(); }
    bool IsHorizontal() const { return !IsVertical(); }
    CanvasData CalcCanvasData() const;

    /// For developers: steps from the real screen to a notched phone, to that phone upside down, and back.
    void ToggleSimDevice();
    std::string GetSimInfo() const;

    /// For logs.
    std::string ToString() const;

    Signal<> evOrientationChanged;

private:
    Data CalcCurData() const;
    SimData GetSimSafeArea(const Data& raw) const;

    mutable std::optional<Data> m_CurData;
    SimDevice m_SimDevice = SimDevice::None;
    bool m_SimInvertOrientation = false;
};

}  // namespace quoffles
