#pragma once

#include "features/kcal/kcal_exchange_dialog.h"

namespace quoffles::KCalDialogResultHandler {

/// Opens the exchange dialog for the chosen dish, and keeps the kcal dialog open.
bool HandleDialogResult(const Data::RareItem* const& row);

/// Eats the pieces and adds their kcal. When the pieces are no longer all there, nothing is eaten, told or
/// shown; the kcal dialog is refreshed either way. Lets the exchange dialog close.
bool ExchangeStep(const KCalExchange& exchange);

}  // namespace quoffles::KCalDialogResultHandler
