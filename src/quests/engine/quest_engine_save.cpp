// The engine's save text, "quests.sv", and the repair of each restored quest.

#include <exception>

#include "core/actions/quest_action.h"
#include "core/storage/save_path.h"
#include "economy/researches/researches_service.h"
#include "engine/base/log.h"
#include "quests/engine/quest_engine.h"
#include "quests/engine/quest_prefill.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

constexpr char kReportGroup[] = "SaveGame";

std::string Path() {
    return Utils::ToSavePath(SF_QUESTS);
}

}  // namespace

// Completed and pending entries carry no targets, and the key is then left out of the text, so
// Restore has to cope with its absence.
void QuestEngine::QuestSerializationData::Members(JsonMembers& m) {
    m("state", state);
    m.OmitIfNull("targets", targets);
}

// The order of the three passes counts: completed quests come first, in the order of
// m_CompletedOrder, pending ones then change their completed entry, and active ones follow with
// the progress of their targets.
QuestEngine::SerializationData QuestEngine::GetSerializationData() const {
    SerializationData data;
    for (const std::string& name : m_CompletedOrder)
        data.emplace_back(name, QuestSerializationData{QuestSerializationData::kCompleted});
    for (const std::string& name : m_RewardAwaitingQuests) {
        // A name that is already listed as completed is changed in place. Appending it again would
        // lose the pending state, because Restore keeps the first entry of a name.
        const auto entry = std::ranges::find(data, name, &SerializationData::value_type::first);
        if (entry != data.end()) {
            entry->second.state = QuestSerializationData::kPendingReward;
        } else {
            data.emplace_back(name, QuestSerializationData{QuestSerializationData::kPendingReward});
        }
    }
    for (const std::string& name : m_ActiveQuests) {
        const Quests::Quest* quest = GetQuest(name, false);
        if (!quest) continue;
        QuestSerializationData entry{quest->Started() ? QuestSerializationData::kStarted
                                                      : QuestSerializationData::kActive};
        entry.targets.emplace();
        // Progress is stored under the target's name and not its position, which lets Restore
        // match it even if the quest's targets have changed their order.
        for (const Quests::QuestTarget& target : quest->Targets())
            entry.targets->emplace_back(target.Name(), target.Progress());
        data.emplace_back(name, std::move(entry));
    }
    return data;
}

void QuestEngine::Save(const SerializationData& data) {
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

// The file has to go first: once it is missing, Restore returns at its first check and brings
// nothing old back.
void QuestEngine::Clear() {
    FileCrypt::DeleteIfExists(Path());
    Load();
}

// Adds to what the engine holds and does not replace it. Names that are already active or complete
// are skipped, so the whole save comes back only into an engine that holds no quests yet.
void QuestEngine::Restore() {
    const std::string path = Path();
    if (!FileCrypt::Exists(path)) return;
    const std::string text = FileCrypt::ReadAllText(path);
    if (text.empty()) return;
    SerializationData data;
    try {
        // Parsed into a local first, so a text that breaks off half way leaves the engine
        // untouched.
        data = FromJsonText<SerializationData>(text);
    } catch (const std::exception& error) {
        // Begun afresh all the same, but never in silence: the next save overwrites it.
        const std::string message = fmt::format("The quests' save {} is unreadable: {}", path, error.what());
        Log::Error("{}", message);
        Corvane::ReportError(kReportGroup, message, std::current_exception());
        return;
    }
    for (const auto& [name, entry] : data) {
        Quests::Quest* quest = GetQuest(name);
        // A quest that the text names twice keeps its first state.
        if (!quest || IsQuestActive(name) || IsQuestComplete(name)) continue;
        const std::string& state = entry.state;
        if (state == QuestSerializationData::kCompleted || state == QuestSerializationData::kPendingReward) {
            // A pending quest is both completed and awaiting its reward. Its targets were not
            // saved, so they are filled below.
            if (state == QuestSerializationData::kPendingReward) m_RewardAwaitingQuests.push_back(name);
            AddCompleted(name);
            quest->SetStarted(true);
            quest->CompleteAllTargets();
        } else if (state == QuestSerializationData::kStarted) {
            m_ActiveQuests.insert(name);
            const auto& targets = entry.targets;
            // Both arms yield a list by value, which lives until the loop ends. A saved target
            // that the quest no longer has is dropped, and a target that the save does not name
            // keeps its progress.
            for (const auto& [targetName, progress] :
                 targets ? *targets : decltype(entry.targets)::value_type{}) {
                const auto target =
                    std::ranges::find(quest->Targets(), targetName, &Quests::QuestTarget::Name);
                if (target != quest->Targets().end()) target->SetProgress(progress);
            }
            quest->SetStarted(targets && !targets->empty());
            // Queued and not corrected at once, because the researches that the correction reads
            // may come later.
            m_TargetsToFix.push_back(name);
        } else if (state == QuestSerializationData::kActive) {
            m_ActiveQuests.insert(name);
            quest->SetStarted(false);
        } else {
            Log::Warning("The quest {} has the unknown state '{}' in the save", name, state);
        }
    }
    // The researches live in the own valley, which may not have come yet.
    if (ResearchesService::HasInstance()) FixRestoredTargets();
}

void QuestEngine::FixRestoredTargets() {
    // The exchange empties the member before the loop, so names queued meanwhile wait for the next
    // call and cannot disturb the iteration. A quest may have left the active ones since it was
    // queued, hence the check below.
    for (const std::string& name : std::exchange(m_TargetsToFix, {})) {
        Quests::Quest* quest = GetQuest(name, false);
        if (quest && IsQuestActive(name)) FixCompletedTargets(*quest);
    }
}

void QuestEngine::FixCompletedTargets(Quests::Quest& quest) {
    for (Quests::QuestTarget& target : quest.Targets()) {
        const std::string& action = target.Action();
        const std::string kind(target.Kind().ToString());
        if (action == QuestAction::AC_START_SCIENCE || action == QuestAction::AC_FINISH_SCIENCE) {
            if (!ResearchesService::HasInstance()) continue;
            const ResearchesService& researches = *ResearchesService::Instance();
            bool done = researches.IsItemStudied(kind);
            // A research that has begun cannot begin again, so its start stays counted while it runs.
            if (action == QuestAction::AC_START_SCIENCE) done = done || researches.IsItemBeingStudied(kind);
            // The researches overrule the save in both directions: a saved 1 for a research that
            // is not studied falls back to 0. Rare items below can only be raised to the full
            // count.
            target.SetProgress(done ? 1 : 0);
        } else if (action == QuestAction::AC_MAKE_RARE) {
            if (Quests::IsOnceCraftDone(kind) || Quests::IsToolOwned(kind))
                target.SetProgress(target.Count());
        }
    }
}

}  // namespace quoffles
