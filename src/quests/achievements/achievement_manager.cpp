/*
 * Turns deeds and storage changes into achieved achievements, pays their prizes and keeps their
 * states in a save. Load builds one vector in the catalogue's order, with two maps from kind and
 * from name to an index in it, and ReadSave then lays the saved states over it. Deeds and storage
 * changes meet in Apply, which searches by kind, while GetReward and ReadSave search by name. The
 * flags and m_OpenedCounts must change together, and both signals are raised only after that, so
 * that a listener reads the new numbers.
 */
#include "quests/achievements/achievement_manager.h"

#include <numeric>
#include <utility>

#include "core/actions/action_bus.h"
#include "core/storage/save_path.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/data/json_form.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

/// Where a save that cannot be read is reported, as all faults of saving are.
constexpr char kReportGroup[] = "SaveGame";
/// How the gold of a prize is explained to the audit.
constexpr char kGoldLogAction[] = "ach_reward";

std::string Path() {
    return Utils::ToSavePath(SF_ACHIEVEMENTS);
}

}  // namespace

// ---- Life

void AchievementManager::OnAwake() {
    // Loading comes first: once the port and the connection stand, a question or a deed may
    // arrive, and it needs the maps filled.
    Load();
    Port<AchievementFacts>::Provide(*this);
    Service<ActionBus>().evAchievementDeed.Connect(
        *this, [this](const Deed& deed) { Apply(deed.action, deed.kind); });
}

void AchievementManager::Start() {
    StartRoutine(WatchStorage());
}

Routine AchievementManager::WatchStorage() {
    co_await Until([] { return Player::HasInstance(); });
    // The connection goes with this service, or with the storage.
    Player::Instance()->GetStorage().evValueChanged.Connect(
        *this, [this](std::string_view kind, int, int newCount) { OnStorageChanged(kind, newCount); });
}

void AchievementManager::OnStorageChanged(std::string_view kind, int newCount) {
    const char* action = Kinds::IsRare(kind)      ? QuestAction::AC_HAVE_RARE
                         : Kinds::IsClothes(kind) ? QuestAction::AC_GET_CLOTHES
                                                  : nullptr;
    // A count of zero means that the item is gone. Any other count will do, so a change from 3 to
    // 2 is passed on just as one from 0 to 1 is.
    if (action && newCount != 0) Apply(action, kind);
}

// ---- Questions

int AchievementManager::openAchievementsCount() const {
    return std::accumulate(m_OpenedCounts.begin(), m_OpenedCounts.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
}

const Achievement* AchievementManager::Find(std::string_view name) const {
    const auto found = m_Name2Index.find(name);
    return found == m_Name2Index.end() ? nullptr : &m_Achievements[found->second];
}

Achievement* AchievementManager::FindByName(std::string_view name) {
    return const_cast<Achievement*>(std::as_const(*this).Find(name));
}

bool AchievementManager::IsAchieved(std::string_view name) const {
    const Achievement* achievement = Find(name);
    return achievement && achievement->isAchieved;
}

// ---- Progress

void AchievementManager::Apply(std::string_view action, std::string_view kind) {
    const auto found = m_Kind2Index.find(kind);
    if (found == m_Kind2Index.end()) return;
    Achievement& achievement = m_Achievements[found->second];
    // The kind alone is not enough, the action has to match too. An achievement reached before is
    // no longer open, so a repeated deed raises neither the count nor the signal again.
    if (achievement.target().action != action || !achievement.IsOpen()) return;
    achievement.isAchieved = true;
    ++m_OpenedCounts[achievement.clType()];
    evAchievementOpened.Raise(achievement);
}

void AchievementManager::GetReward(const Achievement& reached) {
    Achievement* achievement = FindByName(reached.name());
    // Comparing addresses turns away a copy or an element of another list, whose flags are not the
    // ones saved here. The waiting test keeps a prize from being paid twice.
    if (!achievement || achievement != &reached || !achievement->IsWaiting()) return;
    if (const auto& player = Player::Instance()) player->AddResources(achievement->prizes());
    achievement->isFinished = true;
    // A count is lowered only from 1 upward, so it cannot turn negative, and before the signal,
    // whose handler in the dialog reads it for the badges.
    if (auto count = m_OpenedCounts.find(achievement->clType());
        count != m_OpenedCounts.end() && count->second > 0)
        --count->second;
    evAchievementFinished.Raise(*achievement);
    const auto& audit = Port<GoldAudit>::Get();
    for (const NKind& prize : achievement->prizes()) {
        if (prize.kind == Kinds::kGold && audit)
            audit->Log(prize.count, kGoldLogAction, achievement->name(), 1);
    }
}

// ---- Saving

AchievementManager::SerializationData AchievementManager::GetSerializationData() const {
    SerializationData data;
    for (const Achievement& achievement : m_Achievements) {
        // Finished is asked first because a finished achievement has isAchieved set as well. The
        // other way round it would be saved as achieved, and its prize would wait again after the
        // next load.
        if (achievement.isFinished) {
            data[achievement.name()] = kFinished;
        } else if (achievement.isAchieved) {
            data[achievement.name()] = kAchieved;
        }
    }
    return data;
}

void AchievementManager::Save(const SerializationData& data) {
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

void AchievementManager::Clear() {
    FileCrypt::DeleteIfExists(Path());
    Load();
}

void AchievementManager::Load() {
    m_OpenedCounts.clear();
    m_Kind2Index.clear();
    m_Name2Index.clear();
    m_Achievements.clear();
    m_Achievements.reserve(m_Catalogue->Items().size());
    for (const Data::AchievementItem& item : m_Catalogue->Items()) {
        // The size before the element is added is its index, so the first item gets 0. An existing
        // entry is left alone by emplace: of items that share a kind or a name, the first in the
        // catalogue is found. The keys are views and own no text.
        m_Kind2Index.emplace(item.Target().kind, m_Achievements.size());
        m_Name2Index.emplace(item.name, m_Achievements.size());
        m_Achievements.emplace_back(item);
    }
    ReadSave();
}

void AchievementManager::ReadSave() {
    if (!FileCrypt::Exists(Path())) return;
    const std::string text = FileCrypt::ReadAllText(Path());
    if (text.empty()) return;
    SerializationData saved;
    try {
        saved = FromJsonText<SerializationData>(text, JsonMode::Strict);
    } catch (const std::exception& error) {
        // The player starts afresh, but the fault is told, since the next save overwrites what was there.
        Log::Error("The achievements' save is malformed, so it is dropped: {}", error.what());
        Corvane::ReportError(kReportGroup, "LOAD ACHIEVEMENTS", std::current_exception());
        return;
    }
    for (const auto& [name, state] : saved) {
        Achievement* achievement = FindByName(name);
        if (!achievement) {
            Log::Warning("The saved achievement {} is no longer in the catalogue", name);
            continue;
        }
        if (state == kAchieved) {
            achievement->isFinished = false;
            achievement->isAchieved = true;
            // Only waiting prizes are counted: two saved as achieved and one as finished in a
            // category give 2. A state of any other text leaves the achievement as the catalogue
            // made it.
            ++m_OpenedCounts[achievement->clType()];
        } else if (state == kFinished) {
            achievement->isFinished = true;
            achievement->isAchieved = true;
        }
    }
}

}  // namespace quoffles
