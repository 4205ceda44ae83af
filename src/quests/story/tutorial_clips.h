#pragma once

#include "economy/player/player.h"
#include "engine/widgets/clip_player.h"

namespace quoffles {

/// The little film of each control mode, made of the board's own pictures and the hedgehog's puppet: a
/// finger taps a ripe seedbed (FingerTouch), drags the meadow under the pointer and taps anywhere
/// (IconTouch), or drags it there and taps the help button that appears (HelpAction); each time the
/// hedgehog walks over and harvests. Each loops.
MovieClip TutorialClip(ControlMode mode);
/// The text that says what the film of that mode shows.
const char* TutorialCaptionKey(ControlMode mode);

/// One loop of any of them.
inline constexpr float kTutorialClipSeconds = 7;

}  // namespace quoffles
