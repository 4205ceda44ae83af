#pragma once

#include "engine/scene/component.h"

namespace quoffles {

/// The base of the small effects that a caller adds to a node and forgets. Each frame it shows the
/// share of its duration that has passed on the game clock; in the frame that reaches the end it calls
/// back and removes itself. A destroyed one never calls back.
class EffectTween : public Component {
public:
    /// Until the end has been reached.
    bool IsRunning() const { return !m_Stop; }

protected:
    /// Starts over, `delay` seconds from now. A duration of no time ends in the first frame after the delay.
    void Begin(float duration, float delay);
    /// `t` runs from 0 to 1.
    virtual void Apply(float t) = 0;
    virtual void CallBack() = 0;

    void Update() override;

private:
    double m_StartTime = 0;
    float m_Duration = 0;
    bool m_Stop = false;
};

}  // namespace quoffles
