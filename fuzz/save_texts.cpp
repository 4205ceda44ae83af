// The save text of each feature that takes part in saving, read as its feature reads it. A record that
// was read must also be written so that it reads back the same, since every save writes what the last
// load read. The storage's text goes the whole way: encrypted into the container, committed, and loaded
// by a Storage.
//
// The first byte picks the feature; the rest is the text.

#include <functional>

#include "economy/researches/researches_service.h"
#include "economy/storage/storage.h"
#include "engine/data/json_form.h"
#include "engine/data/json_members.h"
#include "features/bee_garden/bee_service.h"
#include "features/daily_gifts/daily_gifts_service.h"
#include "features/event_station/event_station_service.h"
#include "features/festivals/festival.h"
#include "features/guest_houses/guest_houses_service.h"
#include "features/mailbox/mailbox_service.h"
#include "features/newcomer_bonuses/newbies_bonuses_service.h"
#include "features/puzzles/puzzles_service.h"
#include "features/sale_groups/sale_groups_service.h"
#include "features/social/npc_social_network.h"
#include "features/tailor/tailor_competitions_service.h"
#include "features/tiger_house/tiger_house_service.h"
#include "fuzz/support/fuzz_support.h"
#include "objects/hedgehog/hedgehog.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/engine/quest_engine.h"
#include "save/container/transaction.h"
#include "save/texts/file_crypt.h"

namespace quoffles {
namespace {

template <class State>
void CheckWrittenReadsBack(const State& state) {
    const std::string saved = ToJsonText(state);
    if (ToJsonText(FromJsonText<State>(saved)) != saved) fuzz::Fail("A saved record reads back otherwise");
}

/// A text that holds the record of `State`; null, like an empty text, is a fresh state.
template <class State>
void Record(std::string_view text) {
    const Json json = Json::Parse(text.empty() ? "null" : text);
    CheckWrittenReadsBack(FromJson<State>(json));
}

/// The festivals' text is a list that is read record by record, up to the first that fails.
void FestivalList(std::string_view text) {
    const Json saved = Json::Parse(text);
    for (const Json& record : saved.AsArray()) CheckWrittenReadsBack(FromJson<Festivals::Festival>(record));
}

/// "kind:count;…", through the container, as the player's storage and the backpack keep theirs.
void StorageText(std::string_view text) {
    constexpr std::string_view kPath = "save/fuzz_storage.sv";
    if (!FS::Transaction::Begin()) fuzz::Fail("No transaction");
    FileCrypt::Exists(kPath);
    FileCrypt::WriteAllText(kPath, text);
    if (!FS::Transaction::End() || !FS::Transaction::Begin()) fuzz::Fail("The text was not committed");
    const Storage storage{std::string(kPath)};
    for (const auto& [kind, count] : storage.GetSerializationData()) {
        if (kind.empty() || kind.find_first_of(":;") != kind.npos) fuzz::Fail("A kind that cannot be saved");
        storage.GetValue(kind);
    }
    // What it saves reads back as the same counts, but for a first kind that begins with a byte-order
    // mark: texts are read without one.
    Storage::Save(storage.GetSerializationData(), kPath);
    if (!FS::Transaction::End() || !FS::Transaction::Begin()) fuzz::Fail("The counts were not committed");
    const Storage::SerializationData& counts = storage.GetSerializationData();
    if (Storage{std::string(kPath)}.GetSerializationData() != counts &&
        !(!counts.empty() && counts.front().first.starts_with("\xEF\xBB\xBF"))) {
        fuzz::Fail("The storage reads back otherwise");
    }
    FS::Transaction::End();
}

const std::function<void(std::string_view)> kFeatures[] = {
    Record<Hedgehog::SerializationData>,
    Record<ResearchesService::SerializationData>,
    Record<QuestEngine::SerializationData>,
    Record<AchievementManager::SerializationData>,
    Record<DailyGiftsService::SerializationData>,
    Record<MailboxService::SerializationData>,
    Record<BeeService::SerializationData>,
    Record<NPCSocialNetwork::Schedule>,
    Record<SaleGroupsService::SerializationData>,
    Record<PuzzlesService::SerializationData>,
    Record<TigerHouseService::SerializationData>,
    Record<EventStation::EventStationService::SerializationData>,
    FestivalList,
    Record<NewbiesBonusesService::SerializationData>,
    Record<TailorCompetitions::TailorCompetitionsService::SerializationData>,
    Record<Guests::GuestHousesService::SerializationData>,
    StorageText,
};

}  // namespace
}  // namespace quoffles

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace quoffles;
    fuzz::Quiet();
    fuzz::StartEngine();
    FS::Transaction::Load("");  // Reads the empty disk.
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quoffles;
    const auto choice = fuzz::Choose(fuzz::Text(data, size), std::size(quoffles::kFeatures));
    if (!choice) return 0;
    fuzz::Refusing([&] { kFeatures[choice->index](choice->rest); });
    if (FS::Transaction::IsOpen()) FS::Transaction::Cancel();
    return 0;
}
