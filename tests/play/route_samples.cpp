/*
 * Builds a table that gives, for a request type, a function that opens its dialog with something
 * worth looking at in it. The entries are functions, so building the table opens no dialog and
 * changes no game state; a sample does its work when it is called. It first brings the services,
 * the player's storage or the board into the wanted state where the dialog needs that, then sends
 * the request through DialogManager and returns the handle. The set-up writes to the running
 * game's shared services, so what one sample leaves behind is there for the next one run in the
 * same game.
 */
#include "tests/play/route_samples.h"

#include "board/grid/board.h"
#include "board/level/level.h"
#include "board/path/walk_ports.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/data/items/goods.h"
#include "core/data/items/supplies.h"
#include "core/data/progression/promotions.h"
#include "economy/player/player.h"
#include "economy/purchases/purchase_requests.h"
#include "economy/speedups/speedup_requests.h"
#include "economy/storage/backpack.h"
#include "engine/base/port.h"
#include "features/backpack/backpack_dialog.h"
#include "features/backpack/backpack_upgrade_dialog.h"
#include "features/bee_garden/bee_service.h"
#include "features/event_station/event_station_requests.h"
#include "features/event_station/event_station_service.h"
#include "features/expansion/expansion_dialogs.h"
#include "features/festivals/festivals_service.h"
#include "features/fishing/fishing_requests.h"
#include "features/fishing/fishing_spots.h"
#include "features/guest_houses/guest_houses_service.h"
#include "features/kcal/kcal_dialog.h"
#include "features/kcal/kcal_exchange_dialog.h"
#include "features/levelup/level_up_dialog.h"
#include "features/mailbox/mailbox_service.h"
#include "features/newcomer_bonuses/newbies_bonuses_requests.h"
#include "features/news/news_requests.h"
#include "features/production/craft_dialog.h"
#include "features/production/gold_shop_popup.h"
#include "features/production/greenhouse_dialog.h"
#include "features/production/researches_dialog.h"
#include "features/production/workshop_dialog.h"
#include "features/puzzles/puzzle_requests.h"
#include "features/puzzles/puzzles_service.h"
#include "features/remote_save/previous_valley_dialog.h"
#include "features/sale_groups/sale_group_requests.h"
#include "features/sale_groups/sale_groups_service.h"
#include "features/settings/settings_dialog.h"
#include "features/shop/energy_shop_dialog.h"
#include "features/shop/out_of_resources_dialog.h"
#include "features/shop/shop_dialog.h"
#include "features/social/social_network.h"
#include "features/speedup/plant_growth_speedup_dialog.h"
#include "features/storage/storage_dialog.h"
#include "features/storage/storage_item_sell_dialog.h"
#include "features/system_dialog/system_dialog_requests.h"
#include "features/tailor/tailor_requests.h"
#include "features/trader/travel_offer_dialog.h"
#include "features/travel/travelling.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_requests.h"
#include "objects/crops/seedbed.h"
#include "objects/forge/forge_requests.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/achievements_dialog.h"
#include "quests/book/quest_book_requests.h"
#include "quests/help/help_requests.h"
#include "quests/story/story_requests.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/screen_lock_dialog.h"

namespace quoffles {
namespace {

// Request has to be named by the caller, since it cannot be deduced from a lambda. The pair has a
// const key because that is the element type of the map, which lets these calls stand in the same
// initializer list as the entries written out in braces.
template <class Request>
std::pair<const std::type_index, RouteSample> Sample(std::function<Request()> make) {
    // The maker is copied into the stored function and runs at each opening, so each request is
    // built anew, with the texts and ids of that moment. A set-up done inside the maker is
    // therefore finished before Open receives the request.
    return {typeid(Request), [make] { return DialogManager::Open(make()); }};
}

/// The kind, after making sure that a group of it is open.
std::string OpenSaleGroup(std::string_view kind) {
    const auto& groups = SaleGroupsService::Instance();
    // Looks among the active groups by kind, so that a second run of the same sample finds the
    // group it opened before and adds no other.
    const bool open =
        std::ranges::any_of(groups->ActiveSaleGroups(),
                            [&](const SaleGroupsService::SaleGroupSD& group) { return group.kind == kind; });
    if (!open) groups->AddActiveSaleGroup(kind);
    // Returning the kind lets the call stand inside the request's initializer: by the time the
    // field is filled, the group is open.
    return std::string(kind);
}

/// A running puzzle with two slots open, started should none run.
int StartedPuzzle() {
    const auto& puzzles = PuzzlesService::Instance();
    // A puzzle that runs already is taken as it is: its slots are not touched here. The two opened
    // slots are assured just for a puzzle started below.
    if (const PuzzlesService::PuzzleSD* running = puzzles->GetFirstActivePuzzle(true)) return running->id;
    // The id is all that is kept of the new puzzle, as both the slot calls and the request name
    // the puzzle by it.
    const int id = puzzles->StartPuzzle("pz_out_of_energy").id;
    puzzles->OpenPuzzleFreeSlot(id, 0, false);
    puzzles->OpenPuzzleFreeSlot(id, 1, false);
    return id;
}

/// A seedbed of the valley that grows, sown with the slowest crop should none grow yet.
/// The bee garden repaired and raised a level, so that a season runs and each tab has something to show.
void FinishBeeGarden() {
    // No level, no board and no garden on the board all end as a null garden, and the function
    // returns without a change. The samples that call it open their dialog all the same.
    const auto& level = Port<LoadedBoard>::Get();
    Board* board = level ? level->GetLoadedBoard() : nullptr;
    Building* garden = board ? board->GetBoardObjectOf<Building>(BeeService::kBuildingKind) : nullptr;
    // A finished garden is left alone, so a garden that has grown beyond level 1 is not set back
    // to it by running the sample.
    if (!garden || garden->GetState() == Building::State::FINISHED) return;
    // The level goes first, so whatever reacts to the change of state finds the garden at level 1
    // already.
    garden->SetBuildingLevel(1);
    garden->ChangeState(Building::State::FINISHED);
}

// Prefers a bed that grows already and sows one if there is none. The handle is null when there is
// no board, when no bed is ready for planting, or when the plant table is empty; the request is
// then sent with that null handle.
Handle<BoardObject> GrowingSeedbed() {
    const auto& level = Port<LoadedBoard>::Get();
    Board* board = level ? level->GetLoadedBoard() : nullptr;
    if (!board) return nullptr;
    // This pass has to end before any bed is sown. In a single pass, an empty bed standing before
    // a growing one would be planted for nothing.
    for (Seedbed& seedbed : board->GetBoardObjectsOf<Seedbed>()) {
        if (seedbed.IsGrowing()) return Handle<BoardObject>(seedbed);
    }
    const auto& plants = DataRegistry::Plants().Items();
    // Compares the plants by growTime and gives an iterator to the longest. For times of 60, 300
    // and 300 it is the second plant, since the first of equals wins. An empty table gives end(),
    // which must not be dereferenced.
    const auto slowest = std::ranges::max_element(plants, {}, &Data::PlantItem::growTime);
    for (Seedbed& seedbed : board->GetBoardObjectsOf<Seedbed>()) {
        // The test against end() stands before the dereference below. With no plants each bed is
        // skipped, and the function falls through to null.
        if (seedbed.GetStatus() != Seedbed::Status::ReadyForPlant || slowest == plants.end()) continue;
        // Sows one bed and returns at once, so the other empty beds stay as they were. A later run
        // finds this bed in the first pass for as long as it grows.
        seedbed.PrepareForGrowth(*slowest);
        return Handle<BoardObject>(seedbed);
    }
    return nullptr;
}

// Made of fixed values, without a building or a plant behind it, so it needs no board. It has the
// signature that Sample expects and is passed to it as it stands.
ShowSpeedupDialog SpeedupSample() {
    using namespace Speedups;
    // The remaining time is a function that answers 5400 seconds, an hour and a half, at each
    // call, so it does not run down while the dialog is open. The video's 20 minutes are less than
    // that, and so leave time over. The texts are looked up here, in the language of the call.
    return {.title = Lang::GetString("bl_mill"),
            .subtitle = Lang::GetString("fe_fast_grown50"),
            .action = Lang::GetString("speedup_action"),
            .remainingSeconds = [] { return 5400; },
            .tenPercent = Speeduper::TenPercentSpeedup("fe_fast_grown50", {"fe_fast_grown50", 2}),
            .gold = Speeduper::GoldSpeedup("Gold", 12),
            .video = std::make_shared<RewardedVideoSpeeduper>(RewardedVideoTarget::ForgeSpeedup,
                                                              std::chrono::minutes(20)),
            .onResult = [](const auto&) { return true; }};
}

/// The violet house at its second level, with a friend at home and another waiting out the pause after a
/// visit; its third slot stays locked.
void FurnishedGuestHouse() {
    using namespace Guests;
    // The service and the violet house are both dereferenced at once, so the game has to have them
    // before this runs.
    GuestHousesService& houses = *GuestHousesService::Instance();
    // Held by reference, because the loop below reads the level again after each upgrade and ends
    // when this same house reaches 2. A house at level 2 or above gets no upgrade, so running the
    // sample again does not raise it further.
    GuestHouse& house = *houses.FindGuestHouse(GuestHouse::VioleteGuestHouse);
    while (house.Level() < 2) houses.Upgrade(house.Name());
    for (const char* id : {"marigold", "thornbeard"}) {
        // The id is compared through a string_view to compare the text; two plain char pointers
        // would be compared by address. The names differ in length on purpose of the view: one is
        // short, the other has two long words.
        houses.MoveIn(LevelOwner(UserId(id, UserId::kServerNetwork),
                                 id == std::string_view("marigold") ? "Marigold" : "Thornbeard Longname",
                                 "ct_common_hat", "ct_common_vest", "", 14, 160));
    }
    // Names the guest by the same id and network that he moved in with, so it has to follow the
    // loop. The pause is counted from the server's present time, so the whole of it lies ahead
    // when the dialog opens. The other guest gets no such call.
    houses.SetSlotActionPoints(UserId("thornbeard", UserId::kServerNetwork), 5,
                               Utils::ServerTime() + GuestHousesService::kVisitPause);
}

/// The fair of today's calendar running with its board full, and the goods of its first order held.
void RunningFair() {
    using namespace EventStation;
    EventStationService& station = *EventStationService::Instance();
    // A fair that is still running is kept with its orders and progress. A new one is started if
    // there is none or the last has finished.
    if (IsNullOrFinished(station.Event())) {
        const auto* row = DataRegistry::Get<Data::GameEvents>().FindEventItem(Utils::ServerTime());
        // Without a row for the present time there is no fair to start. The callers go on to open
        // the dialog with the station as it is.
        if (!row) return;
        station.StartEvent(*row);
    }
    // Asked for on both paths, since a fair that ran before may have an empty board just as a new
    // one may.
    station.TryGeneratingOrdersAfterCooldown();
    // front() on an empty list is undefined, so this test has to stay ahead of the loop.
    if (station.Event()->Orders().empty()) return;
    // The amounts are set and not added, so repeated runs do not pile goods up. If the first order
    // asks for 3 of a kind, the storage is given the value 3, even where more was held before.
    for (const NKind& line : station.Event()->Orders().front().items())
        Player::Instance()->GetStorage().SetValue(line.kind, line.count);
}

/// Both festival grounds finished, and the cooking festival preparing, with the goods of its first order.
void PreparingFestival() {
    using namespace Festivals;
    const auto& level = Port<LoadedBoard>::Get();
    Board* board = level ? level->GetLoadedBoard() : nullptr;
    // Both grounds are finished, though just the cooking festival is prepared below. Grounds that
    // are missing or finished already are passed over.
    for (const char* kind : {FestivalsService::COOKING_FESTIVAL, FestivalsService::CRAFTING_FESTIVAL}) {
        Building* grounds = board ? board->GetBoardObjectOf<Building>(kind) : nullptr;
        if (grounds && grounds->GetState() != Building::State::FINISHED)
            grounds->ChangeState(Building::State::FINISHED);
    }
    const auto& festivals = FestivalsService::Instance();
    Festival* cooking = festivals ? festivals->GetFestival(FestivalsService::COOKING_FESTIVAL) : nullptr;
    if (!cooking) return;
    // Preparations start from the idle state alone. A festival that is under way keeps its orders,
    // and the player is not given the price again.
    if (cooking->isIdle()) {
        // The price is handed over just before the start, so that the preparations do not depend
        // on what the player happened to hold.
        Player::Instance()->AddResources(cooking->StartPrice());
        festivals->StartPreparations(*cooking);
    }
    // Guards front() below. It also covers a festival that was not idle and has no orders at the
    // moment.
    if (cooking->orders().empty()) return;
    for (const NKind& line : cooking->orders().front().items())
        Player::Instance()->GetStorage().SetValue(line.kind, line.count);
}

/// A fish spot of the valley's tackle, with some of each lure held.
Handle<Fishing::FishSpot> TackleSpot() {
    // The first pair spells out its type and the bare braces after it take that type, so the first
    // element has to stay written in full. The lures are set before the board is looked for, so
    // they are held even when the result is null.
    for (const auto& [lure, count] : {std::pair("lu_worm", 12), {"lu_spinner", 3}})
        Player::Instance()->GetStorage().SetValue(lure, count);
    const auto& level = Port<LoadedBoard>::Get();
    Board* board = level ? level->GetLoadedBoard() : nullptr;
    if (!board) return nullptr;
    // Returns in its first turn: the loop takes the first spot the board lists, and is skipped
    // when there is none, which leads to the null below.
    for (Fishing::FishSpot& spot : board->GetBoardObjectsOf<Fishing::FishSpot>())
        return Handle<Fishing::FishSpot>(spot);
    return nullptr;
}

/// Crab orders of one and of two crabs, the goods of the first held.
std::vector<Fishing::Order> CrabOrders() {
    using Fishing::Order;
    // The orders name two, one and three fish, and the middle one alone carries the optional last
    // item, so the dialog gets orders both with and without it.
    std::vector<Order> orders{
        Order("fo_shore_crabs", {"fs_crab_bronze", "fs_crab_silver"},
              {{"ra_crab_trap", 1}, {"ra_wood", 3}, {"ra_rope", 1}}, "fs_crab_silver", 1.2f, {{"Coins", 35}},
              std::nullopt),
        Order("fo_small_crabs", {"fs_crab_bronze"}, {{"ra_crab_trap_wicker", 1}, {"fr_carrot", 2}},
              "fs_crab_bronze", 0.7f, {{"Coins", 20}}, NKind{"Energy", 2}),
        Order("fs_random_base_crab", {"fs_crab_bronze", "fs_crab_silver", "fs_crab_gold"},
              {{"ra_crab_trap", 1}, {"ra_leaf", 4}}, "fs_crab_gold", 2.4f, {{"Coins", 60}}, std::nullopt)};
    // Stocks 1 trap, 3 wood and 1 rope for the first order. The third order shares the trap but
    // asks for 4 leaves as well, which are not set here.
    for (const NKind& item : orders.front().Items())
        Player::Instance()->GetStorage().SetValue(item.kind, item.count);
    return orders;
}

}  // namespace

// The map is sorted by type_index, whose order depends on the implementation and not on the order
// written below. No sample may count on another having run before it.
const std::map<std::type_index, RouteSample>& RouteSamples() {
    // Built once, at the first call, and kept until the program ends, so the reference handed out
    // stays valid. Two entries for one type do not fail: the map keeps one and drops the other
    // without a word.
    static const std::map<std::type_index, RouteSample> samples{
        Sample<ShowScreenLockDialog>([] { return ShowScreenLockDialog{Lang::GetString("load_wait1")}; }),
        Sample<ShowExpansionLockedDialog>([] { return ShowExpansionLockedDialog{2}; }),
        Sample<ShowExpansionUnlockedDialog>([] { return ShowExpansionUnlockedDialog{3}; }),
        Sample<ShowStorage>([] {
            // The fullest cards, with two buttons and their comfort, and the arrow of help at one.
            Storage& storage = Player::Instance()->GetStorage();
            for (const auto& [kind, count] : {std::pair("dc_bench", 2),
                                              {"dc_lantern", 1},
                                              {"tl_cobble", 25},
                                              {"tl_planks", 3},
                                              {"dc_flowerpot", 4}})
                storage.SetValue(kind, count);
            // The kind named for help is one of those just put in storage, so there is a card for
            // the arrow to stand at.
            return ShowStorage{StorageTab::ALLDECOR, "tl_cobble"};
        }),
        Sample<ShowStorageItemSellDialog>(
            [] { return ShowStorageItemSellDialog{"fr_carrot", Price("Coins", 3), nullptr}; }),
        Sample<ShowForgeDialog>([] { return ShowForgeDialog{"pickaxe_1", {}}; }),
        Sample<ShowCraft>(
            [] { return ShowCraft{"bl_summer_kitchen", [](const CraftOrder&) { return true; }}; }),
        {typeid(PresetCraft),
         [] {
             // Entries for a preset are written out by hand, because Sample sends a single request
             // through Open. Here the preset is sent first and the ordinary opening follows, and
             // the handle returned is that of the opening. Both name the same building.
             DialogManager::Preset(PresetCraft{"bl_summer_kitchen", "en_carrot_soup", 2});
             return DialogManager::Open(
                 ShowCraft{"bl_summer_kitchen", [](const CraftOrder&) { return true; }});
         }},
        Sample<ShowWorkshop>(
            [] { return ShowWorkshop{"bl_summer_kitchen", [](const std::string&) { return true; }}; }),
        Sample<ShowGreenhouse>([] { return ShowGreenhouse{"te_apple"}; }),
        Sample<ShowGoldShopPopup>([] {
            return ShowGoldShopPopup{{.kind = "ra_iron", .contents = {"ra_iron", 3}, .price = {"Gold", 5}},
                                     [](const GoldShopPopupReturnValue&) { return true; }};
        }),
        Sample<ShowOutOfResources>([] { return ShowOutOfResources{{NKind{"Gold", 12}}}; }),
        Sample<ShowShop>([] { return ShowShop{.tab = ShopTabs::Decor::ALL, .helpKind = "dc_lantern"}; }),
        Sample<ShowCoinShop>([] { return ShowCoinShop{}; }),
        Sample<ShowPlantShop>([] { return ShowPlantShop{}; }),
        Sample<ShowEnergyShop>([] { return ShowEnergyShop{}; }),
        Sample<ShowNewsOfferDialog>([] { return ShowNewsOfferDialog{.offerId = 1}; }),
        Sample<ShowInfiniteEnergyPurchaseDialog>([] {
            return ShowInfiniteEnergyPurchaseDialog{.saleGroupKind = OpenSaleGroup("slgr_energy_inf_1")};
        }),
        Sample<ShowItemsPackPurchaseDialog>([] {
            return ShowItemsPackPurchaseDialog{.saleGroupKind = OpenSaleGroup("slgr_starter_pack_1")};
        }),
        Sample<ShowPuzzleDialog>([] { return ShowPuzzleDialog{.puzzleId = StartedPuzzle()}; }),
        Sample<ShowResearches>([] { return ShowResearches{"rs_millstone"}; }),
        Sample<ShowSpeedupDialog>(SpeedupSample),
        Sample<ShowPlantGrowthSpeedupDialog>([] { return ShowPlantGrowthSpeedupDialog{GrowingSeedbed()}; }),
        Sample<ShowAchievements>([] {
            // A hat to take the prize of, beside the locked and the open ones.
            AchievementManager::Instance()->Apply(QuestAction::AC_GET_CLOTHES, "ct_common_hat");
            return ShowAchievements{};
        }),
        Sample<ShowMailbox>([] {
            // Two lines of one sender, one of another, and a gift asked for whose answers are coming.
            if (const auto& mailbox = MailboxService::Instance()) {
                for (const char* gift : {"ra_wood 3", "ra_stone 2", "ra_plank 12", "30C", "10N"})
                    mailbox->AddGift(UserId("beaver", "npc"), NKind::Parse(gift),
                                     MailboxService::GiftDestination::Mailbox);
                mailbox->AddBeePrize(NKind::Parse("ra_rope 2"), MailboxService::GiftDestination::Mailbox);
                // The network is tested first, as it may be null and is dereferenced below. The
                // second gift on the list is asked for, so the list needs at least two entries.
                // One that is already requested is not asked for again, which lets the sample run
                // twice.
                if (mailbox->network() && !mailbox->GetRequestingGifts()[1].isRequested())
                    mailbox->SendGiftRequest(*mailbox->network()->GetUserInfo("rabbit"),
                                             mailbox->GetRequestingGifts()[1].kind());
            }
            return ShowMailbox{};
        }),
        Sample<ShowBeeGarden>([] {
            FinishBeeGarden();
            return ShowBeeGarden{};
        }),
        {typeid(PresetBeeGarden),
         [] {
             // The garden has to be ready before the dialog is built, and the preset has to be
             // sent before the opening it is meant for.
             FinishBeeGarden();
             DialogManager::Preset(PresetBeeGarden{BeeTab::Travel});
             return DialogManager::Open(ShowBeeGarden{});
         }},
        Sample<ShowLevelUp>([] {
            return ShowLevelUp{
                .level = 7, .energy = 30, .gold = 1, .unlocked = {"pl_carrot", "bl_mill", "fr_apple"}};
        }),
        // Its longest line, by the one who speaks on the right.
        Sample<ShowQuestStoryDialog>(
            [] { return ShowQuestStoryDialog{{"right beaver_joy story_arrival_2 hedgehog_calm"}}; }),
        Sample<ShowTutorialVideo>([] { return ShowTutorialVideo{}; }),
        Sample<ShowSettings>([] { return ShowSettings{.languagePage = true}; }),
        // The found valley at the top level, whose next level the table lacks.
        Sample<ShowPreviousValleyDialog>([] {
            // The remote level is read from the last row of the table and not written as a number,
            // so it remains the last one when rows are added. This needs a table that is not empty
            // and has its highest level at the end.
            return ShowPreviousValleyDialog{
                .local = {.level = 4, .exp = 1250, .golds = 35, .coins = 12'480},
                .remote = {.level = DataRegistry::Get<Data::Promotions>().Items().back().level,
                           .exp = 987'654,
                           .golds = 1'234,
                           .coins = 2'345'678}};
        }),
        // Quest help's presets, each followed by the opening that the building's tap makes.
        {typeid(PresetWorkshop),
         [] {
             // The opening that follows names no building, unlike the plain workshop entry above,
             // so the kind reaches the dialog through the preset alone. The greenhouse, forge and
             // researches entries below work in the same way.
             DialogManager::Preset(PresetWorkshop{"bl_mill"});
             return DialogManager::Open(ShowWorkshop{});
         }},
        {typeid(PresetGreenhouse),
         [] {
             DialogManager::Preset(PresetGreenhouse{"te_apple"});
             return DialogManager::Open(ShowGreenhouse{});
         }},
        {typeid(PresetForge),
         [] {
             DialogManager::Preset(PresetForge{"axe_2"});
             return DialogManager::Open(ShowForgeDialog{});
         }},
        {typeid(PresetResearches),
         [] {
             DialogManager::Preset(PresetResearches{"rs_millstone"});
             return DialogManager::Open(ShowResearches{});
         }},
        {typeid(PresetMailboxAsk),
         [] {
             // Adds no gifts of its own, so the mailbox shows what the game holds at that moment,
             // including gifts left by the mailbox sample above if that has run.
             DialogManager::Preset(PresetMailboxAsk{"ra_wood"});
             return DialogManager::Open(ShowMailbox{});
         }},
        {typeid(PresetPlantShop),
         [] {
             DialogManager::Preset(PresetPlantShop{ShopTabs::Plants::ALL, "pl_carrot"});
             return DialogManager::Open(ShowPlantShop{});
         }},
        // The book and the list of a new game, which has begun its first quest.
        Sample<ShowQuestBookDialog>([] { return ShowQuestBookDialog{}; }),
        Sample<ShowQuestsDialog>([] { return ShowQuestsDialog{}; }),
        Sample<ShowBank>([] { return ShowBank{.source = "TopMenu"}; }),
        Sample<ShowNewbiesBonusesDialog>([] { return ShowNewbiesBonusesDialog{.reason = "Hud"}; }),
        // The longest amount: a double pack with a bonus.
        Sample<ShowPurchaseResultDialog>([] {
            // The row is dereferenced as soon as it is found, so the id has to be one that the
            // table of gold packs holds.
            return ShowPurchaseResultDialog{
                *DataRegistry::Get<Data::GoldPacks>().FindItem("gold_pack_6_double")};
        }),
        Sample<ShowPurchaseResultWithQueue>([] {
            return ShowPurchaseResultWithQueue{*DataRegistry::Get<Data::GoldPacks>().FindItem("gold_pack_2")};
        }),
        // Dishes held and not, with the arrow of help at one that is held.
        Sample<ShowKCalDialog>([] {
            Player::Instance()->GetStorage().SetValue("ra_pancakes", 123);
            return ShowKCalDialog{"ra_pancakes"};
        }),
        Sample<ShowKCalExchangeDialog>([] {
            Player::Instance()->GetStorage().SetValue("ra_stuffed_pumpkin", 1'234);
            return ShowKCalExchangeDialog{DataRegistry::Get<Data::RareItems>().FindItem("ra_stuffed_pumpkin"),
                                          nullptr};
        }),
        // Energy, items and trade goods, the bag full.
        Sample<ShowBackpackDialog>([] {
            // The calls below add to the bag, where the storage samples set a value, so a second
            // run starts from a bag that was filled before.
            Backpack& bag = *Backpack::Instance();
            bag.AddResources({"Energy", 1'000});
            bag.AddResources({"ra_stuffed_pumpkin", 15});
            bag.AddResources({"ra_butterfly", 1'000});
            bag.AddOfferResources(std::vector<NKind>{{"ra_dry_grass", 12}, {"Energy", 25}});
            return ShowBackpackDialog{};
        }),
        // A rare trade of two rewards, at a discount: both prices show.
        Sample<ShowTravelOfferDialog>([] {
            // The request gets the address of the service's own offers, so the service has to
            // outlive the dialog. The list of rewards at the end repeats the counts of the offer,
            // 12 and 30, and the two have to be changed together.
            return ShowTravelOfferDialog{&Travelling::Instance()->Offers(),
                                         {.goodsType = TravelOfferType::Advanced,
                                          .goodsCount = 12,
                                          .secondGoodsType = TravelOfferType::Energy,
                                          .secondGoodsCount = 30,
                                          .kcalCost = 1'234,
                                          .isRareOffer = true,
                                          .isDiscount = true},
                                         {{"ra_dry_grass", 12}, {"Energy", 30}}};
        }),
        // One part at its top level, and the other with a price that is short.
        Sample<ShowBackpackUpgradeDialog>([] {
            // The loop below ends when the energy part can rise no further, so it relies on each
            // upgrade bringing that closer. The other part is not touched and keeps its level.
            Backpack& bag = *Backpack::Instance();
            while (bag.CanUpgradeEnergyLevel()) bag.UpgradeEnergyLevel();
            return ShowBackpackUpgradeDialog{};
        }),
        // The fair's board, its first order ready to go.
        Sample<ShowEventStation>([] {
            RunningFair();
            return ShowEventStation{};
        }),
        {typeid(PresetEventStation),
         [] {
             RunningFair();
             DialogManager::Preset(PresetEventStation{EventStationCards::WithoutOrder});
             return DialogManager::Open(ShowEventStation{});
         }},
        // The cooking festival's board of orders, its first order ready to go.
        Sample<ShowFestival>([] {
            // Prepares the same festival that the request names, so the two must stay in step. If
            // there is no such festival, the request is sent all the same.
            PreparingFestival();
            return ShowFestival{.buildingKind = Festivals::FestivalsService::COOKING_FESTIVAL,
                                .helpKind = {}};
        }),
        // A fair left with its tokens, goods and lures taken, for coins and kcal.
        Sample<Fishing::ShowSelectLureDialog>(
            [] { return Fishing::ShowSelectLureDialog{TackleSpot(), [](const auto&) { return true; }, {}}; }),
        {typeid(PresetLures),
         [] {
             // The preset lure is one of the two that TackleSpot puts in storage. That call runs
             // while the request below is built, so the lure is held by the time Open gets the
             // request, though the preset was sent earlier.
             DialogManager::Preset(PresetLures{"lu_spinner"});
             return DialogManager::Open(
                 Fishing::ShowSelectLureDialog{TackleSpot(), [](const auto&) { return true; }, {}});
         }},
        Sample<Fishing::ShowSelectCrabDialog>(
            [] { return Fishing::ShowSelectCrabDialog{CrabOrders(), [](const auto&) { return true; }}; }),
        Sample<Fishing::ShowFishingSucceedDialog>([] {
            // The second and third lists, which CrabOrders fills, are empty here; the order
            // carries the fish and three rewards.
            return Fishing::ShowFishingSucceedDialog{
                Fishing::Order("fs_pike_gold", {}, {}, "fs_pike_gold", 4.5f,
                               {{"Coins", 45}, {"Exp", 10}, {"Gold", 1}}, std::nullopt),
                {}};
        }),
        Sample<Fishing::ShowFishingFailedDialog>([] { return Fishing::ShowFishingFailedDialog{}; }),
        Sample<ShowEventMigration>([] {
            return ShowEventMigration{{.Items = {{"ScaryCoins", 1'250},
                                                 {"ra_wood", 12},
                                                 {"fr_apple", 30},
                                                 {"fr_carrot", 7},
                                                 {"ra_glass", 3}},
                                       .Coins = 12'345,
                                       .KCals = 678},
                                      {}};
        }),
        Sample<ShowTailorCompetition>([] { return ShowTailorCompetition{}; }),
        Sample<ShowTailorPrize>([] { return ShowTailorPrize{.item = {"Gold", 20}}; }),
        Sample<ShowTailorYarnExchange>([] { return ShowTailorYarnExchange{{"Yarn", 140}, {"Rag", 140}}; }),
        Sample<ShowTailorCutClothes>([] { return ShowTailorCutClothes{.kind = "ct_common_hat"}; }),
        // A restored house with a guest who can be visited, one who waits out a pause, and a locked slot.
        Sample<ShowGuestHouse>([] {
            FurnishedGuestHouse();
            return ShowGuestHouse{Guests::GuestHouse::VioleteGuestHouse};
        }),
        {typeid(PresetGuestHouse),
         [] {
             // Furnishes the same house that the opening names, and does so before the preset, so
             // nothing comes between the preset and its opening.
             FurnishedGuestHouse();
             DialogManager::Preset(PresetGuestHouse{true});
             return DialogManager::Open(ShowGuestHouse{Guests::GuestHouse::VioleteGuestHouse});
         }},
        Sample<ShowTigerHouse>([] {
            // Enough for the first card, so that it shows green beside the ones still short.
            Player::Instance()->GetStorage().AddValue("fr_carrot", 30);
            // The carrots are added to those held, so there are 30 at least unless the count was
            // negative, and each further run adds 30 more.
            return ShowTigerHouse{};
        }),
        Sample<ShowTigerShop>([] {
            Player::Instance()->GetStorage().SetValue("TigerCoins", 48);
            return ShowTigerShop{.helpKind = "ra_plank"};
        }),
        Sample<ShowSystemDialog>([] { return ShowSystemDialog{}; }),
    };
    // Hands out the shared table itself, not a copy, and as const: callers can run the samples but
    // not add or replace any.
    return samples;
}

}  // namespace quoffles
