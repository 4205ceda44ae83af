#include "ui/kit/learn_arrow.h"

#include <cmath>

#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "ui/kit/pictures.h"
#include "ui/kit/theme.h"

namespace quoffles::ui {
namespace {

/// How often it bobs a second.
constexpr double kBobsPerSecond = 1.5;

}  // namespace

void LearnArrowView::Show(Node& target, Vec2 offset) {
    m_Target = target;
    m_Offset = offset;
    m_Gap.reset();
    m_Since = Time::Now();
    GetNode().SetActive(true);
    LateUpdate();
}

void LearnArrowView::ShowBeside(Node& target, bool right, float gap) {
    Show(target, {right ? 1.0f : -1.0f, 0});
    m_Gap = gap;
    LateUpdate();
}

void LearnArrowView::Hide() {
    m_Target = nullptr;
    GetNode().SetActive(false);
}

void LearnArrowView::LateUpdate() {
    if (!m_Target || !m_Target->IsActive()) {
        Hide();
        return;
    }
    const float bob =
        kLearnArrowBob *
        static_cast<float>(0.5 - 0.5 * std::cos((Time::Now() - m_Since) * kBobsPerSecond * 6.2832));
    // The picture points left; it is turned to point at the target from the side that `offset` names: beside
    // it, or above or below it when the offset leads more up or down than across.
    const Box* box = m_Target->Get<Box>();
    const Vec2 middle = box ? box->LocalRect().Center() : Vec2();
    if (m_Gap) {
        const float reach = (box ? box->LocalRect().Size().x / 2 : 0) + kLearnArrowSize / 2 + *m_Gap;
        m_Offset = {m_Offset.x >= 0 ? reach : -reach, 0};
    }
    const bool upOrDown = std::abs(m_Offset.y) > std::abs(m_Offset.x);
    const Vec2 away =
        upOrDown ? Vec2(0, m_Offset.y >= 0 ? bob : -bob) : Vec2(m_Offset.x >= 0 ? bob : -bob, 0);
    const Vec2 spot = m_Target->LocalToWorld().Apply(middle + m_Offset + away);
    GetNode().SetWorldPosition(Vec3(spot, GetNode().WorldPosition().z));
    if (upOrDown) {
        GetNode().SetRotation(m_Offset.y >= 0 ? 90 : -90);
    } else {
        GetNode().SetRotation(m_Offset.x >= 0 ? 0 : 180);
    }
}

Element LearnArrow() {
    return Picture("glyph_arrow_left", kLearnArrowSize).Named("LearnArrow").Then([](Node& node) {
        node.Require<Box>()
            .SetIgnoresLayout(true)
            .SetPivot({0.5f, 0.5f})
            .SetSize({kLearnArrowSize, kLearnArrowSize});
        node.Add<LearnArrowView>();
        node.SetActive(false);
    });
}

}  // namespace quoffles::ui
