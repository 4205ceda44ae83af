// A short seeded monkey on an early, a middle and a late valley, and proof that what it checks would be
// caught.

#include "tests/monkey/monkey.h"

#include <functional>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "economy/player/player.h"
#include "engine/runtime/service.h"
#include "quests/engine/quest_engine.h"
#include "tests/monkey/valley_stages.h"
#include "tests/support/temp_folder.h"
#include "ui/dialogs/board_lock.h"

namespace quoffles {
namespace {

using testing::HasSubstr;

std::string Describe(const Monkey::Figures& figures) {
    std::string text = fmt::format("{} inputs, {} refused, {} back checks\n", figures.inputs, figures.refused,
                                   figures.backChecks);
    for (const std::string& input : figures.lastInputs) text += input + "\n";
    return text;
}

struct Stage {
    ValleyStage stage;
    std::uint64_t seed;
    /// The player's level; at the late stage at least this one.
    int level;
    /// Complete quests, the rewards taken; at the late stage at least this many.
    int quests;
};

class MonkeyOnStageTest : public testing::TestWithParam<Stage> {};

// The valley loads where its stage left it, and the monkey plays it without a fault.
TEST_P(MonkeyOnStageTest, PlaysWithoutAFaultAndTheBackKeyAlwaysFreesTheBoard) {
    const Stage& stage = GetParam();
    const TempFolder folder;
    // Made once and copied, as the long runs do.
    CopyValley(stage.stage, folder.Path("valleys"), folder.Path("data"));
    EXPECT_THROW(MakeValley(stage.stage, folder.Path("data")), std::runtime_error) << "never over a game";
    int level = 0;
    int quests = 0;
    int waiting = 0;
    Monkey monkey(folder.Path("data"), {540, 960},
                  {.seed = stage.seed, .count = 300, .backEvery = 30, .beforeInput = [&](int input) {
                       if (input != 0) return;
                       level = Player::Instance()->Level();
                       quests = int(QuestEngine::Instance()->CompletedQuests().size());
                       waiting = int(QuestEngine::Instance()->RewardAwaitingQuests().size());
                   }});
    const Monkey::Figures figures = monkey.Run();
    EXPECT_EQ(figures.fault, "") << Describe(figures);
    EXPECT_EQ(figures.inputs, 300);
    EXPECT_EQ(figures.backChecks, 10);
    // Most inputs reach the game; a refusal is a widget that went between looking and tapping.
    EXPECT_LT(figures.refused, figures.inputs / 4) << Describe(figures);

    EXPECT_EQ(waiting, 0);
    if (stage.stage == ValleyStage::Late) {
        // The quests that the late level opens are done there too, and their experience may lift it further.
        EXPECT_GE(level, stage.level);
        EXPECT_GT(quests, stage.quests);
    } else {
        EXPECT_EQ(level, stage.level);
        EXPECT_EQ(quests, stage.quests);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, MonkeyOnStageTest,
                         testing::Values(Stage{ValleyStage::Early, 11, 1, 0},
                                         Stage{ValleyStage::Middle, 12, 8, 12},
                                         Stage{ValleyStage::Late, 13, 20, 12}),
                         [](const auto& info) { return std::string(NameOf(info.param.stage)); });

TEST(ValleyStageTest, IsNamedInLowerCase) {
    EXPECT_EQ(ParseValleyStage("middle"), ValleyStage::Middle);
    EXPECT_EQ(NameOf(ValleyStage::Late), "late");
    EXPECT_EQ(ParseValleyStage("Late"), std::nullopt);
}

// Each fault is made in the game just before an input; the monkey must name it.
TEST(MonkeyChecksTest, EachKindOfFaultIsCaught) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        const char* expected;
    };
    std::optional<BoardLock> stuck;
    const Case cases[] = {
        {"a negative counter", [] { Player::Instance()->Coins().Set(-3); }, "the coins counter is -3"},
        {"a negative holding", [] { Player::Instance()->GetStorage().SetValue("ra_wood", -1); },
         "the storage holds -1 of ra_wood"},
        {"gold that nobody explains", [] { Player::Instance()->Gold().Inc(7); }, "UNLOGGED_GOLD"},
        {"an exception nobody caught",
         [] { Log::Uncaught(std::make_exception_ptr(std::runtime_error("boom"))); }, "uncaught: boom"},
        {"a board that stays locked", [&] { stuck.emplace("stuck"); },
         "the valley takes no taps with no dialog to close (board locks: 1)"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const TempFolder folder;
        Monkey monkey(folder.Path("data"), {540, 960},
                      {.seed = 5, .count = 30, .backEvery = 10, .beforeInput = [&](int input) {
                           if (input == 3) each.fault();
                       }});
        const Monkey::Figures figures = monkey.Run();
        stuck.reset();
        EXPECT_THAT(figures.fault, HasSubstr(each.expected));
        EXPECT_LE(figures.inputs, 10);
        EXPECT_FALSE(figures.lastInputs.empty());
    }
}

}  // namespace
}  // namespace quoffles
