#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/data/json_members.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "quests/manager/newcomer_bonuses.h"

namespace quoffles {

namespace Data {
struct NewbiesBonusesItems;
struct NewbiesBonusesPaidPacks;
}  // namespace Data

/// The ladder of the newcomers' bonuses: a row of NewbiesBonusesItems for each player level, with one bonus
/// in each of three packs. A bonus can be taken once the player's level reaches its row, when its pack is
/// free (it has no row in NewbiesBonusesPaidPacks) or has been bought. The ladder opens when the player first
/// reaches the lowest row, and closes when every bonus of every pack has been taken, or a day after the
/// player has passed the top row with nothing left to take.
///
/// It keeps its state in "newbies_bonuses.sv" through the save participants and writes nothing by itself. Its
/// clock is the game clock without the admin fast-forward, which moves the closing time instead. It provides
/// NewcomerBonuses, and raises NewcomerBonusesNews once at the end of a frame that woke it or changed it. The
/// own valley's scene holds it.
class NewbiesBonusesService final : public Singleton<NewbiesBonusesService>, public NewcomerBonuses {
public:
    static constexpr int PackCount = 3;
    /// How long the ladder stays open once nothing is left to take above the top row.
    static constexpr int kCloseDelaySeconds = 86400;

    enum class PhaseSD { NotStarted = 0, Started = 1, Finished = 2 };

    /// A pack that has been bought or had a bonus taken.
    struct PackSD {
        int number = 0;
        bool isPurchased = false;
        /// The row levels of the bonuses taken, in the order taken; none before the first.
        std::optional<std::vector<int>> takenBonusLevels;

        int TakenBonusesCount() const;
        bool IsTaken(int bonusLevel) const;

        void Members(JsonMembers& m);
    };

    /// The record of "newbies_bonuses.sv" and the member "newbies_bonuses" of the whole-valley record.
    struct SerializationData {
        PhaseSD phase = PhaseSD::NotStarted;
        /// Absent until a pack is first needed.
        std::optional<std::vector<PackSD>> packs;
        /// The closing time, in the game clock's seconds.
        std::optional<double> endTime;
        bool wasDialogShown = false;

        void Members(JsonMembers& m);
    };

    struct CalcRemainingTimeRes {
        std::optional<double> RemainingTime;
        bool IsTimeOver = false;
    };

    NewbiesBonusesService(const Data::NewbiesBonusesItems& items,
                          const Data::NewbiesBonusesPaidPacks& paidPacks);

    PhaseSD CurPhase() const { return m_Data.phase; }
    /// The ladder runs and its dialog has never been shown.
    bool IsNewDialogToShow() const;
    /// The saved pack of that number, or a fresh one that is not kept.
    PackSD GetPack(int number) const;
    /// The pack has no paid row.
    bool IsPackFree(int number) const;
    /// The bonuses that can be taken now.
    int GetCanTakeBonusCount() const;
    /// Reached, not taken, and of a free or bought pack.
    bool CanTake(int packNumber, int bonusLevel) const;
    CalcRemainingTimeRes CalcRemainingTime() const;

    /// Takes the bonus and pays it. A bonus already taken is logged and not taken again.
    void TakePackBonus(int packNumber, int bonusLevel);
    /// The paid pack has been bought: it opens, the closing time is dropped, and a closed ladder opens again.
    void PurchasePack(int number);
    void SetWasDialogShown(bool value);

    const SerializationData& GetSerializationData() const { return m_Data; }
    void Save() const;
    static void Save(const SerializationData& data);
    /// Deletes the save text and starts afresh.
    void Clear();

    /// Seconds of the game clock, without the admin fast-forward.
    static int CurrentTime();

    const Data::NewbiesBonusesItems& Items() const { return *m_Items; }
    const Data::NewbiesBonusesPaidPacks& PaidPacks() const { return *m_PaidPacks; }

    // ---- NewcomerBonuses
    bool IsStarted() const override { return m_Data.phase == PhaseSD::Started; }

    /// The phase, the packs, the bonuses taken or the closing time have changed.
    Signal<> NewbiesBonusesChanged;

private:
    void OnAwake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Load();
    void Changed();
    void OnLevelChanged();
    void OnTimeFastForwarded(int seconds);
    void TryStartOrSetEndTime(bool afterLevelUp, std::string_view reason);
    bool TryStart(std::string_view reason);
    void TrySetEndTime(bool fireEvent);
    bool AreAllTaken() const;
    bool ApplyReward(int packNumber, int bonusLevel);
    void SetPhase(PhaseSD phase, std::string_view reason);
    PackSD& PackEntry(int number);
    int PlayerLevel() const;

    void RestartTimer();
    void StopTimer();
    Routine CloseWhenTimeIsOver();

    const Data::NewbiesBonusesItems* m_Items;
    const Data::NewbiesBonusesPaidPacks* m_PaidPacks;
    SerializationData m_Data;
    Task<> m_Timer;
    /// NewcomerBonusesNews is to be raised at the end of the frame.
    bool m_NewsDue = false;
};

}  // namespace quoffles
