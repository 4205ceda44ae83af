/*
 * Adds one child node that carries all of the SDK's components, unless a Corvane instance already
 * exists.
 */
#include "sdk/sdk.h"

#include "engine/scene/node.h"
#include "sdk/admin/admin_service.h"
#include "sdk/admin/admin_service_input.h"
#include "sdk/admin/log_console.h"
#include "sdk/admin/log_console_adjuster.h"
#include "sdk/ads/advertisement_host.h"
#include "sdk/ads/stand_in_network.h"
#include "sdk/backend/backend_client.h"
#include "sdk/facade/corvane.h"
#include "sdk/purchasing/purchasing.h"

namespace quoffles {

void AddSdk(Node& scene) {
    if (Corvane::Instance()) return;
    scene.AddChild("Corvane", [](Node& node) {
        node.Add<Corvane>();
        node.Add<BackendClient>();
        node.Add<Purchasing>();
        // The inner Add runs first, as its result is the argument: AdminService needs its input
        // component to exist when it is built.
        node.Add<AdminService>(node.Add<AdminServiceInput>());
        node.Add<LogConsole>();
        node.Add<LogConsoleAdjuster>();
        node.Add<AdvertisementHost>();
        node.Add<Ads::StandInAdNetwork>();
    });
}

}  // namespace quoffles
