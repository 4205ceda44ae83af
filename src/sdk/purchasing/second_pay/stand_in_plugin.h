#pragma once

#include <memory>
#include <string>

#include "engine/base/object.h"
#include "engine/tasks/task.h"
#include "sdk/purchasing/second_pay/second_pay_android.h"

namespace quoffles {

/// The second payment provider's plug-in as this build has it. Like the test store it takes no money: it
/// asks the player on the test store's sheet and, on Buy, pays at the stand-in backend's provider
/// ("/ypay/pay"), which then lists the order among the player's unconsumed purchases. Its answers carry the
/// product's id as "metadata". Main thread.
class StandInSecondPayPlugin final : public SecondPayPlugin, public Object {
public:
    static constexpr std::string_view kPayPath = "/ypay/pay";

    void Initialize(const std::string& metadata, int environment,
                    std::shared_ptr<SecondPayMessageBus> messageBus) override;
    void Pay(const std::string& productId, const std::string& metadata) override;

private:
    Task<> Paying(std::string productId);
    void Answer(std::string_view message, Json args) const;
    void Fail(const std::string& productId, PaymentStatus status, std::string error) const;

    std::string m_Session;
    std::shared_ptr<SecondPayMessageBus> m_Bus;
    bool m_Paying = false;
    TaskGroup m_Tasks;
};

}  // namespace quoffles
