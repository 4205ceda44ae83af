#pragma once

#include <optional>

#include "core/values/price.h"
#include "features/storage/storage_item_sell_dialog.h"
#include "features/storage/storage_items.h"

namespace quoffles {

namespace Data {
struct StorageItem;
}

/// What the storage's choices do: a mode on the board, food eaten, or a sale.
namespace StorageDialogResultHandler {

/// True lets the storage close; a sale keeps it open under the sale dialog, as does a blackberry eaten with
/// more left.
bool HandleDialogResult(const StorageDialogElementData& record);

/// One piece's price, for the running event; none for what cannot be sold now.
std::optional<Price> CalculateStorageSellPrice(const Data::StorageItem& item);

/// Sells what the sale dialog chose of `item` at `unitPrice` a piece, and shows the storage's new counts.
/// Always lets the sale dialog close.
bool SellStep(const Data::StorageItem& item, const Price& unitPrice, const StorageItemSale& sale);

}  // namespace StorageDialogResultHandler

}  // namespace quoffles
