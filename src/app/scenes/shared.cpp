#include "app/scenes/scene_builders.h"
#include "core/data/data_registry.h"
#include "core/data/progression/backpack_promotions.h"
#include "core/data/social/requested_gifts.h"
#include "core/level/shipped_level.h"
#include "core/storage/save_path.h"
#include "economy/ads/rewarded_ad_service.h"
#include "economy/gold_log/gold_logger.h"
#include "economy/storage/backpack.h"
#include "economy/storage/player_storage.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"
#include "features/bee_garden/bee_service.h"
#include "features/mailbox/mailbox_service.h"
#include "features/social/npc_social_network.h"
#include "features/social/social_network_manager.h"
#include "features/travel/default_friend_level_provider.h"
#include "features/travel/event_garbage_decorator.h"
#include "features/travel/fake_friend_level_provider.h"
#include "features/travel/real_friend_level_provider.h"
#include "features/travel/travel_offers.h"
#include "features/travel/travelling.h"
#include "quests/engine/quest_engine.h"
#include "save/game_state/game_state_service.h"

namespace quoffles {

// The services that the own valley, the travel map and a friend's valley share. One that needs another is
// handed it here.
void BuildSharedScene(Node& root) {
    root.AddChild("GameStateService").Add<GameStateService>();
    Backpack& backpack =
        root.AddChild("Backpack")
            .Add<Backpack>(Utils::ToSavePath(SF_BACKPACK), DataRegistry::Get<Data::ItemsBackpackPromotions>(),
                           DataRegistry::Get<Data::EnergyBackpackPromotions>());
    root.AddChild("GoldLogger").Add<GoldLogger>();
    // It hears deeds in every valley, so it outlives each of them.
    root.AddChild("QuestEngine").Add<QuestEngine>(DataRegistry::Get<Data::Quests>());
    // Its counts of the day's videos go from valley to valley; the energy video's live in the storage.
    root.AddChild("RewardedAds").Add<RewardedAdService>(PlayerStorage::Instance()->Get());
    // Friends' valleys save the mailbox too, and the travel map shows the friends. The networks are
    // components of the manager's node, which it finds when it wakes.
    Node& social = root.AddChild("SocialNetworkManager");
    social.Add<SocialNetworkManager>();
    social.Add<NPCSocialNetwork>();
    root.AddChild("MailboxService").Add<MailboxService>(DataRegistry::Get<Data::MailboxRequestedGifts>());
    // The bee garden's orders, travels and seasons, and the day's list, whose drops come in friends' valleys
    // too.
    root.AddChild("BeeGarden")
        .Add<BeeService>(BeeService::RegistryTables(),
                         Service<ShippedFiles>().Read(BeeService::kBeeListFile));
    // Other players' valleys: the server's, else those that ship, with their event garbage made to fit.
    Node& valleys = root.AddChild("FriendLevels");
    const ShippedLevel& shipped = Service<ShippedLevel>();
    auto& builtIn = valleys.Add<FakeFriendLevelProvider>(DataRegistry::Get<Data::FriendValleys>(), shipped);
    auto& server = valleys.Add<RealFriendLevelProvider>(shipped);
    auto& routing = valleys.Add<DefaultFriendLevelProvider>(builtIn, server);
    auto& friendLevels = valleys.Add<FriendLevelEventGarbageReplacingDecorator>(routing);
    // The journeys, and the trader's day in the backpack.
    root.AddChild("Travelling")
        .Add<Travelling>(PlayerStorage::Instance()->Get(), friendLevels, backpack,
                         DataRegistry::Get<Data::TravelOffersData>());
}

}  // namespace quoffles
