// The button that cancels the hedgehog's queued work: shown while any work or mode asks for it.

#include "app/game_scene/game_scene.h"
#include "engine/animation/motion.h"
#include "engine/scene/node.h"

namespace quoffles {

namespace {
constexpr float kCancelButtonSeconds = 0.5f;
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
