/*
 * Measures the screen at each Tick, compares it with the stored measurement and raises
 * evOrientationChanged when the difference matters to layouts. CurData, IsVertical and
 * CalcCanvasData read the stored measurement, so between ticks they agree with one another and
 * with the last event. A simulated device is laid over the real measurement as it is taken, and
 * Data's accessors prefer it, so the comparison and the canvas data need no special case.
 */
#include "ui/orientation/orientation_observer.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"

namespace quoffles {
namespace {

/// The long side over the short one below which a screen is a tablet's: 4:3, 3:2 and 16:10 are, 16:9 is not.
constexpr float kPhoneAspectRatio = 16.0f / 9.0f;
// Puts the limit at about 1.658, itself included: 16:10 lies 0.178 under 16:9 and is a tablet,
// while 5:3 lies only 0.111 under and is not.
constexpr float kTabletDelta = -0.12f;

constexpr Vec2 kUprightReference{1080, 1920};
constexpr Vec2 kSidewaysReference{1920, 1080};

/// A phone with a notch, for trying layouts on any screen. Safe areas as x, y, width, height.
struct SimScreen {
    OrientationObserver::SimDevice device;
    Vec2i size;
    std::array<Rect, 4> safeAreas;  ///< By ScreenOrientation.
};

// Rect holds corners, so the width and height are added to the origin: Area(79, 0, 2261, 1080)
// ends at (2340, 1080).
constexpr Rect Area(float x, float y, float width, float height) {
    return {{x, y}, {x + width, y + height}};
}

// The areas must stay in the order of the ScreenOrientation values, since GetSimSafeArea uses the
// value as an index. Each leaves out 79 of the 2340 pixels on the long side, at one end or the
// other.
const std::array kSimScreens{
    SimScreen{
        OrientationObserver::SimDevice::OnePlus6T,
        {1080, 2340},
        {Area(0, 0, 1080, 2261), Area(0, 79, 1080, 2261), Area(79, 0, 2261, 1080), Area(0, 0, 2261, 1080)}},
};

const char* Name(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            break;
    }
    return "LandscapeRight";
}

const char* Name(OrientationObserver::SimDevice device) {
    return device == OrientationObserver::SimDevice::OnePlus6T ? "OnePlus6T" : "None";
}

std::string Text(Vec2i size) {
    return fmt::format("({}, {})", size.x, size.y);
}

std::string Text(Vec2 size) {
    return fmt::format("({}, {})", size.x, size.y);
}

std::string Text(const Rect& rect) {
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", rect.min.x, rect.min.y, rect.Width(),
                       rect.Height());
}

const char* Text(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

std::string OrientationObserver::SimData::ToString() const {
    return fmt::format("[{0}: {1}={2}, {3}={4}, {5}={6}]", "SimData", "Size", Text(Size), "SafeArea",
                       Text(SafeArea), "Orientation", Name(Orientation));
}

bool OrientationObserver::Data::IsVerticalEnum() const {
    const ScreenOrientation orientation = Orientation();
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

std::string OrientationObserver::Data::ToString() const {
    return fmt::format("[{0}: {1}={2}, {3}={4}, {5}={6}, {7}={8}, {9}='{10}']", "Data", "rawSize",
                       Text(rawSize), "rawOrientation", Name(rawOrientation), "rawSafeArea",
                       Text(rawSafeArea), "IsFullMatch", Text(IsFullMatch()), "SimData",
                       simData ? simData->ToString() : "");
}

std::string OrientationObserver::CanvasData::ToString() const {
    return fmt::format("[CanvasData: {0}={1}, {2}={3}, {4}={5}, {6}={7}]", "ReferenceResolution",
                       Text(ReferenceResolution), "MatchWidthOrHeight", MatchWidthOrHeight, "IsTablet",
                       Text(IsTablet), "DeltaAspectRatio", DeltaAspectRatio);
}

std::string OrientationObserver::ToString() const {
    return fmt::format("OrientationObserver(sim {}{})", Name(m_SimDevice),
                       m_SimInvertOrientation ? " inverted" : "");
}

void OrientationObserver::Tick() {
    // On the very first call this takes the first measurement itself, so there is normally nothing
    // to announce yet. The reference points into m_CurData and shows the new values once that is
    // assigned.
    const Data& old = CurData();
    Data fresh = CalcCurData();
    // A new orientation alone counts only if it agrees with the shape. If LandscapeLeft is
    // reported while the size is still 1080x1920, nothing happens; the event comes when the size
    // becomes 1920x1080. A half turn from Portrait to PortraitUpsideDown keeps the shape and does
    // count.
    const bool changed = fresh.Size() != old.Size() || fresh.SafeArea() != old.SafeArea() ||
                         (fresh.Orientation() != old.Orientation() && fresh.IsFullMatch());
    if (!changed) return;

    // Stored ahead of the event, because listeners lay themselves out from CurData and would
    // otherwise see the old screen.
    m_CurData = std::move(fresh);
    const std::string message =
        fmt::format("evOrientationChanged {0}='{1}', IsVertical={2}, IsHorizontal={3}, {4}={5}, this={6}",
                    "CurData", m_CurData->ToString(), Text(IsVertical()), Text(IsHorizontal()), "simDevice",
                    Name(m_SimDevice), ToString());
    if (m_SimDevice != SimDevice::None || m_CurData->simData) {
        Log::Warning("WARN, frame:{0}, s: '{1}'", Time::FrameCount(), message);
    } else {
        Log::Info("Info, frame:{0}, s: '{1}'", Time::FrameCount(), message);
    }
    // One broken listener must not leave the others laid out for the old screen.
    evOrientationChanged.RaiseGuarded();
}

const OrientationObserver::Data& OrientationObserver::CurData() const {
    // Measures on first use, so layouts can ask before any Tick. Later calls return the same
    // object, which Tick overwrites: copy it to compare across ticks.
    if (!m_CurData) {
        m_CurData = CalcCurData();
        Log::Info("cur data inited {0}, this={1}", m_CurData->ToString(), ToString());
    }
    return *m_CurData;
}

OrientationObserver::CanvasData OrientationObserver::CalcCanvasData() const {
    const Vec2 size = CurData().Size();
    const bool vertical = IsVertical();
    CanvasData canvas;
    canvas.ReferenceResolution = vertical ? kUprightReference : kSidewaysReference;
    const float ratio = vertical ? size.y / size.x : size.x / size.y;
    canvas.DeltaAspectRatio = ratio - kPhoneAspectRatio;
    canvas.IsTablet = canvas.DeltaAspectRatio <= kTabletDelta;
    const float byShape = vertical ? 0.0f : 1.0f;
    // A tablet takes the opposite side from a phone. Upright 1080x2340 has ratio 2.167 and matches
    // the width (0). Upright 768x1024 has 1.333 and matches the height (1): the scale is 1024 /
    // 1920 = 0.533 and the canvas 1440x1920, wide enough for the 1080 of the reference.
    canvas.MatchWidthOrHeight = canvas.IsTablet ? 1 - byShape : byShape;
    return canvas;
}

void OrientationObserver::ToggleSimDevice() {
    // Each device is shown the right way up, then inverted, before the next one. OnePlus6T serves
    // here as the last value of the enum, so a device added after it needs this bound changed, as
    // well as a row in kSimScreens and a name. The new screen is measured at the next Tick.
    if (m_SimDevice == SimDevice::None || m_SimInvertOrientation) {
        const int next = static_cast<int>(m_SimDevice) + 1;
        m_SimDevice =
            next > static_cast<int>(SimDevice::OnePlus6T) ? SimDevice::None : static_cast<SimDevice>(next);
        m_SimInvertOrientation = false;
    } else {
        m_SimInvertOrientation = true;
    }
    Log::Warning("ToggleSimDevice: end, frame:{0}, {1}={2}, {3}={4}, this={5}", Time::FrameCount(),
                 "simDevice", Name(m_SimDevice), "simInvertOrientation", Text(m_SimInvertOrientation),
                 ToString());
}

std::string OrientationObserver::GetSimInfo() const {
    return fmt::format("sim \n device: {0} \n invert: {1}", Name(m_SimDevice), Text(m_SimInvertOrientation));
}

OrientationObserver::Data OrientationObserver::CalcCurData() const {
    const Vec2i size = Service<Screen>().Size();
    const ScreenPose& pose = Service<ScreenPose>();
    Data data;
    data.rawSize = size;
    // Without a reported orientation the shape decides, and a square is Portrait, just as in
    // IsVerticalSize, so this fallback agrees with the raw size.
    data.rawOrientation = pose.orientation.value_or(size.y >= size.x ? ScreenOrientation::Portrait
                                                                     : ScreenOrientation::LandscapeLeft);
    data.rawSafeArea = pose.safeArea.value_or(Rect{{}, Vec2(size)});
    if (m_SimDevice != SimDevice::None) data.simData = GetSimSafeArea(data);
    return data;
}

OrientationObserver::SimData OrientationObserver::GetSimSafeArea(const Data& raw) const {
    const auto row = std::ranges::find(kSimScreens, m_SimDevice, &SimScreen::device);
    if (row == kSimScreens.end()) {
        Log::Error("GetSimSafeArea: stop, bad {0}={1}, this={2}", "simDevice", Name(m_SimDevice), ToString());
        // A device without a row passes the real measurement off as the simulated one, so layouts
        // still get a usable screen.
        return {raw.rawSize, raw.rawSafeArea, raw.rawOrientation};
    }
    const bool horizontal = raw.rawSize.y < raw.rawSize.x;
    ScreenOrientation key = horizontal ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    if (m_SimInvertOrientation) {
        key = horizontal ? ScreenOrientation::LandscapeRight : ScreenOrientation::PortraitUpsideDown;
    }
    const int longSide = std::max(row->size.x, row->size.y);
    const int shortSide = std::min(row->size.x, row->size.y);
    SimData sim;
    // The simulated phone is held the way the real screen is: a 1600x900 window gives 2340x1080
    // with the LandscapeLeft area, or the LandscapeRight one when inverted. Sizes are then in the
    // phone's pixels, not the window's.
    sim.Size = horizontal ? Vec2i(longSide, shortSide) : Vec2i(shortSide, longSide);
    sim.SafeArea = row->safeAreas[static_cast<std::size_t>(key)];
    sim.Orientation = key;
    return sim;
}

}  // namespace quoffles
