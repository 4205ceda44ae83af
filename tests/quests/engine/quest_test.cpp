/*
 * Checks how quest targets and quests turn reports of player actions into progress, completion,
 * display text and rewards. Rows are built in memory by two small helpers and wrapped in the
 * engine's target or quest type, then fed reports and read back; the last test parses its rows
 * from JSON instead. Targets that watch holdings take their numbers from a fake player, which the
 * fixture owns and which reaches them through a port rather than as an argument. A test therefore
 * changes the fake's counts and reads the same target again.
 */
#include "quests/engine/quest.h"

#include <gmock/gmock.h>

#include "core/data/registry/table_store.h"
#include "core/values/requirement_ports.h"
#include "engine/data/json_form.h"
#include "sdk/lang/lang.h"
#include "tests/support/fake_event.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using Quests::Quest;
using Quests::QuestTarget;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the player holds, as the targets that watch holdings read it.
struct Holdings : Object, PlayerFacts {
    // Registering here is what links the fake to the targets: the tests never pass it to one, they
    // only change its fields.
    Holdings() { Port<PlayerFacts>::Provide(*this); }

    int PlayerLevel() const override { return 1; }
    int PlayerComfort() const override { return comfort; }
    int CountInStorage(std::string_view kind) const override {
        // The map compares plain std::string keys, so a string_view has to be copied into a string
        // before it can be looked up.
        const auto found = counts.find(std::string(kind));
        return found == counts.end() ? 0 : found->second;
    }

    // Amounts by kind, with the player's coins among them under "Coins". A kind that was never set
    // counts as 0.
    std::map<std::string, int> counts;
    int comfort = 0;
};

Data::QuestTarget Target(std::string action, std::string kind, int count, int div = 1) {
    return {.name = "t", .action = std::move(action), .kind = std::move(kind), .count = count, .div = div};
}

Data::Quest Row(std::vector<Data::QuestTarget> targets) {
    Data::Quest row;
    row.name = "q";
    row.targets = std::move(targets);
    // Target() names every row "t", so the rows are renamed by position to be told apart: the
    // third becomes "t2", which GetTargetWithName can then find.
    for (std::size_t i = 0; i < row.targets.size(); ++i) row.targets[i].name = "t" + std::to_string(i);
    return row;
}

class QuestTest : public SdkTest {
protected:
    // Built anew for each test, so counts start empty and comfort at 0.
    Holdings m_Holdings;
};

TEST_F(QuestTest, KindsAreSplitOnCommasTrimmedAndComparedWhole) {
    const Data::QuestTarget two = Target("ac_harvest_plant", "fr_tomato, fr_squash", 5);
    // Split on commas this gives a blank, fr_tomato, an empty part and another blank; only
    // fr_tomato is left after trimming.
    const Data::QuestTarget padded = Target("ac_harvest_plant", " , fr_tomato ,, ", 5);
    const Data::QuestTarget any = Target("ac_harvest_plant", "  ", 5);
    EXPECT_THAT(QuestTarget(two).Kinds(), ElementsAre(StringId("fr_tomato"), StringId("fr_squash")));
    EXPECT_THAT(QuestTarget(padded).Kinds(), ElementsAre(StringId("fr_tomato")));
    EXPECT_THAT(QuestTarget(any).Kinds(), IsEmpty());
    EXPECT_TRUE(QuestTarget(two).Accepts("fr_squash"));
    EXPECT_FALSE(QuestTarget(two).Accepts("fr_tom")) << "no part of a kind";
    EXPECT_FALSE(QuestTarget(two).Accepts("")) << "a report without a kind fits targets without kinds only";
    EXPECT_TRUE(QuestTarget(any).Accepts(""));
    EXPECT_TRUE(QuestTarget(any).Accepts("fr_carrot"));
}

TEST_F(QuestTest, ActionsDecideTheSortOfTarget) {
    struct Case {
        const char* action;
        bool have, send, apply;
    };
    // The clothes action is none of the three sorts, although such a target also reads the
    // player's holdings, as the hat in the holdings test shows.
    for (const Case& c :
         {Case{"ac_harvest_plant", false, false, true}, Case{"ac_have_fruit", true, false, false},
          Case{"ac_have_rare_send", true, true, false}, Case{"ac_get_clothes", false, false, false}}) {
        const Data::QuestTarget row = Target(c.action, "fr_tomato", 1);
        const QuestTarget target(row);
        EXPECT_EQ(target.IsHave(), c.have) << c.action;
        EXPECT_EQ(target.IsHaveSend(), c.send) << c.action;
        EXPECT_EQ(target.IsApply(), c.apply) << c.action;
    }
}

TEST_F(QuestTest, ApplyTargetsAdvanceByDivTimesTheAmountTruncatedAndNeverPastTheirCount) {
    // Progress and count are kept in units of 1/div: with div 10, a count of 20 stands for 2.0 of
    // the reported amount.
    const Data::QuestTarget weight = Target("ac_catch_fish_weight", "", 20, 10);
    QuestTarget target(weight);
    // 1.25 times 10 is 12.5, stored as 12. The lost half is not carried over, or the next report
    // of 0.05 would bring the total to 13.
    target.AdvanceProgress(1.25f);
    EXPECT_EQ(target.Progress(), 12);
    target.AdvanceProgress(0.05f);
    EXPECT_EQ(target.Progress(), 12) << "0.5 truncates to nothing";
    // 100 times 10 would add 1000; the count of 20 caps it.
    target.AdvanceProgress(100);
    EXPECT_EQ(target.Progress(), 20);
    EXPECT_TRUE(target.Complete());
    target.SetProgress(3);
    EXPECT_EQ(target.Progress(), 3) << "a write has no lower bound but the count";
    // The mark completes the target while its progress stays at 3 of 20, so completion can't be
    // judged from the progress alone.
    target.SetComplete(true);
    EXPECT_TRUE(target.Complete()) << "the mark completes it";
    target.AdvanceProgress(1);
    EXPECT_EQ(target.Progress(), 3) << "a complete target ignores reports";
}

TEST_F(QuestTest, HaveTargetsReadWhatThePlayerHoldsAndIgnoreWrites) {
    const Data::QuestTarget tomatoes = Target("ac_have_fruit", "fr_tomato", 5);
    const Data::QuestTarget coins = Target("ac_have_coins", "", 100);
    const Data::QuestTarget comfort = Target("ac_have_comfort_points", "", 30);
    const Data::QuestTarget hat = Target("ac_get_clothes", "ct_common_hat", 1);
    QuestTarget target(tomatoes);
    // The target was built before this count was set, so it has to read the holdings when asked,
    // not when constructed.
    m_Holdings.counts["fr_tomato"] = 3;
    EXPECT_EQ(target.Progress(), 3);
    m_Holdings.counts["fr_tomato"] = 9;
    EXPECT_EQ(target.Progress(), 5);
    target.SetProgress(0);
    target.AdvanceProgress(10);
    EXPECT_EQ(target.Progress(), 5);
    // The coin target has no kind of its own and is looked up as "Coins"; comfort comes from
    // PlayerComfort() instead, and its 40 is capped at 30.
    m_Holdings.counts["Coins"] = 70;
    m_Holdings.comfort = 40;
    EXPECT_EQ(QuestTarget(coins).Progress(), 70);
    EXPECT_EQ(QuestTarget(comfort).Progress(), 30);
    EXPECT_FALSE(QuestTarget(hat).Complete());
    m_Holdings.counts["ct_common_hat"] = 1;
    EXPECT_TRUE(QuestTarget(hat).Complete());
}

TEST_F(QuestTest, ProgressIsFormattedWithOneDecimalAtMost) {
    struct Case {
        int count, div, progress;
        const char* text;
    };
    // Both numbers are divided by div, and a whole result loses its decimal: 7 and 20 with div 10
    // give "0.7/2". A count of 0 leaves only the slash.
    for (const Case& c :
         {Case{20, 10, 7, "0.7/2"}, Case{5, 1, 0, "0/5"}, Case{0, 1, 0, "/"}, Case{25, 10, 25, "2.5/2.5"}}) {
        const Data::QuestTarget row = Target("ac_catch_fish_weight", "", c.count, c.div);
        QuestTarget target(row);
        target.SetProgress(c.progress);
        EXPECT_EQ(target.GetFormattedCurNeedValues(), c.text) << c.count << " " << c.div;
    }
    // Switched only after the loop, whose expected texts use a decimal point.
    Lang::SetLocale(Lang::Locale::RU);
    const Data::QuestTarget row = Target("ac_catch_fish_weight", "", 20, 10);
    QuestTarget target(row);
    target.SetProgress(7);
    EXPECT_EQ(target.GetFormattedCurNeedValues(), "0,7/2") << "a comma in Russian";
}

TEST_F(QuestTest, OneReportAdvancesEveryTargetThatTakesItAndGivesTheLast) {
    Data::Quest row = Row({Target("ac_harvest_plant", "fr_tomato", 3), Target("ac_harvest_plant", "", 3),
                           Target("ac_cut_weed", "", 3)});
    Quest quest(row);
    // The first two targets both take the tomato and both advance; the pointer returned is to the
    // later one.
    EXPECT_EQ(quest.HandleAction("ac_harvest_plant", "fr_tomato", 1), &quest.Targets()[1]);
    EXPECT_EQ(quest.Targets()[0].Progress(), 1);
    EXPECT_EQ(quest.Targets()[2].Progress(), 0);
    // Only the target without kinds takes a carrot.
    EXPECT_EQ(quest.HandleAction("ac_harvest_plant", "fr_carrot", 1), &quest.Targets()[1]);
    EXPECT_EQ(quest.HandleAction("ac_plant_plant", "fr_carrot", 1), nullptr);
    EXPECT_FALSE(quest.AllTargetsComplete());
    quest.CompleteAllTargets();
    EXPECT_TRUE(quest.AllTargetsComplete());
    EXPECT_EQ(quest.HandleAction("ac_harvest_plant", "fr_tomato", 1), nullptr) << "all are complete";
    EXPECT_THROW(quest.GetTargetWithName("nothing"), std::out_of_range);
    EXPECT_EQ(&quest.GetTargetWithName("t2"), &quest.Targets()[2]);
}

TEST_F(QuestTest, ACatchCountsOnceForATargetWithoutKindsAndByItsTypeForOneWithIt) {
    Data::Quest row = Row({Target("ac_catch_fish", "", 5), Target("ac_catch_fish", "ft_pike", 5)});
    Quest quest(row);
    // A catch is reported by its item and by its fish type.
    quest.HandleAction("ac_catch_fish", "ra_pike", 1);
    // The target without kinds accepts both names, yet must end at 1, not 2, for what is a single
    // catch.
    quest.HandleAction("ac_catch_fish", "ft_pike", 1);
    EXPECT_EQ(quest.Targets()[0].Progress(), 1);
    EXPECT_EQ(quest.Targets()[1].Progress(), 1);
}

TEST_F(QuestTest, TheHoldingsCheckMatchesHaveAndSendTargetsByPrefixAndClothesTargetsAlways) {
    Data::Quest row =
        Row({Target("ac_have_fruit", "fr_tomato", 5), Target("ac_have_fruit_send", "fr_tomato", 5),
             Target("ac_get_clothes", "ct_hat", 1), Target("ac_have_rare", "ra_wood", 1)});
    Quest quest(row);
    // "ac_have_fruit" also begins "ac_have_fruit_send", so both tomato targets are found.
    EXPECT_EQ(quest.FindHaveTargets("ac_have_fruit", "fr_tomato").size(), 2u);
    EXPECT_EQ(quest.FindHaveTargets("ac_get_clothes", "ct_hat").size(), 1u);
    m_Holdings.counts["fr_tomato"] = 4;
    // The player holds 4 during both calls and only the last argument differs: 4 gives the later
    // of the two matching targets, 3 gives none.
    EXPECT_EQ(quest.HandleHave("ac_have_fruit", "fr_tomato", 0, 4), &quest.Targets()[1]);
    EXPECT_EQ(quest.HandleHave("ac_have_fruit", "fr_tomato", 0, 3), nullptr);
}

TEST_F(QuestTest, OpenTypesAndTheObjectsWhoseTapOpensAQuest) {
    Data::Quest row = Row({Target("ac_cut_weed", "", 1)});
    EXPECT_TRUE(Quest(row).OpenType_Normal());
    EXPECT_THAT(Quest(row).ClickObjects(), IsEmpty());
    // The first entry names the way of opening; the rest are the objects to tap.
    row.open_type = {"on_object_click", "bl_bench", "bl_well"};
    const Quest clicked(row);
    EXPECT_FALSE(clicked.OpenType_Normal());
    EXPECT_TRUE(clicked.OpenType_ObjectClick());
    EXPECT_THAT(clicked.ClickObjects(), ElementsAre("bl_bench", "bl_well"));
    row.open_type = {"on_progress"};
    EXPECT_TRUE(Quest(row).OpenType_OnProgress());
}

TEST_F(QuestTest, EventCoinsArePaidInTheRunningEventsCurrencyElseInCoins) {
    Data::Quest row = Row({Target("ac_cut_weed", "", 1)});
    row.prize = {{"EventCoins", 50}, {"ra_wood", 2}};
    const Quest quest(row);
    EXPECT_THAT(quest.GetReward(nullptr), ElementsAre(NKind{"Coins", 50}, NKind{"ra_wood", 2}));
    FakeEvent event(7, "ScaryCoins");
    EXPECT_THAT(quest.GetReward(&event), ElementsAre(NKind{"ScaryCoins", 50}, NKind{"ra_wood", 2}));
    // An event with no time left counts as not running, so the reward falls back to Coins even
    // though an event is passed. The wood is the same in all three cases.
    event.timeUntilFinish = 0;
    EXPECT_THAT(quest.GetReward(&event), ElementsAre(NKind{"Coins", 50}, NKind{"ra_wood", 2}));
}

TEST_F(QuestTest, TableRowsReadPrizesAndMailPrizesAndRefuseWhatCannotWork) {
    Data::Quests table;
    // "20C" is short for 20 Coins, a prize without a number counts as 1, and only the first entry
    // of a mail prize's list is kept.
    table.Read(Json::Parse(R"([{"name": "openGiftBox", "prize": ["20C", "ra_wood 2"],
        "start_mail_prize": [5, ["dc_sundial"]], "mail_prize": ["beaver", ["dc_tools_shed 1", "ignored"]],
        "targets": [{"name": "open", "action": "ac_kick_gift", "kind": "ct_common_hat", "count": 1}]}])"));
    const Data::Quest& row = table.Items()[0];
    EXPECT_THAT(row.prize, ElementsAre(NKind{"Coins", 20}, NKind{"ra_wood", 2}));
    EXPECT_EQ(row.start_mail_prize, (Quests::MailPrize{"", {"dc_sundial", 1}})) << "a number is no sender";
    EXPECT_EQ(row.mail_prize, (Quests::MailPrize{"beaver", {"dc_tools_shed", 1}}));
    EXPECT_EQ(row.targets[0].div, 1);
    EXPECT_EQ(table.FindQuest("openGiftBox"), &row);
    EXPECT_EQ(table.FindQuest("nothing"), nullptr);

    // In order: a repeated quest name, a repeated target name within one quest, a div of zero, a
    // row without a name, and a mail prize with a sender but no items.
    for (const char* bad :
         {R"([{"name": "a", "targets": []}, {"name": "a"}])",
          R"([{"name": "a", "targets": [{"name": "t", "action": "x"}, {"name": "t", "action": "y"}]}])",
          R"([{"name": "a", "targets": [{"name": "t", "action": "x", "div": 0}]}])", R"([{"icon": "a"}])",
          R"([{"name": "a", "mail_prize": ["beaver"]}])"}) {
        EXPECT_THROW(table.Read(Json::Parse(bad)), FormatError) << bad;
    }
}

}  // namespace
}  // namespace quoffles
