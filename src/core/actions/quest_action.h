/*
 * Gives the deed texts one spelling in code, so that whoever reports a deed and whoever waits for
 * it use the same letters. Nothing runs here: a constant is handed to ActionBus::Report, becomes a
 * string_view there and travels in a Deed to the listeners. The arrays last as long as the
 * program, so a view of one never outlives its text. Compare them as string_view, since == between
 * two arrays compares addresses. The compiler refuses a name used twice, but not a text used
 * twice, which would make two deeds one to whoever compares texts.
 */
#pragma once

/// The vocabulary of deeds, which quests, achievements, drops and tools share. Tables and saves hold these
/// texts. "kick" is one step of work, "cut" the step that clears an object, "finish" the one that completes a
/// job, and "super" is work with a supertool.
namespace quoffles::QuestAction {

// ---- Garbage

inline constexpr char AC_CUT_BRUSHWOOD[] = "ac_cut_brushwood";
inline constexpr char AC_CUT_BUSH[] = "ac_cut_bush";
inline constexpr char AC_CUT_EVENT_GARBAGE[] = "ac_cut_event_garbage";
// Stands beside the texts for single sorts, and the bus does not derive one from the other.
// Report(AC_CUT_BUSH) raises a deed with just that action, so a deed that should count under both
// texts takes two reports.
inline constexpr char AC_CUT_GARBAGE[] = "ac_cut_garbage";
inline constexpr char AC_CUT_GRASS[] = "ac_cut_grass";
inline constexpr char AC_CUT_STONE[] = "ac_cut_stone";
inline constexpr char AC_CUT_STUMP[] = "ac_cut_stump";
inline constexpr char AC_CUT_TREE[] = "ac_cut_tree";
inline constexpr char AC_CUT_WEED[] = "ac_cut_weed";
inline constexpr char AC_KICK_BRUSHWOOD[] = "ac_kick_brushwood";
inline constexpr char AC_KICK_BUSH[] = "ac_kick_bush";
// The one kick text of this section without a cut partner; the other nine pair up by sort. Its
// text is also the beginning of "ac_kick_event_garbage", so a test for how a text begins would
// take one for the other. Compare whole texts.
inline constexpr char AC_KICK_EVENT[] = "ac_kick_event";
inline constexpr char AC_KICK_EVENT_GARBAGE[] = "ac_kick_event_garbage";
inline constexpr char AC_KICK_GARBAGE[] = "ac_kick_garbage";
inline constexpr char AC_KICK_GRASS[] = "ac_kick_grass";
inline constexpr char AC_KICK_STONE[] = "ac_kick_stone";
inline constexpr char AC_KICK_STUMP[] = "ac_kick_stump";
inline constexpr char AC_KICK_TREE[] = "ac_kick_tree";
inline constexpr char AC_KICK_WEED[] = "ac_kick_weed";
// Of the nine sorts that can be cut, bush, stone and tree have a super text. It is an action of
// its own and not a mark on the plain one: a listener that compares for "ac_cut_bush" does not
// match "ac_super_cut_bush".
inline constexpr char AC_SUPER_CUT_BUSH[] = "ac_super_cut_bush";
inline constexpr char AC_SUPER_CUT_STONE[] = "ac_super_cut_stone";
inline constexpr char AC_SUPER_CUT_TREE[] = "ac_super_cut_tree";

// ---- The garden

inline constexpr char AC_BUY_FLBED[] = "ac_buy_flbed";
inline constexpr char AC_BUY_FRTREE[] = "ac_buy_frtree";
inline constexpr char AC_BUY_SEEDBED[] = "ac_buy_seedbed";
inline constexpr char AC_CUT_FLBED[] = "ac_cut_flbed";
inline constexpr char AC_FINISH_CUT_FLBED[] = "ac_finish_cut_flbed";
// The finish texts let a listener count completed jobs apart from the work in them. Waiting for
// this one and waiting for AC_HARVEST_FLBED are different counts, so swapping the two constants
// changes what a total means, though both compile.
inline constexpr char AC_FINISH_HARVEST_FLBED[] = "ac_finish_harvest_flbed";
inline constexpr char AC_FINISH_HARVEST_FRTREE[] = "ac_finish_harvest_frtree";
inline constexpr char AC_FINISH_HARVEST_PLANT[] = "ac_finish_harvest_plant";
inline constexpr char AC_FINISH_WATER_FRTREE[] = "ac_finish_water_frtree";
inline constexpr char AC_HARVEST_FLBED[] = "ac_harvest_flbed";
inline constexpr char AC_HARVEST_FRTREE[] = "ac_harvest_frtree";
inline constexpr char AC_HARVEST_PLANT[] = "ac_harvest_plant";
// Begins like the holdings further down, but is kept with the garden's deeds and not in the
// section that quests watch for themselves.
inline constexpr char AC_HAVE_PREPARED_SEEDBED[] = "ac_have_prepared_seedbed";
inline constexpr char AC_KICK_FLBED[] = "ac_kick_flbed";
inline constexpr char AC_PLANT_PLANT[] = "ac_plant_plant";
inline constexpr char AC_SPEEDUP_FLBED[] = "ac_speedup_flbed";
// Here "super" comes before "finish", so the plain text is found by taking out "super_", which
// gives "ac_finish_harvest_plant".
inline constexpr char AC_SUPER_FINISH_HARVEST_PLANT[] = "ac_super_finish_harvest_plant";
inline constexpr char AC_USE_FERTILIZER[] = "ac_use_fertilizer";
inline constexpr char AC_WATER_FRTREE[] = "ac_water_frtree";

// ---- Buildings and production

inline constexpr char AC_BUILD[] = "ac_build";
inline constexpr char AC_BUY_BUILDING[] = "ac_buy_building";
inline constexpr char AC_CRAFT[] = "ac_craft";
// The craft texts do not all have a finish partner: there is one for AC_CRAFT and one for this,
// but none for AC_CRAFT_COOK or AC_CRAFT_HAMMER. A finish text therefore cannot be made by putting
// "finish_" into any craft text. AC_FINISH_CRAFT_EVENT stands with the timed events.
inline constexpr char AC_CRAFT_BUILD[] = "ac_craft_build";
inline constexpr char AC_CRAFT_COOK[] = "ac_craft_cook";
inline constexpr char AC_CRAFT_HAMMER[] = "ac_craft_hammer";
inline constexpr char AC_CUT_TROLLEY[] = "ac_cut_trolley";
inline constexpr char AC_ENTER_BUILDING[] = "ac_enter_building";
inline constexpr char AC_EXTRACT_COOK[] = "ac_extract_cook";
inline constexpr char AC_FINISH_BUILD[] = "ac_finish_build";
inline constexpr char AC_FINISH_CRAFT[] = "ac_finish_craft";
inline constexpr char AC_FINISH_CRAFT_BUILD[] = "ac_finish_craft_build";
inline constexpr char AC_FINISH_SCIENCE[] = "ac_finish_science";
inline constexpr char AC_FINISH_SEND_TROLLEY[] = "ac_finish_send_trolley";
inline constexpr char AC_KICK_TROLLEY[] = "ac_kick_trolley";
inline constexpr char AC_MAKE_KCAL[] = "ac_make_kcal";
inline constexpr char AC_MAKE_RARE[] = "ac_make_rare";
inline constexpr char AC_SEND_TROLLEY[] = "ac_send_trolley";
inline constexpr char AC_SPEEDUP_TROLLEY[] = "ac_speedup_trolley";
inline constexpr char AC_START_SCIENCE[] = "ac_start_science";
// This and the next text have no "ac_" in front, so code that tells deeds by that beginning would
// pass them over. Code refers to the name and data to the text: renaming the constant touches code
// alone, while changing the text parts it from the records that hold it.
inline constexpr char SELECT_GREENGOUSE[] = "select_greenhouse";
inline constexpr char SELECT_MAILBOX[] = "select_mailbox";

// ---- Gifts

inline constexpr char AC_ASK_ANY_GIFT[] = "ac_ask_any_gift";
inline constexpr char AC_ASK_EN_GIFT[] = "ac_ask_en_gift";
inline constexpr char AC_BUY_EVENT_GIFT[] = "ac_buy_event_gift";
inline constexpr char AC_CUT_GIFT[] = "ac_cut_gift";
inline constexpr char AC_KICK_FESTIVAL_GIFT[] = "ac_kick_festival_gift";
inline constexpr char AC_KICK_GIFT[] = "ac_kick_gift";
inline constexpr char AC_OPEN_EVENT_GIFT[] = "ac_open_event_gift";
// The "any" is part of the text and no wildcard. To the bus it is one more action, and a decor
// gift that should count both here and under AC_RECEIVE_DECOR_GIFT has to be reported under each.
inline constexpr char AC_RECEIVE_ANY_GIFT[] = "ac_receive_any_gift";
inline constexpr char AC_RECEIVE_DECOR_GIFT[] = "ac_receive_decor_gift";
inline constexpr char AC_RECEIVE_RARE_GIFT[] = "ac_receive_rare_gift";
inline constexpr char AC_RECEIVE_TILE_GIFT[] = "ac_receive_tile_gift";

// ---- Fish and crabs

inline constexpr char AC_CATCH_CRAB[] = "ac_catch_crab";
inline constexpr char AC_CATCH_FISH[] = "ac_catch_fish";
// Kept apart from AC_CATCH_FISH so that a total of weight and a number of fish do not run
// together. A deed's amount is a float and can carry a part of a unit.
inline constexpr char AC_CATCH_FISH_WEIGHT[] = "ac_catch_fish_weight";
inline constexpr char AC_GET_CRAB_ENERGY[] = "ac_get_crab_energy";
inline constexpr char AC_KICK_FISH[] = "ac_kick_fish";
inline constexpr char AC_SET_TRAP[] = "ac_set_trap";
inline constexpr char AC_SPEEDUP_CRAB_SPOT[] = "ac_speedup_crab_spot";
inline constexpr char AC_SPEEDUP_FISH_SPOT[] = "ac_speedup_fish_spot";
inline constexpr char AC_USE_LURE[] = "ac_use_lure";
inline constexpr char AC_USE_LURE_EVENT[] = "ac_use_lure_event";

// ---- Friends, guests and travel

inline constexpr char AC_GO_TRAVEL[] = "ac_go_travel";
inline constexpr char AC_HELP_ANY_FRIEND[] = "ac_help_any_friend";
inline constexpr char AC_HELP_GUEST_FRIEND[] = "ac_help_guest_friend";
inline constexpr char AC_HELP_TRAVEL_FRIEND[] = "ac_help_travel_friend";
inline constexpr char AC_INVITE_GUEST[] = "ac_invite_guest";
inline constexpr char AC_UPGRADE_BACKPACK_CAP[] = "ac_upgrade_backpack_cap";
inline constexpr char AC_UPGRADE_BACKPACK_ENERGY[] = "ac_upgrade_backpack_energy";
inline constexpr char AC_UPGRADE_GUEST_HOUSE[] = "ac_upgrade_guest_house";
inline constexpr char AC_VISIT_TRAVEL_FRIEND[] = "ac_visit_travel_friend";

// ---- Timed events

inline constexpr char AC_BUY_EVENT_TREASURES[] = "ac_buy_event_treasures";
inline constexpr char AC_DO_ORDER[] = "ac_do_order";
inline constexpr char AC_EARN_KNIT[] = "ac_earn_knit";
inline constexpr char AC_EARN_TIGER_COINS[] = "ac_earn_tiger_coins";
inline constexpr char AC_FEED_BEES[] = "ac_feed_bees";
inline constexpr char AC_FINISH_CRAFT_EVENT[] = "ac_finish_craft_event";
inline constexpr char AC_GET_BEE_TRAVEL_REWARD[] = "ac_get_bee_travel_reward";
inline constexpr char AC_GET_EVENT_LEVEL[] = "ac_get_event_level";
inline constexpr char AC_MAKE_TIGER_EXCHANGE[] = "ac_make_tiger_exchange";
inline constexpr char AC_OPEN_TAILORS_GIFT[] = "ac_open_tailors_gift";
inline constexpr char AC_RECIEVE_ANY_BEE_REWARD[] = "ac_recieve_any_bee_reward";
inline constexpr char AC_SEND_BEES_TO_TRAVEL[] = "ac_send_bees_to_travel";
inline constexpr char AC_SPEEDUP_ORDER_CD[] = "ac_speedup_order_cd";
inline constexpr char AC_START_FESTIVAL[] = "ac_start_festival";
inline constexpr char AC_SUCCEED_CELEBRATION[] = "ac_succeed_celebration";
inline constexpr char AC_UPGRADE_BEE_GARDEN[] = "ac_upgrade_bee_garden";

// ---- Goods, trade and the rest

inline constexpr char AC_BUY_DECOR[] = "ac_buy_decor";
inline constexpr char AC_FINISH_QUESTS[] = "ac_finish_quests";
// Large sums lose their last digits in a deed, whose amount is a float: whole numbers are exact up
// to 16,777,216, and 16,777,217 arrives as 16,777,216.
inline constexpr char AC_GET_COINS[] = "ac_get_coins";
inline constexpr char AC_GET_FRUIT[] = "ac_get_fruit";
inline constexpr char AC_GET_RARE[] = "ac_get_rare";
inline constexpr char AC_PLACE_DECOR[] = "ac_place_decor";
inline constexpr char AC_PLACE_TILE[] = "ac_place_tile";
inline constexpr char AC_RATE_APPLICATION[] = "ac_rate_application";
inline constexpr char AC_SELL_FRUIT[] = "ac_sell_fruit";
inline constexpr char AC_SELL_RARE[] = "ac_sell_rare";
inline constexpr char AC_SHOW_QUEST[] = "ac_show_quest";
inline constexpr char AC_USE_EN[] = "ac_use_en";

// ---- What the player holds. Quests watch these for themselves

inline constexpr char AC_GET_CLOTHES[] = "ac_get_clothes";
inline constexpr char AC_HAVE_BEE_COINS[] = "ac_have_bee_coins";
inline constexpr char AC_HAVE_COINS[] = "ac_have_coins";
inline constexpr char AC_HAVE_COMFORT_POINTS[] = "ac_have_comfort_points";
// What is held can also fall, so it is not the sum of what was gained. Getting 5 and selling 2
// leaves 3, while the amounts reported under AC_GET_FRUIT still add up to 5.
inline constexpr char AC_HAVE_FRUIT[] = "ac_have_fruit";
inline constexpr char AC_HAVE_FRUIT_SEND[] = "ac_have_fruit_send";
inline constexpr char AC_HAVE_RARE[] = "ac_have_rare";
inline constexpr char AC_HAVE_RARE_SEND[] = "ac_have_rare_send";

// ---- Work in another's valley. These are keys of drops and tools, and are not reported

inline constexpr char AC_FR_CUT_BRUSHWOOD[] = "ac_fr_cut_brushwood";
// Most of these keys are a plain deed with "fr_" put in after "ac_": "ac_cut_bush" gives
// "ac_fr_cut_bush". The rule does not reach every deed, since AC_CUT_GARBAGE, AC_KICK_GARBAGE and
// the super texts have no such key here.
inline constexpr char AC_FR_CUT_BUSH[] = "ac_fr_cut_bush";
inline constexpr char AC_FR_CUT_EVENT_GARBAGE[] = "ac_fr_cut_event_garbage";
inline constexpr char AC_FR_CUT_GRASS[] = "ac_fr_cut_grass";
inline constexpr char AC_FR_CUT_STONE[] = "ac_fr_cut_stone";
inline constexpr char AC_FR_CUT_STUMP[] = "ac_fr_cut_stump";
inline constexpr char AC_FR_CUT_TREE[] = "ac_fr_cut_tree";
inline constexpr char AC_FR_CUT_WEED[] = "ac_fr_cut_weed";
inline constexpr char AC_FR_FINISH_HARVEST_FRTREE[] = "ac_fr_finish_harvest_frtree";
inline constexpr char AC_FR_FINISH_HARVEST_PLANT[] = "ac_fr_finish_harvest_plant";
inline constexpr char AC_FR_FINISH_WATER_FRTREE[] = "ac_fr_finish_water_frtree";
inline constexpr char AC_FR_HARVEST_FLBED[] = "ac_fr_harvest_flbed";
inline constexpr char AC_FR_HARVEST_FRTREE[] = "ac_fr_harvest_frtree";
inline constexpr char AC_FR_HARVEST_PLANT[] = "ac_fr_harvest_plant";
// Has neither a plain deed nor an "ownfr" key to match it, so a key made from another by changing
// its beginning never arrives here.
inline constexpr char AC_FR_HARVEST_PLANT_WEED[] = "ac_fr_harvest_plant_weed";
inline constexpr char AC_FR_KICK_BRUSHWOOD[] = "ac_fr_kick_brushwood";
inline constexpr char AC_FR_KICK_BUSH[] = "ac_fr_kick_bush";
inline constexpr char AC_FR_KICK_EVENT[] = "ac_fr_kick_event";
inline constexpr char AC_FR_KICK_EVENT_GARBAGE[] = "ac_fr_kick_event_garbage";
inline constexpr char AC_FR_KICK_GRASS[] = "ac_fr_kick_grass";
inline constexpr char AC_FR_KICK_STONE[] = "ac_fr_kick_stone";
inline constexpr char AC_FR_KICK_STUMP[] = "ac_fr_kick_stump";
inline constexpr char AC_FR_KICK_TREE[] = "ac_fr_kick_tree";
inline constexpr char AC_FR_KICK_WEED[] = "ac_fr_kick_weed";
inline constexpr char AC_FR_WATER_FRTREE[] = "ac_fr_water_frtree";
// The "ownfr" keys repeat the "fr" ones, 23 against 25: AC_FR_KICK_EVENT and
// AC_FR_HARVEST_PLANT_WEED have no partner. Code that changes one beginning into the other must
// expect to find nothing for those two. A new "fr" key that should hold for both cases needs its
// "ownfr" twin added here as well.
inline constexpr char AC_OWNFR_CUT_BRUSHWOOD[] = "ac_ownfr_cut_brushwood";
inline constexpr char AC_OWNFR_CUT_BUSH[] = "ac_ownfr_cut_bush";
inline constexpr char AC_OWNFR_CUT_EVENT_GARBAGE[] = "ac_ownfr_cut_event_garbage";
inline constexpr char AC_OWNFR_CUT_GRASS[] = "ac_ownfr_cut_grass";
inline constexpr char AC_OWNFR_CUT_STONE[] = "ac_ownfr_cut_stone";
inline constexpr char AC_OWNFR_CUT_STUMP[] = "ac_ownfr_cut_stump";
inline constexpr char AC_OWNFR_CUT_TREE[] = "ac_ownfr_cut_tree";
inline constexpr char AC_OWNFR_CUT_WEED[] = "ac_ownfr_cut_weed";
inline constexpr char AC_OWNFR_FINISH_HARVEST_FRTREE[] = "ac_ownfr_finish_harvest_frtree";
inline constexpr char AC_OWNFR_FINISH_HARVEST_PLANT[] = "ac_ownfr_finish_harvest_plant";
inline constexpr char AC_OWNFR_FINISH_WATER_FRTREE[] = "ac_ownfr_finish_water_frtree";
inline constexpr char AC_OWNFR_HARVEST_FLBED[] = "ac_ownfr_harvest_flbed";
inline constexpr char AC_OWNFR_HARVEST_FRTREE[] = "ac_ownfr_harvest_frtree";
inline constexpr char AC_OWNFR_HARVEST_PLANT[] = "ac_ownfr_harvest_plant";
inline constexpr char AC_OWNFR_KICK_BRUSHWOOD[] = "ac_ownfr_kick_brushwood";
inline constexpr char AC_OWNFR_KICK_BUSH[] = "ac_ownfr_kick_bush";
inline constexpr char AC_OWNFR_KICK_EVENT_GARBAGE[] = "ac_ownfr_kick_event_garbage";
inline constexpr char AC_OWNFR_KICK_GRASS[] = "ac_ownfr_kick_grass";
inline constexpr char AC_OWNFR_KICK_STONE[] = "ac_ownfr_kick_stone";
inline constexpr char AC_OWNFR_KICK_STUMP[] = "ac_ownfr_kick_stump";
inline constexpr char AC_OWNFR_KICK_TREE[] = "ac_ownfr_kick_tree";
inline constexpr char AC_OWNFR_KICK_WEED[] = "ac_ownfr_kick_weed";
inline constexpr char AC_OWNFR_WATER_FRTREE[] = "ac_ownfr_water_frtree";

}  // namespace quoffles::QuestAction
