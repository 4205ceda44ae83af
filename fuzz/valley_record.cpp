// The whole valley's record, as the game server hands it over: the player's own, whose members become
// the features' save texts when the player switches to it, and another player's, which becomes a valley
// to visit.
//
// The first byte picks which; the rest is the record's JSON text.

#include "board/level/default_level_manager.h"
#include "board/level/level.h"
#include "core/level/shipped_level.h"
#include "economy/researches/researches_service.h"
#include "economy/storage/storage.h"
#include "engine/data/json_form.h"
#include "engine/data/json_members.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "features/bee_garden/bee_service.h"
#include "features/daily_gifts/daily_gifts_service.h"
#include "features/event_station/event_station_service.h"
#include "features/festivals/festival.h"
#include "features/festivals/festivals_service.h"
#include "features/guest_houses/guest_houses_service.h"
#include "features/mailbox/mailbox_service.h"
#include "features/newcomer_bonuses/newbies_bonuses_service.h"
#include "features/puzzles/puzzles_service.h"
#include "features/sale_groups/sale_groups_service.h"
#include "features/social/npc_social_network.h"
#include "features/tailor/tailor_competitions_service.h"
#include "features/tiger_house/tiger_house_service.h"
#include "features/travel/real_friend_level_provider.h"
#include "fuzz/support/fuzz_support.h"
#include "objects/hedgehog/hedgehog.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/engine/quest_engine.h"
#include "save/game_state/farm_record.h"

namespace quoffles {
namespace {

// Set once by LLVMFuzzerInitialize and shared by every input that makes a visited valley.
Handle<RealFriendLevelProvider> g_Provider;

/// Each member is read as its feature reads it when the record replaces the player's texts.
template <class State>
void Member(const Json& member) {
    // Each member has its own Refusing, so a member that is refused does not keep those after it
    // from being read. The written text is dropped: writing is done here to show that whatever was
    // read can also be written without a logic error.
    fuzz::Refusing([&] { ToJsonText(FromJson<State>(member)); });
}

// Checks the record as a whole first, then its members one by one. A text that reads as no record
// ends the check quietly, while one that cannot be read throws out to the Refusing in
// LLVMFuzzerTestOneInput.
void OwnValley(std::string_view text) {
    const auto record = FromJsonText<std::optional<RemoteFarmSerializationData>>(text);
    if (!record) return;
    const std::string written = ToJsonText(*record);
    // Compares two written texts, not the input with what was written: the input may differ in
    // spacing or in the order of its members and still be a good record. What must hold is that
    // writing, reading and writing again changes nothing.
    if (ToJsonText(FromJsonText<RemoteFarmSerializationData>(written)) != written) {
        fuzz::Fail("The record reads back otherwise");
    }
    Member<DefaultLevelManager::SerializationData>(record->level);
    Member<AchievementManager::SerializationData>(record->achievements);
    Member<Hedgehog::SerializationData>(record->hedgehog);
    Member<QuestEngine::SerializationData>(record->quests);
    // The storage and the backpack share one form, so both go through the same reader.
    Member<Storage::SerializationData>(record->storage);
    Member<Storage::SerializationData>(record->backpack);
    Member<MailboxService::SerializationData>(record->mailbox);
    Member<Festivals::FestivalsService::SerializationData>(record->festivals);
    Member<ResearchesService::SerializationData>(record->researches);
    Member<NPCSocialNetwork::Schedule>(record->npc_requests);
    Member<DailyGiftsService::SerializationData>(record->daily_gifts);
    Member<Guests::GuestHousesService::SerializationData>(record->guest_houses);
    Member<TailorCompetitions::TailorCompetitionsService::SerializationData>(record->tailor_comp);
    Member<PuzzlesService::SerializationData>(record->puzzles);
    Member<BeeService::SerializationData>(record->bee);
    Member<EventStation::EventStationService::SerializationData>(record->gameEvent);
    Member<TigerHouseService::SerializationData>(record->tiger_house);
    Member<SaleGroupsService::SerializationData>(record->sale_groups);
    Member<NewbiesBonusesService::SerializationData>(record->newbies_bonuses);
}

// Bad text may be refused by throwing, which the caller accepts. Returning no level without
// throwing stops the run, so the provider has to do one or the other. The level is let go at the
// end of each input.
void OtherPlayersValley(std::string_view text) {
    const std::shared_ptr<Level> level = g_Provider->CreateLevelFromJSONData(text);
    if (!level) fuzz::Fail("A valley was made of nothing");
}

// The filter handed to the provider; it turns no kind away.
bool AnyKind(std::string_view) {
    return true;
}

}  // namespace
}  // namespace quoffles

// The order matters: the log is silenced before the engine can write to it, and the engine must
// run before its Scenes service is asked for a place to put the provider.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace quoffles;
    fuzz::Quiet();
    fuzz::StartEngine();
    // Static, so that it outlasts this call, as the provider made from it does.
    static const ShippedLevel valley;
    g_Provider = Service<Scenes>().Kept().AddChild("Valleys").Add<RealFriendLevelProvider>(valley, AnyKind);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quoffles;
    // The byte is taken modulo 2, so a seed can begin with a readable digit: "0" is 48 and picks
    // the player's own valley, "1" is 49 and picks the other player's.
    const auto choice = fuzz::Choose(fuzz::Text(data, size), 2);
    if (!choice) return 0;
    fuzz::Refusing([&] { choice->index == 0 ? OwnValley(choice->rest) : OtherPlayersValley(choice->rest); });
    return 0;
}
