/*
 * Loads the player's storage when the service wakes and describes to the save system how it and
 * the backpack are saved, replaced and cleared. Both take part through ParticipantOf, which
 * differs for them only in the file name and the way to find the live object.
 */
#include "economy/storage/player_storage.h"

#include <stdexcept>

#include "core/storage/save_path.h"
#include "economy/player/player.h"
#include "economy/storage/backpack.h"
#include "engine/runtime/service.h"
#include "save/game_state/save_participants.h"

namespace quoffles {
namespace {

// The holder is asked anew at each call, so a participant can be added before its service exists.
// Saving and clearing use its result unchecked: they need the service to be present. Replacing
// writes only the file and leaves counts already in memory alone.
template <class Holder>
SaveParticipant ParticipantOf(std::string_view fileName, Holder holder) {
    const std::string path = Utils::ToSavePath(fileName);
    return {
        .presence =
            [holder] { return SavePresence{.service = holder() != nullptr, .host = Player::HasInstance()}; },
        .save =
            [path, holder](bool local, bool remote) {
                const Storage::SerializationData& data = holder()->GetSerializationData();
                if (local) Storage::Save(data, path);
                return remote ? ToJson(data) : Json();
            },
        .replace =
            [path](const Json& member) { Storage::Save(FromJson<Storage::SerializationData>(member), path); },
        .clear = [holder] { holder()->Clear(); },
    };
}

}  // namespace

Storage& PlayerStorage::Get() {
    if (!m_Storage) throw std::logic_error("The player's storage is not loaded yet");
    return *m_Storage;
}

void PlayerStorage::OnAwake() {
    // The constructor reads the save file, so the port receives a storage that is already filled.
    m_Storage.emplace(Utils::ToSavePath(SF_STORAGE));
    Port<IStorage>::Provide(*m_Storage);
}

void AddStorageSaveParticipants() {
    SaveParticipants& participants = Service<SaveParticipants>();
    participants.Add(SF_STORAGE, ParticipantOf(SF_STORAGE, []() -> Storage* {
                         return PlayerStorage::HasInstance() ? &PlayerStorage::Instance()->Get() : nullptr;
                     }));
    participants.Add(SF_BACKPACK, ParticipantOf(SF_BACKPACK, []() -> Backpack* {
                         return Backpack::HasInstance() ? Backpack::Instance().Get() : nullptr;
                     }));
}

}  // namespace quoffles
