#include "ui/layout/small_components.h"

#include <algorithm>
#include <bit>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/hit_shape.h"
#include "engine/widgets/image.h"

namespace quoffles {

void RandomImage::OnEnable() {
    Image* image = GetNode().Get<Image>();
    if (!image || _sprites.empty()) return;
    _counter = std::clamp(_counter, 0, static_cast<int>(_sprites.size()) - 1);
    image->SetSprite(_sprites[static_cast<std::size_t>(_counter)]);
}

void RandomImage::OnDisable() {
    if (_skip > 0) {
        --_skip;
        return;
    }
    if (++_counter >= static_cast<int>(_sprites.size())) _counter = 0;
}

void SetLayerGroup::Wake() {
    if (_layerMask == 0) {
        Log::Error("bad {0}='{1}'", "_layerMask", _layerMask);
        return;
    }
    layer = std::bit_width(_layerMask) - 1;
    const auto onLayer = static_cast<Layer>(layer);
    for (Drawable* drawable : GetNode().FindAllInChildren<Drawable>(Search::All)) drawable->SetLayer(onLayer);
    for (HitShape* shape : GetNode().FindAllInChildren<HitShape>(Search::All)) shape->SetLayer(onLayer);
}

void MenuElement::SetOpacity(float value) {
    opacity = std::clamp(value, 0.0f, 1.0f);
    if (!gnd) {
        gnd = GetNode().Get<Image>();
        if (gnd) baseOpacity = gnd->GetColor().a;
    }
    if (gnd) gnd->SetColor(Color::White().WithAlpha(baseOpacity * opacity));
    if (icon) icon->SetColor(Color::White().WithAlpha(opacity));
    if (fill) fill->SetColor(Color::White().WithAlpha(opacity));
}

namespace AnimatorExtensions {

void ResetAnimatorParameters(Animator& animator, bool resetTriggers, bool resetBooleans) {
    for (const std::string& parameter : animator.ParameterNames()) {
        if (animator.IsTrigger(parameter)) {
            if (resetTriggers) animator.Set(parameter, 0);
        } else if (resetBooleans) {
            animator.Set(parameter, 0);
        }
    }
}

}  // namespace AnimatorExtensions

}  // namespace quoffles
