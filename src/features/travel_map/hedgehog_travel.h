#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quoffles {

class Animator;
class HedgehogClothes;

/// The player's hedgehog standing on the travel map. He wears the clothes of the saved hedgehog of the own
/// valley, and now and then plays one of his two idles.
class HedgehogTravel final : public Component {
public:
    /// Seconds from the start to the first idle.
    static constexpr float kFirstIdleDelay = 5;

    /// Puts a dressed hedgehog, `size` units square, below `parent`.
    static HedgehogTravel& AddTo(Node& parent, float size);

    /// Takes everything off, then puts on what "hedgehog.sv" says he wears: vest, hat and boots, in that
    /// order. What cannot be read leaves him as far as he got.
    void Load();

    float idleDelay = kFirstIdleDelay;

    HedgehogClothes& Clothes() const { return *m_Clothes; }
    Animator& GetAnimator() const { return *m_Animator; }

private:
    void Start() override;
    void Update() override;

    Handle<Animator> m_Animator;
    Handle<HedgehogClothes> m_Clothes;
};

}  // namespace quoffles
