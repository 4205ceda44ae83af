#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace quoffles {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The ways in which the screen may turn to follow the device.
struct AllowedTurns {
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;

    bool operator==(const AllowedTurns&) const = default;
};

/// What a handheld knows about its screen beyond the size. A window has no notch and takes any shape that
/// the player gives it, so its host leaves all this as it is. A Service.
struct ScreenPose {
    /// It may run ahead of the size. None: whichever the shape suggests.
    std::optional<ScreenOrientation> orientation;
    /// The pixels that no notch covers. None: all of them.
    std::optional<Rect> safeArea;
    /// The device's own auto-rotate switch.
    bool autoRotates = true;
    /// The game's to set.
    AllowedTurns allowed;
    /// The game's to set: whether the screen turns with the device, within `allowed`, or keeps the way it is.
    bool rotatesAutomatically = true;
};

}  // namespace quoffles
