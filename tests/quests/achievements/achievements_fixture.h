#pragma once

#include <set>

#include "core/values/requirement_ports.h"
#include "quests/achievements/achievement_manager.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {

/// The open areas, and the finished buildings, that requirements ask the board about.
class FakeBoardFacts final : public Object, public BoardFacts {
public:
    // Registers itself, so a requirement that asks the port for board facts gets the two sets
    // below.
    FakeBoardFacts() { Port<BoardFacts>::Provide(*this); }

    // A finished building is always level 1 here, so a requirement for a higher level cannot be
    // met through this fake. The kind is copied into a string because std::set<std::string> has no
    // lookup by string_view.
    std::optional<int> FinishedBuildingLevel(std::string_view kind) const override {
        return finished.contains(std::string(kind)) ? std::optional(1) : std::nullopt;
    }
    bool IsAreaUnlocked(int areaId) const override { return openAreas.contains(areaId); }

    std::set<int> openAreas{1};
    // Empty at first, which is why clPie fails on its oven until a test adds bl_oven.
    std::set<std::string> finished;
};

/// A small catalogue of every category but fish, the player, and the achievements of the own valley.
class AchievementsTest : public PlayerTest {
protected:
    // Members are built before this body runs, so the fake board is already registered when the
    // tables are loaded.
    AchievementsTest() { UseTables(); }

    /// Again after a relaunch, which forgets them.
    static void UseTables() {
        // Tests count on these exact rows. clCarrot is the one whose prize holds gold, clOldWell
        // the one finished from the start, and cook has two rows, which keeps its list free of a
        // filler.
        UseTable<Data::Achievements>(R"([
            {"name": "clGetHat", "cl_type": "clothes", "targets": [{"action": "ac_get_clothes", "kind": "ct_hat"}],
             "prize": ["10C"]},
            {"name": "clCarrot", "cl_type": "fruit", "targets": [{"action": "ac_harvest_plant", "kind": "pl_carrot"}],
             "prize": ["20C", "5G"]},
            {"name": "clBean", "cl_type": "fruit", "targets": [{"action": "ac_harvest_plant", "kind": "pl_bean"}]},
            {"name": "clApple", "cl_type": "fruit", "targets": [{"action": "ac_harvest_frtree", "kind": "te_apple"}]},
            {"name": "clRoses", "cl_type": "fruit", "targets": [{"action": "ac_harvest_flbed", "kind": "fl_roses"}]},
            {"name": "clIron", "cl_type": "tools", "targets": [{"action": "ac_have_rare", "kind": "ra_iron"}]},
            {"name": "clOldWell", "cl_type": "tools", "is_finished": true,
             "targets": [{"action": "ac_have_rare", "kind": "ra_old_bucket"}]},
            {"name": "clBuildMill", "cl_type": "building", "targets": [{"action": "ac_finish_build", "kind": "bl_mill"}]},
            {"name": "clPie", "cl_type": "cook", "targets": [{"action": "ac_make_rare", "kind": "en_pie"}]},
            {"name": "clCake", "cl_type": "cook", "targets": [{"action": "ac_make_rare", "kind": "en_cake"}]},
            {"name": "clPlank", "cl_type": "craft", "targets": [{"action": "ac_make_rare", "kind": "ra_plank"}]}])");
        // Requirements are given both as one text, as here, and as a list, as for the trees.
        // pl_carrot has none, so clCarrot is free from the start.
        UseTable<Data::Plants>(R"([{"kind": "pl_carrot", "type": "Plant", "fruit": "fr_carrot"},
            {"kind": "pl_bean", "type": "Plant", "fruit": "fr_bean", "requirements": "quest first_steps"}])");
        UseTable<Data::FruitTrees>(
            R"([{"kind": "te_apple", "fruit": "fr_apple", "requirements": ["level 2"]}])");
        UseTable<Data::Flowerbeds>(
            R"([{"kind": "fl_roses", "fruit": "fr_rose", "requirements": ["level 2"]}])");
        UseTable<Data::Buildings>(R"([{"kind": "bl_mill", "requirements": "level 2"}, {"kind": "bl_oven"}])");
        // en_cake has no row here, and the Soon() result for clCake rests on that.
        UseTable<Data::Crafts>(R"([{"kind": "en_pie", "building": "bl_oven"},
                                   {"kind": "ra_plank", "building": "bl_bench"}])");
        UseTable<Data::Clothes>(R"([{"kind": "ct_hat", "type": "Hat"}])");
    }

    /// The service as the game scene has it, after the player.
    AchievementManager& AddService() {
        // Lets a test add the service several times over the same player, as the malformed saves
        // and the new valley do.
        if (!Player::HasInstance()) AddPlayer();
        auto& manager =
            Root().AddChild("Achievements").Add<AchievementManager>(DataRegistry::Get<Data::Achievements>());
        // Connected before the frames below run, so events from the service's first frames are
        // logged too. The log is not emptied here; a second service adds to the same one.
        manager.evAchievementOpened.Connect(
            *this, [this](const Achievement& a) { events.push_back("opened " + a.name()); });
        manager.evAchievementFinished.Connect(
            *this, [this](const Achievement& a) { events.push_back("finished " + a.name()); });
        RunFrames();
        return manager;
    }

    // Searches the current service, so ask again after a new AddService instead of keeping the
    // reference. An unknown name throws and shows itself in the message.
    static const Achievement& Named(std::string_view name) {
        const Achievement* found = AchievementManager::Instance()->Find(name);
        if (!found) throw std::invalid_argument("no achievement " + std::string(name));
        return *found;
    }

    FakeBoardFacts board;
    std::vector<std::string> events;
};

}  // namespace quoffles
