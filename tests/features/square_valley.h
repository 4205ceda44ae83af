#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "board/objects/board_object_factory.h"
#include "board/path/walk_ports.h"
#include "engine/base/port.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_factory.h"
#include "objects/scene/game_scene_port.h"

namespace quoffles {

/// The scene as a feature's service sees it: a board of one open square area, `side` cells wide, and whose
/// valley it is. Its one area starts locked. It is the own valley on screen; clear `loaded` for no board,
/// `own` for a friend's valley.
struct SquareValley : Object, LoadedBoard, IGameScene {
    explicit SquareValley(int side)
        : board(std::make_unique<GameGrid>(std::vector<Areas>(1, Areas{.expansions = Cells(side)}),
                                           Vec2i(side, side), Cell(0, 0)),
                std::vector<LevelObjectPtr>{}) {
        Port<LoadedBoard>::Provide(*this);
        Port<IGameScene>::Provide(*this);
    }

    Board* GetLoadedBoard() override { return loaded ? &board : nullptr; }
    ValleyMode GetValleyMode() const override { return own ? ValleyMode::SELF : ValleyMode::FRIEND; }
    Hedgehog* GetHedgehog() const override { return nullptr; }
    void SetDirty() override { ++dirty; }
    void SaveGame(bool) override {}
    void SaveGameIfDirty() override {}
    void ShowCancelActionsButton() override {}
    void HideCancelActionsButton() override {}

    /// A building of that kind restored from its params at `cell`, on the board, its node under `parent`.
    Building& AddBuilding(Node& parent, std::string_view kind, Cell cell, std::string params) {
        auto record =
            std::make_shared<LevelObject>(LevelObject::Create(std::string(kind), cell, std::move(params)));
        BoardObjectFactory factory(board, parent.AddChild("Board"), ValleyMode::SELF,
                                   &Service<ImportLevelData>());
        Building& building = BuildingFactory::Create(factory, std::move(record));
        building.Restore();
        board.AddBoardObject(building);
        return building;
    }

    bool loaded = true;
    bool own = true;
    int dirty = 0;
    Board board;

private:
    static std::vector<Cell> Cells(int side) {
        std::vector<Cell> cells;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) cells.emplace_back(x, y);
        }
        return cells;
    }
};

}  // namespace quoffles
