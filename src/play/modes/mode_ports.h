#pragma once

#include <string_view>

// What the interaction modes ask of the pieces around them. Each is a Port; without a provider that
// piece is absent.

namespace quoffles {

class BoardObject;

/// The level's loader, which makes new objects for the modes that place them.
class NewBoardObjects {
public:
    /// An object of `kind` with the parameter text `param`, off the board near the view point. It is selected
    /// and its move begins once the camera has reached it. Null when it could not be made.
    virtual BoardObject* AddBoardObject(std::string_view kind, std::string_view param) = 0;
    /// Leaving a mode: a move that AddBoardObject has not begun yet never begins, and the unplaced object is
    /// destroyed. Nothing for an object that is placed or already moving.
    virtual void CancelAddBoardObject(BoardObject& obj) = 0;

protected:
    ~NewBoardObjects() = default;
};

/// The HUD that the modes which rearrange the valley hide: the quest list, the top HUD and the game scene's
/// button that cancels the hedgehog's work.
class ModeHud {
public:
    virtual void SetQuestListShown(bool shown) = 0;
    virtual void SetTopHudShown(bool shown) = 0;
    virtual void SetCancelActionsButtonShown(bool shown) = 0;

protected:
    ~ModeHud() = default;
};

}  // namespace quoffles
