#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quoffles {

class Animator;
class HedgehogClothes;
class StageView;

/// A dressed, living hedgehog on a card of the interface: the player's profile, a rating's entry, a guest.
/// The figure stands on a stage of its own that the card's view shows; it waves when its card is chosen and
/// now and then looks about while it is active.
///
///     Avatar3D& avatar = Avatar3D::AddTo(card);
///     avatar.SetCameraIncline();
///     avatar.GetHedgehogClothes().ClearClothes();
///     avatar.GetHedgehogClothes().SetClothes(owner.hat);
///     avatar.SetActive(selected);
class Avatar3D final : public Component {
public:
    /// How often copies are numbered before the count starts again at 0.
    static constexpr int kCopies = 100;
    /// How far apart copies stand, for each number, along the stage's x.
    static constexpr float kSpacing = 10;
    /// The picture's size, in the card's units.
    static constexpr float kSize = 256;
    static constexpr float kFirstIdleDelay = 3;
    static constexpr double kGreetingSeconds = 3;

    /// A copy of the avatar below `parent`, kSize square unless its layout says otherwise.
    static Avatar3D& AddTo(Node& parent);

    /// What the card shows.
    StageView& RenderTexture() const;
    HedgehogClothes& GetHedgehogClothes() const;
    Animator& GetAnimator() const;

    /// Turns the view a little to the side, once.
    void SetCameraIncline();
    bool IsCameraInclined() const { return m_IsCameraInclined; }

    /// Idles only while active; becoming active waves, becoming inactive forgets an idle asked for.
    void SetActive(bool active);
    bool IsActive() const { return m_Active; }
    /// Waves for a few seconds.
    void Hi();

    /// The number of this copy, from 0 to kCopies.
    int Number() const { return m_Number; }
    float IdleDelay() const { return m_IdleDelay; }

private:
    void Wake() override;
    void Update() override;
    Routine Greeting();

    Handle<StageView> m_View;
    Handle<Node> m_Model;
    Handle<HedgehogClothes> m_HedgehogClothes;
    Handle<Animator> m_Animator;
    float m_IdleDelay = kFirstIdleDelay;
    int m_Number = 0;
    bool m_Active = false;
    bool m_IsCameraInclined = false;
};

}  // namespace quoffles
