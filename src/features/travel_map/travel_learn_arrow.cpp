/*
 * Moves one arrow from button to button and animates it. Show reparents it to the target and works
 * out its resting place, from which Update derives each frame's position.
 */
#include "features/travel_map/travel_learn_arrow.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/time.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "ui/kit/art.h"

namespace quoffles {
namespace {

// One bob, there and back, takes two thirds of a second.
constexpr double kBobsPerSecond = 1.5;

}  // namespace

TravelLearnArrow& TravelLearnArrow::AddTo(Node& parent) {
    Image& image = AddWidget<Image>(parent, "LearnArrow", ui::KitSprite("glyph_arrow_down"));
    image.SetTapTarget(false);
    image.SetKeepsAspect(true);
    image.GetBox().SetIgnoresLayout(true).SetSize({kSize, kSize});
    TravelLearnArrow& arrow = image.GetNode().Add<TravelLearnArrow>();
    arrow.m_Image = image;
    image.GetNode().SetActive(false);
    return arrow;
}

void TravelLearnArrow::Show(Node& target, Side side, float gap) {
    Node& node = GetNode();
    node.SetParent(target);
    // Last among the button's children, so that it is drawn over them.
    node.SetSiblingIndex(target.ChildCount());
    m_Side = side;
    m_Image->SetSprite(ui::KitSprite(side == Side::Above ? "glyph_arrow_down" : "glyph_arrow_up"));
    const Box* box = target.Get<Box>();
    const float half = box ? box->Size().y / 2 : 0;
    // From the target's centre to the arrow's. For a button 100 high and a gap of 20 it is 50 + 20
    // + 48 = 118, negative when below; a target without a Box counts as having no height.
    m_Rest = (half + gap + kSize / 2) * (side == Side::Above ? 1.f : -1.f);
    node.Require<Box>()
        .SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f})
        .SetPivot({0.5f, 0.5f})
        .SetAnchoredPosition({0, m_Rest});
    m_Since = Time::Now();
    node.SetActive(true);
}

void TravelLearnArrow::Hide() {
    GetNode().SetActive(false);
}

void TravelLearnArrow::Update() {
    // Starts at 0 when shown, reaches the full 16 after a third of a second and returns, so an
    // arrow resting at 118 dips to 102.
    const float bob = kBob * static_cast<float>(0.5 - 0.5 * std::cos((Time::Now() - m_Since) *
                                                                     kBobsPerSecond * 2 * std::numbers::pi));
    // Toward the button: down from above, up from below.
    const float toward = m_Side == Side::Above ? -bob : bob;
    GetNode().Require<Box>().SetAnchoredPosition({0, m_Rest + toward});
}

}  // namespace quoffles
