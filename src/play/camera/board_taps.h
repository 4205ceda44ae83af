#pragma once

#include "engine/base/geometry.h"
#include "engine/base/signal.h"

namespace quoffles {

class BoardObject;

/// What the board camera hands on once it has turned a touch into a board position: the tap dispatch,
/// which lives beside it. Positions are cells as float pairs. A Port; without a provider a tap does nothing.
class BoardTaps {
public:
    /// The pointed cell changed, or a finger pressed there.
    virtual void UpdateChangePosition(Vec2 pos, bool blockChangeSelected) = 0;
    /// True when the tap was used.
    virtual bool UpdateClick(Vec2 pos) = 0;
    /// A finger is held at `pos`, in finger-touch control.
    virtual void BeginAutoClick(Vec2 pos) = 0;
    /// Lets the held finger go. True when it has acted meanwhile, so that its release is no tap of its own.
    virtual bool StopAutoClick() = 0;
    /// `obj` may be null, to clear the selection.
    virtual void SelectObject(BoardObject* obj, bool transparentTop) = 0;
    virtual BoardObject* LastSelectObject() const = 0;

protected:
    ~BoardTaps() = default;
};

/// The move protocol of the tap dispatch, by which the player lifts an object over the placement grid and
/// puts it down, turns it or takes it back. A Port; without a provider nothing moves.
class BoardMoves {
public:
    virtual void BeginMove(BoardObject& obj) = 0;
    /// Puts the moved object down, or with `cancel` puts it back (a new one is destroyed). False, and
    /// nothing changes, when nothing moves or the place is taken.
    virtual bool EndMove(bool cancel) = 0;
    virtual void RotateObject() = 0;
    /// Null while nothing moves.
    virtual BoardObject* MovingObject() const = 0;

    /// A move has begun.
    Signal<BoardObject&> evMoveBegin;
    /// A move has ended with the object placed.
    Signal<BoardObject&> evMoveEnd;

protected:
    ~BoardMoves() = default;
};

}  // namespace quoffles
