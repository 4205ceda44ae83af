/*
 * Builds the world that the festival tests share: tables with no room for chance, two finished
 * festival buildings, and a level component that offers the board through ports. The constructor
 * prepares all of it but starts no service, so a test can first put a save in place and then call
 * Launch. Launch puts the service and the party controller on one node, and SaveAndRelaunch
 * destroys that node and builds a new one from the save. References to the old service, its
 * festivals or their orders must not be used after that.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/path/walk_ports.h"
#include "core/actions/action_bus.h"
#include "core/data/events/festivals.h"
#include "core/data/items/supplies.h"
#include "core/data/rewards/gifts.h"
#include "core/values/requirement_ports.h"
#include "features/festivals/festivals_service.h"
#include "features/festivals/party_controller.h"
#include "objects/gifts/gift_box.h"
#include "tests/objects/buildings/building_fixture.h"

namespace quoffles::Festivals {

/// The board of the test as the loaded level's, which the requirements ask after its buildings.
class FixtureLevel final : public Component, public LoadedBoard, public BoardFacts {
public:
    explicit FixtureLevel(Board& board) : m_Board(&board) {}
    Board* GetLoadedBoard() override { return m_Board; }
    // A missing building and one that is not finished both give nullopt, so a caller cannot tell
    // them apart; only a finished one has a level here.
    std::optional<int> FinishedBuildingLevel(std::string_view kind) const override {
        Building* building = m_Board->GetBoardObjectOf<Building>(kind);
        if (!building || building->GetState() != Building::State::FINISHED) return std::nullopt;
        return building->BuildingLevel();
    }
    // Areas never hold a requirement back in these tests.
    bool IsAreaUnlocked(int) const override { return true; }

private:
    // The ports are filled on waking, so this component has to be added before whatever looks the
    // board up.
    void Wake() override {
        Port<LoadedBoard>::Provide(*this);
        Port<BoardFacts>::Provide(*this);
    }

    // Not owned: the board has to outlive this component.
    Board* m_Board;
};

/// Both festivals finished on the board, a cooking one whose orders ask for carrots and a crafting one
/// for wood, each paying a reward from a loot box of one element; the player has coins for the starts.
class FestivalTest : public BuildingTest {
protected:
    // The buildings stand 18 cells apart on both axes, more than their 8 cell footprint, so
    // neither they nor the boxes dropped beside them collide.
    static constexpr Cell kCooking{12, 12};
    static constexpr Cell kCrafting{30, 30};

    FestivalTest() {
        UseTable<Data::Buildings>(R"([
            {"kind": "bl_cooking_festival", "group": "festival", "steps": 2},
            {"kind": "bl_crafting_festival", "group": "festival", "steps": 2}])");
        // With a maxOrderSize of 1 an order has a single line, which lets tests compare its items
        // exactly.
        UseTable<Data::Promotions>(R"([
            {"level": 1, "experience": 0, "maxOrderSize": 1, "minDifficulty": 4, "maxDifficulty": 5,
             "cookingFestivalGroupProbabilities": ["basic 1"], "craftingFestivalGroupProbabilities": ["basic 1"]}])");
        // Equal minimum and maximum counts take the chance out of an order. Three carrots at 2C
        // give 6 Coins, and three times the currency reward of 2 gives 6 CookingCoins.
        UseTable<Data::Fruits>(R"([{"kind": "fr_carrot", "type": "Fruit", "sellPrice": "2C",
            "festivalMinCount": 3, "festivalMaxCount": 3, "festivalCurrencyCoinsReward": 2,
            "festivalRequiredUserLevel": 1}])");
        UseTable<Data::RareItems>(R"([{"kind": "ra_wood", "type": "Wood", "sellPrice": "3C",
            "festivalMinCount": 2, "festivalMaxCount": 2, "festivalCurrencyCoinsReward": 1}])");
        // One element with a percentage of 1 makes the draw certain: bx_cook gives Gold 3.
        UseTable<Data::LootBoxes>(R"([
            {"kind": "bx_cook", "elements": ["Gold 3"], "percentage": [1]},
            {"kind": "bx_craft", "elements": ["Exp 5"], "percentage": [1]}])");
        // Order counts are fixed too, two for cooking and one for crafting. The celebrations last
        // 600 and 900 seconds, so the time left tells whose party is running. The crafting
        // festival has no start prices and so starts for free, and bx_missing is a box that the
        // loot table does not have.
        UseTable<Data::Festivals>(R"([
            {"kind": "bl_cooking_festival", "preparaionTime": 3600, "celebrationTime": 600,
             "baseGoods": ["fr_carrot"], "finishReward": ["bx_cook", "bx_missing"], "orderLabels": ["o_pie"],
             "startPrices": ["10C", "20C", "30C"], "currency": "CookingCoins", "newGoodsListSize": 1,
             "minOrdersCount": 2, "maxOrdersCount": 2, "difficultyCoeff": 1, "coinsRewardCoeff": 1},
            {"kind": "bl_crafting_festival", "preparaionTime": 3600, "celebrationTime": 900,
             "baseGoods": ["ra_wood"], "finishReward": ["bx_craft"], "orderLabels": ["o_kite"],
             "currency": "CraftingCoins", "minOrdersCount": 1, "maxOrdersCount": 1, "difficultyCoeff": 1,
             "coinsRewardCoeff": 1}])");
        auto clips = [] {
            return Clips({{"complete", 3},
                          {"ruins", 3},
                          {"board", 1},
                          {"stall", 1},
                          {"table", 1},
                          {"table2", 1},
                          {"board_ruins", 1},
                          {"stall_ruins", 1},
                          {"table_ruins", 1},
                          {"table2_ruins", 1}});
        };
        Provide<ImportLevelData>(ImportLevelData::Kinds{
            {"bl_cooking_festival", {clips(), Vec2i(8, 8)}},
            {"bl_crafting_festival", {clips(), Vec2i(8, 8)}},
            {"gb_gift_box", {Clips({{"step1", 1}, {"step2", 1}}), Vec2i(1, 1)}},
        });
        // The kinds' clips and sizes have to be provided before this. The buildings start finished
        // because an unfinished one has no festival state to report.
        m_Cooking = Make("bl_cooking_festival", kCooking, "finished");
        m_Crafting = Make("bl_crafting_festival", kCrafting, "finished");
        Root().AddChild("Level").Add<FixtureLevel>(m_Level.board);
        // Keeps only the three festival actions, so deeds of other kinds cannot upset a
        // comparison. An entry reads like "ac_do_order bl_cooking_festival".
        Service<ActionBus>().evDeed.Connect(*this, [this](const Deed& deed) {
            if (deed.action == "ac_start_festival" || deed.action == "ac_do_order" ||
                deed.action == "ac_succeed_celebration")
                m_FestivalDeeds.push_back(fmt::format("{} {}", deed.action, deed.kind));
        });
    }

    // Loads whatever save exists. The two frames let the service get through its loading before a
    // test asks for anything.
    FestivalsService& Launch() {
        Node& node = Root().AddChild("Festivals");
        auto& service =
            node.Add<FestivalsService>(DataRegistry::Get<Data::Festivals>(), DataRegistry::Promotions(),
                                       DataRegistry::Get<Data::LootBoxes>());
        // The handle moves to the new controller at each launch, so m_Party follows the current
        // service.
        m_Party = node.Add<PartyController>();
        RunFrames(2);
        return service;
    }

    // The data is taken and committed while the old service still lives. The frames after the
    // destruction let the old node go before a second service joins the tree.
    FestivalsService& SaveAndRelaunch(FestivalsService& service) {
        FestivalsService::Save(service.GetSerializationData());
        Commit();
        service.GetNode().Destroy();
        RunFrames();
        return Launch();
    }

    // Looks the box up by the festival's own id, so two boxes on the board are not mixed up. Gives
    // null when that box is gone.
    GiftBox* BoxOf(const Festival& festival) const {
        return m_Level.board.GetBoardObjectById<GiftBox>(festival.giftBoxId());
    }

    /// Delivers every open order with goods given just for it.
    void DeliverAll(FestivalsService& service, Festival& festival) {
        for (Order& order : festival.orders()) {
            // Adds to the storage instead of setting it, so goods that a test put there before are
            // kept.
            for (const NKind& line : order.items()) Held().AddValue(line.kind, line.count);
            service.SendOrder(festival, order);
        }
    }

    static Storage& Held() { return Player::Instance()->GetStorage(); }

    Handle<Building> m_Cooking;
    Handle<Building> m_Crafting;
    Handle<PartyController> m_Party;
    // In order of arrival over the whole test: the connection belongs to the fixture, so a
    // relaunch does not clear it.
    std::vector<std::string> m_FestivalDeeds;
};

}  // namespace quoffles::Festivals
