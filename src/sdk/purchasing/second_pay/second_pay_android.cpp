/*
 * Carries payment requests to the provider's plug-in and turns its named messages into typed
 * events. Initialize hands over a bus whose two handlers lead to OnComplete and OnFailed; these
 * drop arguments that are no object and raise the matching event if one is set. Initialize has to
 * precede Pay, since it supplies the bus for the answers.
 */
#include "sdk/purchasing/second_pay/second_pay_android.h"

#include "engine/runtime/service.h"
#include "sdk/purchasing/second_pay/stand_in_plugin.h"

namespace quoffles {

namespace {

// The range is checked before the cast: 3 gives Canceled, while 4, -1, a missing code or a text
// gives Unknown.
PaymentStatus StatusOf(const Json& args) {
    const Json* code = args.Find("statusCode");
    if (!code || !code->IsNumber()) return PaymentStatus::Unknown;
    const int value = code->AsInt();
    return value >= 0 && value <= 3 ? static_cast<PaymentStatus>(value) : PaymentStatus::Unknown;
}

// A missing or non-text member becomes an empty text, so the event is still raised.
std::string TextOf(const Json& args, std::string_view name) {
    const Json* value = args.Find(name);
    return value && value->IsText() ? value->AsText() : std::string();
}

}  // namespace

SecondPayPlugin& SecondPayPlugin::Get() {
    if (SecondPayPlugin* provided = FindService<SecondPayPlugin>()) return *provided;
    return Service<StandInSecondPayPlugin>();
}

void JavaMessageBus::Execute(const std::string& message, const Json& args) {
    const auto found = m_Handlers.find(message);
    if (found != m_Handlers.end()) found->second(args);
}

void SecondPayAndroid::Initialize(const std::string& metadata, SecondPayEnvironment environment) {
    // Weak, so that a bus kept by the plug-in does not keep the bridge alive. It needs a bridge
    // owned by a shared_ptr; otherwise it is empty and the answers are dropped.
    const std::weak_ptr<SecondPayAndroid> self = weak_from_this();
    auto bus = std::make_shared<JavaMessageBus>(std::map<std::string, JavaMessageBus::Handler, std::less<>>{
        {std::string(SecondPayPlugin::kPaymentComplete),
         [self](const Json& args) {
             if (const auto bridge = self.lock()) bridge->OnComplete(args);
         }},
        {std::string(SecondPayPlugin::kPaymentFailed),
         [self](const Json& args) {
             if (const auto bridge = self.lock()) bridge->OnFailed(args);
         }},
    });
    SecondPayPlugin::Get().Initialize(metadata, static_cast<int>(environment), std::move(bus));
}

void SecondPayAndroid::Pay(const std::string& productId, const std::string& metadata) {
    SecondPayPlugin::Get().Pay(productId, metadata);
}

void SecondPayAndroid::OnComplete(const Json& args) const {
    if (!args.IsObject()) return;
    if (PaymentCompleted)
        PaymentCompleted({StatusOf(args), TextOf(args, "orderId"), TextOf(args, "metadata")});
}

void SecondPayAndroid::OnFailed(const Json& args) const {
    if (!args.IsObject()) return;
    if (PaymentFailed)
        PaymentFailed({StatusOf(args), TextOf(args, "errorMessage"), TextOf(args, "metadata")});
}

}  // namespace quoffles
