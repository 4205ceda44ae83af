#include "app/game_scene/bottom_menu.h"
#include "app/game_scene/game_scene.h"
#include "app/game_scene/startup_offers_chain.h"
#include "app/scenes/scene_builders.h"
#include "board/animation/board_pictures.h"
#include "board/animation/import_level_data.h"
#include "board/ground/valley_dressing.h"
#include "board/level/default_level_manager.h"
#include "board/objects/board_object_factory.h"
#include "core/data/board/npc.h"
#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/data/events/sale_events.h"
#include "core/level/shipped_level.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player.h"
#include "economy/purchases/purchase_delegate_node.h"
#include "economy/researches/researches_service.h"
#include "economy/sales/sales_service.h"
#include "economy/shops/gold_shop.h"
#include "economy/shops/shop_locator.h"
#include "economy/storage/player_storage.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/service.h"
#include "engine/widgets/canvas/canvas.h"
#include "features/admin/test_helper.h"
#include "features/analytics/game_analytics_service.h"
#include "features/daily_gifts/daily_gifts_service.h"
#include "features/event_station/event_station_service.h"
#include "features/festivals/festival_shop.h"
#include "features/festivals/festivals_service.h"
#include "features/festivals/party_controller.h"
#include "features/festivals/party_guests.h"
#include "features/fishing/fish_move.h"
#include "features/fishing/fishing_manager.h"
#include "features/guest_houses/guest_house_tables.h"
#include "features/guest_houses/guest_houses_service.h"
#include "features/hints/board_hint.h"
#include "features/hud/bottom_hud.h"
#include "features/hud/friend/friend_farm_top_hud.h"
#include "features/hud/help_action.h"
#include "features/hud/top_hud.h"
#include "features/newcomer_bonuses/newbies_bonuses_service.h"
#include "features/newcomer_bonuses/newbies_bonuses_tables.h"
#include "features/notifications/local_notifications.h"
#include "features/puzzles/puzzle_offers.h"
#include "features/puzzles/puzzles_service.h"
#include "features/sale_groups/game_moments.h"
#include "features/sale_groups/sale_group_offers.h"
#include "features/sale_groups/sale_groups_service.h"
#include "features/tailor/tailor_competitions_service.h"
#include "features/tiger_house/tiger_house_service.h"
#include "features/tiger_house/tiger_shop_catalogue.h"
#include "features/trader/npc_friend.h"
#include "features/travel/friend_valleys.h"
#include "features/travel/travel_controls.h"
#include "features/webshop/external_payments_handler.h"
#include "objects/animals/npc_manager.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/scene/startup_offers.h"
#include "play/camera/area_manager.h"
#include "play/growth/garbage_grow_service.h"
#include "play/level/import_level.h"
#include "play/modes/mode_manager.h"
#include "play/pointer/arrow_pointer.h"
#include "play/taps/action_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/achievement_notices.h"
#include "quests/help/quest_help.h"
#include "quests/manager/quest_manager.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/sound/ambient_fx.h"

namespace quoffles {
namespace {

constexpr Color kGrass = Color::Hex(0x9bd257);

// The one-time offer to a player out of energy: for those who play on past the first days, and have not
// yet settled into buying.
constexpr std::pair<int, int> kOutOfEnergyOfferLevels{4, 20};
constexpr const char* kOutOfEnergyPuzzle = "pz_out_of_energy";
constexpr const char* kOutOfEnergySaleGroup = "slgr_energy_inf_1";

/// What both board scenes hold: the own valley with its level's store, or a friend's valley.
void BuildBoardScene(Node& root, ValleyMode mode) {
    Node& camera = root.AddChild("Camera");
    Camera& lens = camera.Add<Camera>();
    lens.SetClearColor(kGrass);
    // It also catches the board's pointers, behind the interface.
    Node& board = root.AddChild("Board");
    board.Add<AreaManager>(lens, WorldBoundsOf(SpanOf(Service<ShippedLevel>().Areas())));
    // It hears the board's pointers beside the camera, which hands it the taps.
    board.Add<ActionManager>(mode);
    root.AddChild("Pictures").Add<BoardPictures>();
    IOwnLevelProvider* ownLevel = nullptr;
    if (mode == ValleyMode::SELF) ownLevel = &root.AddChild("Level").Add<DefaultLevelManager>();
    root.AddChild("ImportLevel").Add<ImportLevel>(Service<BoardObjectKinds>(), Service<ImportLevelData>());
    GameScene& scene = root.AddChild("GameScene").Add<GameScene>(mode, ownLevel);
    Node& player = root.AddChild("Player");
    player.Add<Player>(PlayerStorage::Instance()->Get(), DataRegistry::Tools());
    // The probes of automated interface tests.
    player.Add<TestHelper>();
    // What the store delivers goes to the player of either valley; meanwhile the store keeps it.
    AddPurchaseDelegate(root);
    // The event of the calendar, which either valley asks after; only the own valley's station runs it.
    root.AddChild("EventStation")
        .Add<EventStation::EventStationService>(DataRegistry::Get<Data::GameEvents>(),
                                                DataRegistry::Get<Data::EventStationSettings>());
    // The discount sale and the double-gold event of the calendar, for the shop, the bank and the HUD.
    root.AddChild("Sales").Add<Sales::SalesService>(DataRegistry::Get<Data::SaleEvents>(),
                                                    DataRegistry::Get<Data::DoubleGoldEvents>());
    // Only the own valley studies; before the level, whose science machine follows it.
    if (mode == ValleyMode::SELF)
        root.AddChild("Researches").Add<ResearchesService>(DataRegistry::Get<Data::Researches>());
    // The own valley's achievements hear every deed from the start, and wake before the bottom bar that
    // shows their prizes.
    if (mode == ValleyMode::SELF) {
        root.AddChild("Achievements", [](Node& node) {
            node.Add<AchievementManager>(DataRegistry::Get<Data::Achievements>());
            node.Add<AchievementNotices>();
        });
    }
    scene.SetHedgehog(Hedgehog::AddTo(root, mode));
    scene.AddCancelActionsButton(root);
    // After the player, whose choice of quality it follows; it lies under all by its sort layers.
    root.AddChild("Ground", DressValley);
    root.AddChild("ShopLocator", [](Node& shops) {
        shops.Add<ShopLocator>();
        shops.Add<GoldShop>(DataRegistry::Get<Data::GoldShopItems>());
        // Each festival's stall, found by its building's kind.
        for (const char* festival :
             {Festivals::FestivalsService::COOKING_FESTIVAL, Festivals::FestivalsService::CRAFTING_FESTIVAL})
            shops.Add<Festivals::FestivalShop>(DataRegistry::Get<Data::FestivalShopItems>(), festival);
    });
    Node& drops = AddWidget<ScreenCanvas>(root, "Drops", DropManager::kSortOrder).GetNode();
    drops.Add<DropManager>(drops, DataRegistry::Get<Data::Drops>(), DataRegistry::Get<Data::GameEvents>());
    BubbleTextManager::AddTo(root);
    Hint::AddTo(root);
    // Points back to the hedgehog once the view has left the open land.
    ArrowPointer::AddTo(root,
                        [] { return Hedgehog::HasInstance() ? &Hedgehog::Instance()->GetNode() : nullptr; });
    // What the help-action control mode offers, in either valley.
    HelpAction::AddTo(root);
    // A friend's valley has no modes, and no HUD of the own valley: a tap there always goes to the object.
    if (mode == ValleyMode::SELF) {
        ModeManager& modes = ModeManager::AddTo(root);
        // The player's counters, where the drops fly, and the bar that holds the edit button.
        TopHudController& top = TopHudController::AddTo(root);
        HudBottomPanel& bottom = HudBottomPanel::AddTo(root, &modes, &top);
        // What the bottom menu's festival, travel and mail buttons do and show.
        root.AddChild("BottomMenu").Add<GameSceneBottomMenu>(bottom);
        // How to advance a quest: it points at the board, and the dialogs ask it where things come from.
        root.AddChild("QuestHelp").Add<QuestHelp>();
        // The fishing and the crab traps at the spots of the fishing buildings; the bottom bar makes way
        // for its controls while the hedgehog fishes.
        Fishing::FishingManager::AddTo(root);
        modes.AddHiddenInFishingMode(bottom.GetNode());
        // Fish that swim and leap in the home pond.
        Fishing::FishMove::AddToHomePond(root);
        // The animals live beside their buildings in the own valley only.
        NpcManager::AddTo(root, DataRegistry::Get<Data::NPC>());
        // The quests on the HUD, once the hedgehog stands in the valley.
        QuestManager::AddTo(root);
        // The two festivals with their boards of orders, and the party of a celebration.
        root.AddChild("Festivals", [](Node& node) {
            node.Add<Festivals::FestivalsService>(DataRegistry::Get<Data::Festivals>(),
                                                  DataRegistry::Promotions(),
                                                  DataRegistry::Get<Data::LootBoxes>());
            node.Add<Festivals::PartyController>(Festivals::MakePartyGuest);
        });
        // The gift of the day, whose button the HUD shows and which the bank hands out.
        root.AddChild("DailyGifts").Add<DailyGiftsService>(DataRegistry::Get<Data::DailyGifts>());
        // The sale groups offered to the player, and the moments of play that offer them: after the quest
        // engine and the player, whose news they hear.
        SaleGroupsService& saleGroups = root.AddChild("SaleGroups").Add<SaleGroupsService>();
        SaleGroupOffers::Watch(saleGroups);
        // The picture puzzles, one of which the moments of play give a player out of energy.
        PuzzleOffers::Watch(root.AddChild("Puzzles").Add<PuzzlesService>());
        // The tiger's exchange of goods for his coins, and the goods of his shop.
        root.AddChild("TigerHouse").Add<TigerHouseService>();
        root.AddChild("TigerShop").Add<TigerShopCatalogue>();
        GameMomentsHandler& moments = root.AddChild("GameMoments").Add<GameMomentsHandler>();
        moments.ev1MinPlayerLevel = kOutOfEnergyOfferLevels.first;
        moments.ev1MaxPlayerLevel = kOutOfEnergyOfferLevels.second;
        moments.ev1PuzzleKind = kOutOfEnergyPuzzle;
        moments.ev1SaleGroupKind = kOutOfEnergySaleGroup;
        // Gold bought in the web shop, which the valley's fetch brings and the offers wait for.
        root.AddChild("ExternalPayments").Add<ExternalPaymentsHandler>();
        // The newcomers' ladder of bonuses by level, whose button the HUD shows while it runs.
        root.AddChild("NewbiesBonuses")
            .Add<NewbiesBonusesService>(DataRegistry::Get<Data::NewbiesBonusesItems>(),
                                        DataRegistry::Get<Data::NewbiesBonusesPaidPacks>());
        // The tailor's knitting competitions, whose button the HUD shows once the valley has the tailor.
        root.AddChild("TailorCompetitions")
            .Add<TailorCompetitions::TailorCompetitionsService>(
                TailorCompetitions::TailorCompetitionsService::RegistryTables());
        // The funnel's stages of the tutorial's quests, and the first drag of the board.
        root.AddChild("GameAnalytics").Add<Analytics::GameAnalyticsService>();
        // The reminders to come back, planned as the game goes into the background.
        root.AddChild("LocalNotifications").Add<Notifications::LocalNotifications>();
        // The news and offers that the valley puts before the player as it opens.
        root.AddChild("StartupOffers").Add<StartupOffersChain>(Service<StartupOfferSources>());
    }
    // The guest houses, whose friends are invited in their own valleys and visited from home.
    root.AddChild("GuestHouses")
        .Add<Guests::GuestHousesService>(DataRegistry::Get<Data::GuestHouseLevels>(),
                                         DataRegistry::Get<Data::FriendValleys>());
    // A friend's valley shows the visit's action points, the backpack and whose valley it is.
    if (mode == ValleyMode::FRIEND) FriendFarmTopHudController::AddTo(root);
    // Trips to other valleys: the friend valley's controls, and the backpack emptied at home.
    root.AddChild("TravelControls").Add<TravelControls>(mode);
    // Garbage comes back only to the own valley.
    if (mode == ValleyMode::SELF) root.AddChild("GarbageGrow").Add<GarbageGrowService>();
    using enum Sound::SoundSFXVariant;
    root.AddChild("Ambience")
        .Add<Sound::AmbientFX>(Sound::Ambience{.effects = {nature1, nature2, nature3, nature4, nature5},
                                               .bed = "ambience_meadow"});
}

}  // namespace

void BuildGameScene(Node& root) {
    BuildBoardScene(root, ValleyMode::SELF);
}

void BuildFriendFarmScene(Node& root) {
    BuildBoardScene(root, ValleyMode::FRIEND);
    // The valley's owner, who may bring the travelling trader's trade.
    NpcFriend::AddTo(root);
}

}  // namespace quoffles
