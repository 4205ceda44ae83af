#pragma once

#include <optional>
#include <string>

#include "engine/data/json.h"

namespace quoffles {

class JsonMembers;

/// The whole valley, as the game server keeps it. Each member has the form that its feature gives it,
/// and is null when there is none.
struct RemoteFarmSerializationData {
    /// The summary by which the player and the server tell valleys apart.
    struct Descriptor {
        std::string farmId;
        int level = 0;  ///< A valley of level 0 is no real one.
        int exp = 0;
        int golds = 0;
        int coins = 0;
        int comfort = 0;
        std::string nickname;
        bool friendly = false;
        int time_offset = 0;
        std::optional<int> x2packnum = 0;

        void Members(JsonMembers& m);
    };

    Descriptor desc;
    Json achievements;
    Json level;
    Json hedgehog;
    Json quests;
    Json storage;
    Json backpack;
    Json mailbox;
    Json festivals;
    Json researches;
    Json npc_requests;
    Json daily_gifts;
    Json guest_houses;
    Json tailor_comp;
    Json puzzles;
    Json bee;
    Json gameEvent;
    Json tiger_house;
    Json sale_groups;
    Json newbies_bonuses;

    void Members(JsonMembers& m);
};

/// A port for what only higher layers know of a valley's summary.
class FarmDescriber {
public:
    /// Fills in `level`, `exp`, `golds`, `coins`, `comfort`, `friendly` and `x2packnum`.
    virtual void DescribeFarm(RemoteFarmSerializationData::Descriptor& desc) const = 0;

protected:
    ~FarmDescriber() = default;
};

}  // namespace quoffles
