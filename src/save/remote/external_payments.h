#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "save/remote/envelopes.h"

namespace quoffles::RemotingAPI {

/// A payment in the web shop, which the server holds until the game has credited it.
struct XsollaPayment {
    std::string transactionId;
    std::string kind;
    int count = 0;
    std::string message;

    void Members(JsonMembers& m);
    std::string ToString() const;
};

struct CompleteXsollaPaymentResult {
    std::string transactionId;
    std::string res;

    bool IsOk() const { return res == "Ok"; }

    void Members(JsonMembers& m);
    std::string ToString() const;
};

/// The Port of the service that credits web-shop payments.
class ExternalPayments {
public:
    virtual ~ExternalPayments() = default;

    /// Takes in the payments that came with a fetch of the valley. What it throws fails that fetch.
    virtual void Init(const ServerResponseData& reply) = 0;
    /// Waits until the payments of the valley's fetch are in, and credits them all. Throws when that fails.
    virtual Task<> WaitAndCompleteAll() = 0;
};

}  // namespace quoffles::RemotingAPI
