#pragma once

#include <string>
#include <string_view>

#include "server/game/actions.h"

namespace quoffles::server {

/// The gold that a farm has bought in the web shop and the game has not yet credited, as the JSON array that
/// the fetch of the valley carries: objects of "xp_transaction_id", "xp_kind", "xp_count" and "xp_message",
/// oldest first.
std::string PendingWebShopPayments(Transaction& db, std::string_view farmId);

}  // namespace quoffles::server
