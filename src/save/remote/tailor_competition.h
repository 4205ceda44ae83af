#pragma once

#include <string>
#include <vector>

namespace quoffles {

class JsonMembers;

namespace RemotingAPI {

/// The kinds of clothes that a hedgehog wears; empty where it wears none.
struct Outfit {
    std::string vest;
    std::string hat;
    std::string boots;

    void Members(JsonMembers& m);
};

/// A member of a team or of the global rating.
struct TailorCompetitor {
    std::string userId;
    int level = 0;
    std::string nickname;
    int yarn = 0;
    Outfit outfit;

    void Members(JsonMembers& m);
};

/// Its times are seconds of the server's clock.
struct TailorCompetition {
    std::string id;  ///< Empty when none can be joined now.
    double competitionFinishTime = 0;
    double nextCompetitionStartTime = 0;
    std::vector<TailorCompetitor> users;  ///< The player's team.
    bool top_winner = false;
    double globalRatingUpdate = 0;

    void Members(JsonMembers& m);
};

}  // namespace RemotingAPI
}  // namespace quoffles
