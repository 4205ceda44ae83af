#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace quoffles {

/// The flight of one floating message: it grows, rises and fades, in 1.4 s. Whoever asked FadeAway for the
/// message may change `delay` and `distance` in the same frame.
class FadeAwayBehaviour final : public Component {
public:
    static constexpr float kUsualDistance = 200;

    float distance = kUsualDistance;  ///< In screen pixels.
    float delay = 0;
    /// For a message placed in a template of its own: it sets off by itself when it first updates.
    bool executeOnStart = false;

private:
    friend class FadeAway;

    void Start() override {
        if (executeOnStart) DoFadeAway();
    }
    void OnDestroy() override { Finish(false); }

    void DoFadeAway();
    void Finish(bool intact);

    /// Not `intact` when the message is being destroyed on its way, with its parent.
    std::function<void(bool intact)> m_OnFinish;
};

}  // namespace quoffles
