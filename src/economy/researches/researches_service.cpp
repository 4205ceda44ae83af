/*
 * Keeps the set of studied kinds and at most one running research, whose end is not stored but
 * worked out from its start, the row's duration and the server clock. BeginResearch and Load both
 * install a research through Conduct, which numbers it as a new run. From there the polling
 * routine or a speed-up leads through CheckComplete to FinishResearch. GetSerializationData takes
 * the snapshot that Save writes and Load reads back.
 */
#include "economy/researches/researches_service.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/actions/action_bus.h"
#include "core/clock/game_clock.h"
#include "core/storage/save_path.h"
#include "core/values/current_event.h"
#include "economy/player/player.h"
#include "economy/speedups/speedup_purchase.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"

namespace quoffles {
namespace {

/// The subject of a speed-up's purchase report.
constexpr char kSpeedupSubject[] = "Researches";

std::string Path() {
    return Utils::ToSavePath(SF_RESEARCHES);
}

}  // namespace

// ---- The research in progress

int ResearchesService::ConductedResearch::ResearchTimeLeft() const {
    // Without a row the duration counts as 0, so such a research is over as soon as its start has
    // passed. With a start of 1000, a duration of 600 and the clock at 1200, 400 seconds are left;
    // Speedup(300) moves the start to 700 and leaves 100.
    const int duration = m_DataItem ? m_DataItem->researchTime : 0;
    return std::max(0, static_cast<int>(m_StartTime - Utils::ServerTime() + duration));
}

// The row pointer is left out because it points into the table of this run; Load finds the row
// again by its kind.
void ResearchesService::ConductedResearch::Members(JsonMembers& m) {
    m("kind", m_Kind);
    m("startTime", m_StartTime);
}

void ResearchesService::SerializationData::Members(JsonMembers& m) {
    m("studiedItems", studiedItems);
    // The key is part of the save format: spelled differently, it would no longer match saves
    // already written.
    m("cunductedResearch", cunductedResearch);
}

// ---- Life

void ResearchesService::OnAwake() {
    // The save is read before the port is provided, so whoever asks through the port finds the
    // loaded state.
    Load();
    Port<ResearchFacts>::Provide(*this);
}

void ResearchesService::Start() {
    StartRoutine(CheckResearch());
}

Routine ResearchesService::CheckResearch() {
    while (true) {
        co_await Until([this] { return IsConductingResearch(); });
        try {
            CheckComplete();
        } catch (const std::exception& error) {
            // The check goes on: the research must not be stuck for one failing listener.
            Log::Error("Finishing the research failed: {}", error.what());
        }
        co_await Seconds(kCheckPeriod);
    }
}

// ---- Questions

bool ResearchesService::IsItemStudied(std::string_view kind) const {
    return m_StudiedItems.contains(kind);
}

bool ResearchesService::IsItemBeingStudied(std::string_view kind) const {
    return m_ResearchInProgress && m_ResearchInProgress->Kind() == kind;
}

// ---- Work

void ResearchesService::BeginResearch(std::string_view kind) {
    const Data::ResearchItem* row = m_ResearchesData->FindItem(kind);
    if (!row) throw std::invalid_argument(fmt::format("No research {}", kind));
    // The price is taken last, after the row and the requirements have been checked, so a refused
    // start costs the player nothing.
    if (!Requirement::TestRequirements(row->requirements).empty()) return;
    Player* player = Player::Instance().Get();
    if (!player || !player->TakeOrShowMissing(row->price, Visualize::Yes)) return;

    Conduct(std::make_shared<ConductedResearch>(row->kind, Utils::ServerTime(), row));
    evResearchStarted.Raise(row->kind);
    ActionBus::ReportToQuests(QuestAction::AC_START_SCIENCE, row->kind, 1);
}

// Touches the studied set alone: a running research of an accepted row goes on, and can be studied
// again when it finishes.
void ResearchesService::UnstudyItems(const std::function<bool(const Data::ResearchItem&)>& filter) {
    for (const Data::ResearchItem& row : m_ResearchesData->Items()) {
        if (filter(row)) {
            if (const auto studied = m_StudiedItems.find(row.kind); studied != m_StudiedItems.end())
                m_StudiedItems.erase(studied);
        }
    }
}

void ResearchesService::FinishResearch() {
    if (!m_ResearchInProgress) return;
    // A copy, since dropping the research below may destroy the string, and both reports still
    // need it.
    const std::string kind = m_ResearchInProgress->Kind();
    const Data::ResearchItem* row = m_ResearchInProgress->DataItem();
    // A row that is not available now ends unstudied, yet the quest report and the signal still go
    // out.
    if (row && row->IsItemAvailable(CurrentEvent(), false)) m_StudiedItems.insert(kind);
    // Cleared before anyone is told, so a listener may begin the next research at once, and one
    // that throws cannot make the next check finish this one again.
    m_ResearchInProgress = nullptr;
    ActionBus::ReportToQuests(QuestAction::AC_FINISH_SCIENCE, kind, 1);
    evResearchFinished.Raise(kind);
}

void ResearchesService::ApplySpeedup(const std::shared_ptr<const Speedups::Speeduper>& speeduper) {
    Speedups::ApplySpeedup(*this, speeduper);
}

bool ResearchesService::ChooseSpeedup(const std::shared_ptr<const Speedups::Speeduper>& chosen, int run) {
    return Speedups::ChooseSpeedup(*this, chosen, run);
}

// The number tells apart two researches even of the same kind: an offer made for run 3 does
// nothing to run 4. FinishResearch leaves m_Run as it is, so the null check is needed as well.
bool ResearchesService::Runs(int run) const {
    return m_ResearchInProgress && run == m_Run && m_ResearchInProgress->ResearchTimeLeft() > 0;
}

int ResearchesService::TimeLeft(int run) const {
    return m_ResearchInProgress && run == m_Run ? m_ResearchInProgress->ResearchTimeLeft() : 0;
}

Speedups::SpeedupSubject ResearchesService::Subject() const {
    const std::string kind = m_ResearchInProgress ? m_ResearchInProgress->Kind() : std::string();
    return {.kind = kind, .purchase = kSpeedupSubject, .payload = {{"kind", kind}}};
}

void ResearchesService::SpeedUp(const Speedups::Speeduper& speeduper) {
    if (!m_ResearchInProgress) return;
    ConductedResearch& research = *m_ResearchInProgress;
    const int total = research.DataItem() ? research.DataItem()->researchTime : 0;
    const Speedups::TimeSpan delta =
        speeduper.CalculateTimeDelta(Speedups::TimeSpan{static_cast<double>(total)},
                                     Speedups::TimeSpan{static_cast<double>(research.ResearchTimeLeft())});
    // Cut to whole seconds, so 90.9 skips 90; the same figure moves the start and is shown to the
    // player.
    const int seconds = static_cast<int>(delta.count());
    research.Speedup(seconds);
    Speedups::ShowSkippedTime(seconds);
    // Copied because a listener may end or replace the research while the signal is being raised,
    // after which `research` must not be used. CheckComplete therefore looks at the member afresh.
    const std::string kind = research.Kind();
    evResearchSpedUp.Raise(kind);
    // A speed-up that leaves no time ends the research at once, not at the next check.
    CheckComplete();
}

void ResearchesService::CheckComplete() {
    if (m_ResearchInProgress && m_ResearchInProgress->ResearchTimeLeft() <= 0) FinishResearch();
}

// Each research put in place gets a new number, which puts out of date the offers still open for
// the one before.
void ResearchesService::Conduct(std::shared_ptr<ConductedResearch> research) {
    m_ResearchInProgress = std::move(research);
    ++m_Run;
}

// ---- Saving

ResearchesService::SerializationData ResearchesService::GetSerializationData() const {
    SerializationData data;
    data.studiedItems.assign(m_StudiedItems.begin(), m_StudiedItems.end());
    // Stored by value, so later speed-ups do not alter a snapshot already taken.
    if (m_ResearchInProgress) data.cunductedResearch = *m_ResearchInProgress;
    return data;
}

void ResearchesService::Save(const SerializationData& data) {
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

void ResearchesService::Clear() {
    // Deleted before Load runs, which would otherwise bring the old state back.
    FileCrypt::DeleteIfExists(Path());
    // A reset of the player ends the research too, so that none survives it.
    const std::shared_ptr<ConductedResearch> dropped = std::exchange(m_ResearchInProgress, nullptr);
    // Load raises the number only when it finds a research to resume, so it is raised here to end
    // the dropped run for certain.
    ++m_Run;
    Load();
    // Raised last, when the service is already empty. The kind has not been studied here, so a
    // listener must not take this signal as proof that it was.
    if (dropped) evResearchFinished.Raise(dropped->Kind());
}

void ResearchesService::Load() {
    // Only the studied set is emptied here; Clear drops the running research itself before it
    // calls this.
    m_StudiedItems.clear();
    try {
        if (!FileCrypt::Exists(Path())) return;
        const std::string text = FileCrypt::ReadAllText(Path());
        if (text.empty()) return;
        const auto data = FromJsonText<SerializationData>(text);
        m_StudiedItems.insert(data.studiedItems.begin(), data.studiedItems.end());
        if (!data.cunductedResearch) return;
        const ConductedResearch& saved = *data.cunductedResearch;
        const Data::ResearchItem* row = m_ResearchesData->FindItem(saved.Kind());
        if (!row) {
            Log::Warning("The research {} in progress is no longer in the table, so it is dropped",
                         saved.Kind());
            return;
        }
        // With the clock at 5000, a saved start of 9000 and a duration of 600, the start becomes
        // 4400 and no time is left.
        int start = saved.StartTime();
        // A start after the clock, as after the device's clock was set back, ends at the first check.
        if (const int now = Utils::ServerTime(); start > now) start = now - row->researchTime;
        Conduct(std::make_shared<ConductedResearch>(row->kind, start, row));
    } catch (const std::exception& error) {
        // The set was emptied first, so a save that fails to parse leaves nothing studied instead
        // of stopping the launch.
        Log::Warning("The researches' save is unreadable: {}", error.what());
    }
}

}  // namespace quoffles
