/*
 * Names the funnel's stages and declares the lookups that find a quest's stage by the quest's
 * name. The texts are what analytics receives, and a stage given to HalvornAnalytics::SendStage
 * also becomes part of the preferences key that marks it as sent. Changing a text therefore
 * changes the reported name and loses the mark of installations that have sent it. The general
 * stages stand apart from the quest stages, which stages.cpp arranges into a table.
 */
#pragma once

#include <string_view>

// The stages of the newcomer's funnel, as the maker's analytics knows them. Each is sent once per install.

namespace quoffles::Analytics::Stages {

// The stages from here to LEVEL_10 belong to no quest, so the lookups below do not return them; a
// caller names them directly.
inline constexpr std::string_view INIT = "T_init";
inline constexpr std::string_view LOAD_STARTED = "T_load_started";
inline constexpr std::string_view GAME_STARTED = "T_game_started";
inline constexpr std::string_view FIRST_CLICK = "A_first_click";
inline constexpr std::string_view VIDEO_DONE = "A_video_done";
// There is one constant for each level from 4 to 10, and none for the levels outside that range.
inline constexpr std::string_view LEVEL_4 = "Level_4";
inline constexpr std::string_view LEVEL_5 = "Level_5";
inline constexpr std::string_view LEVEL_6 = "Level_6";
inline constexpr std::string_view LEVEL_7 = "Level_7";
inline constexpr std::string_view LEVEL_8 = "Level_8";
inline constexpr std::string_view LEVEL_9 = "Level_9";
inline constexpr std::string_view LEVEL_10 = "Level_10";

// The tutorial's quests: _A_0 as one starts, _A_n as a target of it reaches n, _A_F as it is completed.
inline constexpr std::string_view FIRST_HARVEST_A_0 = "Q_firstHarvest_A_0";
// The only numbered stage of this quest: a progress of 2 gives an empty view.
inline constexpr std::string_view FIRST_HARVEST_A_1 = "Q_firstHarvest_A_1";
inline constexpr std::string_view FIRST_HARVEST_A_F = "Q_firstHarvest_A_F";
inline constexpr std::string_view PLANT_TOMATO_A_0 = "Q_plantTomato_A_0";
// Each numbered constant must also stand in its quest's row in stages.cpp, at the place that
// equals its number; QuestProgress does not build the text from the number.
inline constexpr std::string_view PLANT_TOMATO_A_1 = "Q_plantTomato_A_1";
inline constexpr std::string_view PLANT_TOMATO_A_2 = "Q_plantTomato_A_2";
inline constexpr std::string_view PLANT_TOMATO_A_3 = "Q_plantTomato_A_3";
inline constexpr std::string_view PLANT_TOMATO_A_F = "Q_plantTomato_A_F";
inline constexpr std::string_view FINISH_SUMMER_KITCHEN_A_0 = "Q_finishSummerKitchen_A_0";
// This quest has no numbered stages, so QuestProgress returns an empty view for it whatever the
// progress.
inline constexpr std::string_view FINISH_SUMMER_KITCHEN_A_F = "Q_finishSummerKitchen_A_F";
inline constexpr std::string_view COOK_TOMATOES_A_0 = "Q_cookTomatoes_A_0";
inline constexpr std::string_view COOK_TOMATOES_A_1 = "Q_cookTomatoes_A_1";
inline constexpr std::string_view COOK_TOMATOES_A_2 = "Q_cookTomatoes_A_2";
inline constexpr std::string_view COOK_TOMATOES_A_3 = "Q_cookTomatoes_A_3";
// QuestCompleted alone returns the _A_F stages. Progress beyond the last number does not lead to
// them.
inline constexpr std::string_view COOK_TOMATOES_A_F = "Q_cookTomatoes_A_F";
inline constexpr std::string_view COOK_RISOTTO_A_0 = "Q_cookRisotto_A_0";
inline constexpr std::string_view COOK_RISOTTO_A_1 = "Q_cookRisotto_A_1";
inline constexpr std::string_view COOK_RISOTTO_A_F = "Q_cookRisotto_A_F";
inline constexpr std::string_view FINISH_BENCH_A_0 = "Q_finishBench_A_0";
inline constexpr std::string_view FINISH_BENCH_A_F = "Q_finishBench_A_F";
inline constexpr std::string_view MAKE_BOARDS_A_0 = "Q_makeBoards_A_0";
inline constexpr std::string_view MAKE_BOARDS_A_1 = "Q_makeBoards_A_1";
inline constexpr std::string_view MAKE_BOARDS_A_F = "Q_makeBoards_A_F";
// The text keeps the capital B of the quest "finishMailBox", while the constant's name does not
// show it. The lookup uses the quest's spelling.
inline constexpr std::string_view FINISH_MAILBOX_A_0 = "Q_finishMailBox_A_0";
inline constexpr std::string_view FINISH_MAILBOX_A_F = "Q_finishMailBox_A_F";
inline constexpr std::string_view RECEIVE_COON_GIFT_A_0 = "Q_receiveCoonGift_A_0";
inline constexpr std::string_view RECEIVE_COON_GIFT_A_F = "Q_receiveCoonGift_A_F";
/// Spelled with a blank after the Q, as the funnel has always counted it.
inline constexpr std::string_view BUY_OLD_FENCE_A_F = "Q _buyOldFence_A_F";
// Like the old fence and the greenhouse, this quest reports only its completion; QuestStarted
// returns an empty view for it.
inline constexpr std::string_view FIND_GLASS_A_F = "Q_findGlass_A_F";
inline constexpr std::string_view REPAIR_GREENHOUSE_A_F = "Q_repairGreenhouse_A_F";
inline constexpr std::string_view BUY_SEEDBEDS_A_0 = "Q_buySeedbeds_A_0";
inline constexpr std::string_view BUY_SEEDBEDS_A_F = "Q_buySeedbeds_A_F";
inline constexpr std::string_view FIRST_CORN_A_0 = "Q_firstCorn_A_0";
inline constexpr std::string_view FIRST_CORN_A_1 = "Q_firstCorn_A_1";
inline constexpr std::string_view FIRST_CORN_A_2 = "Q_firstCorn_A_2";
inline constexpr std::string_view FIRST_CORN_A_3 = "Q_firstCorn_A_3";
inline constexpr std::string_view FIRST_CORN_A_4 = "Q_firstCorn_A_4";
// The last numbered stage of "firstCorn": progress 5 gives this one, 6 gives none.
inline constexpr std::string_view FIRST_CORN_A_5 = "Q_firstCorn_A_5";
inline constexpr std::string_view FIRST_CORN_A_F = "Q_firstCorn_A_F";
// Counted apart from "plantTomato", though both quests have three numbered stages.
inline constexpr std::string_view NEED_MORE_TOMATO_A_0 = "Q_needMoreTomato_A_0";
inline constexpr std::string_view NEED_MORE_TOMATO_A_1 = "Q_needMoreTomato_A_1";
inline constexpr std::string_view NEED_MORE_TOMATO_A_2 = "Q_needMoreTomato_A_2";
inline constexpr std::string_view NEED_MORE_TOMATO_A_3 = "Q_needMoreTomato_A_3";
inline constexpr std::string_view NEED_MORE_TOMATO_A_F = "Q_needMoreTomato_A_F";
inline constexpr std::string_view PLANT_ANY_A_0 = "Q_plantAny_A_0";
inline constexpr std::string_view PLANT_ANY_A_1 = "Q_plantAny_A_1";
inline constexpr std::string_view PLANT_ANY_A_2 = "Q_plantAny_A_2";
inline constexpr std::string_view PLANT_ANY_A_3 = "Q_plantAny_A_3";
inline constexpr std::string_view PLANT_ANY_A_4 = "Q_plantAny_A_4";
inline constexpr std::string_view PLANT_ANY_A_5 = "Q_plantAny_A_5";
inline constexpr std::string_view PLANT_ANY_A_6 = "Q_plantAny_A_6";
inline constexpr std::string_view PLANT_ANY_A_7 = "Q_plantAny_A_7";
inline constexpr std::string_view PLANT_ANY_A_8 = "Q_plantAny_A_8";
// The longest run of numbered stages ends here. A tenth would need both a constant and a tenth
// place in the row of "plantAny".
inline constexpr std::string_view PLANT_ANY_A_9 = "Q_plantAny_A_9";
inline constexpr std::string_view PLANT_ANY_A_F = "Q_plantAny_A_F";
// A separate quest from "placeCoonTiles" below, with a start and a completion but no numbers
// between.
inline constexpr std::string_view RECEIVE_COON_TILES_A_0 = "Q_receiveCoonTiles_A_0";
inline constexpr std::string_view RECEIVE_COON_TILES_A_F = "Q_receiveCoonTiles_A_F";
inline constexpr std::string_view PLACE_COON_TILES_A_0 = "Q_placeCoonTiles_A_0";
inline constexpr std::string_view PLACE_COON_TILES_A_1 = "Q_placeCoonTiles_A_1";
inline constexpr std::string_view PLACE_COON_TILES_A_2 = "Q_placeCoonTiles_A_2";
inline constexpr std::string_view PLACE_COON_TILES_A_3 = "Q_placeCoonTiles_A_3";
inline constexpr std::string_view PLACE_COON_TILES_A_4 = "Q_placeCoonTiles_A_4";
inline constexpr std::string_view PLACE_COON_TILES_A_5 = "Q_placeCoonTiles_A_5";
inline constexpr std::string_view PLACE_COON_TILES_A_6 = "Q_placeCoonTiles_A_6";
// The last of seven, so a progress of 8 in "placeCoonTiles" reports nothing new.
inline constexpr std::string_view PLACE_COON_TILES_A_7 = "Q_placeCoonTiles_A_7";
inline constexpr std::string_view PLACE_COON_TILES_A_F = "Q_placeCoonTiles_A_F";

/// The quest stage of a quest's start, none when it has none.
std::string_view QuestStarted(std::string_view quest);
/// The stage of a target of the quest that reached `progress`; none for any other progress.
std::string_view QuestProgress(std::string_view quest, int progress);
// Empty for a quest outside the table; each quest in it has such a stage.
std::string_view QuestCompleted(std::string_view quest);

}  // namespace quoffles::Analytics::Stages
