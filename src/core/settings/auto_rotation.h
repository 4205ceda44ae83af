#pragma once

#include <string_view>

#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"

namespace quoffles {

/// The preference that holds the player's choice, as 255 or 0. The orientation service writes it.
inline constexpr std::string_view kAutoRotationEnable = "kAutoRotationEnable";

/// Whether the game may turn upright with the device. It may, unless that was switched off.
inline bool GetAutorotateToPortrait() {
    return Service<Preferences>().GetInt(kAutoRotationEnable, 1) != 0;
}

}  // namespace quoffles
