#pragma once

#include <optional>

#include "economy/storage/storage.h"
#include "engine/scene/singleton.h"

namespace quoffles {

/// Holds the player's storage on "save/storage.sv" from the first scene of a run to its restart, and makes
/// it `Port<IStorage>`. The sessions look for it before the valley is loaded, so it wakes with them.
class PlayerStorage final : public Singleton<PlayerStorage> {
public:
    /// Throws while the service sleeps.
    Storage& Get();

private:
    void OnAwake() override;

    std::optional<Storage> m_Storage;
};

/// How the player's storage and the backpack take part in saving, under their flags.
void AddStorageSaveParticipants();

}  // namespace quoffles
