// The button that cancels the hedgehog's queued work: shown while any work or mode asks for it.

#include "app/game_scene/game_scene.h"
#include "engine/animation/motion.h"
#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "objects/hedgehog/hedgehog.h"
#include "ui/kit/kit.h"
#include "ui/orientation/orientation_adjuster.h"

namespace quoffles {

namespace {
constexpr float kCancelButtonSeconds = 0.5f;
}

void GameScene::AddCancelActionsButton(Node& root) {
    using namespace ui;
    Node& canvas = AddInterfaceCanvas(root, "GameSceneHud", kHudSortOrder);
    Handle<Button> cancel;
    Node& button = IconButton("glyph_close", Hue::Red).Named("CancelActions").Bind(cancel).AddTo(canvas);
    // In the corner across from the edit button.
    button.Require<Box>().SetAnchors({1, 0}, {1, 0}).SetPivot({1, 0}).SetAnchoredPosition({-kGap, kGap});
    button.SetScale(Vec2(0));
    cancel->evClicked.Connect(*this, [] {
        if (const auto hedgehog = Hedgehog::Instance()) hedgehog->CancelActions();
    });
    SetCancelActionsButton(button);
}

void GameScene::ShowCancelActionsButton() {
    if (m_ValleyMode == ValleyMode::FRIEND) return;
    // A hide at -1 goes below it, so that the show that matches it does not bring the button in.
    if (m_CancelButtonVisibilityMonitor++ == -1) AnimateCancelButton(1);
}

void GameScene::HideCancelActionsButton() {
    if (m_CancelButtonVisibilityMonitor != 0) {
        --m_CancelButtonVisibilityMonitor;
        return;
    }
    AnimateCancelButton(0);
    m_CancelButtonVisibilityMonitor = -1;
}

void GameScene::AnimateCancelButton(float scale) {
    m_CancelButtonTween.Kill();
    Node* button = m_CancelActionsButton.Get();
    if (!button) return;
    m_CancelButtonTween =
        Tween::Play(*button, Motion::ScaleTo(*button, Vec2(scale), kCancelButtonSeconds, Ease::OutBack));
}

}  // namespace quoffles
