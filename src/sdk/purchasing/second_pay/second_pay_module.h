#pragma once

#include "sdk/purchasing/store/store_api.h"

namespace quoffles {

/// The second payment provider as one more store, "YPay": its catalogue and the player's unconsumed
/// purchases come from the SDK's backend, payment goes through the provider's plug-in, and a finished
/// purchase is consumed at the backend.
class SecondPayModule final : public Store::StoreModule {
public:
    static constexpr std::string_view kStoreName = "YPay";

    /// One a run.
    static SecondPayModule& Instance();

    std::string_view StoreName() const override { return kStoreName; }
    std::unique_ptr<Store::IStore> CreateStore() override;
};

}  // namespace quoffles
