#pragma once

#include <functional>
#include <vector>

#include "engine/base/object.h"
#include "features/fishing/fishing_order.h"
#include "ui/dialogs/dialog_result.h"

namespace quoffles {

namespace Data {
struct LureItem;
}

namespace Fishing {

class FishSpot;

/// The choice of a lure for a cast at `spot`; the answer is a row of the lures table.
struct ShowSelectLureDialog {
    Handle<FishSpot> spot;
    DialogResult<const Data::LureItem*> onResult;
    /// When the player leaves without a lure.
    std::function<void()> onDismissed;
};

/// The choice of the order of a crab trap among `orders`.
struct ShowSelectCrabDialog {
    std::vector<Order> orders;
    DialogResult<Order> onResult;
};

/// What a successful catch brought; `onClosed` runs once, as it closes.
struct ShowFishingSucceedDialog {
    Order order;
    std::function<void()> onClosed;
};

/// The fish got away.
struct ShowFishingFailedDialog {};

}  // namespace Fishing
}  // namespace quoffles
