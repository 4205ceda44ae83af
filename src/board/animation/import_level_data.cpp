/*
 * Turns one baked binary file into the clips and the size of each kind of object. Read goes
 * through the file once, front to back, and collects clips, sizes, frame-list documents and
 * skipped kinds; only then does ParseAnimationData fill the clips with frames, and the finished
 * sets are shared by kind. The order matters, because the skipped kinds stand at the very end and
 * a document may name clips of another library. A FormatError on the way leaves Read as an
 * AssetError with the file's origin.
 */
#include "board/animation/import_level_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/data/json.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"

namespace quoffles {

namespace {

// `leastEach` is the fewest bytes that one record can take. With 20 bytes left, a count of 2
// libraries at 16 bytes each asks for 32 and throws.
std::uint16_t ReadCount(ByteReader& reader, std::size_t leastEach, std::string_view what) {
    const auto count = reader.Read<std::uint16_t>();
    // A count that the rest of the file cannot hold is a lie; say so before reserving room for it.
    if (count * leastEach > reader.Remaining()) {
        throw FormatError(
            fmt::format("{} {} are announced but only {} bytes are left", count, what, reader.Remaining()));
    }
    return count;
}

}  // namespace

ImportLevelData::ImportLevelData() {
    const ShippedFiles& files = Service<ShippedFiles>();
    if (!files.Exists(kFile)) throw AssetError(fmt::format("The baked clips are missing: {}", kFile));
    Assets& assets = Service<Assets>();
    *this = Read(
        files.Read(kFile), [&assets](std::string_view address) { return assets.GetSprite(address); }, kFile);
}

bool ImportLevelData::ShouldSkipObject(std::string_view kind) const {
    return kind.starts_with("un_") || std::ranges::find(m_SkippedObjects, kind) != m_SkippedObjects.end();
}

void ImportLevelData::ParseAnimationData(const VOLibrary& lib, const Json& document, OpenKinds& kinds) const {
    if (!document.IsObject()) throw FormatError("The frame lists are not an object of kinds");
    for (const auto& [kind, clips] : document.AsObject()) {
        if (ShouldSkipObject(kind)) continue;
        const auto set = kinds.find(kind);
        // Skipped kinds have been passed over by now, so a document may list one that no library
        // describes.
        if (set == kinds.end())
            throw FormatError(fmt::format("Frames are listed for an unknown kind \"{}\"", kind));
        if (!clips.IsObject())
            throw FormatError(fmt::format("The frame lists of \"{}\" are not an object", kind));
        for (const auto& [name, list] : clips.AsObject()) {
            const auto clip = set->second.find(name);
            if (clip == set->second.end()) {
                throw FormatError(
                    fmt::format("Frames are listed for an unknown clip \"{}\" of \"{}\"", name, kind));
            }
            // Whatever is not an array, null included, leaves the clip with the frames it has. An
            // empty array does replace them, with none.
            if (!list.IsArray()) continue;
            std::vector<FramePtr> frames;
            frames.reserve(list.AsArray().size());
            for (const Json& index : list.AsArray()) {
                const int at = index.AsInt();
                if (at < 0 || static_cast<std::size_t>(at) >= lib.frames.size()) {
                    throw FormatError(fmt::format("Clip \"{}\" of \"{}\" shows frame {} of {}", name, kind,
                                                  at, lib.frames.size()));
                }
                frames.push_back(lib.frames[at]);
            }
            // Set only after each index has passed, so a bad one leaves this clip untouched. When
            // two libraries list the same clip, the later list replaces the earlier.
            clip->second->frames = std::move(frames);
        }
    }
}

ImportLevelData ImportLevelData::Read(ByteView file, const SpriteFinder& spriteOf, std::string_view origin) {
    // The empty Kinds picks the other constructor. The default one would read the shipped file and
    // call Read again, without end.
    ImportLevelData data{Kinds{}};
    try {
        ByteReader reader(file);
        if (reader.ReadBytes(kMark.size()) != kMark) throw FormatError("It is no library of clips");
        if (const auto version = reader.Read<std::uint16_t>(); version != kVersion) {
            throw FormatError(fmt::format("It is of version {}, not {}", version, kVersion));
        }
        OpenKinds open;
        std::map<std::string, std::optional<Vec2i>, std::less<>> sizes;
        std::vector<std::pair<VOLibrary, Json>> libraries;
        const auto libraryCount = ReadCount(reader, 16, "libraries");
        for (int l = 0; l < libraryCount; ++l) {
            VOLibrary& lib = libraries.emplace_back().first;
            lib.name = MyString::GetString(reader);
            lib.index = reader.Read<std::uint32_t>();
            lib.fileSize = reader.Read<std::uint32_t>();
            const auto pngCount = ReadCount(reader, 6, "sprite sheets");
            lib.pngInfo.reserve(pngCount);
            for (int p = 0; p < pngCount; ++p) {
                const std::string address = MyString::GetString(reader);
                VOPng& png = lib.pngInfo.emplace_back();
                png.maskOffset = reader.Read<std::int32_t>();
                png.sprite = spriteOf(address);
            }
            lib.ParseFrameData(reader);
            const auto kindCount = ReadCount(reader, 9, "kinds");
            for (int k = 0; k < kindCount; ++k) {
                const std::string kind = MyString::GetString(reader);
                const bool sized = reader.Read<std::uint8_t>() != 0;
                const auto width = reader.Read<std::uint16_t>();
                const auto height = reader.Read<std::uint16_t>();
                // Width and height are read even when the kind has no size, to keep the reader in
                // step. An unsized entry in a later library does not erase a size found earlier.
                if (sized) sizes[kind] = Vec2i(width, height);
                // Libraries share this map, so a kind spread over several of them gathers all its
                // clips in one place. Of two clips with one name, the later stays.
                auto& clips = open[kind];
                const auto clipCount = ReadCount(reader, 24, "clips");
                for (int c = 0; c < clipCount; ++c) {
                    auto clip = std::make_shared<VOAnimation>();
                    clip->Parse(reader);
                    clips[clip->name] = std::move(clip);
                }
            }
            // The byte count keeps the parser to its own document and puts the reader at the start
            // of the next library.
            const auto documentSize = reader.Read<std::uint32_t>();
            libraries.back().second = Json::Parse(reader.ReadBytes(documentSize));
        }
        const auto skippedCount = ReadCount(reader, 2, "skipped kinds");
        for (int s = 0; s < skippedCount; ++s) data.m_SkippedObjects.push_back(MyString::GetString(reader));
        if (reader.Remaining() != 0)
            throw FormatError(fmt::format("{} bytes follow its end", reader.Remaining()));

        for (const auto& [lib, document] : libraries) data.ParseAnimationData(lib, document, open);
        for (auto& [kind, clips] : open) {
            if (data.ShouldSkipObject(kind)) continue;
            auto set = std::make_shared<AnimationSet>();
            for (auto& [name, clip] : clips) set->emplace(name, std::move(clip));
            const auto size = sizes.find(kind);
            // A kind that was announced without clips gets an empty set here, not a null one.
            data.m_Kinds[kind] = {.animations = std::move(set),
                                  .size = size == sizes.end() ? std::nullopt : size->second};
        }
    } catch (const FormatError& error) {
        throw AssetError(fmt::format("{} is damaged: {}", origin, error.what()));
    }
    return data;
}

}  // namespace quoffles
