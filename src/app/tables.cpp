/*
 * Makes the game's data tables known to the DataRegistry in one pass, the core ones first and the
 * features' after them. The scene builders later fetch tables by type with DataRegistry::Get and
 * hand them to the services they create, so this has to run before the scenes that do so are
 * built. An exception from one line leaves the tables below it unregistered.
 */
#include "app/tables.h"

#include "core/data/data_registry.h"
#include "core/data/events/festivals.h"
#include "core/data/items/fishing.h"
#include "core/data/social/requested_gifts.h"
#include "economy/purchases/gold_packs.h"
#include "features/bee_garden/bee_tables.h"
#include "features/festivals/festival_shop.h"
#include "features/guest_houses/guest_house_tables.h"
#include "features/newcomer_bonuses/newbies_bonuses_tables.h"
#include "features/news/news_tables.h"
#include "features/puzzles/puzzle_tables.h"
#include "features/sale_groups/sale_group_tables.h"
#include "features/tailor/tailor_tables.h"
#include "features/tiger_house/tiger_tables.h"
#include "features/travel/friend_valleys.h"
#include "features/travel/travel_offers.h"
#include "quests/achievements/achievement.h"
#include "quests/engine/quest.h"

namespace quoffles {

// A feature's table joins with a line here: DataRegistry::Register<Data::Fishes>();
void RegisterTables() {
    DataRegistry::RegisterCoreTables();
    // The shared scene gives this table to the quest engine, which lives across valleys, while the
    // achievements below go to a manager that is built for the own valley alone.
    DataRegistry::Register<Data::Quests>();
    DataRegistry::Register<Data::Achievements>();
    DataRegistry::Register<Data::Fishes>();
    DataRegistry::Register<Data::FishingBuildings>();
    DataRegistry::Register<Data::FishingOrders>();
    DataRegistry::Register<Data::GoldPacks>();
    // Two readers share this table: the provider of built-in friend valleys and the guest houses.
    DataRegistry::Register<Data::FriendValleys>();
    DataRegistry::Register<Data::MailboxRequestedGifts>();
    DataRegistry::Register<Data::News>();
    DataRegistry::Register<Data::NewsOffers>();
    DataRegistry::Register<Data::TravelOffersData>();
    DataRegistry::Register<Data::BeeLevels>();
    DataRegistry::Register<Data::BeeReferences>();
    DataRegistry::Register<Data::BeeTravels>();
    DataRegistry::Register<Data::BeeBoxes>();
    DataRegistry::Register<Data::BeeSeasons>();
    DataRegistry::Register<Data::BeeSpecialSeasons>();
    DataRegistry::Register<Data::BeeGifts>();
    DataRegistry::Register<Data::SaleGroups>();
    DataRegistry::Register<Data::SaleGroupVariants>();
    DataRegistry::Register<Data::Puzzles>();
    DataRegistry::Register<Data::PuzzlePaidSlots>();
    DataRegistry::Register<Data::NewbiesBonusesItems>();
    DataRegistry::Register<Data::NewbiesBonusesPaidPacks>();
    DataRegistry::Register<Data::Festivals>();
    // One table serves the stalls of both festivals; each FestivalShop gets it together with its
    // festival's name.
    DataRegistry::Register<Data::FestivalShopItems>();
    DataRegistry::Register<Data::TailorCompetitions>();
    DataRegistry::Register<Data::TailorChests>();
    DataRegistry::Register<Data::GuestHouseLevels>();
    DataRegistry::Register<Data::TigerReferences>();
    DataRegistry::Register<Data::TigerExchangeList>();
    DataRegistry::Register<Data::TigerShopList>();
}

}  // namespace quoffles
