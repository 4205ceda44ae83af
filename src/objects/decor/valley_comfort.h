#pragma once

#include "economy/player/player_ports.h"
#include "engine/base/object.h"
#include "engine/runtime/service.h"

namespace quoffles {

class Board;
class BoardObject;

/// The comfort of the own valley: what its decorations and tiles in open areas add up to. Each of them hands
/// the player its comfort as it joins the board and takes it back as it leaves; this sums them anew when
/// the player asks, on the board that is loaded.
class DecorComfort final : public Object, public ValleyComfort {
public:
    /// Provides ValleyComfort for as long as it lives.
    DecorComfort();

    int CalculateComfortPoints() const override;

    /// What the object adds where it stands: 0 for all but decorations and tiles of the own valley in an
    /// open area.
    static int ComfortAt(const BoardObject& object, const Board& board);
    /// The object joins (`sign` 1) or leaves (-1) the board: the player's comfort follows.
    static void HandOver(const BoardObject& object, int sign);

private:
    /// The own valley's board that its objects last joined, for a count asked for before it is loaded.
    Handle<const Board> m_Board;
};

}  // namespace quoffles
