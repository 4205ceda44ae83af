#pragma once

#include "engine/input/audience.h"
#include "engine/input/pointer.h"

namespace quoffles {

/// Turns the distance between two fingers, or the mouse wheel, into calls of the nearest pinch handler.
class PinchDetector {
public:
    /// Whether two fingers pinch something.
    bool IsPinching() const { return m_Audience.GetNode() != nullptr; }

    /// `pressed` is what the first finger hit, or null. Distances are screen pixels.
    void Begin(Node* pressed, float distance);
    // These two do nothing while no pinch runs.
    void Step(float distance) const;
    void End();

    /// A whole pinch in one call. Turning away from the player spreads the fingers.
    void TurnWheel(Node* over, float notches);

private:
    Audience<Interfaces::IPinchGestureHandler> m_Audience;
    float m_InitialDistance = 1;
};

}  // namespace quoffles
