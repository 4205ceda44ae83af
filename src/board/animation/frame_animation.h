#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"

namespace quoffles {

/// One sprite of a frame, and where it stands.
struct VOImage {
    std::uint32_t pid = 0;  ///< Names its library and its sprite there; 0 is no image.
    /// In world units from the front corner of the object's footprint, y up.
    float x = 0;
    float y = 0;
    float alpha = 0;  ///< 0 when none is given, which is drawn opaque.
    bool isFlip = false;
    float rotation = 0;
    float scale = 1;
    SpritePtr sprite;  ///< Serves both qualities. Without one the image is skipped.
};

/// The sprites of one moment, from back to front.
struct Frame {
    std::vector<VOImage> imageArray;
};

/// Clips share their frames with the library that they came from.
using FramePtr = std::shared_ptr<const Frame>;

/// One clip of a kind: a motion, or a set of stills such as picture, ground and shadow.
struct VOAnimation {
    std::string name;
    /// Where hints and bars stand, in hundredths of a world unit from the object's node, y down.
    int iconX = 0;
    int iconY = 0;
    int frameCount = 0;
    std::vector<FramePtr> frames;
    float frameDelay = 1;  ///< In seconds.

    Vec2 IconPosition() const { return Vec2(iconX, -iconY) / kArtPixelsPerUnit; }
};

using AnimationPtr = std::shared_ptr<const VOAnimation>;

/// The clips of one kind, by name.
using AnimationSet = std::map<std::string, AnimationPtr, std::less<>>;
using AnimationSetPtr = std::shared_ptr<const AnimationSet>;

}  // namespace quoffles
