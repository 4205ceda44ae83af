#pragma once

#include "engine/base/port.h"

namespace quoffles {

class ActiveObject;

/// The own valley's interaction modes: what a tap on the board does.
enum class InteractionMode {
    NONE = 0,
    PLANT = 1,
    GROW_GARBAGE_FERTILIZE = 2,
    FAST_GROW_FERTILIZE = 3,
    ADD_BUILDING = 4,
    PLACE_STORAGE_ITEM = 5,
    MOVE_OBJECT = 6,
    PUT_OBJECT_TO_STORAGE = 7,
    FISHING = 8,
};

/// What objects ask of the board's interaction modes. Provided by the modes; without them the mode is NONE.
class InteractionModes {
public:
    virtual ~InteractionModes() = default;

    virtual InteractionMode CurrentMode() const = 0;
};

/// What objects ask of tap dispatch after a tap has acted. Provided by it; without it nothing follows a tap.
class TapDispatch {
public:
    virtual ~TapDispatch() = default;

    /// Re-arms the repeating tap while the player holds it.
    virtual void ContinueAutoClick() = 0;
    /// May move the selection on to the nearest object like `object`, once its work is all scheduled.
    virtual void FindNearestObject(ActiveObject& object) = 0;
    /// Selects nothing, as when the object that was selected has changed under the finger.
    virtual void ClearSelection() = 0;
};

/// The mode that the port reports, NONE without one.
InteractionMode CurrentInteractionMode();

}  // namespace quoffles
