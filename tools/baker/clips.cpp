/*
 * Turns the JSON of clip sources into one binary string of libraries, one for each group.
 * LibrariesOf sends every source through AddKinds, AddClip and PlacementOf, which check it and
 * gather pictures and frames in the group's Library, each kept once and referred to by index. Kind
 * records are written along the way but held back, because WriteLibrary puts the pictures and
 * frames, complete with their counts, ahead of them. Fields carry no tags, so their order and
 * widths are the format, and a change to either must be matched by the reader.
 */
#include "tools/baker/clips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "tools/baker/sources.h"

namespace quoffles::baker {
namespace {

using nlohmann::json;

/// Writes little-endian numbers and counted texts, as the game's readers take them.
class Writer {
public:
    template <class T>
    void Put(T value) {
        // Copies the value as it lies in memory, so the byte order is the host's. The width is
        // that of T, which is why callers pass exact types such as std::uint8_t{0}.
        char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        m_Bytes.append(bytes, sizeof value);
    }
    void Text(std::string_view text) {
        // The length goes first, in two bytes, and nothing marks the end: "idle" takes 6 bytes. A
        // text of more than 65535 bytes throws.
        Put(Narrow<std::uint16_t>(text.size(), "a text"));
        m_Bytes += text;
    }
    void Bytes(std::string_view bytes) { m_Bytes += bytes; }
    const std::string& Written() const { return m_Bytes; }

    template <class T, class N>
    static T Narrow(N value, std::string_view what) {
        // Compares by value whatever the signs of the two types, so -1 or 65536 throws for
        // std::uint16_t instead of wrapping round.
        if (!std::in_range<T>(value))
            throw std::runtime_error(fmt::format("{} is out of range: {}", what, value));
        return static_cast<T>(value);
    }

private:
    std::string m_Bytes;
};

// The defaulted comparison goes member by member, which lets a FrameKey be the key of a map. Two
// frames are the same only if their placements also come in the same order.
struct Placement {
    std::uint32_t png;
    std::int16_t x;
    std::int16_t y;
    bool mirrored;
    auto operator<=>(const Placement&) const = default;
};
using FrameKey = std::vector<Placement>;

/// One top folder's clips, as they are gathered.
struct Library {
    std::string name;
    std::vector<std::string> pngs;
    std::map<std::string, std::uint32_t> pngIndex;
    std::vector<FrameKey> frames;
    std::map<FrameKey, int> frameIndex;
    std::string kinds;  ///< The kind records, already written.
    int kindCount = 0;
    json lists = json::object();
    std::string sources;

    // The index of a picture is its position in `pngs`. For a known sprite try_emplace changes
    // nothing and gives the earlier index; otherwise the size of `pngs` before the push is the new
    // one.
    std::uint32_t Png(const std::string& sprite) {
        const auto [at, added] = pngIndex.try_emplace(sprite, static_cast<std::uint32_t>(pngs.size()));
        if (added) pngs.push_back(sprite);
        return at->second;
    }
    int FrameOf(FrameKey frame) {
        // The map takes a copy here, so the frame is still whole when it moves into `frames`. In
        // an empty library, a clip of frames A, B, A gets the indices 0, 1, 0.
        const auto [at, added] = frameIndex.try_emplace(frame, static_cast<int>(frames.size()));
        if (added) frames.push_back(std::move(frame));
        return at->second;
    }
};

Placement PlacementOf(const json& entry, Library& library, const std::set<std::string>& sprites) {
    if (!entry.is_array() || entry.size() < 3 || entry.size() > 4 || !entry[0].is_string() ||
        !entry[1].is_number() || !entry[2].is_number()) {
        throw std::runtime_error(
            fmt::format("a placement is [sprite, x, y] or [sprite, x, y, \"mirrored\"]: {}", entry.dump()));
    }
    const std::string sprite = entry[0];
    // Comes before Png(), which would add any name it is given to the library.
    if (!sprites.contains(sprite))
        throw std::runtime_error(fmt::format("there is no picture \"{}\"", sprite));
    const bool mirrored = entry.size() == 4;
    if (mirrored && entry[3] != "mirrored") throw std::runtime_error("the fourth member is \"mirrored\"");
    // Fractions go to the nearest whole number, and halves away from zero: 2.5 becomes 3, and -2.5
    // becomes -3.
    return {library.Png(sprite), Writer::Narrow<std::int16_t>(std::lround(entry[1].get<double>()), "x"),
            Writer::Narrow<std::int16_t>(std::lround(entry[2].get<double>()), "y"), mirrored};
}

/// An animation record, with the clip's frames added to the library.
void AddClip(const std::string& kind, const std::string& name, const json& clip, Library& library,
             const std::set<std::string>& sprites, const std::string& origin, Writer& out) {
    const json& frames = clip.at("frames");
    const int fps = clip.value("fps", 1);
    if (fps <= 0) throw std::runtime_error("fps is a whole number above 0");
    if (!frames.is_array() || frames.empty()) throw std::runtime_error("a clip has a list of frames");
    json indices = json::array();
    for (const json& frame : frames) {
        if (!frame.is_array()) throw std::runtime_error("a frame is a list of placements");
        FrameKey key;
        for (const json& entry : frame) key.push_back(PlacementOf(entry, library, sprites));
        // WriteLibrary casts this count to one byte without a check of its own and relies on this
        // one. An empty frame is allowed.
        if (key.size() > 255) throw std::runtime_error("a frame has at most 255 placements");
        indices.push_back(library.FrameOf(std::move(key)));
    }
    // The lists stay JSON and are written as text at the end of the library; the record below
    // holds only the number of frames, repeats included.
    library.lists[kind][name] = std::move(indices);
    const json icon = clip.value("icon", json::array({0, 0}));

    out.Text(name);
    out.Text(origin);
    out.Put(Writer::Narrow<std::uint8_t>(frames.size(), "the number of frames"));
    out.Put(static_cast<std::uint32_t>(fps));
    // An icon of [3, -20] is written as 3 and 20.
    out.Put(Writer::Narrow<std::int16_t>(icon.at(0).get<int>(), "the icon's x"));
    // Written upward, as the height of the hints over the footprint's corner; the library counts downward.
    out.Put(Writer::Narrow<std::int16_t>(-icon.at(1).get<int>(), "the icon's y"));
    for (int i = 0; i < 4; ++i) out.Put(std::uint16_t{0});
    out.Put(std::uint8_t{0});  // no marks
    out.Put(std::uint8_t{0});  // no boxes
}

// Reads one source. `kinds` and `skipped` are shared by the sources of all groups, so a kind given
// in one folder cannot be given again in another. The records come in the order of the kinds'
// names, not that of the file, because nlohmann::json sorts the members of an object.
void AddKinds(const ClipSource& source, Library& library, const std::set<std::string>& sprites,
              std::set<std::string>& kinds, std::vector<std::string>& skipped) {
    const json document = json::parse(source.text);
    if (!document.is_object()) throw std::runtime_error("the clips are an object of kinds");
    for (const auto& [kind, art] : document.items()) {
        // This key is reserved: its value is a list of names, and no kind can be called "skip".
        if (kind == "skip") {
            for (const json& name : art) skipped.push_back(name.get<std::string>());
            continue;
        }
        if (!kinds.insert(kind).second)
            throw std::runtime_error(fmt::format("kind \"{}\" is given twice", kind));
        Writer record;
        record.Text(kind);
        const json size = art.value("size", json());
        // The byte tells whether a size was given. Without one, width and height are still
        // written, as zeros, so that what follows stays at the same distance.
        record.Put(std::uint8_t{size.is_null() ? std::uint8_t{0} : std::uint8_t{1}});
        const int width = size.is_null() ? 0 : size.at(0).get<int>();
        const int height = size.is_null() ? 0 : size.at(1).get<int>();
        if (!size.is_null() && (width < 1 || height < 1))
            throw std::runtime_error("a size is of whole cells");
        record.Put(Writer::Narrow<std::uint16_t>(width, "width"));
        record.Put(Writer::Narrow<std::uint16_t>(height, "height"));
        const json& clips = art.at("clips");
        if (!clips.is_object() || clips.empty())
            throw std::runtime_error(fmt::format("\"{}\" has no clips", kind));
        record.Put(Writer::Narrow<std::uint16_t>(clips.size(), "the number of clips"));
        for (const auto& [name, clip] : clips.items()) {
            try {
                AddClip(kind, name, clip, library, sprites, source.origin, record);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("clip \"{}\" of \"{}\": {}", name, kind, error.what()));
            }
        }
        library.kinds += record.Written();
        ++library.kindCount;
    }
}

void WriteLibrary(const Library& library, std::uint32_t index, Writer& out) {
    Writer frames;
    frames.Put(Writer::Narrow<std::uint16_t>(library.frames.size(), "the number of frames"));
    for (const FrameKey& frame : library.frames) {
        frames.Put(static_cast<std::uint8_t>(frame.size()));
        for (const Placement& placement : frame) {
            frames.Put(placement.png);
            frames.Put(placement.x);
            frames.Put(placement.y);
            frames.Put(std::uint8_t{placement.mirrored ? std::uint8_t{1} : std::uint8_t{0}});
        }
    }
    out.Text(library.name);
    out.Put(index);
    out.Put(Writer::Narrow<std::uint32_t>(library.sources.size(), "the library's size"));
    // This count has 16 bits although a placement's index has 32, so it is what limits a library
    // to 65535 pictures.
    out.Put(Writer::Narrow<std::uint16_t>(library.pngs.size(), "the number of pictures"));
    for (const std::string& png : library.pngs) {
        out.Text(png);
        out.Put(std::int32_t{0});
    }
    out.Bytes(frames.Written());
    out.Put(Writer::Narrow<std::uint16_t>(library.kindCount, "the number of kinds"));
    out.Bytes(library.kinds);
    // For example {"door":{"open":[0,1,0]}}, where the numbers are positions in the frames written
    // above.
    const std::string lists = library.lists.dump();
    out.Put(Writer::Narrow<std::uint32_t>(lists.size(), "the frame lists"));
    out.Bytes(lists);
}

}  // namespace

std::string LibrariesOf(const std::vector<ClipSource>& sources, const std::vector<std::string>& spriteNames) {
    const std::set<std::string> sprites(spriteNames.begin(), spriteNames.end());
    std::map<std::string, Library> libraries;
    std::set<std::string> kinds;
    std::vector<std::string> skipped;
    for (const ClipSource& source : sources) {
        // Sources of one group add to the same Library and so share its pictures and frames. It is
        // made before the source is read, so a source that only skips kinds still leaves a
        // library, with no kinds in it.
        Library& library = libraries[source.group];
        library.name = source.group;
        library.sources += source.text;
        try {
            AddKinds(source, library, sprites, kinds, skipped);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", source.origin, error.what()));
        }
    }
    Writer out;
    out.Bytes("QLIB");
    out.Put(std::uint16_t{1});
    out.Put(Writer::Narrow<std::uint16_t>(libraries.size(), "the number of libraries"));
    // Libraries are numbered in the map's order, by group name, whatever the order of the sources.
    std::uint32_t index = 0;
    for (const auto& [group, library] : libraries) WriteLibrary(library, index++, out);
    out.Put(Writer::Narrow<std::uint16_t>(skipped.size(), "the number of skipped kinds"));
    for (const std::string& kind : skipped) out.Text(kind);
    return out.Written();
}

std::string BakeClips(const fs::path& root, const std::vector<Picture>& pictures, Workspace& workspace) {
    std::vector<ClipSource> sources;
    for (const Source& source : CollectSources(root, ".clips", workspace)) {
        sources.push_back({source.origin, source.group, ReadFile(source.file)});
    }
    std::vector<std::string> sprites;
    sprites.reserve(pictures.size());
    // Clips refer to pictures by these names, not by path.
    for (const Picture& picture : pictures) sprites.push_back(picture.source.name);
    return LibrariesOf(sources, sprites);
}

}  // namespace quoffles::baker
