/*
 * Follows gift boxes from the first kick to what they leave behind. A box is built from a record
 * whose JSON names its content, either one piece of clothes or a list of event goods, and Hit()
 * kicks it one step at a time. Clothes appear on the board as an object of their own that has to
 * be picked up by another hit, while event goods go straight into the storage. Half-kicked boxes
 * are also saved and restored, content included.
 */
#include "objects/gifts/gift_box.h"

#include <gmock/gmock.h>

#include "objects/gifts/clothes.h"
#include "tests/objects/garbage/work_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GiftBoxTest : public WorkTest {
protected:
    // No art is given for the festival box, so that it has to borrow the ordinary box's.
    // "step1_anim" is there to be passed over: the box has five clips, but four numbered steps.
    GiftBoxTest()
        : WorkTest({{"gb_gift_box", {"step1", "step2", "step3", "step4", "step1_anim"}},
                    {"gb_giant_gift_box", {"step1", "step2"}, {2, 2}},
                    {"ct_common_hat", {"stand"}}}) {}

    GiftBox& Make(std::string_view kind, Cell pos = {10, 10}, std::optional<std::string> param = {}) {
        BoardObjectFactory factory = Factory();
        GiftBox& box = GiftBox::Create(factory, Record(kind, pos, std::move(param)));
        box.Restore();
        board.AddBoardObject(box);
        return box;
    }

    int Stored(std::string_view kind) const { return m_Storage->GetValue(kind); }
};

TEST_F(GiftBoxTest, EachKindOfBoxTakesItsKicksAndTheFestivalBoxLooksOrdinary) {
    EXPECT_EQ(Make("gb_gift_box", {3, 3}).ActionsTotal(), 4);
    GiftBox& festival = Make("gb_festival_gift_box", {6, 3});
    EXPECT_EQ(festival.ActionsTotal(), 5);
    EXPECT_TRUE(festival.IsFestivalBox());
    EXPECT_EQ(festival.NumberStep(), 4) << "the ordinary box's clips";
    EXPECT_EQ(StepShown(festival), "step1");
    EXPECT_EQ(Make("gb_giant_gift_box", {9, 3}).ActionsTotal(), 10);

    BoardObjectFactory factory = Factory();
    // A kind without a known number of kicks must throw before a node is added, so the count of
    // children is compared and not just the error.
    const std::size_t before = parent.ChildCount();
    try {
        GiftBox::Create(factory, Record("gb_mystery_box", {3, 3}));
        ADD_FAILURE() << "made";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("gb_mystery_box"));
    }
    EXPECT_EQ(parent.ChildCount(), before);
}

TEST_F(GiftBoxTest, KickedOpenABoxLeavesItsClothesWhereItStoodAndTheHedgehogPicksThemUp) {
    GiftBox& box = Make("gb_gift_box", {10, 10}, R"({"gift": "ct_common_hat"})");
    std::vector<std::string> shown;
    for (int kick = 0; kick < 3; ++kick) {
        ASSERT_TRUE(Hit(box));
        shown.push_back(StepShown(box));
    }
    EXPECT_THAT(shown, ElementsAre("step2", "step2", "step3"));

    ASSERT_TRUE(Hit(box));
    // The deeds of all four kicks are still in the list, as none were taken in between. Each one
    // names the hat inside and not the box.
    EXPECT_THAT(TakeDeeds(), testing::Each("ac_kick_gift ct_common_hat"));
    EXPECT_FALSE(board.IsObjectRegistered(box));
    // The cell must hold the hat once the box is gone: the box has to give up {10, 10} before the
    // clothes can take it.
    auto* hat = dynamic_cast<Clothes*>(board.GetBoardObject({10, 10}));
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->Kind(), "ct_common_hat");
    EXPECT_TRUE(board.IsObjectRegistered(*hat));
    EXPECT_TRUE(hat->GetLevelObjectParams().IsNull());

    // One hit is enough to pick the hat up; it then moves from the board and the level records
    // into the storage.
    ASSERT_TRUE(Hit(*hat));
    EXPECT_EQ(Stored("ct_common_hat"), 1);
    EXPECT_EQ(board.GetBoardObject({10, 10}), nullptr);
    EXPECT_TRUE(board.LevelObjects().empty());
}

TEST_F(GiftBoxTest, AnEventBoxOpensEachOfItsGoodsOnEveryKickAndGivesThemAtTheEnd) {
    GiftBox& box =
        Make("gb_gift_box", {10, 10},
             R"({"is_event": true, "gifts": [{"kind": "ra_wood", "count": 3}, {"kind": "Coins", "count": 20},
                            {"kind": "ra_stone", "count": 2}]})");
    // Read before the first kick, so the check holds whatever number of coins the player starts
    // with.
    const int coins = Stored("Coins");
    ASSERT_TRUE(Hit(box));
    EXPECT_THAT(TakeDeeds(), ElementsAre("ac_open_event_gift ra_wood", "ac_open_event_gift Coins",
                                         "ac_open_event_gift ra_stone"));
    // Starts at 1, as one of the four kicks is done already. The goods are counted after the last
    // of them.
    for (int kick = 1; kick < 4; ++kick) ASSERT_TRUE(Hit(box));
    EXPECT_EQ(Stored("ra_wood"), 3);
    EXPECT_EQ(Stored("ra_stone"), 2);
    EXPECT_EQ(Stored("Coins"), coins + 20);
    EXPECT_EQ(board.GetBoardObject({10, 10}), nullptr) << "no clothes";
}

TEST_F(GiftBoxTest, KicksDoneAndTheContentAreSavedAndResumed) {
    GiftBox& box = Make("gb_gift_box", {10, 10}, R"({"gift": "ct_common_hat"})");
    ASSERT_TRUE(Hit(box));
    ASSERT_TRUE(Hit(box));
    const Json saved = box.GetLevelObjectParams();
    EXPECT_EQ(
        saved.Dump(),
        R"({"stamina":4,"action":"cut","progress":2,"gift":"ct_common_hat","gifts":[],"is_event":false})");

    GiftBox& restored = Make("gb_gift_box", {20, 20}, saved.Dump());
    ASSERT_TRUE(restored.AssignedTask());
    EXPECT_EQ(restored.AssignedTask()->GetProgress(), (Progress{2, 4}));
    EXPECT_EQ(StepShown(restored), "step3");
    EXPECT_EQ(restored.Gift(), "ct_common_hat");
    // Two kicks were saved and two more make the four, so the box opens here only if its progress
    // was really resumed.
    ASSERT_TRUE(Hit(restored));
    ASSERT_TRUE(Hit(restored));
    EXPECT_NE(dynamic_cast<Clothes*>(board.GetBoardObject({20, 20})), nullptr);
}

}  // namespace
}  // namespace quoffles
