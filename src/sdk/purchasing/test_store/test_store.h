#pragma once

#include <string>
#include <string_view>

#include "sdk/purchasing/store/store_api.h"

namespace quoffles::Store {

/// The device's own store as this build has it: a test store that takes no money. It prices the
/// catalogue from its own list, in roubles on a Russian device and in dollars elsewhere, asks the player
/// on a sheet of its own, and keeps each purchase on the device until it is finished, so that one that
/// was never finished is delivered again at the next start.
class TestStoreModule final : public StoreModule {
public:
    static constexpr std::string_view kStoreName = "TestStore";
    /// What the store sells, at which prices and under which names.
    static constexpr std::string_view kPriceListFile = "content/store/test_store.json";

    static TestStoreModule& Instance();

    std::string_view StoreName() const override { return kStoreName; }
    std::unique_ptr<IStore> CreateStore() override;
    /// Reads the price list and the purchases kept on the device. Throws when the price list is unreadable.
    Task<> InitializeServices() override;
};

/// The receipt of a purchase in the test store.
std::string TestStoreReceipt(std::string_view transactionId);

}  // namespace quoffles::Store
