/*
 * Brings widgets in line with the screen by one path: OnEnable leads to Subscribe, then Refresh,
 * then the subclass's RefreshInternal with the observer. Later orientation events enter at
 * Refresh, until OnDisable drops the connection. A widget enabled before the service exists takes
 * the same path a frame later, through a routine.
 */
#include "ui/orientation/orientation_adjuster.h"

#include "engine/tasks/waits.h"
#include "engine/widgets/canvas/canvas.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {

void AbstractByOrientationAdjuster::Refresh() {
    if (!OrientationService::HasInstance()) {
        Log::Error("Refresh: no Instance OrientationService, this={0}", ToString());
        return;
    }
    RefreshInternal(OrientationService::Instance()->Observer());
}

void AbstractByOrientationAdjuster::OnEnable() {
    Widget::OnEnable();
    m_LateSubscription.Cancel();
    if (OrientationService::HasInstance()) {
        Subscribe();
    } else {
        m_LateSubscription = StartRoutine(SubscribeLate());
    }
}

void AbstractByOrientationAdjuster::OnDisable() {
    Widget::OnDisable();
    // Keeps a widget that is disabled within its waiting frame from subscribing while it is off.
    m_LateSubscription.Cancel();
    m_LateSubscription = {};
    m_Subscription.Disconnect();
}

Routine AbstractByOrientationAdjuster::SubscribeLate() {
    // A service built later in the same scene wakes after this widget.
    co_await Frames(1);
    Subscribe();
}

void AbstractByOrientationAdjuster::Subscribe() {
    // Leaves one connection at most, so an event refreshes the widget once however often this
    // runs.
    m_Subscription.Disconnect();
    if (OrientationService::HasInstance()) {
        m_Subscription =
            OrientationService::Instance()->evOrientationChanged.Connect(*this, [this] { Refresh(); });
    } else {
        Log::Error("null {0}, this={1}", "OrientationService.Instance", ToString());
    }
    // Lays out at once instead of waiting for the next event. If the service is still missing,
    // this only logs again.
    Refresh();
}

void OrientationCanvasAdjuster::RefreshInternal(const OrientationObserver& screen) {
    const OrientationObserver::CanvasData canvas = screen.CalcCanvasData();
    GetNode().Require<ScreenCanvas>().SetScaling(
        {.reference = canvas.ReferenceResolution, .matchHeight = canvas.MatchWidthOrHeight});
}

Node& AddInterfaceCanvas(Node& parent, std::string name, int sortOrder) {
    Node& node = AddWidget<ScreenCanvas>(parent, std::move(name), sortOrder).GetNode();
    node.Add<OrientationCanvasAdjuster>();
    return node;
}

}  // namespace quoffles
