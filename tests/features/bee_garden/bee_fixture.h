/*
 * Builds the small world in which the bee garden tests run and gives them helpers to change it.
 * The constructor registers the data tables, keeps pointers to them and sets up the valley, the
 * player, the mailbox and a recorder of deeds; it starts no BeeService. A test first adjusts
 * seasons, garden or save, then calls Launch, which hands the tables to a new service and runs the
 * frames its start needs. SaveAndRelaunch repeats that start from saved state.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "board/animation/board_pictures.h"
#include "board/animation/import_level_data.h"
#include "board/objects/board_object_factory.h"
#include "board/path/walk_ports.h"
#include "core/actions/action_bus.h"
#include "core/data/board/buildings.h"
#include "core/data/board/expansions.h"
#include "core/data/items/goods.h"
#include "core/data/social/requested_gifts.h"
#include "features/bee_garden/bee_service.h"
#include "features/mailbox/mailbox_service.h"
#include "features/social/npc_social_network.h"
#include "features/social/social_network_manager.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_factory.h"
#include "objects/scene/game_scene_port.h"
#include "tests/economy/player_fixture.h"
#include "tests/features/square_valley.h"

namespace quoffles {

/// A valley of one open area with a bee garden, the mailbox, and small bee tables: two-line orders of fruit,
/// three travel stages, a box of apples, a season running now with four steps and a later one, and a list of
/// two variants. The clock stands at kNow, a Monday; the order weeks began on the Monday before.
class BeeTest : public PlayerTest {
protected:
    static constexpr int kDay = 86400;
    // The current order week is three days old at kNow. Orders last six days and may be entered
    // within five, so a test starts with entry open and three days remaining.
    static constexpr int kWeekStart = kNow - 3 * kDay;

    BeeTest() {
        UseTable<Data::Buildings>(R"([{"kind": "bl_bee_garden", "group": "bee", "steps": 2}])");
        UseTable<Data::Expansions>("[]");
        // Pears ask for level 9, which keeps them out of the orders drawn for the test player; the
        // amounts can then be checked on apples alone.
        UseTable<Data::Fruits>(R"([
            {"kind": "fr_apple", "type": "Fruit", "festivalMinCount": 2, "festivalMaxCount": 5, "festivalRequiredUserLevel": 1,
             "honeyPrice": 0.5, "honeyMaxPrice": 4, "beeCoinsPrice": 1, "beeCoinsMaxPrice": 10},
            {"kind": "fr_pear", "type": "Fruit", "festivalMinCount": 1, "festivalMaxCount": 2, "festivalRequiredUserLevel": 9,
             "honeyPrice": 1, "honeyMaxPrice": 4, "beeCoinsPrice": 1, "beeCoinsMaxPrice": 10}])");
        UseTable<Data::RareItems>(R"([{"kind": "ra_honey", "type": "Bee"}])");
        UseTable<Data::MailboxRequestedGifts>("[]");
        m_Promotions = &UseTable<Data::Promotions>(R"([
            {"level": 1, "experience": 0, "beeFoodGoodsGroupsProbabilities": ["fruits 1"],
             "beeFoodGoodsGroupsMinCount": ["fruits 1"]},
            {"level": 2, "experience": 10}])");
        m_Levels = &UseTable<Data::BeeLevels>(R"([
            {"kind": "bl_bee_garden", "level": 1, "requirements": "level 2", "price": ["50C"]},
            {"kind": "bl_bee_garden", "level": 2, "price": ["90C"]}])");
        // The text passes through fmt::format, so each literal brace is doubled and only {0} to
        // {5} are filled in. The start point lies 14 whole weeks before kWeekStart, which keeps
        // the week boundaries on kWeekStart itself.
        m_References = &UseTable<Data::BeeReferences>(fmt::format(R"([{{
            "kind": "bl_bee_garden", "ordersAmount": 3, "ordersDuration": {0}, "ordersStartPoint": {1},
            "ordersEnterTime": {2}, "ordersElixirRewardList": ["en_tea 1", "en_pie 1"],
            "ordersCountMin": 2, "ordersCountMax": 2,
            "orderConstantGoodsKind": "fr_apple", "orderConstantGoodsMin": 2, "orderConstantGoodsMax": 2,
            "ordersFruitsList": ["fr_apple", "fr_pear"],
            "travelTime": 3600,
            "travelReward1": ["ra_honey 2:2", "bx_apples", "Coins 5", "ra_wood 1", "ra_stone 1"],
            "travelReward2": ["ra_honey 1", "Coins 1", "Coins 2", "Coins 3", "Coins 4"],
            "beeListPointsMax": 10, "beeListSize": 2, "beeGiftsMax": 2,
            "beeSeasonShortMinDaysLimit": {3}, "beeSeasonLongDurationInc": {4},
            "beeSeason0InitialBeeListQuests": ["chores"], "beeSeason0SkipCurSeasonTime": {5}}}])",
                                                                  6 * kDay, kWeekStart - 14 * kWeek, 5 * kDay,
                                                                  10 * kDay, 14 * kDay, 7 * kDay));
        m_Travels = &UseTable<Data::BeeTravels>(R"([
            {"stage": 1, "priceSlot1": "Coins 10", "priceSlot2": "Coins 1"},
            {"stage": 2, "priceSlot1": "Coins 20", "priceSlot2": "Coins 2"},
            {"stage": 3, "priceSlot1": "Coins 30", "priceSlot2": "Coins 3"}])");
        // The box bx_apples opens into 7 apples. In bx_gift the minimum and maximum are both 3, so
        // a gift holds exactly 3 honey and can be checked without regard to chance.
        m_Boxes = &UseTable<Data::BeeBoxes>(R"([
            {"kind": "bx_apples", "elements": ["fr_apple 7"]},
            {"kind": "bx_gift", "elements": ["ra_honey"], "minCount": 3, "maxCount": 3}])");
        // Season 1 has run for 10 days and has 18 left unless a test calls SetSeasons again.
        SetSeasons(kNow - 10 * kDay, kNow + 18 * kDay);
        // The zero seasons have low steps of 5 and 9 points, so a dozen coins reach both.
        m_Special = &UseTable<Data::BeeSpecialSeasons>(R"([
            {"id": 901, "name": "zero_short", "goldPrice": 5, "seasonRewards": [
                {"level": 1, "beePoints": 5, "baseReward": "Coins 7", "passReward": "Coins 8"},
                {"level": 2, "beePoints": 9, "baseReward": "Coins 9", "passReward": "Coins 10"}]},
            {"id": 902, "name": "zero_long", "goldPrice": 5, "seasonRewards": [
                {"level": 1, "beePoints": 5, "baseReward": "Coins 7", "passReward": "Coins 8"},
                {"level": 2, "beePoints": 9, "baseReward": "Coins 9", "passReward": "Coins 10"}]}])");
        // A chance of 100 makes the daily gift certain.
        m_Gifts = &UseTable<Data::BeeGifts>(R"([
            {"daysIntervalMin": 1, "daysIntervalMax": 40, "lvl1Chance": 100, "lvl1Gift": "bx_gift"}])");
        // The factory data for the garden's kind must be there before AddGarden puts such a
        // building on the board.
        Provide<ImportLevelData>(ImportLevelData::Kinds{{"bl_bee_garden", {Clips(), Vec2i(4, 4)}}});
        m_Valley.board.Grid().SetAreaUnlocked(1, true);
        AddPlayer();
        Node& social = Root().AddChild("Social");
        social.Add<SocialNetworkManager>();
        social.Add<NPCSocialNetwork>();
        Root().AddChild("Mailbox").Add<MailboxService>(DataRegistry::Get<Data::MailboxRequestedGifts>());
        RunFrames();
        // Connected after the setup frames, so m_Deeds starts with what the test itself causes.
        Service<ActionBus>().evDeed.Connect(*this,
                                            [this](const Deed& deed) { m_Deeds.emplace_back(deed.action); });
    }

    // The weights make the draw predictable. "chores" has none and appears only when a zero season
    // forces it, so "garden" is the normal result. Within it, "far" has the greatest weight but
    // needs level 9, which leaves "trees" and "stones" to fill the list of two. The kinds of
    // "trees" are parted by a comma and a space, those of "stones" by a comma alone; the drop test
    // relies on that difference.
    static constexpr const char* kList = R"({
        "chores": {"prob": 0, "objects": {
            "grass": {"prob": 1, "icon": "ga_grass", "drop_actions": [
                {"action": "ac_cut_grass", "kind": "ga_grass", "extra_drop": "BeeCoins 1 1 100"}]},
            "bush": {"prob": 1, "icon": "ga_bush", "drop_actions": [
                {"action": "ac_cut_bush", "kind": "ga_bush", "extra_drop": "BeeCoins 2 2 100"}]}}},
        "garden": {"prob": 5, "objects": {
            "trees": {"prob": 1, "icon": "ga_tree", "drop_actions": [
                {"action": "ac_fr_kick_tree", "kind": "ga_tree, ga_fir", "extra_drop": "BeeCoins 1 3 50"}]},
            "stones": {"prob": 1, "icon": "ga_stone", "drop_actions": [
                {"action": "ac_cut_stone", "kind": "ga_stone,ga_boulder", "extra_drop": "BeeCoins 2 2 100"}]},
            "far": {"prob": 100, "icon": "fr_pear", "requirements": ["level 9"], "drop_actions": []}}}})";

    /// The season "1" from `start` to `finish`, with steps of 10, 20, 100 and 150 bee coins, then the season
    /// "2" of `second` seconds and the season "3" of 28 days.
    void SetSeasons(int start, int finish, int second = 28 * kDay) {
        // Each season starts at the second the one before it finishes. With a finish at kNow + 3
        // days and a second season of 18 days, season 3 starts at kNow + 21 days. Call this before
        // Launch, since the service receives the m_Seasons pointer held at that moment.
        m_Seasons = &UseTable<Data::BeeSeasons>(fmt::format(R"([
            {{"id": 1, "dateStart": {0}, "dateFinish": {1}, "goldPrice": 4, "seasonRewards": [
                {{"level": 1, "beePoints": 10, "baseReward": "Coins 11", "passReward": "Coins 12"}},
                {{"level": 2, "beePoints": 20, "baseReward": "ra_wood 2", "passReward": "Coins 22"}},
                {{"level": 3, "beePoints": 100, "baseReward": "Coins 33", "passReward": "Coins 34"}},
                {{"level": 4, "beePoints": 150, "baseReward": "Coins 44", "passReward": "Coins 45"}}]}},
            {{"id": 2, "dateStart": {1}, "dateFinish": {2}, "seasonRewards": []}},
            {{"id": 3, "dateStart": {2}, "dateFinish": {3}, "seasonRewards": []}}])",
                                                            start, finish, finish + second,
                                                            finish + second + 28 * kDay));
    }

    // Makes four clips of three empty frames, enough for a garden building to have its named
    // animations without any picture files.
    static AnimationSetPtr Clips() {
        auto set = std::make_shared<AnimationSet>();
        for (const char* name : {"ruins", "complete", "complete2", "complete3"}) {
            auto clip = std::make_shared<VOAnimation>();
            clip->name = name;
            clip->frameCount = 3;
            for (int i = 0; i < 3; ++i) clip->frames.push_back(std::make_shared<Frame>());
            (*set)[name] = clip;
        }
        return set;
    }

    /// A bee garden on the board, finished unless told otherwise, at that building level.
    Building& AddGarden(std::string_view state = "finished", int level = 0) {
        // Level 0 leaves the key out of the parameters altogether instead of writing a zero, which
        // gives a garden that was never upgraded.
        std::string params = level ? fmt::format(R"({{"state":"{}","building_level":{}}})", state, level)
                                   : fmt::format(R"({{"state":"{}"}})", state);
        return m_Valley.AddBuilding(Root(), BeeService::kBuildingKind, Cell(8, 8), std::move(params));
    }

    BeeService::Tables Tables() const {
        // The values are matched by position, so their order has to follow that of
        // BeeService::Tables.
        return {m_Promotions, m_Levels, m_References, m_Travels, m_Boxes, m_Seasons, m_Special, m_Gifts};
    }

    /// Wakes the service and runs its start.
    BeeService& Launch(std::string list = kList) {
        BeeService& bees = Root().AddChild("Bees").Add<BeeService>(Tables(), std::move(list));
        // The service does its start in the frames after it is added; its state is not ready to
        // check before they have run.
        RunFrames(3);
        return bees;
    }

    BeeService& SaveAndRelaunch(BeeService& bees) {
        // The state is taken while the service is alive, then committed, and only then is the node
        // destroyed. The reference passed in is dead afterwards, so go on with the returned one.
        // The new service gets the default list, even if the old one was launched with another.
        BeeService::Save(bees.GetSerializationData());
        Commit();
        bees.GetNode().Destroy();
        RunFrames();
        return Launch();
    }

    static int BeeQueenGifts() {
        // Counts the gifts of all kinds from this one sender, so other mail does not disturb the
        // checks.
        return MailboxService::Instance()->GetTotalGiftCount(NPCSocialNetwork::BeeQueenNPC);
    }

    static constexpr int kWeek = BeeService::kWeek;

    // The node tree owns this component; the member is only a reference to it. It is initialised
    // before the valley and before the constructor's body.
    BoardPictures& m_Pictures = Root().AddChild("Pictures").Add<BoardPictures>();
    SquareValley m_Valley{20};
    std::vector<std::string> m_Deeds;
    // These pointers own nothing. The constructor fills them in, and SetSeasons replaces
    // m_Seasons.
    const Data::Promotions* m_Promotions = nullptr;
    const Data::BeeLevels* m_Levels = nullptr;
    const Data::BeeReferences* m_References = nullptr;
    const Data::BeeTravels* m_Travels = nullptr;
    const Data::BeeBoxes* m_Boxes = nullptr;
    const Data::BeeSeasons* m_Seasons = nullptr;
    const Data::BeeSpecialSeasons* m_Special = nullptr;
    const Data::BeeGifts* m_Gifts = nullptr;
};

}  // namespace quoffles
