/*
 * Blends an opacity between two stored values and writes it to whichever target the factory set.
 * The factories add the component to the target's own node, store the target and go through Init,
 * which starts the clock; the tween base then drives Apply and, at the end, CallBack.
 */
#include "ui/effects/fade.h"

#include "engine/animation/easing.h"
#include "engine/widgets/visual.h"
#include "engine/widgets/widget_group.h"

namespace quoffles {

// The starting opacity is read here, at the call, so a change made during the delay is overwritten
// by the first frame after it.
Fade& Fade::CreateFade(Visual& image, float to, float duration, float delay, Callback onFinish) {
    return CreateFade(image, image.GetColor().a, to, duration, delay, std::move(onFinish));
}

Fade& Fade::CreateFade(Visual& image, float from, float to, float duration, float delay, Callback onFinish) {
    Fade& fade = image.GetNode().Add<Fade>();
    fade.m_Image = image;
    fade.Init(from, to, duration, delay, std::move(onFinish));
    return fade;
}

Fade& Fade::CreateFade(WidgetGroup& group, float to, float duration, float delay, Callback onFinish) {
    return CreateFade(group, group.Opacity(), to, duration, delay, std::move(onFinish));
}

Fade& Fade::CreateFade(WidgetGroup& group, float from, float to, float duration, float delay,
                       Callback onFinish) {
    Fade& fade = group.GetNode().Add<Fade>();
    fade.m_Group = group;
    fade.Init(from, to, duration, delay, std::move(onFinish));
    return fade;
}

void Fade::Init(float from, float to, float duration, float delay, Callback onFinish) {
    m_InitialAlpha = from;
    m_TargetAlpha = to;
    m_OnFinish = std::move(onFinish);
    Begin(duration, delay);
}

void Fade::Apply(float t) {
    const float alpha = Lerp(m_InitialAlpha, m_TargetAlpha, t);
    if (m_Group) {
        m_Group->SetOpacity(alpha);
    } else if (m_Image) {
        m_Image->SetAlpha(alpha);
    }
}

void Fade::CallBack() {
    // Emptied before it runs, so the callback can go off only once for each Init.
    if (const Callback onFinish = std::exchange(m_OnFinish, {})) onFinish();
}

}  // namespace quoffles
