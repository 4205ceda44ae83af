/*
 * Builds the nodes that carry the core services, in two steps: analytics first, then the services
 * and the frame-rate display of the long-lived scene.
 */
#include "core/core_services.h"

#include "core/analytics/halvorn_analytics.h"
#include "core/display/fps.h"
#include "core/display/screen_resolution.h"
#include "core/session/session_service.h"
#include "core/threading/update_executor.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/canvas.h"

namespace quoffles {
namespace {

/// Above every dialog and the loading screen.
constexpr int kFpsSortOrder = 30'000;

// The inner Add creates the label first, because FPS is constructed with it.
void BuildFpsLabel(Node& canvas) {
    canvas.Add<ScreenCanvas>(kFpsSortOrder);
    Node& node = AddBox(canvas, "Label").SetSize({240, 48}).Pin(Spot::kBottom, {0, 8}).GetNode();
    const TextLook look{.outline = Color::Hex(0x4a2f1b), .outlineWidth = 0.1f};
    node.Add<FPS>(node.Add<Label>("", TextFormat{.size = 32, .bold = true, .wrap = false}, look));
}

}  // namespace

void AddCoreBootServices(Node& scene) {
    // The service survives its scene, so going through boot again would otherwise add a second
    // one.
    if (HalvornAnalytics::HasInstance()) return;
    // Set while the node is being built, so the service is already marked to persist when AddChild
    // returns.
    scene.AddChild("HalvornAnalytics", [](Node& node) { node.Add<HalvornAnalytics>().m_DontDestroy = true; });
}

void AddCoreServices(Node& scene) {
    scene.AddChild("CoreServices", [](Node& node) {
        node.Add<SessionService>();
        node.Add<UpdateExecutor>();
        node.Add<ScreenResolution>();
    });
    scene.AddChild("FPS", BuildFpsLabel);
}

}  // namespace quoffles
