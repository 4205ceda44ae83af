/*
 * Fills m_Hash, the table that pairs an action string with a caption number and a help routine.
 * FillRegistry empties the table and makes each entry through one of two wrapping Add overloads,
 * one for a fixed number and one for a function that works the number out from the kind; both end
 * in the Add that stores. The caption rules at the end read item data, storage and buildings, so
 * that one action can show different captions as the game goes on. Some routines use these rules
 * too, so a number changed in a rule may also have to change where it is compared.
 */
#include "core/data/data_registry.h"
#include "core/values/kinds.h"
#include "objects/buildings/building.h"
#include "quests/help/quest_help.h"

// The registry: which routine helps with each action string, and the caption of its button.

namespace quoffles {

// All the actions in one list share a single info object. Each key is copied into a std::string,
// so the views need to live only for the call. emplace never overwrites: if an action comes twice,
// the first entry stays, the second is dropped with an error in the log, and the rest of the list
// is still added.
void QuestHelp::Add(std::initializer_list<std::string_view> actions,
                    std::shared_ptr<const IActionInfo> info) {
    for (const std::string_view action : actions) {
        if (!m_Hash.emplace(std::string(action), info).second)
            Log::Error("Quest help registers {} twice", action);
    }
}

// Wraps a caption number that is the same for any kind and passes it on to the storing overload.
void QuestHelp::Add(std::initializer_list<std::string_view> actions, int index, HelpFunction run) {
    Add(actions, std::make_shared<IndexOwnedInfo>(index, std::move(run)));
}

// Takes a rule in place of a number, for captions that depend on the kind or on the state of the
// game. A plain function such as &GetClothesIndex converts to it; a rule without a parameter has
// to be wrapped in a lambda that ignores the kind.
void QuestHelp::Add(std::initializer_list<std::string_view> actions,
                    std::function<int(std::string_view)> index, HelpFunction run) {
    Add(actions, std::make_shared<IndexProvidedInfo>(std::move(index), std::move(run)));
}

void QuestHelp::FillRegistry() {
    // Without this a second fill would find each action already there, log it as registered twice
    // and keep the old entry.
    m_Hash.clear();
    using K = std::string_view;
    // Makes a routine for one group of garbage. The two strings are captured by copy because the
    // routine stays in the table after this call has returned, while the captured this ties it to
    // this very object.
    const auto garbage = [this](std::string group, std::string noKey) {
        return [this, group, noKey](K kind) { GarbageHelp(kind, group, noKey); };
    };
    Add({"ac_cut_tree", "ac_kick_tree"}, 10, garbage("tree", "q_help_no_tree"));
    Add({"ac_cut_bush", "ac_kick_bush"}, 13, garbage("bush", "q_help_no_bush"));
    Add({"ac_cut_stump", "ac_kick_stump"}, 12, garbage("stump", "q_help_no_stump"));
    Add({"ac_cut_stone", "ac_kick_stone"}, 11, garbage("stone", "q_help_no_stone"));
    Add({"ac_cut_brushwood", "ac_kick_brushwood"}, 9, garbage("brushwood", "q_help_no_brushwood"));
    Add({"ac_cut_grass", "ac_kick_grass"}, 8, garbage("grass", "q_help_no_grass"));
    Add({"ac_kick_garbage", "ac_cut_garbage"}, 7, garbage("", "q_help_no_garbage"));
    Add({"ac_kick_event_garbage", "ac_cut_event_garbage"}, 7,
        garbage("event_garbage", "q_help_no_event_garbage"));
    // A target without kinds is advanced by any plant.
    Add({"ac_finish_harvest_plant", "ac_harvest_plant"}, 6,
        [this](K kind) { HarvestSeedbedHelp(kind.empty() ? std::nullopt : std::optional<K>(kind)); });
    Add({"ac_have_prepared_seedbed", "ac_kick_weed", "ac_cut_weed"}, 3, [this](K) { WeedHelp(); });
    Add({"ac_plant_plant"}, 5, [this](K kind) { PlantSeedbedHelp(kind); });
    Add({"ac_finish_water_frtree", "ac_water_frtree"}, 14, [this](K kind) { DigTreeHelp(kind); });
    Add({"ac_finish_harvest_frtree", "ac_harvest_frtree"}, 6, [this](K kind) { HarvestTreeHelp(kind); });
    Add({"ac_have_fruit", "ac_have_fruit_send", "ac_get_fruit"}, 6, [this](K kind) { HaveFruitHelp(kind); });
    Add({"ac_kick_flbed", "ac_cut_flbed", "ac_finish_cut_flbed"}, 35,
        [this](K kind) { DigFlowerbedHelp(kind); });
    Add({"ac_harvest_flbed", "ac_finish_harvest_flbed"}, 6, [this](K kind) { HarvestFlowerbedHelp(kind); });
    Add({"ac_speedup_flbed"}, 18, [this](K kind) { SpeedupFlowerbedHelp(kind); });
    // A box already opened has left its clothes on the grass, or the shop sells them in a box.
    Add({"ac_kick_gift", "ac_cut_gift"}, 20, [this](K kind) {
        // The order matters: the box is tried first, the clothes only if that fails, and the
        // message comes last. A kind listed among the shop's treasures, index 15, gets no message
        // here.
        if (!GiftBoxHelp(kind) && !GetClothesHelp(kind) && GetClothesIndex(kind) != 15)
            ShowSimpleInfo("q_help_lock_around");
    });
    // The festival's own box comes with its reward: without one, the festival is the way to it.
    Add({"ac_kick_festival_gift"}, 20, [this](K kind) {
        if (!GiftBoxHelp(kind, true)) FestivalHelp({});
    });
    // Clothes that no longer lie on the grass may still be in their box.
    Add({"ac_get_clothes"}, &GetClothesIndex, [this](K kind) {
        // Here the clothes are tried before the box. Index 15 ends the chain early, so the box is
        // not looked for when the shop lists the kind.
        if (!GetClothesHelp(kind) && GetClothesIndex(kind) != 15 && !GiftBoxHelp(kind))
            ShowSimpleInfo("q_help_lock_around");
    });
    Add({"ac_kick_fish", "ac_catch_fish", "ac_catch_fish_weight"}, 27,
        [this](K kind) { FishingHelp(kind, false); });
    Add({"ac_use_lure"}, 27, [this](K kind) { FishingHelp(kind, false); });
    Add({"ac_speedup_fish_spot"}, 27, [this](K kind) { FishingHelp(kind, true); });
    // The quest's own kind is ignored, and the fishing help always gets bl_fishing_tackle.
    Add({"ac_use_lure_event"}, 27, [this](K) { FishingHelp("bl_fishing_tackle", false); });
    // The crab actions differ in the spot state they ask for: IDLE to set a trap, BITING to catch,
    // AWAITING to speed up.
    Add({"ac_set_trap", "ac_get_crab_energy"}, 27, [this](K) { CrabHelp(CrabSpotTrait::State::IDLE); });
    Add({"ac_catch_crab"}, 27, [this](K) { CrabHelp(CrabSpotTrait::State::BITING); });
    Add({"ac_speedup_crab_spot"}, 18, [this](K) { CrabHelp(CrabSpotTrait::State::AWAITING); });
    // Without the mine on the board, the message names it and leads to the workshop.
    const auto mine = [this](K kind) {
        // A quest that names no mine falls back to bl_copper_mine, so the build help always has a
        // kind to show.
        if (!MineHelp(kind)) ToBuild(kind.empty() ? K("bl_copper_mine") : kind, {});
    };
    Add({"ac_finish_send_trolley", "ac_send_trolley"}, 34, mine);
    Add({"ac_cut_trolley", "ac_kick_trolley"}, 22, mine);
    Add({"ac_speedup_trolley"}, 18, mine);
    Add({"ac_upgrade_guest_house"}, 30, [this](K kind) { UpgradeGuestHouseHelp(kind); });
    Add({"ac_finish_build", "ac_build"}, 2, [this](K kind) { ToBuild(kind, {}); });
    Add({"ac_buy_building"}, 1, [this](K kind) { ToWorkshop(kind, false); });
    Add({"ac_upgrade_bee_garden"}, 1, [this](K kind) { ToWorkshop(kind, false); });
    Add({"ac_buy_flbed", "ac_buy_frtree", "ac_buy_seedbed"}, 4, [this](K kind) { ToWorkshop(kind, true); });
    Add({"ac_receive_decor_gift", "ac_receive_rare_gift", "ac_receive_tile_gift", "ac_receive_any_gift"}, 23,
        [this](K) { MailBoxHelp(); });
    Add({"ac_ask_any_gift"}, [](K) { return GetAskIndex(); }, [this](K kind) { AskGiftHelp(kind); });
    Add({"ac_ask_en_gift"}, [](K) { return GetAskIndex(); }, [this](K) { AskGiftHelp(Kinds::kEnergy); });
    Add({"ac_start_science", "ac_finish_science"}, 32, [this](K kind) { ScienceHelp(kind); });
    Add({"ac_do_order", "ac_succeed_celebration", "ac_start_festival"}, 29,
        [this](K kind) { FestivalHelp(kind); });
    // Shares caption 29 with the festival actions, but leads to the building bl_event_station
    // whatever the kind.
    Add({"ac_get_event_level"}, 29, [this](K) { ToBuild("bl_event_station", {}); });
    Add({"ac_speedup_order_cd"}, 29, [this](K) { SpeedupEventHelp(); });
    Add({"ac_earn_knit", "ac_open_tailors_gift"}, 36, [this](K) { BattleHelp(); });
    Add({"ac_earn_tiger_coins", "ac_make_tiger_exchange"}, 37, [this](K) { TigerHelp(); });
    Add({"ac_have_bee_coins"}, 38, [this](K) { BeeHelp(BeeTab::List); });
    Add({"ac_recieve_any_bee_reward"}, 38, [this](K) { BeeHelp(BeeTab::Rewards); });
    Add({"ac_feed_bees"}, 38, [this](K) { BeeHelp(BeeTab::Orders); });
    Add({"ac_send_bees_to_travel", "ac_get_bee_travel_reward"}, 38, [this](K) { BeeHelp(BeeTab::Travel); });
    Add({"ac_show_quest"}, 19, [this](K) { ShowSimpleInfo("q_help_lock_around"); });
    // Anything made will do: the kitchen makes the most.
    const auto craft = [this](K kind) {
        if (kind.empty()) {
            ToCraftBuild("bl_summer_kitchen");
        } else {
            CraftHelp(kind);
        }
    };
    Add({"ac_finish_craft_event", "ac_finish_craft", "ac_craft"}, 17, craft);
    // Runs the same routine as the craft actions above; only the caption varies, 16 for a cooked
    // item and 17 otherwise.
    Add({"ac_make_rare"}, &GetMakeRareIndex, craft);
    Add({"ac_have_rare", "ac_have_rare_send", "ac_get_rare"}, &GetHaveRareIndex,
        [this](K kind) { HaveRareHelp(kind); });
    Add({"ac_use_fertilizer"}, 18, [](K kind) { FertilizerHelp(kind); });
    Add({"ac_have_comfort_points", "ac_buy_decor"}, 15, [this](K kind) { ShopHelp(kind); });
    Add({"ac_place_decor", "ac_place_tile"}, &GetPlaceDecorIndex, [this](K kind) { PlaceDecorHelp(kind); });
    Add({"ac_have_coins"}, 28, [this](K) { HaveCoinsHelp(); });
    Add({"ac_sell_fruit", "ac_sell_rare"}, 21, [this](K kind) { SellHelp(kind); });
    Add({"ac_open_event_gift"}, 18, [this](K kind) { EventGiftHelp(kind); });
    Add({"ac_buy_event_treasures", "ac_buy_event_gift"}, 15,
        [](K kind) { ToShop(ShopTabs::Festival::ALL, kind); });
    Add({"ac_go_travel", "ac_visit_travel_friend", "ac_help_travel_friend", "ac_help_any_friend"}, 25,
        [this](K) { TravelHelp(); });
    Add({"ac_fr_kick_tree", "ac_fr_kick_bush", "ac_fr_kick_stone", "ac_fr_kick_grass",
         "ac_fr_harvest_plant_weed", "ac_fr_harvest_frtree"},
        25, [](K) { ToTravelHelp(); });
    Add({"ac_upgrade_backpack_energy"}, 30, [this](K) { UpgradeBackpackHelp(true); });
    Add({"ac_upgrade_backpack_cap"}, 30, [this](K) { UpgradeBackpackHelp(false); });
    Add({"ac_make_kcal"}, [](K) { return GetMakeKCalIndex(); }, [this](K) { MakeKCalHelp(); });
    Add({"ac_extract_cook"}, &GetExtractCookIndex, [this](K kind) { ExtractCookHelp(kind); });
    Add({"ac_invite_guest"}, 33, [this](K) { InviteGuestHelp(); });
    Add({"ac_rate_application"}, 300, [](K) { RateApplication(); });
}

// ---- The caption rules

int QuestHelp::GetHaveRareIndex(std::string_view kind) {
    // Without a kind the help looks for any garbage, which its caption says.
    if (kind.empty()) return 7;
    const Data::RareItem* rare = DataRegistry::GetRareItem(kind);
    // A kind that the registry doesn't know gets 0 instead of a null dereference below.
    if (!rare) return 0;
    using enum Data::ItemType;
    switch (rare->type) {
        case Cook:
            return 16;
        case Craft:
            return 17;
        case Travel:
            // A travel item that some garbage also drops gets 18; one that none drops gets 25, the
            // caption of the travel actions.
            return GarbageDropping(kind).empty() ? 25 : 18;
        case Fish:
        case Crab:
            return 27;
        case Special:
            return 19;
        default:
            return 18;
    }
}

// Only kinds that start with "ra_" are looked up. Any other kind, the empty one included, gets 17
// at once, and so does an "ra_" kind that the registry doesn't have.
int QuestHelp::GetMakeRareIndex(std::string_view kind) {
    if (!kind.starts_with("ra_")) return 17;
    const Data::RareItem* rare = DataRegistry::GetRareItem(kind);
    return rare && rare->type == Data::ItemType::Cook ? 16 : 17;
}

// Gives 15 if the shop's treasures list the kind, otherwise 18. FillRegistry compares the result
// with 15 to decide whether to go on searching, so the number is more than a caption.
int QuestHelp::GetClothesIndex(std::string_view kind) {
    const auto& treasures = DataRegistry::ShopTreasures();
    return treasures.FindFirst([&](const Data::ShopTreasureItem& item) { return item.meta.kind == kind; })
               ? 15
               : 18;
}

// Until the mailbox stands finished, the caption is 2, the same as for the build actions; a
// missing mailbox and one still being built count alike.
int QuestHelp::GetAskIndex() {
    const Building* mailbox = FindBuilding("bl_mailbox");
    return mailbox && mailbox->GetState() == Building::State::FINISHED ? 26 : 2;
}

// With none in storage the caption is 15, as for buying decor; from one piece on it is 24.
int QuestHelp::GetPlaceDecorIndex(std::string_view kind) {
    return StorageCount(kind) <= 0 ? 15 : 24;
}

// Gives 16 only when there is no held dish but one can be cooked. With a held dish, or with
// neither, it gives 31.
int QuestHelp::GetMakeKCalIndex() {
    return HeldDish().empty() && !CookableDish().empty() ? 16 : 31;
}

// An empty kind gives 31 without a look at storage. For a named kind, a count of 1 gives 31 and a
// count of 0 gives 16.
int QuestHelp::GetExtractCookIndex(std::string_view kind) {
    return kind.empty() || StorageCount(kind) >= 1 ? 31 : 16;
}

}  // namespace quoffles
