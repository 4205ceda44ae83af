#pragma once

#include "engine/widgets/clip_player.h"

namespace quoffles::Ads {

/// The film of the stand-in ad, in the game's own art: the sun comes up over the hills, the hedgehog pops up
/// from behind the near one, a jar of jam drops in and sparkles. It loops.
MovieClip StandInAdClip();

inline constexpr float kStandInClipSeconds = 6;

}  // namespace quoffles::Ads
