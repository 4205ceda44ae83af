#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace quoffles::Store {

/// The transactions that were confirmed through each store, kept on the device in "store/confirmed.json",
/// so that a purchase that a store lists again after it was credited is only finished. A Service.
class ConfirmedTransactions {
public:
    static constexpr std::string_view kFile = "store/confirmed.json";

    bool Contains(std::string_view store, const std::string& transactionId);
    /// On the disk when this returns. Throws FileError when it cannot be written.
    void Add(std::string_view store, const std::string& transactionId);

private:
    void Load();

    std::optional<std::map<std::string, std::set<std::string>, std::less<>>> m_Ids;
};

}  // namespace quoffles::Store
