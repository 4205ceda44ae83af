#pragma once

#include <functional>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/widgets/box.h"

namespace quoffles {
class Label;
}

namespace quoffles::Ads {

/// The full screen of a stand-in ad: the clip, its countdown, the mark that says what it is and the close
/// button, which works from the first moment, as the back key does. It runs on real time, so that a game held
/// still by the ad does not hold it too. Its owner destroys it once closed.
class StandInAdScreen final : public Component {
public:
    struct Options {
        float seconds = 5;
        /// The countdown is to a reward, rather than to the end.
        bool rewarded = true;
        std::function<void()> onCountedDown;
        std::function<void()> onClosed;
    };

    static constexpr int kSortOrder = 31000;

    explicit StandInAdScreen(Options options) : m_Options(std::move(options)) {}

    /// Closes it as the player's button does.
    void Close();

private:
    void Wake() override;
    void Update() override;
    void ShowCountdown();
    /// Places the clip and its texts for the screen's shape, when that has changed.
    void Arrange();

    Options m_Options;
    std::optional<AnimationClip> m_Clip;
    double m_Elapsed = 0;
    bool m_CountedDown = false;
    bool m_Closed = false;
    Handle<Box> m_Stage;
    Vec2 m_ArrangedFor{};
    Handle<Label> m_Countdown;
    Handle<Label> m_Note;
};

}  // namespace quoffles::Ads
