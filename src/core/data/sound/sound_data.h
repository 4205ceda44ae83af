#pragma once

#include <optional>

#include "core/data/registry/data_table.h"
#include "engine/audio/audio.h"

namespace quoffles {

constexpr auto EnumNames(AudioGroup) {
    using enum AudioGroup;
    return std::to_array<EnumName<AudioGroup>>(
        {{Master, "Master"}, {Music, "Music"}, {Effects, "Effects"}, {Voice, "Voice"}});
}

}  // namespace quoffles

namespace quoffles::Data {

struct SoundClipData {
    std::string key;
    std::string clip;  ///< Its address among the Assets.
    bool loop = false;
    std::optional<AudioGroup> mixerGroup;  ///< Without one it plays among the effects.
    float volume = 1;

    bool operator==(const SoundClipData&) const = default;

    void Members(JsonMembers& m);
};

/// The clips under one root: "SFX", "Voice" or "Music".
struct SoundData : DataItem {
    std::string rootName;
    bool preload = false;
    std::optional<AudioGroup> defaultMixerGroup;  ///< Holds over that of each clip.
    std::vector<SoundClipData> soundClipDataList;

    /// What the sound engine knows a clip by: "SFX/drop1".
    std::string IdOf(const SoundClipData& clip) const { return rootName + "/" + clip.key; }

    void Members(JsonMembers& m);
};

struct Sounds : BaseDataTable<SoundData> {
    static constexpr std::string_view kName = "sounds";
};

}  // namespace quoffles::Data
