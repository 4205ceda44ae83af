/*
 * Checks how a quest action is tied to its help: which caption index the button gets and where a
 * tap leads. A test fills small tables and `storage`, asks `GetIndex` for the caption or calls
 * `RunHelp` for the tap, then looks at the dialogs listed by `Asked()`, the message box, the learn
 * arrows or the travel map's record. Reading `Asked()` also empties its list, so a check sees only
 * what came since the last reading. A message box stays until it is answered, which is why the
 * loops close it before the next case.
 */
#include <gmock/gmock.h>

#include "core/data/production/crafts.h"
#include "quests/engine/quest.h"
#include "tests/quests/help/help_fixture.h"
#include "tests/quests/help/reported_actions.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RegistryTest : public HelpTest {
protected:
    RegistryTest() {
        // The type decides the caption in `SomeCaptionsFollowTheKind`: Cook gives 16, Craft 17,
        // Mine and Wood 18, Travel 25, Fish and Crab 27, Special 19. A kind with no row here, such
        // as ra_none, falls back to 0.
        UseTable<Data::RareItems>(R"([
            {"kind": "ra_soup", "type": "Cook"}, {"kind": "ra_rope", "type": "Craft"},
            {"kind": "ra_copper", "type": "Mine"}, {"kind": "ra_map", "type": "Travel"},
            {"kind": "ra_carp", "type": "Fish"}, {"kind": "ra_claw", "type": "Crab"},
            {"kind": "ra_star", "type": "Special"}, {"kind": "ra_log", "type": "Wood"},
            {"kind": "ra_pancakes", "type": "Cook"}, {"kind": "ra_crystal", "type": "Travel"}
        ])");
        // ct_hat is what one of these treasures holds, while ct_scarf is in no row; that alone
        // parts caption 15 from 18 for ac_get_clothes.
        UseTable<Data::ShopTreasures>(R"([
            {"kind": "st_hat", "type": "ShopTreasure", "origin": "ct_hat", "meta": "ct_hat 1", "canBuy": true},
            {"kind": "st_common_hat", "type": "ShopTreasure", "origin": "gb_hat", "meta": "ct_common_hat 1",
             "canBuy": true}
        ])");
        // No row sets a `result`, so one craft counts as one piece in the craft counts that the
        // tests expect.
        UseTable<Data::Crafts>(R"([
            {"kind": "ra_rope", "building": "bl_summer_kitchen", "steps": 2},
            {"kind": "ra_soup", "building": "bl_summer_kitchen", "steps": 2},
            {"kind": "ra_pancakes", "building": "bl_oven", "steps": 2}
        ])");
    }
};

TEST_F(RegistryTest, EveryActionWithHelpHasItsCaptionAndTheOthersShowTheFirstCaption) {
    // The size covers the whole registry, the table below only a part of it. Adding or dropping an
    // action changes this number even when no listed caption moves.
    EXPECT_EQ(help->RegistrySize(), 119U);
    const std::vector<std::pair<std::string, int>> captions{
        {"ac_cut_tree", 10},
        {"ac_kick_bush", 13},
        {"ac_cut_stump", 12},
        {"ac_kick_stone", 11},
        {"ac_cut_brushwood", 9},
        {"ac_cut_grass", 8},
        {"ac_kick_garbage", 7},
        {"ac_cut_event_garbage", 7},
        {"ac_kick_festival_gift", 20},
        {"ac_harvest_plant", 6},
        {"ac_have_prepared_seedbed", 3},
        {"ac_plant_plant", 5},
        {"ac_water_frtree", 14},
        {"ac_harvest_frtree", 6},
        {"ac_get_fruit", 6},
        {"ac_finish_cut_flbed", 35},
        {"ac_harvest_flbed", 6},
        {"ac_speedup_flbed", 18},
        {"ac_cut_gift", 20},
        {"ac_catch_fish_weight", 27},
        {"ac_use_lure_event", 27},
        {"ac_speedup_crab_spot", 18},
        {"ac_send_trolley", 34},
        {"ac_kick_trolley", 22},
        {"ac_speedup_trolley", 18},
        {"ac_upgrade_guest_house", 30},
        {"ac_finish_build", 2},
        {"ac_buy_building", 1},
        {"ac_buy_seedbed", 4},
        {"ac_receive_tile_gift", 23},
        {"ac_start_science", 32},
        {"ac_start_festival", 29},
        {"ac_speedup_order_cd", 29},
        {"ac_earn_knit", 36},
        {"ac_make_tiger_exchange", 37},
        {"ac_feed_bees", 38},
        {"ac_show_quest", 19},
        {"ac_finish_craft_event", 17},
        {"ac_use_fertilizer", 18},
        {"ac_buy_decor", 15},
        {"ac_have_coins", 28},
        {"ac_sell_rare", 21},
        {"ac_open_event_gift", 18},
        {"ac_buy_event_gift", 15},
        {"ac_help_any_friend", 25},
        {"ac_fr_harvest_frtree", 25},
        {"ac_upgrade_backpack_cap", 30},
        {"ac_make_kcal", 31},
        {"ac_invite_guest", 33},
        {"ac_rate_application", 300},
        // No help: the first caption, and a tap does nothing.
        {"ac_craft_build", 0},
        {"ac_use_en", 0},
        {"ac_ownfr_kick_tree", 0},
    };
    // The kinds are left empty, so the index has to come from the action alone.
    for (const auto& [action, index] : captions) {
        EXPECT_EQ(help->GetIndex(HelpTarget{.action = action, .kinds = {}}), index) << action;
    }
    EXPECT_EQ(QuestHelp::CaptionKey(0), "q_help_bt0");
    help->RunHelp(HelpTarget{.action = "ac_use_en", .kinds = {"en_tea"}});
    RunFrames();
    EXPECT_EQ(Message(), nullptr);
    EXPECT_THAT(Asked(), IsEmpty());
}

// In a valley that holds nothing, help with every deed that the quests hear still leads to where the player
// can act: a dialog, a pointer, the travel map, or a message whose button leads on.
TEST_F(RegistryTest, EveryReportedActionLeadsWhereThePlayerCanAct) {
    // The map has to be there before the loop: help that leads to travel leaves its trace in
    // `learns` only when a map can take it.
    RecordedTravelMap map;
    // Offers itself as the guest houses' port while it lives. It lists one house and answers level
    // 0 for whatever name it is asked.
    struct UnbuiltHouses final : Object, GuestHouses {
        UnbuiltHouses() { Port<GuestHouses>::Provide(*this); }
        std::vector<GuestHouseState> Houses() const override { return {{"bl_violet_guest_house", 0, 3}}; }
        std::optional<int> HouseLevel(std::string_view) const override { return 0; }
        void Upgrade(std::string_view) override {}
    } houses;
    // Calling this has a side effect: it empties the list of asked dialogs. A second call would
    // miss what the first one saw, so the loop keeps the answer in `led`.
    const auto ledOn = [&] { return !Asked().empty() || help->LearnArrowCount() > 0 || !map.learns.empty(); };
    for (const auto& [action, kind] : ReportedActions()) {
        SCOPED_TRACE(fmt::format("{} {}", action, kind));
        // The record of the map outlives a round; a learn left from the last action would pass for
        // a result of this one.
        map.learns.clear();
        help->RunHelp(action, kind);
        RunFrames();
        bool led = ledOn();
        if (!led) {
            ASSERT_NE(Message(), nullptr) << "nothing at all";
            // The button of a message that leads on does more than close it.
            Answer(MessageDialog::Retval::RT_YES);
            // A further message counts as well: a missing building's first message may lead to one
            // that says the workshop is missing too.
            led = ledOn() || Message() != nullptr;
        }
        EXPECT_TRUE(led);
        while (Message()) Answer(MessageDialog::Retval::RT_NO);
        // Half a second past the arrow's lifetime, so that `LearnArrowCount()` is back at zero and
        // an old arrow cannot make the next action pass.
        RunSeconds(QuestHelp::kHelpArrowSeconds + 0.5f);
        // Read only to empty the list: closing the messages may have asked for dialogs too.
        Asked();
    }
}  // NOLINT(clang-analyzer-core.StackAddressEscape): the ports' handles let go of the stand-ins as they go

TEST_F(RegistryTest, SomeCaptionsFollowTheKind) {
    // Held goods change the caption: the bench in storage gives 24 for placing, while tl_path, of
    // which there is none, gives 15. The soup does the same for ac_extract_cook: 31 when held,
    // against 16 for the rope.
    storage.SetValue("dc_bench", 1);
    storage.SetValue("ra_soup", 2);
    const std::vector<std::tuple<std::string, std::string, int>> captions{
        {"ac_have_rare", "ra_soup", 16},
        {"ac_have_rare", "ra_rope", 17},
        {"ac_get_rare", "ra_copper", 18},
        {"ac_have_rare_send", "ra_map", 25},
        {"ac_get_rare", "ra_carp", 27},
        {"ac_get_rare", "ra_claw", 27},
        {"ac_have_rare", "ra_star", 19},
        {"ac_have_rare", "ra_log", 18},
        {"ac_have_rare", "ra_none", 0},
        {"ac_have_rare", "", 7},
        {"ac_make_rare", "ra_soup", 16},
        {"ac_make_rare", "ra_rope", 17},
        {"ac_make_rare", "en_tea", 17},
        {"ac_make_rare", "", 17},
        {"ac_get_clothes", "ct_hat", 15},
        {"ac_get_clothes", "ct_scarf", 18},
        {"ac_place_decor", "dc_bench", 24},
        {"ac_place_tile", "tl_path", 15},
        {"ac_extract_cook", "ra_soup", 31},
        {"ac_extract_cook", "ra_rope", 16},
        {"ac_extract_cook", "", 31},
        // No finished mailbox stands on the board.
        {"ac_ask_any_gift", "", 2},
    };
    for (const auto& [action, kind, index] : captions) {
        // An empty kind becomes an empty list, not a list with one empty name in it, so these rows
        // stand for a target that names no kind.
        const HelpTarget target{
            .action = action,
            .kinds = kind.empty() ? std::vector<std::string>{} : std::vector<std::string>{kind}};
        EXPECT_EQ(help->GetIndex(target), index) << action << " " << kind;
    }
}

TEST_F(RegistryTest, ATargetsHelpTakesAllItsKindsAndItsCaptionTheFirst) {
    const HelpTarget target{.action = "ac_buy_event_gift", .kinds = {"gb_red", "gb_blue"}};
    help->RunHelp(target);
    EXPECT_THAT(Asked(), ElementsAre("shop 4 0 gb_red,gb_blue"));
    // The target is the help's context only while `RunHelp` is at work; nothing of it may be left
    // for a later call.
    EXPECT_EQ(help->Context(), nullptr);

    // The soup is a Cook rare and comes first, hence 16; the copper behind it has no say.
    const HelpTarget mixed{.action = "ac_have_rare", .kinds = {"ra_soup", "ra_copper"}};
    EXPECT_EQ(help->GetIndex(mixed), 16);
}

// The preset is the count less the progress, but at least one: 5 - 3 gives 2, while 5 - 5 = 0 and
// 5 - 7 = -2 both give 1.
TEST_F(RegistryTest, CraftHelpMakesWhatTheTargetStillLacks) {
    const std::vector<std::tuple<int, int, std::string, int>> cases{
        // count, progress, first kind, count preset
        {5, 3, "ra_rope", 2},
        {5, 5, "ra_rope", 1},
        {5, 7, "ra_rope", 1},
    };
    for (const auto& [count, progress, kind, preset] : cases) {
        help->RunHelp(
            HelpTarget{.action = "ac_craft", .kinds = {kind}, .count = count, .progress = progress});
        EXPECT_THAT(Asked(), ElementsAre(fmt::format("preset craft bl_summer_kitchen ra_rope {}", preset)));
        // No kitchen stands on the board: the message says where it is made.
        ASSERT_NE(Message(), nullptr);
        // Compared with literal text rather than a language key, so rewording that string breaks
        // this check.
        EXPECT_THAT(Message()->Message(), testing::HasSubstr("The workshop has it"));
        Answer(MessageDialog::Retval::RT_NO);
    }
    // A target of the player's quests.
    Data::QuestTarget row;
    row.name = "rope";
    row.action = "ac_craft";
    row.kind = "ra_rope";
    row.count = 5;
    Quests::QuestTarget target(row);
    // One of five is done, so the craft dialog is preset to 4, just as for a plain `HelpTarget`.
    target.SetProgress(1);
    EXPECT_EQ(help->GetIndex(target), 17);
    help->RunHelp(target);
    EXPECT_THAT(Asked(), ElementsAre("preset craft bl_summer_kitchen ra_rope 4"));
    Answer(MessageDialog::Retval::RT_NO);

    // Asked by a dialog, outside a target, it makes one; a kind without a recipe shows nothing.
    help->CraftHelp("ra_rope");
    // One, not the 4 of the target before: the earlier target no longer has an effect.
    EXPECT_THAT(Asked(), ElementsAre("preset craft bl_summer_kitchen ra_rope 1"));
    Answer(MessageDialog::Retval::RT_NO);
    // The joined text is taken as a single name, and no recipe has it, though each of the two
    // kinds has one.
    help->CraftHelp("ra_rope,ra_soup");
    RunFrames();
    EXPECT_EQ(Message(), nullptr);
}

}  // namespace
}  // namespace quoffles
