#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/data/json.h"

namespace quoffles {

enum class PaymentStatus { Unknown = 0, Completed = 1, Failed = 2, Canceled = 3 };
enum class SecondPayEnvironment { Production = 0, Sandbox = 1 };

struct SuccessPaymentResponse {
    PaymentStatus Status = PaymentStatus::Unknown;
    std::string OrderId;
    std::string ProductId;
};

struct FailurePaymentResponse {
    PaymentStatus Status = PaymentStatus::Unknown;
    std::string ErrorMessage;
    std::string ProductId;
};

/// How the provider's plug-in talks back: a message by name, with its arguments. The plug-in hands an
/// object of its own as a JSON object; anything else is no object.
class SecondPayMessageBus {
public:
    virtual ~SecondPayMessageBus() = default;
    virtual void Execute(const std::string& message, const Json& args) = 0;
};

/// The provider's plug-in, one for the process. It may call the bus on any thread.
class SecondPayPlugin {
public:
    static constexpr std::string_view kPaymentComplete = "PaymentComplete";
    static constexpr std::string_view kPaymentFailed = "PaymentFailed";

    /// The one in use: the one provided as a Service (tests do), else the stand-in of this build.
    static SecondPayPlugin& Get();

    virtual ~SecondPayPlugin() = default;

    /// "initialize": the backend's session id, the environment, and the bus for the answers.
    virtual void Initialize(const std::string& metadata, int environment,
                            std::shared_ptr<SecondPayMessageBus> messageBus) = 0;
    /// "pay": answers on the bus, with the product's id as the "metadata" of the message.
    virtual void Pay(const std::string& productId, const std::string& metadata) = 0;
};

/// Looks the message up and calls its handler; an unknown message is ignored.
class JavaMessageBus final : public SecondPayMessageBus {
public:
    using Handler = std::function<void(const Json& args)>;

    explicit JavaMessageBus(std::map<std::string, Handler, std::less<>> handlers)
        : m_Handlers(std::move(handlers)) {}

    void Execute(const std::string& message, const Json& args) override;

private:
    std::map<std::string, Handler, std::less<>> m_Handlers;
};

/// The bridge to the provider's plug-in, made shared. Its events are raised on the thread on which the
/// plug-in answers; once the bridge is gone the plug-in's answers reach no one.
class SecondPayAndroid : public std::enable_shared_from_this<SecondPayAndroid> {
public:
    void Initialize(const std::string& metadata, SecondPayEnvironment environment);
    void Pay(const std::string& productId, const std::string& metadata);

    std::function<void(const SuccessPaymentResponse&)> PaymentCompleted;
    std::function<void(const FailurePaymentResponse&)> PaymentFailed;

private:
    void OnComplete(const Json& args) const;
    void OnFailed(const Json& args) const;
};

}  // namespace quoffles
