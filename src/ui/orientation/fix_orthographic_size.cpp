/*
 * Fits the main camera at start and again at each orientation event, then raises evApplied for
 * those who depend on the view.
 */
#include "ui/orientation/fix_orthographic_size.h"

#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {

void FixOrthographicSize::Start() {
    // Read before Apply below overwrites it; each fitting scales this kept size, so repeated turns
    // do not compound.
    if (const Camera* camera = Camera::Main()) m_OrthographicSize = camera->Size();
    if (OrientationService::HasInstance()) {
        OrientationService::Instance()->evOrientationChanged.Connect(*this, &FixOrthographicSize::Apply);
    }
    Apply();
}

void FixOrthographicSize::Apply() {
    Camera* camera = Camera::Main();
    if (!camera || !OrientationService::HasInstance()) return;
    const Vec2 screen = Service<Screen>().Size();
    // Size 8 on 1920x1080 becomes 8 * 1080 / 1920 = 4.5, which makes half the width 8.
    camera->SetSize(OrientationService::Instance()->IsVertical() ? m_OrthographicSize
                                                                 : m_OrthographicSize * screen.y / screen.x);
    evApplied.Raise();
}

}  // namespace quoffles
