#pragma once

#include <vector>

#include "engine/widgets/widget.h"

namespace quoffles {

class Image;

/// The picture of the default loading screen, composed anew for each shape of its box. All that moves in it
/// follows the frame clock alone, so one picture can take over from another without a jump.
class ValleyPicture final : public Widget {
public:
    /// Adds one over all of `parent`'s box.
    static void AddTo(Node& parent);

private:
    void Build();
    void BuildLand();
    void Compose();
    void Animate();
    void AnimateSky(double now) const;
    void AnimateLand(double now) const;

    void OnEnable() override;
    void OnResized() override { Compose(); }
    void Update() override { Animate(); }

    Handle<Image> m_Sky;
    Handle<Node> m_Sun;
    Handle<Node> m_Rays;
    std::vector<Handle<Node>> m_Clouds;
    Handle<Node> m_Land;
    Handle<Node> m_Sails;
    std::vector<Handle<Image>> m_Smoke;
    Handle<Node> m_Hedgehog;
    Handle<Node> m_Arm;
    Handle<Node> m_Eyelids;
    std::vector<Handle<Node>> m_Butterflies;
    std::vector<Handle<Node>> m_Corners;
    Handle<Node> m_Logo;
};

}  // namespace quoffles
