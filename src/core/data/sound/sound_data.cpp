/*
 * Maps sound sets and their clips to JSON; a set must give its root name, and a clip its key and
 * address.
 */
#include "core/data/sound/sound_data.h"

namespace quoffles::Data {

void SoundClipData::Members(JsonMembers& m) {
    m.Required("key", key);
    m.Required("clip", clip);
    m("loop", loop);
    m("mixerGroup", mixerGroup);
    m("volume", volume);
}

void SoundData::Members(JsonMembers& m) {
    m.Required("rootName", rootName);
    m("preload", preload);
    m("defaultMixerGroup", defaultMixerGroup);
    m("soundClipDataList", soundClipDataList);
}

}  // namespace quoffles::Data
