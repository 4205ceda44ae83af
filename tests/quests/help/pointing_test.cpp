#include <gmock/gmock.h>

#include "sdk/lang/lang.h"
#include "tests/quests/help/help_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

using PointingTest = HelpTest;

TEST_F(PointingTest, TheNearestObjectToTheMiddleOfTheViewIsChosenHoweverFar) {
    LookAt({0, 0});
    EXPECT_EQ(help->FindNearestObject<Crate>(), nullptr);
    Crate& far = level.Make("cr_far", {30, 30});
    EXPECT_EQ(help->FindNearestObject<Crate>(), &far);
    Crate& first = level.Make("cr_first", {3, 2});
    Crate& second = level.Make("cr_second", {3, 2});
    // The same distance: the one that came to the board first.
    EXPECT_EQ(help->FindNearestObject<Crate>(), &first);
    EXPECT_EQ(help->FindNearestObject<Crate>([&](const Crate& crate) { return &crate != &first; }), &second);
    LookAt({28, 28});
    EXPECT_EQ(help->FindNearestObject<Crate>(), &far);
    EXPECT_EQ(help->FindNearestObject<FishSpot>(), nullptr);
}

TEST_F(PointingTest, TheViewGlidesToTheObjectAndSelectsItOnArrivalOnly) {
    LookAt({0, 0});
    Crate& first = level.Make("cr_first", {20, 20});
    Crate& second = level.Make("cr_second", {25, 5});
    taps->selected = &second;
    help->ToHelpObject(first);
    // The selection goes at once; the object is selected once the view is there.
    EXPECT_EQ(taps->selected, nullptr);
    RunFrames(3);
    EXPECT_EQ(taps->selected, nullptr);
    // A newer glide cuts the first short: its object is never selected, but both keep their arrows.
    help->ToHelpObject(second);
    EXPECT_EQ(help->LearnArrowCount(), 2U);
    Settle();
    EXPECT_EQ(taps->selected, &second);
    EXPECT_LT(glm::length(Vec2(area->PointPosition()) - Vec2(second.CursorPoint())), 0.1f);
}

TEST_F(PointingTest, AnArrowIsProlongedOrShortenedNeverDoubled) {
    Crate& crate = level.Make("cr_crate", {10, 10});
    help->ShowLearnArrow(crate, QuestHelp::kForever);
    Node* arrow = help->LearnArrowOf(crate);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Parent(), &crate.GetNode());
    RunSeconds(10);
    EXPECT_EQ(help->LearnArrowOf(crate), arrow);
    // Help points at it: the arrow stays, and goes three seconds after the last request.
    help->ToHelpObject(crate);
    RunSeconds(2);
    help->ToHelpObject(crate);
    EXPECT_EQ(help->LearnArrowCount(), 1U);
    EXPECT_EQ(help->LearnArrowOf(crate), arrow);
    RunSeconds(2.5);
    EXPECT_EQ(help->LearnArrowOf(crate), arrow);
    RunSeconds(1);
    EXPECT_EQ(help->LearnArrowCount(), 0U);
    RunFrames();
    EXPECT_EQ(crate.GetNode().Find("LearnArrow"), nullptr);

    // An object that goes takes its arrow, and its entry goes too.
    Crate& other = level.Make("cr_other", {12, 10});
    help->ShowLearnArrow(other, QuestHelp::kForever);
    other.GetNode().Destroy();
    RunFrames(2);
    EXPECT_EQ(help->LearnArrowCount(), 0U);
}

TEST_F(PointingTest, AMissingBuildingIsNamedAndTheWorkshopOffered) {
    help->RunHelp(HelpTarget{.action = "ac_finish_build", .kinds = {"bl_mill"}});
    RunFrames();
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Message(), Lang::GetPatternString("q_help_no_build", "__BUILD__", "bl_mill", true));
    EXPECT_THAT(Message()->Message(), testing::HasSubstr(Lang::GetString("bl_mill")));
    EXPECT_THAT(Buttons(*Message()), ElementsAre(Lang::GetString("q_help_bt1")));
    Answer(MessageDialog::Retval::RT_YES);
    EXPECT_THAT(Asked(), ElementsAre("preset workshop bl_mill"));
    // Nor is there a workshop here.
    ASSERT_NE(Message(), nullptr);
    EXPECT_THAT(Message()->Message(), testing::HasSubstr(Lang::GetString("bl_workshop")));
}

TEST_F(PointingTest, AFlowerWithNoBedStandingLeadsToBuyingItsBedNotToTheSeedbeds) {
    help->RunHelp(HelpTarget{.action = "ac_have_fruit", .kinds = {"fr_tulip"}});
    RunFrames();
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Message(), Lang::GetString("q_help_flowerbed_harvest"));
    Answer(MessageDialog::Retval::RT_YES);
    EXPECT_THAT(Asked(), ElementsAre("preset greenhouse fl_tulips"));
}

TEST_F(PointingTest, BuildingPointersPresetTheirDialogsFirst) {
    const std::vector<std::pair<HelpTarget, std::string>> cases{
        {{.action = "ac_feed_bees"}, "preset bees 0"},
        {{.action = "ac_get_bee_travel_reward"}, "preset bees 1"},
        {{.action = "ac_have_bee_coins"}, "preset bees 3"},
        {{.action = "ac_speedup_order_cd"}, "preset event station 3"},
        {{.action = "ac_start_science", .kinds = {"rs_millstone"}}, "preset researches rs_millstone"},
        {{.action = "ac_buy_frtree", .kinds = {"te_apple"}}, "preset greenhouse te_apple"},
        {{.action = "ac_upgrade_bee_garden", .kinds = {"bl_bee_garden"}}, "preset workshop bl_bee_garden"},
    };
    for (const auto& [target, preset] : cases) {
        help->RunHelp(target);
        RunFrames();
        EXPECT_THAT(Asked(), ElementsAre(preset)) << target.action;
        ASSERT_NE(Message(), nullptr) << target.action;
        Answer(MessageDialog::Retval::RT_NO);
    }
    // The forge offers a tool a level at a time: the way to a higher one leads through the next.
    help->ForgeHelp("axe_2");
    EXPECT_THAT(Asked(), ElementsAre("preset forge axe_1"));
    Answer(MessageDialog::Retval::RT_NO);
    storage.SetValue("axe_level", 1);
    help->ForgeHelp("axe_2");
    EXPECT_THAT(Asked(), ElementsAre("preset forge axe_2"));
}

}  // namespace
}  // namespace quoffles
