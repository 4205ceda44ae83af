#pragma once

#include "economy/shops/shop_offer.h"
#include "ui/dialogs/dialog_result.h"

namespace quoffles {

/// Turns the offer chosen in the shop, the energy shop or the tiger shop into its effect: a mode on the
/// board for what is placed or planted, food eaten or bought, a treasure bought (clothes put on, a
/// fertiliser's mode entered), or a video watched for energy.
namespace ShopDialogResultHandler {

/// A handler that performs the choice first, and asks `next`, when there is one, only if that lets the
/// dialog close.
DialogResult<ShopDialogElementData> OnShopDialogResult(DialogResult<ShopDialogElementData> next);

/// Performs the choice. True lets the dialog close; false keeps it open, as after a blackberry of several
/// or a fertiliser that could not be paid for.
bool HandleShopDialogResult(const ShopDialogElementData& data);

}  // namespace ShopDialogResultHandler
}  // namespace quoffles
