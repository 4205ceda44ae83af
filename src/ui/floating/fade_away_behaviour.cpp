/*
 * Plays the flight of a floating message as one tween on its node and reports its end once.
 * DoFadeAway reads `delay` and `distance` while it builds the motions, so they must be set before
 * it runs. Finish comes from the end of the tween with true or from OnDestroy with false,
 * whichever is first.
 */
#include "ui/floating/fade_away_behaviour.h"

#include "engine/animation/tween.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/widget_group.h"

namespace quoffles {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kRiseSeconds = 1;
constexpr float kFadeStart = 0.6f;
constexpr float kFadeSeconds = 0.8f;

}  // namespace

void FadeAwayBehaviour::DoFadeAway() {
    Node& node = GetNode();
    WidgetGroup& group = node.Require<WidgetGroup>();
    group.SetOpacity(1);
    node.SetScale({0, 0});

    // It rises within its parent, and so goes along with a card that slides away.
    const Affine fromScreen = WidgetToScreen(*node.Parent()).Inverse();
    const Vec2 start(node.Position());
    // The inverse turns screen pixels into the parent's units: under a parent drawn at twice the
    // size, 200 pixels become 100 units.
    const Vec2 end = start + fromScreen.yAxis * distance;
    const Motion rise = Motion::Between(start, end, kRiseSeconds, Ease::Linear,
                                        [&node](Vec2 position) { node.SetPosition(glm::round(position)); });
    const Motion fade = Motion::Between(1.0f, 0.0f, kFadeSeconds, Ease::Linear,
                                        [&group](float opacity) { group.SetOpacity(opacity); });

    // Without a delay it grows until 0.2 s, rises until 1.2 s and fades from 0.6 s to 1.4 s.
    Tween::Play(*this,
                Motion::Sequence({
                    Motion::Rest(delay),
                    Motion::Together({
                        Motion::Sequence({Motion::ScaleTo(node, {1, 1}, kGrowSeconds, Ease::Linear), rise}),
                        Motion::Sequence({Motion::Rest(kFadeStart), fade}),
                    }),
                    Motion::Call([this] { Finish(true); }),
                }));
}

void FadeAwayBehaviour::Finish(bool intact) {
    // Emptied before the call, so that an OnDestroy after a finished flight reports nothing more.
    if (const auto onFinish = std::exchange(m_OnFinish, nullptr)) onFinish(intact);
}

}  // namespace quoffles
