#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/bytes.h"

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
    /// Serves both qualities: a sprite keeps its measures at each, so no scale is applied for the low one.
    /// Without one the image is skipped.
    SpritePtr sprite;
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
    /// As the record gives it; layouts and random picks go by it.
    int frameCount = 0;
    std::vector<FramePtr> frames;
    float frameDelay = 1;  ///< In seconds. Infinite for a clip of no speed, which then stands still.

    Vec2 IconPosition() const { return Vec2(iconX, -iconY) / kArtPixelsPerUnit; }

    /// Reads an animation record into all but `frames`, and gives the record's second text, which names
    /// the source that the clip was drawn from. Throws FormatError when the record is cut short.
    std::string Parse(ByteReader& reader);
};

using AnimationPtr = std::shared_ptr<const VOAnimation>;

/// The clips of one kind, by name.
using AnimationSet = std::map<std::string, AnimationPtr, std::less<>>;
using AnimationSetPtr = std::shared_ptr<const AnimationSet>;

/// The texts of libraries: a 16-bit little-endian byte count, then so many bytes of UTF-8.
namespace MyString {

/// Throws FormatError when the text runs past the end.
std::string GetString(ByteReader& reader);
/// The text whose count starts at `index`, and the index of the first byte after it. Throws FormatError
/// when it does not lie wholly inside `data`.
std::pair<std::string, std::size_t> GetString(ByteView data, std::size_t index);

void Write(ByteWriter& writer, std::string_view text);

}  // namespace MyString

/// One sprite sheet of a library. The baker makes one of each sprite that the library's frames show.
struct VOPng {
    std::int32_t maskOffset = 0;
    SpritePtr sprite;
};

/// One library of frames: the sprites that they show, and the frames as lists of placements.
struct VOLibrary {
    /// The library's number goes into the upper bits of its image ids, above these.
    static constexpr int kIndexShift = 18;
    static constexpr std::uint32_t kPngMask = (1u << kIndexShift) - 1;

    std::string name;
    std::uint32_t index = 0;
    std::vector<VOPng> pngInfo;
    std::vector<FramePtr> frames;
    std::uint32_t fileSize = 0;

    /// Replaces `frames` with those of a frame-data block; `pngInfo` and `index` are set first. Throws
    /// FormatError when the block is cut short or names a sprite sheet that the library lacks.
    void ParseFrameData(ByteReader& reader);

    /// The png index of an image id, or -1 for no image.
    static int GetPngId(std::uint32_t pid) { return static_cast<int>(pid & kPngMask) - 1; }
};

/// Flat copies of clips, for code that keeps a set of them apart from the board.
struct NativeImage {
    explicit NativeImage(const VOImage& image) : x(image.x), y(image.y), sprite(image.sprite) {}

    float x = 0;
    float y = 0;
    SpritePtr sprite;
};

struct NativeFrame {
    explicit NativeFrame(const Frame& frame);

    std::vector<NativeImage> images;
};

struct NativeAnimation {
    explicit NativeAnimation(const VOAnimation& animation);

    float frameDelay = 1;
    std::vector<NativeFrame> frames;
};

struct NativeLib {
    explicit NativeLib(const AnimationSet& animations);

    /// Null for an unknown key. A later equal key wins.
    const NativeAnimation* GetAnimation(std::string_view key) const;

    std::vector<std::string> keys;
    std::vector<NativeAnimation> animations;  ///< Beside `keys`.

private:
    mutable std::map<std::string, std::size_t, std::less<>> m_Dictionary;  ///< Built on first lookup.
};

}  // namespace quoffles
