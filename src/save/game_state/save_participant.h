#pragma once

#include <functional>
#include <type_traits>

#include "engine/data/json_form.h"

namespace quoffles {

/// What a feature needs in order to be saved. Whatever is missing is reported, and its flag is skipped.
struct SavePresence {
    /// The feature's service; for the non-player friends' requests, the social network manager.
    bool service = true;
    /// What holds it: the player of a storage or a backpack, the hedgehog's game scene, the level's loader.
    bool host = true;
    /// The level has been loaded.
    bool loaded = true;
};

/// How one feature takes part in saving. It outlives the feature's service, so it looks that up each time.
struct SaveParticipant {
    std::function<SavePresence()> presence;
    /// Takes the state. With `local` it writes the save text; with `remote` it returns the member of the
    /// whole-valley record. Called only while all is present.
    std::function<Json(bool local, bool remote)> save;
    /// Writes the save text from a member of the record. Must work without the service.
    std::function<void(const Json& member)> replace;
    /// Forgets the player's progress. Called only while the service and its host are present.
    std::function<void()> clear;

    /// The participant of a Singleton with `GetSerializationData()`, a static `Save` of that, and `Clear()`.
    template <class Feature>
    static SaveParticipant Of() {
        using State = std::remove_cvref_t<decltype(Feature::Instance()->GetSerializationData())>;
        return {
            .presence = [] { return SavePresence{.service = Feature::HasInstance()}; },
            .save =
                [](bool local, bool remote) {
                    const State& state = Feature::Instance()->GetSerializationData();
                    if (local) Feature::Save(state);
                    return remote ? ToJson(state) : Json();
                },
            .replace = [](const Json& member) { Feature::Save(FromJson<State>(member)); },
            .clear = [] { Feature::Instance()->Clear(); },
        };
    }
};

}  // namespace quoffles
