/*
 * Translates a quest's start, progress or completion into the funnel stage that stands for it. The
 * three lookups share one constant table through Find. They return an empty view both for a quest
 * outside the table and for a step without a stage, so a caller can test the result with empty().
 */
#include "core/analytics/stages.h"

#include <array>
#include <initializer_list>

namespace quoffles::Analytics::Stages {
namespace {

// One row of the table. The initializer_list only refers to its elements, which last because they
// are written in the initialiser of kQuests; a row filled from a local list would dangle.
struct QuestStages {
    // Compared exactly, upper and lower case included.
    std::string_view quest;
    std::string_view started;
    /// By progress, from 1.
    std::initializer_list<std::string_view> progress;
    // Filled in for each quest of the table, whereas `started` is left empty for three of them.
    std::string_view completed;
};

// In the order in which they are looked at; the first that matches counts.
const std::array<QuestStages, 18> kQuests{{
    {"firstHarvest", FIRST_HARVEST_A_0, {FIRST_HARVEST_A_1}, FIRST_HARVEST_A_F},
    {"plantTomato",
     PLANT_TOMATO_A_0,
     {PLANT_TOMATO_A_1, PLANT_TOMATO_A_2, PLANT_TOMATO_A_3},
     PLANT_TOMATO_A_F},
    {"finishSummerKitchen", FINISH_SUMMER_KITCHEN_A_0, {}, FINISH_SUMMER_KITCHEN_A_F},
    {"cookTomatoes",
     COOK_TOMATOES_A_0,
     {COOK_TOMATOES_A_1, COOK_TOMATOES_A_2, COOK_TOMATOES_A_3},
     COOK_TOMATOES_A_F},
    {"cookRisotto", COOK_RISOTTO_A_0, {COOK_RISOTTO_A_1}, COOK_RISOTTO_A_F},
    {"finishBench", FINISH_BENCH_A_0, {}, FINISH_BENCH_A_F},
    {"makeBoards", MAKE_BOARDS_A_0, {MAKE_BOARDS_A_1}, MAKE_BOARDS_A_F},
    {"finishMailBox", FINISH_MAILBOX_A_0, {}, FINISH_MAILBOX_A_F},
    {"receiveCoonGift", RECEIVE_COON_GIFT_A_0, {}, RECEIVE_COON_GIFT_A_F},
    {"buyOldFence", {}, {}, BUY_OLD_FENCE_A_F},
    {"findGlass", {}, {}, FIND_GLASS_A_F},
    {"repairGreenhouse", {}, {}, REPAIR_GREENHOUSE_A_F},
    {"buySeedbeds", BUY_SEEDBEDS_A_0, {}, BUY_SEEDBEDS_A_F},
    {"firstCorn",
     FIRST_CORN_A_0,
     {FIRST_CORN_A_1, FIRST_CORN_A_2, FIRST_CORN_A_3, FIRST_CORN_A_4, FIRST_CORN_A_5},
     FIRST_CORN_A_F},
    {"needMoreTomato",
     NEED_MORE_TOMATO_A_0,
     {NEED_MORE_TOMATO_A_1, NEED_MORE_TOMATO_A_2, NEED_MORE_TOMATO_A_3},
     NEED_MORE_TOMATO_A_F},
    {"plantAny",
     PLANT_ANY_A_0,
     {PLANT_ANY_A_1, PLANT_ANY_A_2, PLANT_ANY_A_3, PLANT_ANY_A_4, PLANT_ANY_A_5, PLANT_ANY_A_6, PLANT_ANY_A_7,
      PLANT_ANY_A_8, PLANT_ANY_A_9},
     PLANT_ANY_A_F},
    {"receiveCoonTiles", RECEIVE_COON_TILES_A_0, {}, RECEIVE_COON_TILES_A_F},
    {"placeCoonTiles",
     PLACE_COON_TILES_A_0,
     {PLACE_COON_TILES_A_1, PLACE_COON_TILES_A_2, PLACE_COON_TILES_A_3, PLACE_COON_TILES_A_4,
      PLACE_COON_TILES_A_5, PLACE_COON_TILES_A_6, PLACE_COON_TILES_A_7},
     PLACE_COON_TILES_A_F},
}};

// The pointer leads into the constant table, so it stays valid; null means that the quest has no
// stages.
const QuestStages* Find(std::string_view quest) {
    for (const QuestStages& stages : kQuests) {
        if (stages.quest == quest) return &stages;
    }
    return nullptr;
}

}  // namespace

std::string_view QuestStarted(std::string_view quest) {
    const QuestStages* stages = Find(quest);
    return stages ? stages->started : std::string_view();
}

std::string_view QuestProgress(std::string_view quest, int progress) {
    const QuestStages* stages = Find(quest);
    // Zero has to be refused here, as it would index before the first element.
    if (!stages || progress < 1 || static_cast<std::size_t>(progress) > stages->progress.size()) return {};
    // The position in the list decides, not the digit in a constant's name: for "plantTomato" 3
    // gives PLANT_TOMATO_A_3, and 4 was already turned away above.
    return stages->progress.begin()[progress - 1];
}

std::string_view QuestCompleted(std::string_view quest) {
    const QuestStages* stages = Find(quest);
    return stages ? stages->completed : std::string_view();
}

}  // namespace quoffles::Analytics::Stages
