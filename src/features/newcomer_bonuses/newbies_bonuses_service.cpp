/*
 * Runs the ladder from NotStarted through Started to Finished and keeps its saved record: the
 * phase, the packs with their taken levels, and the closing time. Level-ups, taken bonuses,
 * purchases and clock skips change that record and then announce it through Changed. The closing
 * time is set only when nothing more can be taken above the top row, and a routine then waits for
 * it. Buying a pack removes the closing time and puts the ladder back to Started.
 */
#include "features/newcomer_bonuses/newbies_bonuses_service.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/clock/game_clock.h"
#include "core/storage/save_path.h"
#include "core/values/kinds.h"
#include "economy/gold_log/gold_logger.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "features/hud/hud_promotions.h"
#include "features/newcomer_bonuses/newbies_bonuses_offers.h"
#include "features/newcomer_bonuses/newbies_bonuses_tables.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

std::string Path() {
    return Utils::ToSavePath(SF_NEWBIES_BONUSES);
}

std::string_view PhaseName(NewbiesBonusesService::PhaseSD phase) {
    switch (phase) {
        case NewbiesBonusesService::PhaseSD::NotStarted:
            return "NotStarted";
        case NewbiesBonusesService::PhaseSD::Started:
            return "Started";
        case NewbiesBonusesService::PhaseSD::Finished:
            return "Finished";
    }
    return "Unknown";
}

}  // namespace

// ---- Records

int NewbiesBonusesService::PackSD::TakenBonusesCount() const {
    return takenBonusLevels ? static_cast<int>(takenBonusLevels->size()) : 0;
}

bool NewbiesBonusesService::PackSD::IsTaken(int bonusLevel) const {
    return takenBonusLevels && std::ranges::find(*takenBonusLevels, bonusLevel) != takenBonusLevels->end();
}

void NewbiesBonusesService::PackSD::Members(JsonMembers& m) {
    m("number", number);
    m("isPurchased", isPurchased);
    m("takenBonusLevels", takenBonusLevels);
    m.Computed("TakenBonusesCount", TakenBonusesCount());
}

void NewbiesBonusesService::SerializationData::Members(JsonMembers& m) {
    m.AsNumber("phase", phase);
    m.OmitIfNull("packs", packs);
    m.OmitIfNull("endTime", endTime);
    m("wasDialogShown", wasDialogShown);
    // The phase is read as a plain number, so a file can hold one outside the enum. The throw ends
    // in Load, which falls back to a fresh record.
    if (m.IsReading() && phase != PhaseSD::NotStarted && phase != PhaseSD::Started &&
        phase != PhaseSD::Finished)
        throw FormatError(fmt::format("bad phase='{}'", static_cast<int>(phase)));
}

// ---- Life

NewbiesBonusesService::NewbiesBonusesService(const Data::NewbiesBonusesItems& items,
                                             const Data::NewbiesBonusesPaidPacks& paidPacks)
    : m_Items(&items), m_PaidPacks(&paidPacks) {}

void NewbiesBonusesService::OnAwake() {
    Port<NewcomerBonuses>::Provide(*this);
    Load();
    // Whoever listened before this service was there took it for a ladder that does not run.
    m_NewsDue = IsStarted();
}

void NewbiesBonusesService::OnEnable() {
    RestartTimer();
}

void NewbiesBonusesService::OnDisable() {
    StopTimer();
}

// The listeners are connected before the first attempt to start, which covers a player whose level
// is already high enough when the service wakes. Later attempts come from level-ups.
void NewbiesBonusesService::Start() {
    Utils::evTimeFastForwarded().Connect(*this, &NewbiesBonusesService::OnTimeFastForwarded);
    if (const auto& player = Player::Instance())
        player->evLevelChanged.Connect(*this, [this](int) { OnLevelChanged(); });
    TryStartOrSetEndTime(false, "VexelStart");
}

void NewbiesBonusesService::OnDestroy() {
    // The HUD asks again, and finds no ladder until another service wakes.
    if (IsInstance()) Service<HudPromotions>().Changed(NewbiesBonusesOffers::kPromotionName);
    Singleton::OnDestroy();
}

void NewbiesBonusesService::OnLevelChanged() {
    TryStartOrSetEndTime(true, "LevelUp");
}

// The service's own event and the HUD are told at once, while the wider news only sets a flag that
// LateUpdate turns into one event.
void NewbiesBonusesService::Changed() {
    NewbiesBonusesChanged.RaiseGuarded();
    m_NewsDue = true;
    Service<HudPromotions>().Changed(NewbiesBonusesOffers::kPromotionName);
}

// The flag is cleared before the event is raised, so a change made by a listener is kept for the
// next frame instead of being lost.
void NewbiesBonusesService::LateUpdate() {
    // Once a frame at most, however many changes it held: the quest column lays itself out anew each time.
    if (std::exchange(m_NewsDue, false))
        Service<NewcomerBonusesNews>().evNewbiesBonusesChanged.RaiseGuarded();
}

// ---- Questions

int NewbiesBonusesService::CurrentTime() {
    return Utils::ServerTime(false);
}

// Without a player the level counts as 0, which keeps rows of higher levels out of reach.
int NewbiesBonusesService::PlayerLevel() const {
    const auto& player = Player::Instance();
    return player ? player->Level() : 0;
}

bool NewbiesBonusesService::IsNewDialogToShow() const {
    return m_Data.phase == PhaseSD::Started && !m_Data.wasDialogShown;
}

// Returns a copy. An unknown number gives a blank record that is not stored, so asking never adds
// a pack; PackEntry is the one that does.
NewbiesBonusesService::PackSD NewbiesBonusesService::GetPack(int number) const {
    if (m_Data.packs) {
        for (const PackSD& pack : *m_Data.packs) {
            if (pack.number == number) return pack;
        }
    }
    return PackSD{.number = number};
}

// Free means absent from the paid table, so a number that belongs to no pack also counts as free.
// CanTake therefore checks the range first.
bool NewbiesBonusesService::IsPackFree(int number) const {
    return m_PaidPacks->FindItem(number) == nullptr;
}

bool NewbiesBonusesService::CanTake(int packNumber, int bonusLevel) const {
    if (packNumber < 1 || packNumber > PackCount || !m_Items->FindItem(bonusLevel)) return false;
    const PackSD pack = GetPack(packNumber);
    return (IsPackFree(packNumber) || pack.isPurchased) && !pack.IsTaken(bonusLevel) &&
           PlayerLevel() >= bonusLevel;
}

// Applies the rules of CanTake to the whole table, but looks each pack up once. With rows at
// levels 2, 4 and 6 and a player at level 5, a free pack with level 2 taken gives 1, a bought
// untouched pack gives 2 and an unbought pack gives 0, so the count is 3.
int NewbiesBonusesService::GetCanTakeBonusCount() const {
    std::array<PackSD, PackCount> packs;
    std::array<bool, PackCount> open{};
    for (int number = 1; number <= PackCount; ++number) {
        packs[number - 1] = GetPack(number);
        open[number - 1] = IsPackFree(number) || packs[number - 1].isPurchased;
    }
    const int level = PlayerLevel();
    int count = 0;
    for (const Data::NewbiesBonusesItem& row : *m_Items) {
        for (int index = 0; index < PackCount; ++index) {
            if (open[index] && !packs[index].IsTaken(row.userLevel) && level >= row.userLevel) ++count;
        }
    }
    return count;
}

NewbiesBonusesService::CalcRemainingTimeRes NewbiesBonusesService::CalcRemainingTime() const {
    // No closing time means an empty result with IsTimeOver left at its default, not a remaining
    // time of zero.
    if (!m_Data.endTime) return {};
    // With a closing time of 1000, at 940 there are 60 seconds left; at 1000 the result is 0 and
    // the time is over.
    const double remaining = *m_Data.endTime - CurrentTime();
    return {.RemainingTime = remaining, .IsTimeOver = remaining <= 0};
}

// Compares totals rather than single levels, so it relies on TakePackBonus never storing a level
// twice in a pack. Packs that are not bought count too: the ladder is complete only when each row
// has been taken in each pack.
bool NewbiesBonusesService::AreAllTaken() const {
    int taken = 0;
    if (m_Data.packs) {
        for (const PackSD& pack : *m_Data.packs) taken += pack.TakenBonusesCount();
    }
    return taken == PackCount * static_cast<int>(m_Items->Items().size());
}

// ---- The ladder's course

void NewbiesBonusesService::TryStartOrSetEndTime(bool afterLevelUp, std::string_view reason) {
    // A successful TryStart has already announced the change, and outside the Started phase there
    // is nothing to close.
    if (TryStart(reason) || m_Data.phase != PhaseSD::Started) return;
    // After a level-up the closing time is set silently, because the Changed below announces it
    // together with the new level.
    TrySetEndTime(!afterLevelUp);
    // The HUD counts again what can be taken at the new level.
    if (afterLevelUp) Changed();
}

bool NewbiesBonusesService::TryStart(std::string_view reason) {
    // Reaching the lowest row is enough to start. A Finished ladder is not started again here;
    // only a purchase brings it back.
    if (m_Data.phase != PhaseSD::NotStarted || m_Items->Items().empty() ||
        PlayerLevel() < m_Items->MinUserLevel()) {
        return false;
    }
    SetPhase(PhaseSD::Started, reason);
    Changed();
    return true;
}

void NewbiesBonusesService::TrySetEndTime(bool fireEvent) {
    // The level must be above the top row, not equal to it: with a top row at 20 the closing waits
    // for level 21. A closing time already set is left alone, so later calls cannot push it back.
    if (m_Data.phase != PhaseSD::Started || m_Data.endTime || m_Items->Items().empty() ||
        PlayerLevel() <= m_Items->MaxUserLevel() || GetCanTakeBonusCount() != 0) {
        return;
    }
    m_Data.endTime = static_cast<double>(CurrentTime()) + kCloseDelaySeconds;
    if (fireEvent) Changed();
    RestartTimer();
}

void NewbiesBonusesService::TakePackBonus(int packNumber, int bonusLevel) {
    // The reference points into the packs' vector, so no other call of PackEntry may come while it
    // is in use: adding a pack could move the records.
    PackSD& pack = PackEntry(packNumber);
    if (!pack.takenBonusLevels) pack.takenBonusLevels.emplace();
    if (pack.IsTaken(bonusLevel)) {
        // The bonus is not paid twice either.
        Log::Warning(
            "TakeBonus: stop because already contains bonusLevel: '{0}' in taken levels, pack number: '{1}', "
            "this={2}",
            bonusLevel, packNumber, ToString());
        return;
    }
    // The level is recorded before the checks below, since both AreAllTaken and TrySetEndTime
    // count from the stored levels and would otherwise still see this bonus as open.
    pack.takenBonusLevels->push_back(bonusLevel);
    if (AreAllTaken()) {
        SetPhase(PhaseSD::Finished, "AllTaken");
    } else {
        // Silent, because Changed at the end announces everything at once, after the reward has
        // been added.
        TrySetEndTime(false);
    }
    ApplyReward(packNumber, bonusLevel);
    Changed();
}

// Each failure is logged and returns before the resources are added, so a false answer means that
// the player got nothing.
bool NewbiesBonusesService::ApplyReward(int packNumber, int bonusLevel) {
    const Data::NewbiesBonusesItem* row = m_Items->FindItem(bonusLevel);
    if (!row) {
        Log::Error("ApplyReward: stop, not found row, packNumber:{0}, bonusLevel:{1}, this={2}", packNumber,
                   bonusLevel, ToString());
        return false;
    }
    const NKind* item = row->PackItem(packNumber);
    if (!item) {
        Log::Error("ApplyReward: stop, unexpected packNumber:{0}, bonusLevel:{1}, this={2}", packNumber,
                   bonusLevel, ToString());
        return false;
    }
    const auto& player = Player::Instance();
    if (!player) {
        Log::Error("null {0}, this={1}", "Player", ToString());
        return false;
    }
    player->AddResources(*item, Visualize::Yes);
    // Only gold is entered in the gold log; other kinds are just added to the player.
    if (item->kind == Kinds::kGold) {
        if (const auto& audit = GoldLogger::Instance())
            audit->LogNewbiesBonus(item->count, packNumber, bonusLevel);
    }
    return true;
}

void NewbiesBonusesService::PurchasePack(int number) {
    PackSD& pack = PackEntry(number);
    if (pack.isPurchased) {
        Log::Error("Purchase: stop because already purchased, pack number: '{0}', this={1}", number,
                   ToString());
    }
    pack.isPurchased = true;
    // The routine must be cancelled along with the closing time: once its wait is over it finishes
    // the ladder without looking at the closing time again.
    StopTimer();
    m_Data.endTime.reset();
    // A ladder that was finished, or had not started yet, runs from here, so the bonuses of the
    // new pack can be taken. TrySetEndTime can later set a new closing time.
    if (m_Data.phase != PhaseSD::Started) SetPhase(PhaseSD::Started, "PurchasePack");
    Changed();
    Corvane::SendEvent("NewbiesBonusesPackPurchased", {{"number", std::to_string(number)}});
    Log::Info("NewbiesBonusesPackPurchased, number: {0}", number);
}

void NewbiesBonusesService::SetWasDialogShown(bool value) {
    if (m_Data.wasDialogShown == value) return;
    m_Data.wasDialogShown = value;
    Changed();
}

// Sends the analytics event, for example "NewbiesBonusesStarted", but does not call Changed. The
// callers do that once the rest of the record is in order.
void NewbiesBonusesService::SetPhase(PhaseSD phase, std::string_view reason) {
    m_Data.phase = phase;
    const std::string name = fmt::format("NewbiesBonuses{0}", PhaseName(phase));
    Corvane::SendEvent(name, {{"reason", std::string(reason)}});
    Log::Info("{0}, reason: {1}", name, reason);
}

NewbiesBonusesService::PackSD& NewbiesBonusesService::PackEntry(int number) {
    if (!m_Data.packs) m_Data.packs.emplace();
    for (PackSD& pack : *m_Data.packs) {
        if (pack.number == number) return pack;
    }
    return m_Data.packs->emplace_back(PackSD{.number = number});
}

// ---- The closing timer

void NewbiesBonusesService::OnTimeFastForwarded(int seconds) {
    if (m_Data.phase != PhaseSD::Started || !m_Data.endTime) return;
    // The running routine waits for a length measured when it began, so a moved closing time needs
    // a new one. A skip of 30 seconds moves a closing time of 1000 to 970.
    StopTimer();
    *m_Data.endTime -= seconds;
    RestartTimer();
    Changed();
}

void NewbiesBonusesService::RestartTimer() {
    // Stopping first keeps a single routine at most, and leaves none when the conditions below do
    // not hold.
    StopTimer();
    if (IsEnabled() && m_Data.phase == PhaseSD::Started && m_Data.endTime)
        m_Timer = StartRoutine(CloseWhenTimeIsOver());
}

void NewbiesBonusesService::StopTimer() {
    m_Timer.Cancel();
}

// A closing time that passed while the service was not running finishes the ladder at once,
// without a wait.
Routine NewbiesBonusesService::CloseWhenTimeIsOver() {
    if (m_Data.phase != PhaseSD::Started || !m_Data.endTime) co_return;
    const CalcRemainingTimeRes remaining = CalcRemainingTime();
    if (!remaining.RemainingTime) {
        Log::Error("stop because null RemainingTime, this={0}", ToString());
        co_return;
    }
    // The wait runs on the frame clock, which stands still in the background; enabling the service again
    // measures anew.
    if (!remaining.IsTimeOver) co_await Seconds(*remaining.RemainingTime);
    SetPhase(PhaseSD::Finished, "TimeOver");
    Changed();
}

// ---- Saving

void NewbiesBonusesService::Save() const {
    Save(m_Data);
}

void NewbiesBonusesService::Save(const SerializationData& data) {
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

// The file goes first, so that Load finds none and leaves a fresh, not started record.
void NewbiesBonusesService::Clear() {
    FileCrypt::DeleteIfExists(Path());
    StopTimer();
    Load();
    Changed();
}

void NewbiesBonusesService::Load() {
    // Starting from an empty record means that a missing or empty file simply gives a ladder that
    // has not started.
    m_Data = {};
    try {
        if (!FileCrypt::Exists(Path())) return;
        const std::string text = FileCrypt::ReadAllText(Path());
        if (text.empty() || text == "null") return;
        m_Data = FromJsonText<SerializationData>(text);
    } catch (const std::exception&) {
        m_Data = {};
        Corvane::ReportError(std::current_exception(), "NewbiesBonusesService -> Load");
    }
}

}  // namespace quoffles
