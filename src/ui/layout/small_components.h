#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace quoffles {

class Animator;
class Image;

/// Shows one of its pictures on the Image of its node, and moves on to the next one each time it is switched
/// off, after skipping the first few.
class RandomImage final : public Component {
public:
    explicit RandomImage(std::vector<SpritePtr> sprites, int skip = 2)
        : _skip(skip), _sprites(std::move(sprites)) {}

    int _skip;
    int _counter = 0;
    std::vector<SpritePtr> _sprites;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Puts its node's drawables and hit shapes, and all those below, on the one layer of its mask.
class SetLayerGroup final : public Component {
public:
    explicit SetLayerGroup(std::uint32_t layerMask) : _layerMask(layerMask) {}

    std::uint32_t _layerMask;
    /// The base-2 logarithm of the mask, once awake.
    int layer = 0;

private:
    void Wake() override;
};

/// Raises its signals when it is enabled and when it is disabled.
class OnComponentActivationEventInvoker final : public Component {
public:
    Signal<> m_OnActivated;
    Signal<> m_OnDeactivated;

private:
    void OnEnable() override { m_OnActivated.RaiseGuarded(); }
    void OnDisable() override { m_OnDeactivated.RaiseGuarded(); }
};

/// One choice of a menu: a tap selects it by its number, and it can be faded as a whole.
class MenuElement final : public Component, public ClickHandler {
public:
    float Opacity() const { return opacity; }
    /// From 0 to 1. The background keeps its own alpha as the most it shows.
    void SetOpacity(float value);

    std::function<void(int)> onSelect;
    int number = 0;
    Handle<Image> icon;
    std::string desc;
    Handle<Image> fill;
    float opacity = 1;
    float baseOpacity = 1;
    Handle<Image> gnd;

private:
    void OnClick(const PointerEvent& /*event*/) override {
        if (onSelect) onSelect(number);
    }
};

namespace AnimatorExtensions {

/// Clears the animator's triggers, or else, for a parameter that is no trigger, sets it to 0. The animator
/// does not tell flags from numbers, so every other parameter counts as a flag.
void ResetAnimatorParameters(Animator& animator, bool resetTriggers, bool resetBooleans);

}  // namespace AnimatorExtensions

}  // namespace quoffles
