#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace quoffles {

/// The store transactions whose reward this device has credited. The store forgets a purchase only once it
/// is confirmed, and the game may be killed between the credit and the confirmation; the purchase then comes
/// again with the same transaction id, and is confirmed without a second reward.
///
/// A Service. Its save text is staged beside the reward's, so both reach the disk in one transaction. It is
/// the device's, like the store's own records, and stays when another valley replaces this one.
class CreditedPurchases {
public:
    static constexpr std::string_view kSaveFile = "iap_credited.sv";
    /// The newest are kept; a store delivers again only what it has not confirmed.
    static constexpr std::size_t kKept = 256;

    bool Contains(std::string_view transactionId);
    /// Stages the text in the open transaction.
    void Add(std::string transactionId);
    /// For a test that starts the run anew.
    void Forget();

private:
    void Load();

    bool m_Loaded = false;
    std::deque<std::string> m_Ids;
};

}  // namespace quoffles
