#include "objects/decor/valley_comfort.h"

#include "board/grid/board.h"
#include "board/path/walk_ports.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "objects/decor/decor_object.h"
#include "objects/decor/tile.h"

namespace quoffles {

DecorComfort::DecorComfort() {
    Port<ValleyComfort>::Provide(*this);
}

int DecorComfort::ComfortAt(const BoardObject& object, const Board& board) {
    if (object.GetValleyMode() != ValleyMode::SELF || !board.Grid().IsAreaUnlocked(object.Position()))
        return 0;
    if (const auto* decor = dynamic_cast<const DecorObject*>(&object)) return decor->Comfort();
    if (const auto* tile = dynamic_cast<const Tile*>(&object)) return tile->Comfort();
    return 0;
}

int DecorComfort::CalculateComfortPoints() const {
    const auto& loaded = Port<LoadedBoard>::Get();
    const Board* board = loaded ? loaded->GetLoadedBoard() : nullptr;
    // The player may ask while the valley's objects are still joining its board.
    if (!board) board = m_Board.Get();
    if (!board) return 0;
    int sum = 0;
    for (const BoardObject& object : board->GetBoardObjects()) sum += ComfortAt(object, *board);
    return sum;
}

void DecorComfort::HandOver(const BoardObject& object, int sign) {
    Board* board = object.GetBoard();
    if (!board || object.GetValleyMode() != ValleyMode::SELF) return;
    DecorComfort& counter = Service<DecorComfort>();
    if (counter.m_Board.Get() != board) {
        counter.m_Board = *board;
        // What stands in an area counts once the area opens, as the level's areas do after its objects.
        board->Grid().evAreaUnlocked.Connect(counter, [](int) {
            if (Player::HasInstance()) Player::Instance()->RecalculateComfort();
        });
    }
    if (!Player::HasInstance()) return;
    if (const int comfort = ComfortAt(object, *board)) {
        // What the player places or puts away floats its comfort up; the valley's loading does not.
        const auto& loaded = Port<LoadedBoard>::Get();
        const bool placed = loaded && loaded->GetLoadedBoard() == board;
        Player::Instance()->AddResources(NKind{Kinds::kComfort, sign * comfort},
                                         placed ? Visualize::Yes : Visualize::No);
    }
}

}  // namespace quoffles
