/*
 * Describes the game to its host and, through Start, wires up everything that lasts for the run
 * before the first scene loads. Start fills shared registries, reached through Service, with
 * object kinds, save participants, purchase handlers, startup offers, HUD promotions and admin
 * options. The scenes and features read those registries later, so a feature left out here is
 * simply absent from them. The configuration override comes first and the scene load last, because
 * later steps rely on the earlier ones.
 */
#include "app/quoffles_game.h"

#include "app/active_object_relays.h"
#include "app/boot/fatal_panel.h"
#include "app/building_relays.h"
#include "app/embedded_server.h"
#include "app/loading_screens.h"
#include "app/object_kinds.h"
#include "app/promotion_relays.h"
#include "app/scenes/scene_builders.h"
#include "app/tables.h"
#include "board/level/default_level_manager.h"
#include "board/objects/board_object_factory.h"
#include "board/path/building_grid.h"
#include "economy/purchases/bank_purchasing_handler.h"
#include "economy/purchases/purchase_handlers.h"
#include "economy/researches/researches_service.h"
#include "economy/storage/player_storage.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "features/admin/debug_options.h"
#include "features/analytics/first_tap_fact.h"
#include "features/bee_garden/bee_purchasing_handler.h"
#include "features/bee_garden/bee_service.h"
#include "features/daily_gifts/daily_gifts_service.h"
#include "features/event_station/event_station_service.h"
#include "features/festivals/festivals_service.h"
#include "features/guest_houses/guest_houses_service.h"
#include "features/hud/double_gold_promotion.h"
#include "features/mailbox/mailbox_service.h"
#include "features/newcomer_bonuses/newbies_bonuses_offers.h"
#include "features/newcomer_bonuses/newbies_bonuses_purchasing_handler.h"
#include "features/newcomer_bonuses/newbies_bonuses_service.h"
#include "features/news/news_startup.h"
#include "features/puzzles/puzzle_offers.h"
#include "features/puzzles/puzzle_purchasing_handler.h"
#include "features/puzzles/puzzles_service.h"
#include "features/sale_groups/sale_group_offers.h"
#include "features/sale_groups/sale_group_purchasing_handler.h"
#include "features/sale_groups/sale_groups_service.h"
#include "features/social/npc_social_network.h"
#include "features/tailor/tailor_competitions_service.h"
#include "features/tailor/tailor_promotion.h"
#include "features/tiger_house/tiger_house_service.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/scene/startup_offers.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/engine/quest_engine.h"
#include "save/game_state/save_participants.h"
#include "sdk/admin/default_admin_options.h"
#include "sdk/settings/services_config.h"
#include "ui/loading/remote_content.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

// Pairs each scene id with the function that fills the scene's root node. A scene must have its
// pair here before it is loaded by that id.
void RegisterScenes(Scenes& scenes) {
    scenes.Register(kPreloadScene, BuildPreloadScene);
    scenes.Register(kDirectorScene, BuildDirectorScene);
    scenes.Register(kResourcesScene, BuildResourcesScene);
    scenes.Register(SceneDirector::SCENE_DIALOGS, BuildDialogsScene);
    scenes.Register(SceneDirector::SCENE_SHARED, BuildSharedScene);
    scenes.Register(SceneDirector::SCENE_GAME, BuildGameScene);
    scenes.Register(SceneDirector::SCENE_FRIEND_FARM, BuildFriendFarmScene);
    scenes.Register(SceneDirector::SCENE_TRAVEL, BuildTravelScene);
    scenes.Register(SceneDirector::SCENE_RESTART, BuildRestartScene);
}

// What is set up here lasts the whole run. What a restart of the game must renew belongs in a scene.
Task<> Start(const LaunchOptions& options) {
    // Goes before everything else because later setup reads the same configuration; the content
    // address further down is one such value. An empty path leaves the configuration as it is.
    if (!options.configFile.empty()) ServicesConfig::Current().Override(options.configFile);
    RegisterTables();
    RegisterObjectKinds(Service<BoardObjectKinds>());
    RelayBuildingPorts();
    RelayActiveObjectPorts();
    // The relays provide their ports now, ahead of the first scene, so that scene code finds them
    // in place.
    RelayPromotionPorts();
    Provide<BuildingGrid>().Serve();
    // Each line ties one section flag of the save to the participant that stands for it. A new
    // service with state to keep needs its own flag and a line here. Some types go through the
    // general SaveParticipant::Of, while others supply a Participant() of their own.
    Service<SaveParticipants>().Add(SF_MANIFEST, DefaultLevelManager::Participant());
    AddStorageSaveParticipants();
    Service<SaveParticipants>().Add(SF_HEDGEHOG, SaveParticipant::Of<Hedgehog>());
    Service<SaveParticipants>().Add(SF_RESEARCHES, SaveParticipant::Of<ResearchesService>());
    Service<SaveParticipants>().Add(SF_QUESTS, SaveParticipant::Of<QuestEngine>());
    Service<SaveParticipants>().Add(SF_ACHIEVEMENTS, SaveParticipant::Of<AchievementManager>());
    Service<SaveParticipants>().Add(SF_DAILY_GIFTS, SaveParticipant::Of<DailyGiftsService>());
    Service<SaveParticipants>().Add(SF_MAILBOX, SaveParticipant::Of<MailboxService>());
    Service<SaveParticipants>().Add(SF_BEE, SaveParticipant::Of<BeeService>());
    Service<SaveParticipants>().Add(SF_NPC_NETWORK, NPCSocialNetwork::Participant());
    Service<SaveParticipants>().Add(SF_SALE_GROUPS, SaleGroupsService::Participant());
    Service<SaveParticipants>().Add(SF_PUZZLES, PuzzlesService::Participant());
    Service<SaveParticipants>().Add(SF_TIGER_HOUSE, TigerHouseService::Participant());
    Service<SaveParticipants>().Add(SF_EVENT_STATION,
                                    SaveParticipant::Of<EventStation::EventStationService>());
    Service<SaveParticipants>().Add(SF_FESTIVALS, SaveParticipant::Of<Festivals::FestivalsService>());
    Service<SaveParticipants>().Add(SF_NEWBIES_BONUSES, SaveParticipant::Of<NewbiesBonusesService>());
    Service<SaveParticipants>().Add(SF_TAILOR_COMP,
                                    TailorCompetitions::TailorCompetitionsService::Participant());
    Service<SaveParticipants>().Add(SF_GUEST_HOUSES, Guests::GuestHousesService::Participant());
    // The features that sell store products, each with its handler of what was bought.
    Service<PurchaseHandlers>().Add(std::make_unique<BankPurchasingHandler>());
    // The registry takes ownership of each handler through the unique pointer, so the handlers
    // live as long as it does.
    Service<PurchaseHandlers>().Add(std::make_unique<BeePurchasingHandler>());
    Service<PurchaseHandlers>().Add(std::make_unique<SaleGroupPurchasingHandler>());
    Service<PurchaseHandlers>().Add(std::make_unique<PuzzlePurchasingHandler>());
    Service<PurchaseHandlers>().Add(std::make_unique<NewbiesBonusesPurchasingHandler>());
    // What the own valley puts before the player as it opens, each at its stage.
    JoinNewsStartupOffer(Service<StartupOfferSources>());
    // The order of joining does not decide the order of showing. StartupOffersChain looks sources
    // up by stage, and asks for Puzzles before NewcomerBonuses although the puzzle offer joins
    // last here.
    SaleGroupOffers::JoinStartupOffer(Service<StartupOfferSources>());
    NewbiesBonusesOffers::JoinStartupOffer(Service<StartupOfferSources>());
    PuzzleOffers::JoinStartupOffer(Service<StartupOfferSources>());
    // The timed offers of the HUD's promotions panel.
    DoubleGoldPromotion::AddTo(Service<HudPromotions>());
    // Several features join both registries: the startup offers above are shown as the valley
    // opens, while these entries serve the HUD panel. Joining one does not join the other.
    SaleGroupOffers::AddTo(Service<HudPromotions>());
    NewbiesBonusesOffers::AddTo(Service<HudPromotions>());
    PuzzleOffers::AddTo(Service<HudPromotions>());
    TailorPromotion::AddTo(Service<HudPromotions>());
    // What the admin panel lists: the SDK's switches, then the game's own.
    DefaultAdminOptions::Register(Service<AdminMethodHolders>());
    DebugOptions::Register(Service<AdminMethodHolders>());
    // The install's first tap, for the funnel.
    Service<Analytics::FirstTapFact>();
    // The template has to be registered before a scene asks for it by its address.
    RegisterLoadingScreens();
    StartEmbeddedServer();
    // Unless a test has put a source of its own in place.
    const std::string& contentUrl = ServicesConfig::Current().contentUrl;
    // An empty address provides no source at all, so code that uses ContentSource has to look for
    // it with FindService and allow for null, as this condition does.
    if (!FindService<ContentSource>() && !contentUrl.empty())
        Provide<ContentSource, RemoteContentSource>(contentUrl);

    Scenes& scenes = Service<Scenes>();
    // The panel hangs under the kept node and not in a scene, so it stays available while scenes
    // replace one another.
    scenes.Kept().AddChild("FatalPanel").Add<FatalPanel>();
    // Must come before the load below, which finds its builder by id.
    RegisterScenes(scenes);
    // Start is a plain function, not a coroutine: all the setup above has finished by the time it
    // returns, and the task it hands back is that of the first scene load alone. An exception from
    // the setup therefore reaches the caller directly and is not stored in the task.
    return scenes.LoadSingle(kPreloadScene);
}

}  // namespace

Game QuofflesGame() {
    // Only describes the game. Nothing is registered or started until the host calls `start` with
    // the launch options.
    return {.title = "Quoffles", .start = Start};
}

}  // namespace quoffles
