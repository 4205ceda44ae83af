// The facade's purchase members.

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "sdk/admin/admin_service.h"
#include "sdk/analytics/analytics_log.h"
#include "sdk/backend/server.h"
#include "sdk/facade/corvane.h"
#include "sdk/purchasing/backend_errors.h"
#include "sdk/purchasing/purchase_manager.h"
#include "sdk/purchasing/purchasing.h"
#include "sdk/settings/corvane_constants.h"

namespace quoffles {

namespace {

/// What the facade keeps for purchasing: the manager lives as long as the run.
struct PurchasingState {
    // Null until StartPurchasing has run.
    std::unique_ptr<CVPurchasing::PurchaseManager> manager;
    // Holds a handler that was set before there was a manager to give it to.
    Handle<CVPurchasing::IPurchaseHandler> heldHandler;
};

PurchasingState& State() {
    return Service<PurchasingState>();
}

}  // namespace

// Offers this component as the PurchasingPort, through which the facade's start reaches
// StartPurchasing.
void Purchasing::Wake() {
    Port<PurchasingPort>::Provide(*this);
}

void Purchasing::StartPurchasing() {
    PurchasingState& state = State();
    // A repeated start keeps the existing manager together with its handler.
    if (state.manager) return;
    state.manager = std::make_unique<CVPurchasing::PurchaseManager>();
    state.manager->Init();
    // The handler goes in after Init, and the exchange empties the held one, so from here on the
    // manager alone has it.
    if (state.heldHandler) state.manager->SetPurchaseHandler(std::exchange(state.heldHandler, nullptr));
}

CVPurchasing::PurchaseManager* Corvane::PurchaseManager() {
    return State().manager.get();
}

// Works before and after the start. Before it, a second handler replaces the first.
void Corvane::SetPurchaseHandler(Handle<CVPurchasing::IPurchaseHandler> handler) {
    PurchasingState& state = State();
    if (state.manager) {
        state.manager->SetPurchaseHandler(std::move(handler));
    } else {
        state.heldHandler = std::move(handler);
    }
}

// Reports one purchase to the backend, to the partner analytics and to the facade's revenue
// analytics. The tests at the top each end the whole report, not just a part of it.
void Corvane::PurchaseSend(PaymentInfo payment) {
    // An admin's purchases are left out unless the preference exists; its value does not matter.
    if (AdminService::HasInstance() && IsAdmin() &&
        !Service<Preferences>().Has(CorvaneConstants::kAdminPanelSendStatisticsKey)) {
        return;
    }
    if (!Instance()) {
        // The payment moves into the closure, and PurchaseSend then runs again from the top, so
        // the admin test is made anew.
        WhenInitialized([payment = std::move(payment)] { PurchaseSend(payment); });
        return;
    }
    // This ends the analytics too, although the log speaks only of the save request.
    if (!payment.IsNeedToSave) {
        Log::Info("{0} = {1}. The save request will not be sent", "IsNeedToSave", payment.IsNeedToSave);
        return;
    }
    const RevenueInfo& revenue = payment.GetRevenueInfo();
    // Without a server only the save request is skipped; the analytics below still go out.
    if (const Handle<Server>& server = Server::Instance()) {
        // The success callback keeps its own copy of the product id, so it does not need `payment`
        // to be still there.
        server->SendSavePurchaseRequest(
            revenue,
            [id = revenue.ProductId](const backend::SavePurchaseResponse&) {
                Log::Info("[Save purchase success] ProductId: '{0}'", id);
            },
            [](Server::ServerError kind, const std::optional<std::string>& message) {
                Log::Error("[Save purchase error] Error: '{0}', Message: '{1}'", ErrorKindName(kind),
                           message.value_or(""));
                return false;
            });
    }
    // Sent without waiting for the backend's answer, so a failed save does not hold back the
    // event.
    AnalyticsInstance().Add({AnalyticsRecord::Type::PartnerEvent,
                             "af_purchase",
                             {{"af_currency", revenue.Currency},
                              {"af_revenue", fmt::format("{}", revenue.Price)},
                              {"af_quantity", "1"},
                              {"af_content_type", revenue.ProductId}}});
    Instance()->SendRevenueToAnalytics(revenue);
}

}  // namespace quoffles
