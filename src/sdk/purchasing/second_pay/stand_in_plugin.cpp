#include "sdk/purchasing/second_pay/stand_in_plugin.h"

#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/runtime/service.h"
#include "sdk/facade/corvane.h"
#include "sdk/purchasing/purchase_manager.h"
#include "sdk/purchasing/test_store/test_store_sheet.h"

namespace quoffles {

void StandInSecondPayPlugin::Initialize(const std::string& metadata, int,
                                        std::shared_ptr<SecondPayMessageBus> messageBus) {
    m_Session = metadata;
    m_Bus = std::move(messageBus);
}

void StandInSecondPayPlugin::Pay(const std::string& productId, const std::string&) {
    if (m_Paying) {
        Fail(productId, PaymentStatus::Failed, "A payment is under way");
        return;
    }
    m_Tasks.Start(Paying(productId));
}

Task<> StandInSecondPayPlugin::Paying(std::string productId) {
    m_Paying = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_Paying};

    Store::TestStoreSheet::Content content{productId, ""};
    if (CVPurchasing::PurchaseManager* manager = Corvane::PurchaseManager()) {
        if (const auto metadata = manager->GetProductMetadata(productId)) {
            content = {metadata->localizedTitle, metadata->localizedPriceString};
        }
    }
    Promise<bool> answer;
    if (!Store::TestStoreSheet::Show(content, [answer](bool bought) { answer.Resolve(bought); })) {
        Fail(productId, PaymentStatus::Failed, "The payment cannot be shown");
        co_return;
    }
    if (!co_await answer.GetTask()) {
        Fail(productId, PaymentStatus::Canceled, "The player cancelled the payment");
        co_return;
    }

    const Handle<Corvane> facade = Corvane::Instance();
    if (!facade) {
        Fail(productId, PaymentStatus::Failed, "There is no backend to pay at");
        co_return;
    }
    Json request = Json::Object{};
    request.Set("session", m_Session);
    request.Set("product_id", productId);
    const HttpResponse response = co_await Service<Http>().Send(
        HttpRequest::Post(facade->BackendAddress() + std::string(kPayPath), request.Dump(),
                          {{"Content-Type", "application/json"}}));
    if (!response.Succeeded()) {
        Fail(productId, PaymentStatus::Failed,
             response.error.empty() ? "The provider refused the payment" : response.error);
        co_return;
    }
    try {
        const Json reply = Json::Parse(response.body);
        const Json* order = reply.Find("order_id");
        if (!order || !order->IsNumber()) throw JsonError("expected a number").InMember("order_id");
        Json args = Json::Object{};
        args.Set("statusCode", static_cast<int>(PaymentStatus::Completed));
        args.Set("orderId", std::to_string(order->AsInt64()));
        args.Set("metadata", productId);
        Answer(kPaymentComplete, std::move(args));
    } catch (const FormatError& error) {
        Fail(productId, PaymentStatus::Failed, error.what());
    }
}

void StandInSecondPayPlugin::Fail(const std::string& productId, PaymentStatus status,
                                  std::string error) const {
    Json args = Json::Object{};
    args.Set("statusCode", static_cast<int>(status));
    args.Set("errorMessage", std::move(error));
    args.Set("metadata", productId);
    Answer(kPaymentFailed, std::move(args));
}

void StandInSecondPayPlugin::Answer(std::string_view message, Json args) const {
    if (m_Bus) m_Bus->Execute(std::string(message), args);
}

}  // namespace quoffles
