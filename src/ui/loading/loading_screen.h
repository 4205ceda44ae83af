#pragma once

#include "engine/base/color.h"

namespace quoffles {
class Node;
}

/// What a loading screen is made of: a picture, and over it the bar and the texts.
namespace quoffles::LoadingScreen {

/// The screen that shows while no event has one of its own.
inline constexpr const char* kLoaderDefault = "LoaderDefault";

// The paths at which SceneDirector looks for the parts of a screen.
inline constexpr const char* kLoadProgressName = "Progress/Fill";
inline constexpr const char* kLoadTextName = "Progress/LoadText";
inline constexpr const char* kWaitTextName = "WaitText";

inline constexpr Color kSky = Color::Hex(0x8fdcf5);

/// Adds the default screen over all of `parent`'s box.
void AddDefault(Node& parent);
/// Adds the bar, hidden, and the texts to `screen`. An event's screen calls it after adding its picture.
void AddStatus(Node& screen);

}  // namespace quoffles::LoadingScreen
