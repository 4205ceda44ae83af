/*
 * Saves, stages and clears features through the functions each has registered, with one table,
 * kSlots, tying a save text to its flag, its record member and its error reports. Save walks the
 * table in runs of one flag, asks the participants for their presence, and gathers what they
 * return into the record. Replace goes the other way, from record to texts, in an order of its
 * own. The participants live in a map keyed by text name, which Add fills and Find reads.
 */
#include "save/game_state/save_participants.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/base/stack_trace.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

using Farm = RemoteFarmSerializationData;
using enum SaveFlags;

constexpr const char* kReportGroup = "SaveGame";

/// The place of one save text.
struct Slot {
    SaveFlags flag;
    std::string_view fileName;
    Json Farm::* member;
    // What is reported for each thing that SavePresence can miss.
    const char* noService;
    const char* noHost = noService;
};

// In the order of saving.
constexpr auto kSlots = std::to_array<Slot>({
    {ACHIEVEMENTS, SF_ACHIEVEMENTS, &Farm::achievements, "SAVE ACHIEVEMENTS"},
    {QUESTS, SF_QUESTS, &Farm::quests, "SAVE QUESTS"},
    {STORAGE, SF_STORAGE, &Farm::storage, "SAVE STORAGE", "SAVE PLAYER"},
    {BACKPACK, SF_BACKPACK, &Farm::backpack, "SAVE BACKPACK", "SAVE PLAYER"},
    {HEDGEHOG, SF_HEDGEHOG, &Farm::hedgehog, "SAVE HEDGEHOG 1", "SAVE HEDGEHOG 2"},
    {MAILBOX, SF_MAILBOX, &Farm::mailbox, "SAVE MAILBOX"},
    {MAILBOX, SF_NPC_NETWORK, &Farm::npc_requests, "SAVE SOCIAL NETWORK REQUESTS"},
    {FESTIVALS, SF_FESTIVALS, &Farm::festivals, "SAVE FESTIVALS"},
    {RESEARCHES, SF_RESEARCHES, &Farm::researches, "SAVE RESEARCHES"},
    {DAILY_GIFTS, SF_DAILY_GIFTS, &Farm::daily_gifts, "SAVE DAILY_GIFTS"},
    {GUEST_HOUSES, SF_GUEST_HOUSES, &Farm::guest_houses, "SAVE GUEST_HOUSES"},
    {TAILOR_COMP, SF_TAILOR_COMP, &Farm::tailor_comp, "SAVE TAILOR_COMP"},
    {PUZZLES, SF_PUZZLES, &Farm::puzzles, "SAVE PUZZLES"},
    {BEE, SF_BEE, &Farm::bee, "SAVE BEE"},
    {EVENT_STATION, SF_EVENT_STATION, &Farm::gameEvent, "SAVE EVENT_STATION"},
    {TIGER_HOUSE, SF_TIGER_HOUSE, &Farm::tiger_house, "SAVE TIGER_HOUSE"},
    {SALE_GROUPS, SF_SALE_GROUPS, &Farm::sale_groups, "SAVE SALE_GROUPS"},
    {NEWBIES_BONUSES, SF_NEWBIES_BONUSES, &Farm::newbies_bonuses, "SAVE NEWBIES_BONUSES"},
    {LEVEL, SF_MANIFEST, &Farm::level, "SAVE DefaultLevelManager", "SAVE ImportLevel"},
});

// Here the manifest comes ninth, before the social network's requests, not last as in kSlots. Each
// of the 19 names must be listed: a shorter list still compiles, but its empty tail makes SlotOf
// throw in Replace.
constexpr std::array<std::string_view, kSlots.size()> kOrderOfReplacing = {
    SF_ACHIEVEMENTS,  SF_QUESTS,       SF_STORAGE,     SF_BACKPACK,       SF_HEDGEHOG,
    SF_MAILBOX,       SF_FESTIVALS,    SF_RESEARCHES,  SF_MANIFEST,       SF_NPC_NETWORK,
    SF_DAILY_GIFTS,   SF_GUEST_HOUSES, SF_TAILOR_COMP, SF_PUZZLES,        SF_BEE,
    SF_EVENT_STATION, SF_TIGER_HOUSE,  SF_SALE_GROUPS, SF_NEWBIES_BONUSES};

const Slot& SlotOf(std::string_view fileName) {
    const auto slot = std::ranges::find(kSlots, fileName, &Slot::fileName);
    if (slot == kSlots.end()) throw std::invalid_argument(fmt::format("No save flag covers {}", fileName));
    return *slot;
}

/// Whether all is there. Reports what is not.
bool CheckPresence(const Slot& slot, SavePresence present) {
    // Any other service goes with its host, but the level's manager can outlast the loader.
    if (!present.service && (present.host || slot.flag == LEVEL)) {
        // With service and host both gone, STORAGE reports only "SAVE PLAYER", while LEVEL reports
        // both of its texts.
        Corvane::ReportError(kReportGroup, slot.noService);
    }
    if (!present.host) {
        Corvane::ReportError(kReportGroup, slot.noHost);
    } else if (!present.loaded) {
        Corvane::ReportErrorWithTrace(kReportGroup, "SAVE LevelNotLoaded", CurrentStackTrace());
    }
    return present.service && present.host && present.loaded;
}

}  // namespace

void SaveParticipants::Add(std::string_view fileName, SaveParticipant participant) {
    if (!participant.presence || !participant.save || !participant.replace || !participant.clear) {
        throw std::invalid_argument(fmt::format("The participant for {} lacks a function", fileName));
    }
    // The key is the slot's own name, not the caller's view: the map stores only views, and the
    // constant outlives any buffer the caller may have passed.
    m_Participants[SlotOf(fileName).fileName] = std::move(participant);
}

RemoteFarmSerializationData SaveParticipants::Save(SaveFlags flags, bool local, bool remote) const {
    Farm farm;
    // The texts of one flag lie side by side, and are saved all or none.
    for (auto first = kSlots.begin(); first != kSlots.end();) {
        const SaveFlags flag = first->flag;
        const auto last = std::find_if(first, kSlots.end(), [&](const Slot& s) { return s.flag != flag; });
        // std::exchange gives the span its start and at once moves the loop on to the next run, so
        // the continues below cannot repeat a flag.
        const std::span<const Slot> slots(std::exchange(first, last), last);
        if (!HasFlag(flags, flag)) continue;

        // A text without a participant counts as present, so it does not hold back its neighbour.
        // If the mailbox is missing, the requests are not saved either, and all_of stops there, so
        // only the mailbox is reported.
        const bool allPresent = std::ranges::all_of(slots, [&](const Slot& slot) {
            const SaveParticipant* participant = Find(slot.fileName);
            return !participant || CheckPresence(slot, participant->presence());
        });
        if (!allPresent) continue;

        for (const Slot& slot : slots) {
            const SaveParticipant* participant = Find(slot.fileName);
            if (!participant) continue;
            Json member = participant->save(local, remote);
            if (remote) farm.*slot.member = std::move(member);
        }
    }
    return farm;
}

void SaveParticipants::Replace(const RemoteFarmSerializationData& farm) const {
    for (const std::string_view fileName : kOrderOfReplacing) {
        const Json& member = farm.*SlotOf(fileName).member;
        const SaveParticipant* participant = Find(fileName);
        // A null member leaves that feature's text as it is. Presence is not asked, since replace
        // has to work without the service.
        if (participant && !member.IsNull()) participant->replace(member);
    }
}

void SaveParticipants::Clear(std::string_view fileName) const {
    // SlotOf throws for an unknown name, whereas a known name without a participant is ignored.
    const SaveParticipant* participant = Find(SlotOf(fileName).fileName);
    if (!participant) return;
    // A level that is not loaded can still be cleared, so `loaded` does not count here.
    if (const SavePresence present = participant->presence(); present.service && present.host) {
        participant->clear();
    }
}

const SaveParticipant* SaveParticipants::Find(std::string_view fileName) const {
    const auto entry = m_Participants.find(fileName);
    return entry == m_Participants.end() ? nullptr : &entry->second;
}

}  // namespace quoffles
