#pragma once

#include "engine/runtime/time.h"
#include "engine/scene/singleton.h"

namespace quoffles {

class Label;

/// The game runs at a low frame rate to save the battery, and at the high one only while something moves
/// smoothly. The static members count the requests for that, and need no instance. The instance shows the
/// rate to administrators.
class FPS final : public Singleton<FPS> {
public:
    static constexpr int kNormalFPS = 30;
    static constexpr int kMaxFPS = 60;

    /// Forgets every request.
    static void InitFPS();
    /// One more request for the high rate.
    static void UseMaxFPS();
    /// One fewer. With none outstanding it only logs.
    static void UseMinFPS();

    /// The label's node is active only while admin features are on.
    explicit FPS(Handle<Label> label) : m_Label(std::move(label)) {}

private:
    void Start() override;
    void LateUpdate() override;

    Handle<Label> m_Label;
    float m_Fps = 1 / Time::kLongestStep;  ///< Smoothed.
    int m_ShownFps = 0;
};

}  // namespace quoffles
