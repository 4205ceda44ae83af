#pragma once

#include <functional>

#include "ui/effects/effect_tween.h"

namespace quoffles {

class Visual;
class WidgetGroup;

/// Fades an image, a text or a whole group from one opacity to another.
///
///     Fade::CreateFade(icon, 0, 0.5f, 1.0f, [this] { Hide(); });   // after a second, out in half of one
///
/// Several may run on one node: each writes its value in its turn.
class Fade final : public EffectTween {
public:
    using Callback = std::function<void()>;

    /// From the present opacity.
    static Fade& CreateFade(Visual& image, float to, float duration, float delay = 0, Callback onFinish = {});
    static Fade& CreateFade(Visual& image, float from, float to, float duration, float delay = 0,
                            Callback onFinish = {});
    static Fade& CreateFade(WidgetGroup& group, float to, float duration, float delay = 0,
                            Callback onFinish = {});
    static Fade& CreateFade(WidgetGroup& group, float from, float to, float duration, float delay = 0,
                            Callback onFinish = {});

    /// Starts this fade over with new values.
    void Init(float from, float to, float duration, float delay, Callback onFinish);

private:
    void Apply(float t) override;
    void CallBack() override;
    void OnDestroy() override { m_OnFinish = {}; }

    Handle<Visual> m_Image;
    Handle<WidgetGroup> m_Group;
    float m_InitialAlpha = 1;
    float m_TargetAlpha = 1;
    Callback m_OnFinish;
};

}  // namespace quoffles
