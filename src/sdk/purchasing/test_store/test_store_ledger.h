#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quoffles::Store {

/// The test store's purchases that were paid and not finished yet, on the device in
/// "store/test_store_pending.json", oldest first. A Service.
class TestStoreLedger {
public:
    static constexpr std::string_view kFile = "store/test_store_pending.json";

    struct Purchase {
        std::string transactionId;
        std::string storeSpecificId;
    };

    /// A damaged file is set aside, and the ledger begins empty.
    const std::vector<Purchase>& Pending();
    /// On the disk when this returns; throws FileError, and keeps nothing, when it cannot be written.
    void Add(Purchase purchase);
    /// Nothing for one that is not there.
    void Remove(std::string_view transactionId);

private:
    void Load();
    void Write();

    std::optional<std::vector<Purchase>> m_Pending;
};

}  // namespace quoffles::Store
