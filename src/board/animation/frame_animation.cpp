/*
 * Decodes the binary records of clips and frame libraries, and makes flat copies of finished
 * clips. Everything is read in sequence from a ByteReader, so fields that are not kept must still
 * be consumed, or all later ones would be misread. ParseFrameData resolves each placement to a
 * sprite of pngInfo, which must be filled beforehand. Parse leaves a clip's frames empty for its
 * caller to fill, and the Native types copy from clips that have them.
 */
#include "board/animation/frame_animation.h"

#include <fmt/core.h>

namespace quoffles {

namespace {

// A placement's flags.
constexpr std::uint8_t kMirrored = 1;
constexpr std::uint8_t kHasOpacity = 2;
constexpr std::uint8_t kHasFirstFloat = 4;
constexpr std::uint8_t kHasSecondFloat = 8;

}  // namespace

std::string MyString::GetString(ByteReader& reader) {
    const auto count = reader.Read<std::uint16_t>();
    return std::string(reader.ReadBytes(count));
}

std::pair<std::string, std::size_t> MyString::GetString(ByteView data, std::size_t index) {
    if (index > data.size()) throw FormatError(fmt::format("A text at {} starts past the end", index));
    ByteReader reader(data.substr(index));
    std::string text = GetString(reader);
    // The 2 is the size of the count: a text of 5 bytes at index 10 gives 17. The size is still
    // valid here, as std::move moves nothing until the pair is built.
    return {std::move(text), index + 2 + text.size()};
}

void MyString::Write(ByteWriter& writer, std::string_view text) {
    // The count has 16 bits; without this check 65537 bytes would be announced as 1.
    if (text.size() > 0xFFFF) throw FormatError(fmt::format("A text of {} bytes is too long", text.size()));
    writer.Write<std::uint16_t>(static_cast<std::uint16_t>(text.size()));
    writer.WriteBytes(text);
}

void VOLibrary::ParseFrameData(ByteReader& reader) {
    // Collected apart and moved into `frames` at the end, so a block that throws leaves the old
    // frames in place.
    std::vector<FramePtr> parsed;
    const auto frameCount = reader.Read<std::uint16_t>();
    parsed.reserve(frameCount);
    for (int f = 0; f < frameCount; ++f) {
        auto frame = std::make_shared<Frame>();
        const auto imageCount = reader.Read<std::uint8_t>();
        frame->imageArray.reserve(imageCount);
        for (int i = 0; i < imageCount; ++i) {
            const auto png = reader.Read<std::uint32_t>();
            const auto x = reader.Read<std::int16_t>();
            const auto y = reader.Read<std::int16_t>();
            const auto flags = reader.Read<std::uint8_t>();
            VOImage& image = frame->imageArray.emplace_back();
            // Stored in percent: 50 becomes 0.5.
            if (flags & kHasOpacity) image.alpha = static_cast<float>(reader.Read<std::uint8_t>()) / 100;
            // Read only to step over them; the next placement starts after them.
            if (flags & kHasFirstFloat) reader.Read<float>();
            if (flags & kHasSecondFloat) reader.Read<float>();
            // Must precede the indexing of pngInfo below.
            if (png >= pngInfo.size() || png > kPngMask) {
                throw FormatError(fmt::format("Frame {} of library \"{}\" shows sprite sheet {} of {}", f,
                                              name, png, pngInfo.size()));
            }
            image.x = static_cast<float>(x) / kArtPixelsPerUnit;
            image.y = -static_cast<float>(y) / kArtPixelsPerUnit;
            // The added 1 keeps 0 free for no image. Sheet 5 of library 2 gives 524288 + 5 + 1 =
            // 524294, from which GetPngId gets 5 back.
            image.pid = (png | (index << kIndexShift)) + 1;
            image.isFlip = (flags & kMirrored) != 0;
            image.sprite = pngInfo[png].sprite;
        }
        parsed.push_back(std::move(frame));
    }
    frames = std::move(parsed);
}

std::string VOAnimation::Parse(ByteReader& reader) {
    name = MyString::GetString(reader);
    std::string source = MyString::GetString(reader);
    frameCount = reader.Read<std::uint8_t>();
    // The record holds frames per second: 20 gives 0.05 s, and 0 gives infinity by float division.
    frameDelay = 1.0f / static_cast<float>(reader.Read<std::uint32_t>());
    iconX = reader.Read<std::int16_t>();
    iconY = reader.Read<std::int16_t>();
    reader.ReadBytes(4 * sizeof(std::uint16_t));
    const auto marks = reader.Read<std::uint8_t>();
    for (int i = 0; i < marks; ++i) {
        MyString::GetString(reader);
        reader.ReadBytes(2 * sizeof(std::uint16_t));
    }
    const auto boxes = reader.Read<std::uint8_t>();
    // Eight bytes a box, so 3 boxes skip 24.
    reader.ReadBytes(std::size_t{boxes} * 4 * sizeof(std::uint16_t));
    return source;
}

NativeFrame::NativeFrame(const Frame& frame) {
    images.reserve(frame.imageArray.size());
    for (const VOImage& image : frame.imageArray) images.emplace_back(image);
}

NativeAnimation::NativeAnimation(const VOAnimation& animation) : frameDelay(animation.frameDelay) {
    frames.reserve(animation.frames.size());
    for (const FramePtr& frame : animation.frames) frames.emplace_back(*frame);
}

NativeLib::NativeLib(const AnimationSet& set) {
    for (const auto& [key, animation] : set) {
        keys.push_back(key);
        animations.emplace_back(*animation);
    }
}

const NativeAnimation* NativeLib::GetAnimation(std::string_view key) const {
    if (m_Dictionary.empty()) {
        // The positions are fixed at the first lookup, so `keys` and `animations` should be
        // complete by then.
        for (std::size_t i = 0; i < keys.size() && i < animations.size(); ++i) m_Dictionary[keys[i]] = i;
    }
    const auto found = m_Dictionary.find(key);
    return found == m_Dictionary.end() ? nullptr : &animations[found->second];
}

}  // namespace quoffles
