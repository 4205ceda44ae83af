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

class WaitIcon final : public Image {
public:
    WaitIcon() : Image(Service<Assets>().GetSprite("wait_icon")) {
        SetAlpha(0);
        SetTapTarget(false);
    }

private:
    void Update() override {
        m_Age += Time::Delta();
        SetAlpha(glm::clamp((m_Age - kDelay) / kFadeSeconds, 0.0f, 1.0f));
        GetNode().SetRotation(m_Age * kDegreesPerSecond);
    }

    float m_Age = 0;
};

}  // namespace

Node& AddWaitIcon(Node& parent) {
    WaitIcon& icon = AddWidget<WaitIcon>(parent, "WaitIcon");
    icon.TakeNaturalSize();
    return icon.GetNode();
}

}  // namespace quoffles
