#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/animation/frame_animation.h"

namespace quoffles {

class Json;

/// What the art says about each kind of board object: its clips and its footprint. A Service.
///
/// The baker writes all libraries into one shipped file, "assets/animations.qlib", little-endian:
///
/// | What | Form |
/// |---|---|
/// | mark, version | the 4 bytes "QLIB", unsigned 16 (`kVersion`) |
/// | libraries | unsigned 16 count, then each: |
/// | . name, index, file size | text, unsigned 32, unsigned 32 |
/// | . sprite sheets | unsigned 16 count, then each a text (the sprite's address) and a signed 32 |
/// | . frames | a frame-data block (VOLibrary::ParseFrameData) |
/// | . kinds | unsigned 16 count, then each: text (kind), unsigned 8 (1 with a size), unsigned 16 width and |
/// |   | height, unsigned 16 count of animation records (VOAnimation::Parse) |
/// | . frame lists | unsigned 32 byte count, then a JSON document (ParseAnimationData) |
/// | skipped kinds | unsigned 16 count, then each a text |
///
/// Texts are those of MyString. Nothing is read past the end of the file.
class ImportLevelData {
public:
    static constexpr std::string_view kFile = "assets/animations.qlib";
    static constexpr std::string_view kMark = "QLIB";
    static constexpr std::uint16_t kVersion = 1;

    struct KindArt {
        AnimationSetPtr animations;
        std::optional<Vec2i> size;  ///< In cells. Sets that never stand alone, such as crops, have none.
    };
    using Kinds = std::map<std::string, KindArt, std::less<>>;
    /// Finds a sprite by its address; throws for an unknown one.
    using SpriteFinder = std::function<SpritePtr(std::string_view address)>;
    /// Clips as they are being read, before they are shared.
    using OpenKinds =
        std::map<std::string, std::map<std::string, std::shared_ptr<VOAnimation>, std::less<>>, std::less<>>;

    /// Reads the baked libraries, with the sprites of Service<Assets>(). Throws AssetError when the file
    /// is missing or damaged.
    ImportLevelData();
    explicit ImportLevelData(Kinds kinds) : m_Kinds(std::move(kinds)) {}

    /// Throws AssetError, which names `origin`, for a file that is cut short, says more than it holds,
    /// names an unknown sprite or frame, or lists clips of unknown kinds.
    static ImportLevelData Read(ByteView file, const SpriteFinder& spriteOf, std::string_view origin);

    /// Null for a kind without art.
    AnimationSetPtr GetAnimations(std::string_view kind) const {
        const auto found = m_Kinds.find(kind);
        return found == m_Kinds.end() ? nullptr : found->second.animations;
    }

    std::optional<Vec2i> GetSize(std::string_view kind) const {
        const auto found = m_Kinds.find(kind);
        return found == m_Kinds.end() ? std::nullopt : found->second.size;
    }

    const Kinds& All() const { return m_Kinds; }

    /// Kinds of the "un_" prefix, and those that the art lists as left out, are never put on the board.
    bool ShouldSkipObject(std::string_view kind) const;
    const std::vector<std::string>& SkippedObjects() const { return m_SkippedObjects; }

    /// Gives the clips of `kinds` the frames of `lib` that a frame-list document names: an object of kinds,
    /// each an object of clip names, each an array of frame indices. A null list leaves its clip alone,
    /// and skipped kinds are passed over. Throws FormatError for an unknown kind, clip or frame.
    void ParseAnimationData(const VOLibrary& lib, const Json& document, OpenKinds& kinds) const;

private:
    Kinds m_Kinds;
    std::vector<std::string> m_SkippedObjects;
};

}  // namespace quoffles
