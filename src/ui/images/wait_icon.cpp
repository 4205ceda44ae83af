/*
 * Shows a turning picture that fades in over a parent that is waiting. AddWaitIcon makes the
 * widget and sizes it once from the parent's box; after that the widget drives its own fade and
 * turn from its age.
 */
#include "ui/images/wait_icon.h"

#include "engine/assets/assets.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/widgets/image.h"

namespace quoffles {
namespace {

constexpr float kDelay = 0.2f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kDegreesPerSecond = -240;
constexpr float kShareOfRoom = 0.6f;
constexpr float kSmallest = 24;
constexpr float kLargest = 64;

class WaitIcon final : public Image {
public:
    WaitIcon() : Image(Service<Assets>().GetSprite("wait_icon")) {
        SetAlpha(0);
        SetTapTarget(false);
    }

private:
    void Update() override {
        m_Age += Time::Delta();
        // Clear for the first 0.2 s and full from 0.4 s on: at an age of 0.3 s it is (0.3 - 0.2) /
        // 0.2, or half.
        SetAlpha(glm::clamp((m_Age - kDelay) / kFadeSeconds, 0.0f, 1.0f));
        GetNode().SetRotation(m_Age * kDegreesPerSecond);
    }

    float m_Age = 0;
};

}  // namespace

Node& AddWaitIcon(Node& parent) {
    WaitIcon& icon = AddWidget<WaitIcon>(parent, "WaitIcon");
    // A small picture, such as one in a price, gets a small flower.
    const Vec2 room = parent.Get<Box>() ? parent.Get<Box>()->Size() * kShareOfRoom : Vec2(kLargest);
    // The shorter side decides: a 200 by 50 box leaves 120 by 30, so 30.
    icon.GetBox().SetIgnoresLayout(true).SetSize(
        Vec2(glm::clamp(glm::min(room.x, room.y), kSmallest, kLargest)));
    return icon.GetNode();
}

}  // namespace quoffles
