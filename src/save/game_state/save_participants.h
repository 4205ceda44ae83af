#pragma once

#include <map>
#include <string_view>

#include "save/game_state/farm_record.h"
#include "save/game_state/save_flags.h"
#include "save/game_state/save_participant.h"

namespace quoffles {

/// The features that are saved. It knows the flag, the record member and the place in each order that go
/// with a save text; the feature brings the rest. A Service.
///
///     Service<SaveParticipants>().Add(SF_BEE, SaveParticipant::Of<BeeService>());
///
/// Add every feature at launch, not when it wakes: one that was never added is passed over in silence.
class SaveParticipants {
public:
    /// Takes the place of an earlier one. Throws std::invalid_argument for a name that is none of the
    /// SF_ constants and for a participant that lacks a function.
    void Add(std::string_view fileName, SaveParticipant participant);

    /// Saves the flagged features, the level last. The record has members only with `remote`.
    RemoteFarmSerializationData Save(SaveFlags flags, bool local, bool remote) const;
    /// Stages the text of every member that `farm` has.
    void Replace(const RemoteFarmSerializationData& farm) const;
    /// Clears that feature, if it is there.
    void Clear(std::string_view fileName) const;

private:
    const SaveParticipant* Find(std::string_view fileName) const;

    std::map<std::string_view, SaveParticipant> m_Participants;
};

}  // namespace quoffles
