#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/production/researches.h"
#include "core/values/requirement_ports.h"
#include "economy/speedups/speedup_purchase.h"
#include "engine/base/signal.h"
#include "engine/data/json_members.h"
#include "engine/scene/singleton.h"

namespace quoffles {

/// The researches of the player's own valley: the set of studied research rows, which requirements of type
/// Science ask about, and the one research in progress, which runs on the game clock and is checked ten
/// times a second. It saves its state in "researches.sv", through the save participants.
///
/// The scene gives it the research table.
class ResearchesService final : public Singleton<ResearchesService>,
                                public ResearchFacts,
                                public Speedups::SpedUpJob {
public:
    /// Seconds of scaled time between two checks of the research in progress.
    static constexpr double kCheckPeriod = 0.1;
    /// What a rewarded video skips of a research.
    static constexpr int kVideoSpeedupSeconds = 20 * 60;

    /// The research in progress.
    class ConductedResearch {
    public:
        ConductedResearch() = default;
        ConductedResearch(std::string kind, double startTime, const Data::ResearchItem* item = nullptr)
            : m_Kind(std::move(kind)), m_StartTime(startTime), m_DataItem(item) {}

        const std::string& Kind() const { return m_Kind; }
        /// Null for a research read from a save that has not been looked up again.
        const Data::ResearchItem* DataItem() const { return m_DataItem; }
        /// The start, moved back by speed-ups, in whole seconds of the game clock.
        int StartTime() const { return static_cast<int>(m_StartTime); }
        /// Never below 0.
        int ResearchTimeLeft() const;
        /// Moves the start back by `seconds`.
        void Speedup(int seconds) { m_StartTime -= seconds; }

        void Members(JsonMembers& m);

    private:
        std::string m_Kind;
        double m_StartTime = 0;
        const Data::ResearchItem* m_DataItem = nullptr;
    };

    /// The record of "researches.sv" and the member "researches" of the whole-valley record.
    struct SerializationData {
        std::vector<std::string> studiedItems;
        std::optional<ConductedResearch> cunductedResearch;

        void Members(JsonMembers& m);
    };

    explicit ResearchesService(const Data::Researches& researches) : m_ResearchesData(&researches) {}

    bool IsConductingResearch() const { return m_ResearchInProgress != nullptr; }
    /// Null while none runs.
    std::shared_ptr<const ConductedResearch> ResearchInProgress() const { return m_ResearchInProgress; }
    bool IsItemStudied(std::string_view kind) const override;
    bool IsItemBeingStudied(std::string_view kind) const;

    /// Starts the research of that row, in place of any other, once its requirements are met and its price
    /// is paid; a price that cannot be paid opens the out-of-resources dialog. Throws std::invalid_argument
    /// for a kind that the table lacks.
    void BeginResearch(std::string_view kind);
    /// Forgets that the rows which `filter` accepts were studied.
    void UnstudyItems(const std::function<bool(const Data::ResearchItem&)>& filter);
    /// Ends the research in progress: its row becomes studied while it is available for the running event.
    void FinishResearch();
    /// Pays for the offer and shortens the research in progress by it; a video offer only once it has been
    /// watched to the end. Nothing is taken or changed once the research for which it was offered is over.
    void ApplySpeedup(const std::shared_ptr<const Speedups::Speeduper>& speeduper);
    /// The player's choice in the speed-up dialog that was offered for run `run`: true once that research is
    /// over, so that the dialog may close.
    bool ChooseSpeedup(const std::shared_ptr<const Speedups::Speeduper>& chosen, int run);

    // ---- SpedUpJob: a run is one research, begun or loaded.

    int CurrentRun() const override { return m_Run; }
    bool Runs(int run) const override;
    /// What is left of run `run`: 0 once it is over, or once another research or none has taken its place.
    int TimeLeft(int run) const;
    Speedups::SpeedupSubject Subject() const override;
    void SpeedUp(const Speedups::Speeduper& speeduper) override;
    void CheckComplete() override;

    SerializationData GetSerializationData() const;
    static void Save(const SerializationData& data);
    /// Deletes the save and loads again, so that nothing is studied and nothing runs.
    void Clear();

    /// All three carry the research's kind.
    Signal<const std::string&> evResearchStarted;
    Signal<const std::string&> evResearchFinished;
    /// The research in progress has been shortened, so its start has moved: raised also for a video's reward
    /// that comes after the speed-up dialog has gone, when nothing else marks the game for saving.
    Signal<const std::string&> evResearchSpedUp;

private:
    void OnAwake() override;
    void Start() override;

    void Load();
    Routine CheckResearch();
    void Conduct(std::shared_ptr<ConductedResearch> research);

    const Data::Researches* m_ResearchesData;
    std::set<std::string, std::less<>> m_StudiedItems;
    std::shared_ptr<ConductedResearch> m_ResearchInProgress;
    int m_Run = 0;
};

}  // namespace quoffles
