#pragma once

#include <functional>
#include <string>

#include "engine/base/port.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"
#include "save/game_state/farm_record.h"

namespace quoffles {

/// Another farm of the player's that the game server knows: its whole valley and whose it is.
struct PreviousValley {
    RemoteFarmSerializationData farm;
    std::string farmId;
    std::string deviceId;
};

/// The check of the player's farms on the game server, and the two ways out when it finds another.
/// A Port, provided by the remote save; without a provider nothing is checked and nothing found.
class FarmCheck {
public:
    /// Starts the check and returns; a find is announced by evPreviousValleyFound. `silent` shows no
    /// message when the server cannot be reached.
    virtual void AuthentificateSocialAndThenCheckFarm(int level, bool silent) = 0;
    /// The server's copy gives way to the valley on this device. False when the server did not take it.
    virtual Task<bool> KeepCurrentValley() = 0;
    /// The valley on this device gives way to the server's copy. False when the server did not bind it to
    /// this device, and nothing changed.
    virtual Task<bool> SwitchToValley(PreviousValley valley) = 0;

    virtual Signal<const PreviousValley&>& evPreviousValleyFound() = 0;

protected:
    ~FarmCheck() = default;
};

/// Which of two farms the player keeps.
enum class PreviousValleyAnswer { None, Switch, Keep };

/// Asks whether to go on with the valley on this device, `local`, or with the server's, `remote`.
struct ShowPreviousValleyDialog {
    RemoteFarmSerializationData::Descriptor local;
    RemoteFarmSerializationData::Descriptor remote;
    /// Hears the answer; true lets the dialog close.
    std::function<bool(const PreviousValleyAnswer&)> onResult;
};

}  // namespace quoffles
