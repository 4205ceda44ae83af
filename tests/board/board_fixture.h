#pragma once

#include <memory>
#include <vector>

#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "board/objects/board_object_factory.h"
#include "engine/data/json_members.h"
#include "engine/scene/node.h"

namespace quoffles {

/// An object that keeps a number as its state.
class Crate : public BoardObject {
public:
    struct Params {
        int state = 0;
        void Members(JsonMembers& m) { m("state", state); }
    };

    bool CanMove() const override { return true; }
    bool CanSelect() const override { return true; }
    std::string Group() const override { return "crate"; }
    Json GetLevelObjectParams() const override { return ToJson(m_Params); }

    Params m_Params;
    std::vector<DirtyFlags> m_Handled;  ///< What the pass offered, in order.
    bool m_HandlesHint = false;

protected:
    void ImplRestore(const Json& params) override {
        m_Params = ReadParams<Params>(params);
        if (m_Params.state < 0) throw std::invalid_argument("no such state");
    }
    bool HandleDirtyFlag(DirtyFlags flag) override {
        m_Handled.push_back(flag);
        if (flag == DirtyFlags::HINT) return m_HandlesHint;
        return BoardObject::HandleDirtyFlag(flag);
    }
};

/// Walked over, but never blocks.
class Bed final : public Crate {
public:
    float WalkCost(bool frontEdge) const override { return frontEdge ? 0.1f : 0.9f; }
};

class Paving final : public Crate {
public:
    bool IsTile() const override { return true; }
};

/// Keeps no state, as decor does.
class Statue final : public Crate {
public:
    static constexpr bool kTappableInFriendValleys = true;
    Json GetLevelObjectParams() const override { return nullptr; }
};

/// A grid of 40 by 40 cells from (-5, -5), with one area of all of it, and a factory for it.
struct BoardFixture {
    static std::vector<Areas> OneArea() {
        Areas area;
        for (int y = -5; y < 35; ++y) {
            for (int x = -5; x < 35; ++x) area.expansions.emplace_back(x, y);
        }
        return {area};
    }

    explicit BoardFixture(Node& root, ValleyMode mode = ValleyMode::SELF,
                          std::vector<LevelObjectPtr> records = {})
        : board(std::make_unique<GameGrid>(OneArea(), Vec2i(40, 40), Cell(-5, -5)), std::move(records)),
          parent(root.AddChild("Board")),
          factory(board, parent, mode) {}

    /// Restored, and on the board unless told otherwise.
    template <class T = Crate>
    T& Make(std::string_view kind, Cell pos, Vec2i size = {1, 1}, bool add = true) {
        return Make<T>(std::make_shared<LevelObject>(LevelObject::Create(kind, pos)), size, add);
    }
    template <class T = Crate>
    T& Make(LevelObjectPtr record, Vec2i size = {1, 1}, bool add = true) {
        // The footprint comes from the kind's art.
        const ImportLevelData art({{record->kind.ToString(), {.animations = nullptr, .size = size}}});
        BoardObjectFactory sized(board, parent, factory.Mode(), &art);
        T& object = sized.Create<T>(std::move(record));
        object.Restore();
        if (add) board.AddBoardObject(object);
        return object;
    }

    Board board;
    Node& parent;
    BoardObjectFactory factory;
};

}  // namespace quoffles
