/*
 * Divides the safe area by the screen's size and uses the quotients as anchors with zero offsets,
 * so the box follows the area by proportion alone.
 */
#include "ui/orientation/safe_area.h"

#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "engine/widgets/box.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {

Node& SafeArea::AddTo(Node& parent) {
    Node& safe = parent.AddChild("Safe");
    safe.Add<Box>().Stretch();
    safe.Add<SafeArea>();
    return safe;
}

bool SafeArea::BottomZone() {
    if (!OrientationService::HasInstance()) return false;
    const OrientationObserver::Data& screen = OrientationService::Instance()->CurData();
    return static_cast<float>(screen.Size().y) - screen.SafeArea().max.y > 0;
}

void SafeArea::RefreshInternal(const OrientationObserver& screen) {
    const OrientationObserver::Data& data = screen.CurData();
    const Vec2 size = data.Size();
    Rect area = data.SafeArea();
    // The full range on this axis makes its anchors come out as 0 and 1.
    if (!m_ConformX) area.min.x = 0, area.max.x = size.x;
    if (!m_ConformY) area.min.y = 0, area.max.y = size.y;
    // On a screen 2000 high with a safe area from 100 to 1900, the vertical anchors become 0.05
    // and 0.95.
    GetBox().SetAnchors(area.min / size, area.max / size).SetOffsets({}, {});
    Log::Info("ApplySafeArea end, frame '{0}', this={1}", Time::FrameCount(), GetNode().Name());
}

}  // namespace quoffles
