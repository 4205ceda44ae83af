/*
 * Reports a pinch as the ratio of the present finger distance to the one at its start, so handlers
 * get a factor that builds up over the gesture, not a change per call. Begin picks the audience
 * that Step and End then address; the wheel runs all three at once.
 */
#include "engine/input/pinch_detector.h"

#include <algorithm>
#include <cmath>

namespace quoffles {
namespace {

using Interfaces::IPinchGestureHandler;

/// Handlers divide by the factor, so fingers never count as being in one spot.
constexpr float kShortestDistance = 1;
constexpr float kFactorPerNotch = 1.12f;
constexpr float kMostNotches = 10;

}  // namespace

void PinchDetector::Begin(Node* pressed, float distance) {
    m_InitialDistance = std::max(distance, kShortestDistance);
    m_Audience = Audience<IPinchGestureHandler>(FindHandler<IPinchGestureHandler>(pressed));
    m_Audience.Tell(&IPinchGestureHandler::OnPinchBegin);
}

void PinchDetector::Step(float distance) const {
    m_Audience.Tell(&IPinchGestureHandler::OnPinch,
                    std::max(distance, kShortestDistance) / m_InitialDistance);
}

void PinchDetector::End() {
    m_Audience.Dismiss(&IPinchGestureHandler::OnPinchEnd);
}

void PinchDetector::TurnWheel(Node* over, float notches) {
    constexpr float kSpan = 100;
    Begin(over, kSpan);
    // kSpan cancels out in Step, so two notches give 1.12 squared, about 1.25, and 20 count as 10.
    Step(kSpan * std::pow(kFactorPerNotch, std::clamp(notches, -kMostNotches, kMostNotches)));
    End();
}

}  // namespace quoffles
