#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/animation/board_pictures.h"
#include "board/animation/import_level_data.h"
#include "core/actions/action_bus.h"
#include "core/data/board/expansions.h"
#include "engine/runtime/service.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_factory.h"
#include "objects/buildings/building_ports.h"
#include "objects/buildings/custom_active_object.h"
#include "sdk/lang/lang.h"
#include "tests/board/board_fixture.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {

/// A clip of that many frames without pictures.
inline AnimationPtr Clip(std::string name, int frames = 1) {
    auto clip = std::make_shared<VOAnimation>();
    clip->name = std::move(name);
    clip->frameCount = frames;
    for (int i = 0; i < frames; ++i) clip->frames.push_back(std::make_shared<Frame>());
    return clip;
}

inline AnimationSetPtr Clips(std::initializer_list<std::pair<std::string, int>> clips) {
    auto set = std::make_shared<AnimationSet>();
    for (const auto& [name, frames] : clips) (*set)[name] = Clip(name, frames);
    return set;
}

/// A building made from a record with `params`, for a valley in `mode`, restored, and on the board of `level`
/// unless told otherwise.
inline Building& MakeBuilding(BoardFixture& level, std::string_view kind, Cell pos, std::string params,
                              ValleyMode mode = ValleyMode::SELF, bool add = true) {
    auto record = std::make_shared<LevelObject>(LevelObject::Create(kind, pos, std::move(params)));
    BoardObjectFactory factory(level.board, level.parent, mode, &Service<ImportLevelData>());
    Building& building = BuildingFactory::Create(factory, std::move(record));
    building.Restore();
    if (add) level.board.AddBoardObject(building);
    return building;
}

/// A player with coins, a board of 40 by 40 cells, and the art and rows of a few kinds of building: the house
/// with its parts, a mill and a mailbox without, a shed of no steps, a kiosk that comes soon and the bee
/// garden.
class BuildingTest : public PlayerTest {
protected:
    BuildingTest() {
        UseTable<Data::Buildings>(R"([
            {"kind": "bl_house", "group": "house", "steps": 3, "startPrice": "10C"},
            {"kind": "bl_mill", "group": "pan", "steps": 2, "startPrice": "5C"},
            {"kind": "bl_mailbox", "group": "mail", "steps": 2, "startPrice": "5C"},
            {"kind": "bl_shed", "group": "static", "steps": 0, "startPrice": "5C"},
            {"kind": "bl_kiosk", "group": "shop", "steps": 4, "requirements": "soon"},
            {"kind": "bl_bee_garden", "group": "bee", "steps": 2},
            {"kind": "bl_green_guest_house", "group": "guest", "steps": 2}])");
        UseTable<Data::Expansions>("[]");
        Provide<ImportLevelData>(ImportLevelData::Kinds{
            {"bl_house",
             {Clips({{"complete", 3},
                     {"ruins", 3},
                     {"fence1", 1},
                     {"fence2", 1},
                     {"chest", 1},
                     {"flowers", 1},
                     {"complete_above", 2}}),
              Vec2i(9, 14)}},
            {"bl_mill", {Clips({{"complete", 3}, {"ruins", 3}}), Vec2i(6, 6)}},
            {"bl_mailbox", {Clips({{"complete", 3}}), Vec2i(2, 2)}},
            {"bl_shed", {Clips({{"complete", 2}}), Vec2i(2, 2)}},
            {"bl_kiosk", {Clips({{"ruins", 3}, {"complete", 3}}), Vec2i(3, 3)}},
            {"bl_bee_garden", {Clips({{"complete", 3}, {"complete2", 3}, {"complete3", 3}}), Vec2i(4, 4)}},
            {"scaffolding",
             {Clips({{"left2", 1}, {"left3", 1}, {"left4", 1}, {"right2", 1}, {"right3", 1}, {"right4", 1}}),
              std::nullopt}},
        });
        m_Level.board.Grid().SetAreaUnlocked(1, true);
        m_Player.Coins().Set(100);
        Service<ActionBus>().evDeed.Connect(*this, [this](const Deed& deed) {
            m_Deeds.push_back(fmt::format("{} {}", deed.action, deed.kind));
        });
    }

    /// Made from a record, restored, and on the board unless told otherwise.
    Building& Make(std::string_view kind, Cell pos, std::string_view state = "ruins", bool add = true) {
        return MakeBuilding(m_Level, kind, pos, fmt::format(R"({{"state":"{}"}})", state), ValleyMode::SELF,
                            add);
    }

    /// The tappable parts below the building, alive or not yet gone.
    static std::vector<CustomActiveObject*> CustomParts(Building& building) {
        std::vector<CustomActiveObject*> parts;
        for (CustomActiveObject* part :
             building.GetNode().FindAllInChildren<CustomActiveObject>(Search::All)) {
            if (!part->GetNode().IsDestroyed()) parts.push_back(part);
        }
        return parts;
    }

    std::string MainClip(const Building& building) const {
        const AnimationPtr main = building.MainAnimation();
        return main ? main->name : "";
    }

    BoardPictures& m_Pictures = Root().AddChild("Pictures").Add<BoardPictures>();
    Player& m_Player = AddPlayer();
    BoardFixture m_Level{Root()};
    std::vector<std::string> m_Deeds;
};

}  // namespace quoffles
