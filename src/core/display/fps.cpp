/*
 * Switches the frame cap by counting requests for the high rate, and shows a smoothed frame rate
 * on a label. Each UseMaxFPS needs a matching UseMinFPS, or the cap stays high.
 */
#include "core/display/fps.h"

#include "engine/base/rounding.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "sdk/admin/admin_service.h"

namespace quoffles {
namespace {

struct HighRateRequests {
    int count = 0;
};

}  // namespace

void FPS::InitFPS() {
    Service<HighRateRequests>().count = 0;
    Engine::Current().SetFrameCap(kNormalFPS);
}

void FPS::UseMaxFPS() {
    // Only the step from 0 to 1 raises the cap; later requests just count.
    if (++Service<HighRateRequests>().count == 1) Engine::Current().SetFrameCap(kMaxFPS);
}

void FPS::UseMinFPS() {
    int& count = Service<HighRateRequests>().count;
    if (count == 0) {
        Log::Info("FPS: UseMinFPS == 0");
    } else if (--count == 0) {
        Engine::Current().SetFrameCap(kNormalFPS);
    }
}

void FPS::Start() {
    const auto show = [this](bool on) { m_Label->GetNode().SetActive(on); };
    if (const auto admin = AdminService::Instance()) {
        admin->WatchAdminFeatures(*this, show);
    } else {
        show(false);
    }
}

void FPS::LateUpdate() {
    // A step of zero would divide by zero. From 30, a step of 1/60 second gives (270 + 60) / 10 =
    // 33.
    if (const float step = Time::Delta(); step > 0) m_Fps = (m_Fps * 9 + 1 / step) / 10;

    const int fps = RoundToInt(m_Fps);
    if (std::exchange(m_ShownFps, fps) != fps) m_Label->SetText(fmt::format("FPS:{}", fps));
}

}  // namespace quoffles
