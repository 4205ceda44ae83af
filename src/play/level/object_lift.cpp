#include "play/level/object_lift.h"

#include "board/grid/isometric.h"
#include "board/objects/board_object.h"
#include "engine/animation/motion.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace quoffles {
namespace {

/// How far up the pictures rise, and how much nearer they come, in world units.
constexpr float kLiftHeight = 0.4f;
constexpr float kLiftNearer = 20;
constexpr float kLiftSeconds = 0.3f;

}  // namespace

void LiftVisualLayer(BoardObject& obj) {
    Node* layer = obj.VisualLayer();
    if (!layer) return;
    // Where ResetVisualLayerPosition keeps the pictures, lifted.
    const Vec3 target(0, kLiftHeight, -Isometric::PosToScreen(Vec2(1, 1)).z - kLiftNearer);
    const Vec3 from = layer->Position();
    Tween::Play(obj, Motion::Between<float>(0, 1, kLiftSeconds, Ease::OutQuad,
                                            [layer = Handle<Node>(layer), from, target](float t) {
                                                if (layer) layer->SetPosition(glm::mix(from, target, t));
                                            }));
}

}  // namespace quoffles
