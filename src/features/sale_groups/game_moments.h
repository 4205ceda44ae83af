#pragma once

#include <string>
#include <string_view>

#include "engine/scene/singleton.h"

namespace quoffles {

namespace Quests {
class Quest;
}

/// The one-time puzzle that a player out of energy may be offered. Provided by the puzzles; without it that
/// offer is never made.
class OneTimePuzzleOffer {
public:
    virtual ~OneTimePuzzleOffer() = default;

    /// The one-time puzzle has been given.
    virtual bool WasEv1() const = 0;
    virtual void SetWasEv1(bool value) = 0;
    /// Starts a puzzle of the kind. Throws for a kind that its table lacks.
    virtual void AddActivePuzzle(std::string_view kind) = 0;
};

/// Turns moments of play into offers: two quests start a sale group as they start, and the first time a
/// player within a range of levels closes the dialog that says the energy has run out, one of two one-time
/// offers is made at random, a puzzle or a sale group, and the other at a later closing. It keeps nothing of
/// its own: the two flags are the puzzles' and the sale groups'. The own valley's scene holds it, after both
/// the quest engine and the player.
class GameMomentsHandler final : public Singleton<GameMomentsHandler> {
public:
    static constexpr int puzzleCase = 1;
    static constexpr int saleGroupCase = 2;

    /// The quests that start a sale group, and the group.
    struct QuestTrigger {
        std::string_view questName;
        std::string_view saleGroupKind;
    };
    static constexpr QuestTrigger kQuestTriggers[] = {{"plantAny", "slgr_starter_pack_1"},
                                                      {"makeNewLure", "slgr_cool_pack_1"}};

    // The one-time offer, set by the scene's builder.
    int ev1MinPlayerLevel = 0;
    int ev1MaxPlayerLevel = 0;
    std::string ev1PuzzleKind;
    std::string ev1SaleGroupKind;

    void OnQuestStarted(Quests::Quest& quest);
    void Player_evNoEnergyMsgDialogClosed();

private:
    void OnAwake() override;
};

}  // namespace quoffles
