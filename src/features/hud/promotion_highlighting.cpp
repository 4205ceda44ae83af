/*
 * Flashes small stars over a promotion button while the PromotionsPresented port says that its
 * offer has not been shown. Wake builds the glares from the prototype, one for each place, and
 * keeps their animators. Enabling the component starts MainRoutine afresh and disabling cancels
 * it; the routine waits, asks NeedsAttention and then lights the glares one after another.
 */
#include "features/hud/promotion_highlighting.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

constexpr float kGlareSize = 96;
constexpr float kGlareSeconds = 0.8f;

AnimationClip ShowAndHide(Node& node, Image& image) {
    // The tracks run long after this call, when the node or its image may be gone, so they hold
    // handles and test them.
    Handle<Node> glare(node);
    Handle<Image> picture(image);
    // Scale and alpha both end at 0 after 0.8 s, so a glare that has played out is invisible
    // though its node stays active until the next round.
    return AnimationClip(kGlareSeconds)
        .Track<float>({{0, 0}, {0.3f, 1.15f, Ease::OutBack}, {kGlareSeconds, 0, Ease::InQuad}},
                      [glare](float scale) {
                          if (glare) glare->SetScale(Vec2(scale));
                      })
        .Track<float>({{0, 0}, {kGlareSeconds, 120}},
                      [glare](float degrees) {
                          if (glare) glare->SetRotation(degrees);
                      })
        .Track<float>({{0, 0.4f}, {0.25f, 1}, {0.55f, 1}, {kGlareSeconds, 0}}, [picture](float alpha) {
            if (picture) picture->SetAlpha(alpha);
        });
}

}  // namespace

ui::Element HudPromotionButtonHighlighting::Glare() {
    return ui::Picture("fx_star", kGlareSize).Named("Glare").Then([](Node& node) {
        node.Require<Box>()
            .SetIgnoresLayout(true)
            .SetPivot({0.5f, 0.5f})
            .SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        Image& image = node.Require<Image>();
        image.SetColor(Color::Hex(0xffd75e));
        node.Add<Animator>().AddState(std::string(kGlareState), ShowAndHide(node, image));
    });
}

bool HudPromotionButtonHighlighting::NeedsAttention(Type type, const Component& asking) {
    const Handle<PromotionsPresented>& presented = Port<PromotionsPresented>::Get();
    switch (type) {
        case Type::Puzzles:
            return presented && presented->HasPuzzleNotPresented();
        case Type::InfiniteEnergy:
            return presented && presented->HasInfiniteEnergyNotPresented();
        case Type::ItemsPack:
            return presented && presented->HasItemsPackNotPresented();
        case Type::NewbiesBonuses:
            return presented && presented->IsNewNewbiesBonusesDialogToShow();
        case Type::Unset:
            break;
    }
    // Unset and values outside the enum end up here, which is why AddHighlighting is not called
    // for an offer with Unset.
    Log::Error("bad {0}={1}, this={2}", "m_Type", static_cast<int>(type), asking.ToString());
    return false;
}

void HudPromotionButtonHighlighting::Wake() {
    Node& container = *m_ParticleGlaresContainer;
    // Children already there would stay among the new glares without being in m_ParticleGlares, so
    // they are removed first.
    if (!container.Children().empty()) {
        Log::Error("need empty container, destroy..., this={0}", ToString());
        container.DestroyChildren();
    }
    for (Node* place : m_ParticleGlarePlaces->Children()) {
        Node& glare = m_ParticleGlarePrototype.AddTo(container);
        glare.SetActive(false);
        m_ParticleGlares.push_back(glare.Require<Animator>());
        glare.Require<Box>().SetAnchoredPosition(place->Require<Box>().AnchoredPosition());
    }
}

void HudPromotionButtonHighlighting::OnEnable() {
    m_Main.Cancel();
    m_Main = StartRoutine(MainRoutine());
}

void HudPromotionButtonHighlighting::OnDisable() {
    m_Main.Cancel();
    m_Main = {};
}

Routine HudPromotionButtonHighlighting::MainRoutine() {
    while (true) {
        // Also puts out what a burst left lit when OnDisable cancelled it halfway.
        for (const Handle<Animator>& glare : m_ParticleGlares) {
            if (glare) glare->GetNode().SetActive(false);
        }
        // With the default intervals and four glares of 0.8 s, a round takes 90 s of waiting, 3 s
        // between the four lightings and 0.8 s for the last: 93.8 s.
        co_await Seconds(m_ParticlesInterval);
        if (!NeedsAttention(m_Type, *this)) continue;
        // Drawing from a copy and erasing what was drawn lights no glare twice in a burst.
        std::vector<Handle<Animator>> left = m_ParticleGlares;
        while (!left.empty()) {
            const auto index = static_cast<std::ptrdiff_t>(Service<Random>().Index(left.size()));
            const Handle<Animator> glare = left[static_cast<std::size_t>(index)];
            left.erase(left.begin() + index);
            if (!glare) continue;
            glare->GetNode().SetActive(true);
            glare->Play(kGlareState);
            // The last glare is given its whole length, since the top of the loop switches all of
            // them off.
            co_await Seconds(left.empty() ? glare->CurrentLength() : m_ParticleInterval);
        }
    }
}

}  // namespace quoffles
