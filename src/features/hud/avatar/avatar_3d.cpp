#include "features/hud/avatar/avatar_3d.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "engine/widgets/box.h"
#include "engine/widgets/stage_view.h"
#include "engine/widgets/widget.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "objects/hedgehog/hedgehog_puppet.h"

namespace quoffles {
namespace {

/// The numbers of copies run on through a run of the game, across scenes.
struct AvatarCount {
    int last = 0;
};

/// The figure's frame: a head and shoulders portrait would cut his quills, so all of him, standing.
constexpr Rect kFrame{{-0.37f, -0.05f}, {0.37f, 0.69f}};
/// Turned, his quills reach further out behind him.
constexpr float kInclineShift = -0.05f;

}  // namespace

Avatar3D& Avatar3D::AddTo(Node& parent) {
    StageView& view = AddWidget<StageView>(parent, "Avatar");
    view.GetBox().SetSize({kSize, kSize});
    BuildHedgehogModel(view.Content());
    return view.GetNode().Add<Avatar3D>();
}

void Avatar3D::Wake() {
    int& last = Service<AvatarCount>().last;
    last = last + 1 > kCopies ? 0 : last + 1;
    m_Number = last;
    m_View = GetNode().Get<StageView>();
    if (!m_View) throw std::logic_error("An avatar needs its stage view");
    Node* model = m_View->Content().Find("Model");
    if (!model) throw std::logic_error("An avatar needs its hedgehog");
    m_Model = *model;
    m_HedgehogClothes = model->Get<HedgehogClothes>();
    m_Animator = model->Get<Animator>();
    // Copies stand apart, and each view looks at its own.
    const float offset = kSpacing * static_cast<float>(m_Number);
    model->SetPosition(Vec2(offset, 0));
    m_View->SetFrame({kFrame.min + Vec2(offset, 0), kFrame.max + Vec2(offset, 0)});
}

StageView& Avatar3D::RenderTexture() const {
    return *m_View;
}

HedgehogClothes& Avatar3D::GetHedgehogClothes() const {
    return *m_HedgehogClothes;
}

Animator& Avatar3D::GetAnimator() const {
    return *m_Animator;
}

void Avatar3D::SetCameraIncline() {
    if (m_IsCameraInclined) return;
    m_IsCameraInclined = true;
    // Seen from the side he turns to: his snout toward the card's middle, and the view moved after him.
    if (HedgehogPuppet* puppet = m_Model->Get<HedgehogPuppet>())
        puppet->SetView(HedgehogPuppet::View::Front, true);
    const Rect frame = m_View->Frame();
    m_View->SetFrame({frame.min - Vec2(kInclineShift, 0), frame.max - Vec2(kInclineShift, 0)});
}

void Avatar3D::SetActive(bool active) {
    m_Active = active;
    if (active) {
        Hi();
    } else if (m_Animator) {
        m_Animator->Set(Hedgehog::kIdle, 0);
    }
}

void Avatar3D::Hi() {
    StartRoutine(Greeting());
}

Routine Avatar3D::Greeting() {
    if (!m_Animator) co_return;
    m_Animator->Set(Hedgehog::kGreeting, 1);
    co_await Seconds(kGreetingSeconds);
    if (m_Animator) m_Animator->Set(Hedgehog::kGreeting, 0);
}

void Avatar3D::Update() {
    if (!m_Active || !m_Animator) return;
    m_IdleDelay -= Time::Delta();
    if (m_IdleDelay >= 0) return;
    m_IdleDelay = static_cast<float>(Service<Random>().Range(5, 10));
    m_Animator->Set(Hedgehog::kIdleType, 0);
    m_Animator->SetTrigger(Hedgehog::kIdle);
}

}  // namespace quoffles
