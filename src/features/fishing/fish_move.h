#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace quoffles {

class SpriteDrawable;

namespace Fishing {

/// A fish that swims in a pond for the look of it: back and forth along one of its paths at a speed of its
/// own, leaping every 10 to 19 seconds; after a leap it dives with a splash and comes back faintly on
/// another path. Nothing of it is saved.
class FishMove final : public Component {
public:
    /// A cubic Bezier curve on the board, in cells.
    struct BezierSpline {
        Vec2 p0, p1, p2, p3;
        Vec2 At(float t) const;
    };

    static constexpr float kLeapSeconds = 0.9f;
    static constexpr float kLeapHeight = 0.35f;

    /// The picture of a splash, shown where the fish leaps and dives.
    std::string splashFx = "pond_splash";
    std::vector<BezierSpline> bezierSplines;

    /// A splash, and the fish shows whole.
    void StartShow();
    /// A splash, and the fish dives, to come back faintly on another path.
    void StartHide();
    /// A new wait until the next leap.
    void InitJump();

    float JumpTimer() const { return m_JumpTimer; }
    /// Signed: below 0 it swims backwards.
    float Speed() const { return m_Speed; }
    float Alpha() const { return m_Alpha; }

    /// A few fish in the home pond, below `parent`.
    static void AddToHomePond(Node& parent);

private:
    void Start() override;
    void Update() override;
    void ChangePath();
    void Leap();
    void SetAlpha(float alpha);
    void Splash();
    static Routine PathChange(Handle<FishMove> fish);

    Handle<SpriteDrawable> m_Renderer;
    Handle<Node> m_Body;
    std::size_t m_Spline = 0;
    float m_Position = 0.5f;
    float m_Speed = 0;
    float m_JumpTimer = 0;
    float m_Alpha = 1;
    bool m_Walking = true;
    Tween m_Fade;
    Tween m_Reappear;
    Tween m_Leap;
};

}  // namespace Fishing
}  // namespace quoffles
