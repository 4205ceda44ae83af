#pragma once

#include "board/objects/dirty_flags.h"
#include "engine/base/port.h"

namespace quoffles {

class Hedgehog;

/// What the board's objects, tasks, characters and modes ask of the controller of the valley on screen,
/// own or a friend's. A Port, provided by the game scene while it is loaded: without a provider no valley
/// is shown, so there is nothing to save and no button to show.
class IGameScene {
public:
    /// Whose valley is shown.
    virtual ValleyMode GetValleyMode() const = 0;
    bool IsOwnValley() const { return GetValleyMode() == ValleyMode::SELF; }

    /// The valley's hedgehog; null until the scene has one.
    virtual Hedgehog* GetHedgehog() const = 0;

    /// Something that the local save holds has changed: it is saved once after this frame's updates. Does
    /// nothing in a friend's valley.
    virtual void SetDirty() = 0;
    /// A local save now, with the flags of the valley shown; then quits with `quit`. A failure is logged
    /// and thrown on, without quitting.
    virtual void SaveGame(bool quit = false) = 0;
    /// Saves now when something is marked, and clears the mark.
    virtual void SaveGameIfDirty() = 0;

    /// Each show of the button that cancels the hedgehog's queued work is matched by one hide. The button
    /// stays in view while more shows than hides have come. A show does nothing in a friend's valley.
    virtual void ShowCancelActionsButton() = 0;
    virtual void HideCancelActionsButton() = 0;

protected:
    ~IGameScene() = default;
};

}  // namespace quoffles
