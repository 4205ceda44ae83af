/*
 * Builds the world the tailor tests run in and plays the game server for it. The constructor
 * points the service at a scripted address, fills the tables and adds the player; a test then adds
 * the building if it needs one, sets m_Replies and m_Errors, and starts the service with Launch or
 * LaunchWith. Each request passes through Serve, which notes it in m_Asked and m_Sent before it
 * answers. The tables and any save have to be in place before the launch.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "board/animation/board_pictures.h"
#include "board/animation/import_level_data.h"
#include "board/objects/board_object_factory.h"
#include "board/path/walk_ports.h"
#include "core/actions/action_bus.h"
#include "core/data/board/buildings.h"
#include "core/data/items/goods.h"
#include "core/identity/auth_info.h"
#include "engine/data/json_form.h"
#include "features/tailor/tailor_competitions_service.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_factory.h"
#include "objects/scene/game_scene_port.h"
#include "save/remote/envelopes.h"
#include "save/remote/signing.h"
#include "sdk/settings/services_config.h"
#include "tests/economy/player_fixture.h"
#include "tests/features/square_valley.h"

namespace quoffles::TailorCompetitions {

/// An own valley with the tailor's building, small tables (orders of apples and wood, five to a board, a gift
/// every three; a chest of three levels whose boxes hold one thing each) and a scripted game server, which
/// answers each competition action with what the test has set and records what was asked.
class TailorTest : public PlayerTest {
protected:
    static constexpr int kCooldown = 600;
    static constexpr std::string_view kMe = "me";

    TailorTest() {
        ServicesConfig::Current().gameServerUrl = "https://game";
        m_Http.On("/v2/actions").Answer([this](const HttpRequest& request) { return Serve(request); });
        // The same id that Serve puts into its replies and that tests give to User, so the player
        // can be found among the competitors.
        AuthInfo{.farmId = std::string(kMe)}.Save();
        UseTable<Data::Buildings>(R"([{"kind": "bl_hat_maker", "group": "hammer", "steps": 2}])");
        m_Fruits = &UseTable<Data::Fruits>(R"([
            {"kind": "fr_apple", "type": "Fruit", "festivalMinCount": 2, "festivalMaxCount": 3,
             "festivalRequiredUserLevel": 1, "festivalCurrencyCoinsReward": 3, "tailorExpPrice": 1.5, "tailorMaxExpPrice": 2}])");
        m_RareItems = &UseTable<Data::RareItems>(R"([
            {"kind": "ra_wood", "type": "Wood", "festivalMinCount": 1, "festivalMaxCount": 1, "festivalDifficulty": 1,
             "festivalRequiredUserLevel": 1, "festivalCurrencyCoinsReward": 1, "tailorExpPrice": 4, "tailorMaxExpPrice": 9}])");
        m_Promotions = &UseTable<Data::Promotions>(R"([
            {"level": 1, "experience": 0, "maxOrderSize": 2, "tailorMinDifficulty": 9, "tailorMaxDifficulty": 9,
             "tailorCompetitionGroupProbabilities": ["basic 1"]},
            {"level": 2, "experience": 1000}])");
        UseCompetition();
        // The chestsCount values are totals over all openings, not steps: the third opening gives
        // level 2 and the sixth level 3. The first row is the starting level whatever its count
        // says.
        m_Chests = &UseTable<Data::TailorChests>(R"([
            {"level": 1, "chestsCount": 2, "common": ["bx_coins", "bx_clothes_x"], "advanced": ["bx_gold"], "rare": ["bx_coins", "bx_gold"],
             "newClothes": ["ct_hat"]},
            {"level": 2, "chestsCount": 3, "common": ["bx_coins"], "advanced": ["bx_gold"], "rare": ["bx_gold"],
             "newClothes": ["ct_vest", "ct_hat"]},
            {"level": 3, "chestsCount": 6, "common": ["bx_coins"], "advanced": ["bx_gold"], "rare": ["bx_gold"],
             "newClothes": ["ct_boots"]}])");
        // One element with the whole share in each box, so every opening has a single possible
        // result.
        m_LootBoxes = &UseTable<Data::LootBoxes>(R"([
            {"kind": "bx_coins", "elements": ["7C"], "percentage": [1]},
            {"kind": "bx_gold", "elements": ["2G"], "percentage": [1]},
            {"kind": "bx_clothes_x", "elements": ["ct_hat 1"], "percentage": [1]},
            {"kind": "bx_yarn", "elements": ["Yarn 4"], "percentage": [1]}])");
        Provide<ImportLevelData>(ImportLevelData::Kinds{{"bl_hat_maker", {Clips(), Vec2i(3, 3)}}});
        m_Valley.board.Grid().SetAreaUnlocked(1, true);
        AddPlayer();
        RunFrames();
        // Keeps each deed as "action amount" in the order it happened, for tests to compare as
        // text.
        Service<ActionBus>().evDeed.Connect(*this, [this](const Deed& deed) {
            m_Deeds.push_back(fmt::format("{} {}", deed.action, deed.amount));
        });
    }

    // Fills the competition table. `more` is pasted straight after the last field of the row, so
    // it must start with a comma, as in `,"name": 1`. Doubled braces are literal ones for fmt.
    // Call it again only before Launch, since the service is handed the table's pointer there.
    void UseCompetition(std::string_view more = {}) {
        m_Competitions = &UseTable<Data::TailorCompetitions>(fmt::format(R"([{{
            "kind": "bl_hat_maker", "orderCooldown": {0}, "ordersCount": 5,
            "ordersSpeedupCoinsPrices": ["10C", "20C"], "ordersSpeedupGoldPrice": "3G",
            "difficultyKoef": 1.0, "coinsRewardKoef": 2.0, "currency": "Yarn", "changeCurrency": "Rag",
            "baseGoodsList": ["fr_apple", "ra_wood"], "newGoodsListSize": 1,
            "finishReward": ["bx_yarn", "bx_coins"], "ordersToReward": 3,
            "ordersLabels": ["order_mittens", "order_scarf"],
            "tailorsChestFirstPriceGold": "4G", "tailorsChestPriceGold": "9G",
            "tailorsChestsProbsLine": ["common", "rare", "advanced"], "tailorsChestsProbsLineGold": ["advanced", "rare"],
            "prize2": "20G", "prize3": "Coins 30", "tailorsChestRagPrices": ["Rag 5", "Rag 8"],
            "topWinnerPrize": "dc_crown", "topWinnerDates": ["2023-11-01"], "topWinnerKinds": ["dc_november"]{1}}}])",
                                                                         kCooldown, more));
    }

    // The two clips the building is given, one empty frame each; tests look at the state, not the
    // picture.
    static AnimationSetPtr Clips() {
        auto set = std::make_shared<AnimationSet>();
        for (const char* name : {"ruins", "complete"}) {
            auto clip = std::make_shared<VOAnimation>();
            clip->name = name;
            clip->frameCount = 1;
            clip->frames.push_back(std::make_shared<Frame>());
            (*set)[name] = clip;
        }
        return set;
    }

    Building& AddTailor() {
        return m_Valley.AddBuilding(Root(), TailorCompetitionsService::kBuildingKind, Cell(6, 6),
                                    R"({"state":"finished"})");
    }

    TailorCompetitionsService::Tables Tables() const {
        // Positional, so the order here has to match the fields of Tables.
        return {m_Promotions, m_Competitions, m_Chests, m_LootBoxes, m_RareItems, m_Fruits};
    }

    TailorCompetitionsService& Launch() {
        TailorCompetitionsService& service =
            Root().AddChild("Tailor").Add<TailorCompetitionsService>(Tables());
        // Lets the new service start and read its save before a test looks at it.
        RunFrames(2);
        return service;
    }

    /// Starts from that save.
    TailorCompetitionsService& LaunchWith(const TailorCompetitionsService::SerializationData& data) {
        TailorCompetitionsService::Save(data);
        // The save has to be committed before the launch, because the service reads it while
        // starting.
        Commit();
        return Launch();
    }

    // One good and a fixed 1 Exp; with the default, the yarn is 4, which is what the saved text in
    // the restart test shows.
    static TailorOrder Order(std::string_view good, int count, int yarn = 4) {
        return {"order_mittens", {{std::string(good), count}}, {{"Exp", 1}, {"Yarn", yarn}}};
    }

    // Saves what the service holds now, removes it and starts another from that save. The
    // reference passed in is dead afterwards.
    TailorCompetitionsService& SaveAndRelaunch(TailorCompetitionsService& service) {
        TailorCompetitionsService::Save(service.GetSerializationData());
        Commit();
        // The old service has to be gone, with a frame run for it, before the new one is added
        // under the same name.
        service.GetNode().Destroy();
        RunFrames();
        return Launch();
    }

    // ---- The scripted server

    static std::string User(std::string_view id, int yarn, std::string_view hat = "") {
        return fmt::format(
            R"({{"cu_id":"{}","cu_level":3,"cu_name":"{}","cu_value":{},"cu_vest":"","cu_hat":"{}","cu_boots":""}})",
            id, id, yarn, hat);
    }
    /// A competition whose times lie that many seconds from now.
    static std::string Competition(std::string_view id, double finishIn, double nextIn,
                                   std::string users = {}, bool topWinner = false, double ratedIn = -1e6) {
        return fmt::format(
            R"({{"c_id":"{}","c_finish_ts":{},"c_start_next_ts":{},"c_users":[{}],"c_top_winner":{},"c_top_ts":{}}})",
            id, Now() + finishIn, Now() + nextIn, users, topWinner, Now() + ratedIn);
    }

    HttpResponse Serve(const HttpRequest& request) {
        const Json sent = Json::Parse(request.body);
        const std::string action = sent["action"].AsText();
        m_Asked.push_back(action);
        // The data is itself JSON text inside the envelope and is kept as sent; a repeated action
        // overwrites the earlier one, while m_Asked lists both.
        m_Sent[action] = sent["data"].AsText();
        RemotingAPI::ServerResponseData reply{
            .action = action, .device_id = sent["device_id"].AsText(), .user_id = std::string(kMe)};
        // An error wins over a reply for the same action, so a test can break a working action
        // without removing its reply.
        if (const auto error = m_Errors.find(action); error != m_Errors.end()) {
            reply.error = error->second;
        } else if (const auto data = m_Replies.find(action); data != m_Replies.end()) {
            reply.data = data->second;
        } else {
            // Nothing set for the action: the transport itself fails, unlike an error, which
            // arrives in a signed reply.
            return HttpResponse::Failure("offline");
        }
        reply.server_ts = Now();
        // Signing comes last, when the reply has its data or error and its time.
        RemotingAPI::MD5SignData(reply, ServicesConfig::Current().gameServerSalt);
        return HttpResponse::Answer(200, ToJsonText(reply));
    }

    // Hands over the actions and empties the list, so each check sees only what was asked since
    // the one before.
    std::vector<std::string> TakeAsked() { return std::exchange(m_Asked, {}); }

    // Set up before the constructor's body runs, in this order: the pictures first, then the
    // valley. The node under the root owns the component; this is only a reference.
    BoardPictures& m_Pictures = Root().AddChild("Pictures").Add<BoardPictures>();
    SquareValley m_Valley{12};
    // Filled in by the constructor and passed on by Tables(); the fixture does not own them.
    const Data::Promotions* m_Promotions = nullptr;
    const Data::TailorCompetitions* m_Competitions = nullptr;
    const Data::TailorChests* m_Chests = nullptr;
    const Data::LootBoxes* m_LootBoxes = nullptr;
    const Data::RareItems* m_RareItems = nullptr;
    const Data::Fruits* m_Fruits = nullptr;
    // Keyed by action name. An entry stays until the test replaces it, so repeated requests get
    // the same answer.
    std::map<std::string, std::string> m_Replies;
    std::map<std::string, std::string> m_Errors;
    std::map<std::string, std::string> m_Sent;
    std::vector<std::string> m_Asked;
    std::vector<std::string> m_Deeds;
};

}  // namespace quoffles::TailorCompetitions
