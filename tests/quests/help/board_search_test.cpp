#include <gmock/gmock.h>

#include "core/data/items/fishing.h"
#include "sdk/lang/lang.h"
#include "tests/quests/help/help_fixture.h"
#include "tests/support/fake_event.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

using Kinds = std::optional<std::vector<std::string>>;

class BoardSearchTest : public HelpTest {
protected:
    BoardSearchTest() {
        UseTable<Data::Drops>(R"([
            {"action": "ac_cut_tree", "kinds": ["ga_oak"], "dropBase": ["ra_log 1 1 100"]},
            {"action": "ac_cut_brushwood", "kinds": ["ga_twigs"], "dropBase": ["ra_log 1 1 100"]},
            {"action": "ac_cut_stump", "kinds": ["ga_stump"], "dropReserve": ["ra_log 1 1 10"]},
            {"action": "ac_cut_bush", "kinds": ["ga_hazel"], "dropBase": ["ra_log 1 1 100"]},
            {"action": "ac_cut_bush", "dropBase": ["ra_berry 1 1 50"]},
            {"action": "ac_cut_event_garbage", "kinds": ["ga_rock", "ga_pumpkin"],
             "dropReserve": ["ra_candy 1 1 5"]},
            {"action": "ac_cut_event_garbage", "kinds": ["ga_ghost"], "dropBase": ["ra_candy 1 1 5"]},
            {"action": "ac_cut_grass", "kinds": ["ga_reeds"], "dropReserve": ["ra_hay 1 1 40"]},
            {"action": "ac_kick_grass", "kinds": ["ga_fern"], "dropReserve": ["ra_hay 1 1 40"]}
        ])");
        UseTable<Data::RareItems>(R"([
            {"kind": "ra_hay", "type": "Travel"}, {"kind": "ra_shell", "type": "Travel"}
        ])");
        UseTable<Data::Garbages>(R"([
            {"kind": "ga_pumpkin", "group": "event", "events": [7]},
            {"kind": "ga_ghost", "group": "event", "events": [7]},
            {"kind": "ga_rock", "group": "stone"}
        ])");
        UseTable<Data::Fertilizers>(R"([
            {"kind": "fe_fest", "type": "Fertilizer", "effect": "event_grown 1", "events": [7]},
            {"kind": "fe_wood", "type": "Fertilizer", "effect": "woods_grown 1"}
        ])");
        UseTable<Data::Fishes>(R"([
            {"kind": "fs_perch", "type": "Fish", "fishType": "ft_lake"},
            {"kind": "fs_carp", "type": "Fish", "fishType": "ft_river", "reward": ["ra_scale 1"]}
        ])");
        UseTable<Data::Lures>(R"([
            {"kind": "lu_worm", "type": "Lure", "fishProbability": ["fs_perch 0", "fs_carp 5"]}
        ])");
        UseTable<Data::FishingBuildings>(R"([
            {"kind": "bl_farthest_cordon", "lures": []},
            {"kind": "bl_fishing_tackle", "lures": ["lu_worm"]}
        ])");
    }

    FishSpot& Spot(std::string building, FishSpotTrait::State state, Cell at) {
        FishSpot& spot = level.Make<FishSpot>("fish_spot", at);
        spot.building = std::move(building);
        spot.state = state;
        return spot;
    }
};

TEST_F(BoardSearchTest, GarbageIsMatchedByWholeKindsThenByGroup) {
    const std::vector<std::string> woods{"bush", "stump"};
    struct Case {
        std::string kind;
        Kinds kindList;
        std::string group;
        const std::vector<std::string>* groupList;
        std::string objectKind;
        std::string objectGroup;
        bool needsTool;
        bool forgeFinished;
        bool passes;
    };
    const std::vector<Case> cases{
        {"ga_bush", {}, "bush", nullptr, "ga_bush", "bush", false, false, true},
        {"ga_bush", {}, "bush", nullptr, "ga_bush_big", "bush", false, false, false},
        // A list is split: a kind that is only part of one of its kinds does not advance the target.
        {"ga_bush_big,ga_stone", {}, "", nullptr, "ga_bush", "bush", false, false, false},
        {"ga_bush_big,ga_stone", {}, "", nullptr, "ga_stone", "stone", false, false, true},
        {"ga_bush_big,ga_stone", {}, "", nullptr, "ga_bush_big", "bush", false, false, true},
        {"", Kinds{{"ga_oak"}}, "tree", nullptr, "ga_oak", "tree", false, false, true},
        {"", Kinds{{"ga_oak"}}, "tree", nullptr, "ga_pine", "tree", false, false, false},
        {"", {}, "", nullptr, "ga_stump", "stump", true, false, true},
        // A stump that takes a tool waits for a finished forge.
        {"", {}, "stump", nullptr, "ga_stump", "stump", true, false, false},
        {"", {}, "stump", nullptr, "ga_stump", "stump", true, true, true},
        {"", {}, "tree", &woods, "ga_hazel", "bush", false, false, true},
        {"", {}, "tree", &woods, "ga_rock", "stone", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuestHelp::GarbagePasses(c.kind, c.kindList, c.group, c.groupList, c.objectKind,
                                           c.objectGroup, c.needsTool, c.forgeFinished),
                  c.passes)
            << c.kind << " / " << c.group << " against " << c.objectKind;
    }
}

TEST_F(BoardSearchTest, DropSourcesAreGatheredGroupByGroup) {
    using H = QuestHelp;
    EXPECT_THAT(H::SearchDropKind("tree", "ra_log", true, std::nullopt), Optional(ElementsAre("ga_oak")));
    // The reserve counts too; the caller's list grows.
    EXPECT_THAT(H::SearchDropKind("stump", "ra_log", true, Kinds{{"ga_oak"}}),
                Optional(ElementsAre("ga_oak", "ga_stump")));
    // Wood's groups after the tree, from the last to the first.
    Kinds wood = H::SearchDropKind("tree", "ra_log", true, std::nullopt);
    for (const std::string group : {"brushwood", "stump"})
        wood = H::SearchDropKind(group, "ra_log", true, wood);
    EXPECT_THAT(wood, Optional(ElementsAre("ga_oak", "ga_twigs", "ga_stump")));
    EXPECT_THAT(H::SearchDropKind("bush", "ra_log", true, wood),
                Optional(ElementsAre("ga_oak", "ga_twigs", "ga_stump", "ga_hazel")));
    // Every bush drops berries: no kind narrows the search, and what came before is dropped.
    EXPECT_EQ(H::SearchDropKind("bush", "ra_berry", true, wood), std::nullopt);
    EXPECT_EQ(H::SearchDropKind("moss", "ra_log", true, wood), std::nullopt);
    EXPECT_EQ(H::SearchDropKind("tree", "ra_iron", true, std::nullopt), std::nullopt);

    // The event's own garbage whose reserve holds the item.
    EXPECT_THAT(H::SearchEventDropKind("ra_candy", 7), Optional(ElementsAre("ga_pumpkin")));
    EXPECT_EQ(H::SearchEventDropKind("ra_candy", 8), std::nullopt);
}

TEST_F(BoardSearchTest, WhatJourneysBringIsLookedForInTheValleysGarbageFirst) {
    // Every group that is cut, in its order; a kick's drop is not what cutting finds.
    EXPECT_THAT(QuestHelp::GarbageDropping("ra_log"),
                ElementsAre("ga_oak", "ga_hazel", "ga_stump", "ga_twigs"));
    EXPECT_THAT(QuestHelp::GarbageDropping("ra_hay"), ElementsAre("ga_reeds"));
    // Every bush drops berries: no kind to look for.
    EXPECT_THAT(QuestHelp::GarbageDropping("ra_berry"), IsEmpty());
    EXPECT_EQ(QuestHelp::GetHaveRareIndex("ra_hay"), 18);
    EXPECT_EQ(QuestHelp::GetHaveRareIndex("ra_shell"), 25);

    // The reeds are cut down for now: the way is the journey, as it is for what no garbage drops.
    for (const std::string kind : {"ra_hay", "ra_shell"}) {
        help->RunHelp("ac_have_rare", kind);
        RunFrames();
        ASSERT_NE(Message(), nullptr) << kind;
        EXPECT_EQ(Message()->Message(), Lang::GetString("q_help_travel")) << kind;
        Answer(MessageDialog::Retval::RT_NO);
    }
}

TEST_F(BoardSearchTest, WithoutGarbageTheShopOffersTheGroupsOwnFertiliser) {
    FakeEvent event(7);
    // The group's own fertiliser takes the event's place, and is sold among the fertilisers.
    const QuestHelp::FertilizerOffer tree = QuestHelp::PickFertilizer("ga_oak", "tree", &event);
    EXPECT_EQ(tree.kind, "fe_wood");
    EXPECT_FALSE(tree.isEvent);
    const QuestHelp::FertilizerOffer any = QuestHelp::PickFertilizer("ga_oak", "", &event);
    EXPECT_EQ(any.kind, "fe_fest");
    EXPECT_TRUE(any.isEvent);
    EXPECT_TRUE(QuestHelp::PickFertilizer("", "stump", &event).noShop);

    help->RunHelp("ac_cut_tree", "ga_oak");
    RunFrames();
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Message(), Lang::GetString("q_help_no_tree"));
    EXPECT_THAT(Buttons(*Message()), ElementsAre(Lang::GetString("bt_shop")));
    Answer(MessageDialog::Retval::RT_YES);
    EXPECT_THAT(Asked(), ElementsAre("shop 2 3 fe_wood"));

    // Stumps have no fertiliser: new ones come with the areas that quests open. The festival's rubbish has
    // only the festival's own, and without it the message alone.
    help->RunHelp("ac_cut_stump", "");
    RunFrames();
    EXPECT_THAT(Buttons(*Message()), ElementsAre(Lang::GetString("bt_quests")));
    Answer(MessageDialog::Retval::RT_YES);
    EXPECT_THAT(Asked(), ElementsAre("quest book"));
    const QuestHelp::FertilizerOffer festival = QuestHelp::PickFertilizer("", "event_garbage", &event);
    EXPECT_EQ(festival.kind, "fe_fest");
    EXPECT_TRUE(festival.isEvent);
    event.timeUntilFinish = -100'000;
    FakeEvent none(8);
    help->RunHelp("ac_kick_event_garbage", "");
    RunFrames();
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Message(), Lang::GetString("q_help_no_event_garbage"));
    Answer(MessageDialog::Retval::RT_YES);
    EXPECT_THAT(Asked(), testing::IsEmpty());
}

TEST_F(BoardSearchTest, WhatTheValleyHasRunOutOfLeadsToTheShopThatSellsItForCoins) {
    UseTable<Data::RareItems>(R"([{"kind": "ra_glass", "type": "Stone"}])");
    UseTable<Data::Drops>(
        R"([{"action": "ac_cut_stone", "kinds": ["ga_panes"], "dropBase": ["ra_glass 1 1 100"]}])");
    const auto sold = [](std::string_view price) {
        UseTable<Data::ShopTreasures>(
            fmt::format(R"([{{"kind": "st_glass", "type": "ShopTreasure", "origin": "ra_glass",
            "meta": "ra_glass 5", "canBuy": true, "price": "{}"}}])",
                        price));
    };
    // The panes are gathered: the shop's card for coins is the way on.
    sold("90C");
    help->RunHelp("ac_have_rare", "ra_glass");
    RunFrames();
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Message(), Lang::GetString("q_help_no_ra_glass"));
    EXPECT_THAT(Buttons(*Message()), ElementsAre(Lang::GetString("bt_shop")));
    Answer(MessageDialog::Retval::RT_YES);
    EXPECT_THAT(Asked(), ElementsAre("shop 3 0 st_glass"));
    // Sold only for gold, it is not offered: the message alone says what happened.
    sold("3G");
    help->RunHelp("ac_have_rare", "ra_glass");
    RunFrames();
    ASSERT_NE(Message(), nullptr);
    EXPECT_THAT(Buttons(*Message()), ElementsAre(Lang::GetString("bt_cool")));
    Answer(MessageDialog::Retval::RT_YES);
    EXPECT_THAT(Asked(), IsEmpty());
}

TEST_F(BoardSearchTest, FishingFollowsTheItemToTheBuildingThatCatchesIt) {
    std::string lure;
    EXPECT_EQ(QuestHelp::FishingBuildingFor("ra_scale", &lure), "bl_fishing_tackle");
    EXPECT_EQ(lure, "lu_worm");
    EXPECT_EQ(QuestHelp::FishingBuildingFor("ft_river"), "bl_fishing_tackle");
    EXPECT_EQ(QuestHelp::FishingBuildingFor("fs_carp"), "bl_fishing_tackle");
    // The worm's chance of a perch is nil: nothing maps, and help takes any spot.
    EXPECT_EQ(QuestHelp::FishingBuildingFor("fs_perch"), std::nullopt);
    EXPECT_EQ(QuestHelp::FishingBuildingFor("ra_none"), std::nullopt);
    EXPECT_EQ(QuestHelp::FishingBuildingFor("bl_farthest_cordon"), "bl_farthest_cordon");

    LookAt({0, 0});
    FishSpot& cordon = Spot("bl_farthest_cordon", FishSpotTrait::State::IDLE, {1, 1});
    FishSpot& cooling = Spot("bl_fishing_tackle", FishSpotTrait::State::COOLDOWN, {2, 2});
    FishSpot& idle = Spot("bl_fishing_tackle", FishSpotTrait::State::IDLE, {20, 20});
    help->RunHelp(HelpTarget{.action = "ac_catch_fish", .kinds = {"ra_scale"}});
    EXPECT_THAT(Asked(), ElementsAre("preset lures lu_worm"));
    EXPECT_EQ(help->LearnArrowCount(), 1U);
    EXPECT_NE(help->LearnArrowOf(idle), nullptr);
    help->RunHelp(HelpTarget{.action = "ac_speedup_fish_spot", .kinds = {"fs_carp"}});
    EXPECT_NE(help->LearnArrowOf(cooling), nullptr);
    // Without a kind: the nearest idle spot of any building.
    help->FishingHelp(std::string_view());
    EXPECT_NE(help->LearnArrowOf(cordon), nullptr);

    // A busy spot is pointed at when no idle one is; a spot in a locked area never.
    idle.state = FishSpotTrait::State::BITING;
    EXPECT_FALSE(help->FishingHelp("bl_fishing_tackle", false));
    level.board.Grid().SetAreaUnlocked(1, false);
    RunSeconds(4);
    EXPECT_FALSE(help->FishingHelp("bl_fishing_tackle", false));
    EXPECT_EQ(help->LearnArrowCount(), 0U);
    // With no spot in the open valley the building is named, with the way to the workshop.
    RunFrames();
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Message(), QuestHelp::NoBuildingText("q_help_no_build", "bl_fishing_tackle"));
}

TEST_F(BoardSearchTest, CrabsAndGuestHousesFallBackToTheirBuilding) {
    CrabSpot& crab = level.Make<CrabSpot>("crab_spot", {4, 4});
    crab.state = CrabSpotTrait::State::BITING;
    help->RunHelp("ac_catch_crab", "");
    EXPECT_NE(help->LearnArrowOf(crab), nullptr);
    help->RunHelp("ac_set_trap", "");
    RunFrames();
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Message(), QuestHelp::NoBuildingText("q_help_no_build", "bl_crab_traps"));
    Answer(MessageDialog::Retval::RT_NO);

    struct FakeHouses final : Object, GuestHouses {
        FakeHouses() { Port<GuestHouses>::Provide(*this); }
        std::vector<GuestHouseState> Houses() const override {
            return {{"bl_yellow_guest_house", 2, 2}, {"bl_violet_guest_house", 1, 3}};
        }
        std::optional<int> HouseLevel(std::string_view) const override { return 1; }
        void Upgrade(std::string_view) override {}
    } houses;
    // A house whose building does not stand is named, with the way to the workshop.
    const std::vector<std::pair<std::string, std::vector<std::string>>> houseCases{
        {" ", {"preset guest house"}},  // the first that can still grow
        {"bl_green_guest_house", {}},
        {"bl_yellow_guest_house", {"preset guest house"}},
    };
    for (const auto& [kind, asked] : houseCases) {
        help->RunHelp("ac_upgrade_guest_house", kind);
        RunFrames();
        EXPECT_THAT(Asked(), testing::ContainerEq(asked)) << kind;
        ASSERT_NE(Message(), nullptr) << kind;
        EXPECT_THAT(Buttons(*Message()), ElementsAre(Lang::GetString("q_help_bt1"))) << kind;
        Answer(MessageDialog::Retval::RT_NO);
    }

    // The searches themselves only say that they found nothing.
    EXPECT_FALSE(help->MineHelp("", std::nullopt));
    EXPECT_FALSE(help->MineHelp("", std::vector<std::string>{}));
    EXPECT_FALSE(help->GiftBoxHelp(""));
    EXPECT_FALSE(help->GetClothesHelp("ct_hat"));
    RunFrames();
    EXPECT_EQ(Message(), nullptr);
}

}  // namespace
}  // namespace quoffles
