#pragma once

#include <string_view>

#include "engine/scene/singleton.h"

namespace quoffles {

namespace Analytics {

/// Turns the tutorial quests' starts, progress and completions into the funnel's stages, and reports how soon
/// after the valley appeared the player first dragged the board. A service of the own valley's scene; the
/// hedgehog's greeting is reported by the quests themselves (TrackGreetingBubbleTextIndex).
class GameAnalyticsService final : public Singleton<GameAnalyticsService> {
public:
    /// A preference of the device: the first drag has been reported, or was too late to be.
    static constexpr std::string_view kDragTracked = "kDragTracked";

    /// The fact of the first drag, by the seconds since the level's first objects stood: up to 10, 30, 60 and
    /// 300 seconds, each bound included; empty when later.
    static std::string_view DragFact(double seconds);

    /// The player has dragged the board. Once per install, the first reports its fact.
    void TrackSuccessfulDrag();

private:
    /// Its connections to the quests and the camera go with it.
    void Start() override;

    bool m_DragTracked = false;
};

}  // namespace Analytics

}  // namespace quoffles
