#pragma once

#include <functional>

// The dialogs that the news asks for, through DialogManager::Open.

namespace quoffles {

/// The offer of a news item, to buy it. `offerId` is one of NewsOffers.
struct ShowNewsOfferDialog {
    int offerId = 0;
    /// After the purchase, once the dialog has closed; may be empty.
    std::function<void()> onPurchased;
    /// Just before the board takes the bought decoration or tile to place it; may be empty.
    std::function<void()> onWillPlaceOnBoard;
};

}  // namespace quoffles
