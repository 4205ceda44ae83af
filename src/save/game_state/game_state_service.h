#pragma once

#include <string>

#include "engine/scene/singleton.h"
#include "save/game_state/farm_record.h"
#include "save/game_state/save_flags.h"

namespace quoffles {

/// Coordinates saving. It knows no feature's data: features join through SaveParticipants.
class GameStateService final : public Singleton<GameStateService> {
public:
    /// Stages the texts of the flagged features in the open transaction. Does nothing while saving is
    /// switched off or an admin is viewing another player's valley.
    void SaveGameLocal(SaveFlags flags) const;

    /// With `local` the flagged features stage their texts; with `remote` the record gets their members
    /// and its summary. A missing feature is reported and skipped. An exception ends the save there.
    static RemoteFarmSerializationData GetSaveData(SaveFlags flags, bool local, bool remote);

    /// The user id of the player whose valley an admin is viewing; normally empty.
    const std::string& AdminLogin() const { return m_AdminLogin; }

    /// Whole seconds of unscaled time since the application started.
    static int GetTime();

    bool SaveEnabled = true;

private:
    void OnAwake() override;

    std::string m_AdminLogin;
};

}  // namespace quoffles
