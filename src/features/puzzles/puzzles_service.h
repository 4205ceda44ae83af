#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/clock/timed_service.h"
#include "engine/base/signal.h"
#include "engine/data/json_members.h"
#include "engine/tasks/task.h"
#include "features/sale_groups/game_moments.h"

namespace quoffles {

namespace Data {
struct PuzzleItem;
}
struct SaveParticipant;

/// The picture puzzles that the player has been given: timed offers of six slots, opened strictly one after
/// another, each paying its rewards and showing a sixth of the picture. Most slots open with a tap; paid ones
/// open only when their store product is bought. A puzzle runs for its kind's duration from its start and is
/// dropped once its time is over, unless a paid slot of it has been opened: then it stays until all six are.
///
/// It keeps its state in "puzzles.sv" through the save participants and writes nothing by itself. Its clock
/// is the game clock without the admin fast-forward, which moves the running puzzles' end times instead. It
/// gives the one-time puzzle to a player out of energy through OneTimePuzzleOffer. The own valley's scene
/// holds it.
class PuzzlesService final : public TimedService<PuzzlesService>, public OneTimePuzzleOffer {
public:
    PuzzlesService() : TimedService("The puzzles start afresh, since their save could not be read") {}

    enum class PuzzleState { Unset = 0, AllSlotsOpened = 1, TimeOver = 2, CanOpenSlot = 3 };

    /// One running puzzle. Its id is unique for the player.
    struct PuzzleSD {
        int id = 0;
        std::string kind;
        /// Slots opened, 0 to 6; also the index of the next slot to open.
        int completedSlots = 0;
        /// In the service's clock.
        double endTime = 0;
        /// Its dialog has been shown.
        bool wasDialogShown = false;

        /// Some paid slot of the row has been opened.
        bool HasPurchasedSlots(const Data::PuzzleItem& puzzleInfo) const;

        void Members(JsonMembers& m);
    };

    struct CompletedPuzzleSD {
        int id = 0;
        std::string kind;

        void Members(JsonMembers& m);
    };

    /// The record of "puzzles.sv" and the member "puzzles" of the whole-valley record.
    struct SerializationData {
        /// Running, in the order they were started.
        std::optional<std::vector<PuzzleSD>> activePuzzles;
        /// All six slots opened, in completion order.
        std::optional<std::vector<CompletedPuzzleSD>> completedPuzzles;
        /// The id of the next start; it only grows.
        int newPuzzleId = 0;
        /// The one-time puzzle for a player out of energy has been given.
        bool wasEv1 = false;

        void Members(JsonMembers& m);
    };

    /// A running puzzle and its row; either may be missing.
    struct ActivePuzzle {
        PuzzleSD* puzzle = nullptr;
        const Data::PuzzleItem* info = nullptr;
    };

    /// The game clock without the admin fast-forward, in whole seconds.
    static int CurrentTime();

    /// In start order.
    const std::vector<PuzzleSD>& ActivePuzzles() const;
    /// By end time, earliest first; equal end times keep start order.
    std::vector<PuzzleSD*> SortedActivePuzzles();
    const std::vector<CompletedPuzzleSD>& CompletedPuzzles() const;
    /// The first of the sorted or of the started puzzles, or null.
    PuzzleSD* GetFirstActivePuzzle(bool sort);
    /// (kind, id) of the running puzzles, in the same order as above.
    std::vector<std::pair<std::string, int>> GetActivePuzzleKinds(bool sort);
    /// The running puzzle of that id and its row. What is missing is logged and left null.
    ActivePuzzle GetActivePuzzle(int puzzleId);

    PuzzleState GetPuzzleState(const PuzzleSD& puzzle) const;

    /// Starts a puzzle of the kind, with a full duration from now. Throws std::invalid_argument, changing
    /// nothing, for a kind that Puzzles lacks.
    PuzzleSD& StartPuzzle(std::string_view kind);
    /// Opens the current slot, a free one, and pays it when `addRewards`. Throws std::runtime_error, changing
    /// nothing, when the puzzle is not running or cannot open a slot, when `slotIndex` is not its current
    /// slot, and when that slot is paid.
    void OpenPuzzleFreeSlot(int puzzleId, int slotIndex, bool addRewards);
    /// A paid slot's product was bought: opens that slot in the running puzzle of its kind that ends first
    /// and has not reached it, and pays it. Without such a puzzle one is started and the slots before the
    /// bought one open unpaid. Throws std::invalid_argument, giving nothing, for a product that no puzzle
    /// sells.
    ActivePuzzle AcceptPurchase(std::string_view productId);

    // OneTimePuzzleOffer
    bool WasEv1() const override { return m_Data.wasEv1; }
    void SetWasEv1(bool value) override { m_Data.wasEv1 = value; }
    void AddActivePuzzle(std::string_view kind) override { StartPuzzle(kind); }

    /// The live record.
    SerializationData& GetSerializationData() { return m_Data; }
    const SerializationData& GetSerializationData() const { return m_Data; }
    void Save() const;
    /// Writes whatever it is given; a missing record as null.
    static void Save(const SerializationData* data);
    static void Save(const SerializationData& data) { Save(&data); }
    /// Throws what parsing threw, after taking an empty record in place of the bad one.
    void Load() override;
    /// Deletes the save text and loads again: an empty record.
    void Clear();
    /// How the puzzles are saved. A whole-valley record without them gives an empty one.
    static SaveParticipant Participant();

    /// One check of the running puzzles, as the loop makes it each second.
    void CheckActivePuzzles();

    /// Raised with the puzzle that was started or removed, and with null after a fast-forward. The pointer
    /// lasts for the raise alone.
    Signal<const PuzzleSD*> evActivePuzzlesChanged;

private:
    static void CompleteSlot(PuzzleSD* puzzle, int slotIndex);
    static void AddRewards(const Data::PuzzleItem* puzzleInfo, int slotIndex, bool visualize);
    void RemoveActivePuzzle(const PuzzleSD& puzzle, bool isCompleted);
    void BeforeLoad() override;
    void OnTimeFastForwarded(int seconds) override;
    void CheckOnce() override { CheckActivePuzzles(); }

    SerializationData m_Data;
    bool m_Loaded = false;
};

/// The name of a state, as messages give it.
std::string_view StateName(PuzzlesService::PuzzleState state);

}  // namespace quoffles
