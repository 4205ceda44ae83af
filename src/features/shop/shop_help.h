#pragma once

#include <string_view>

namespace quoffles {

/// Leads a player who lacks `kind` to where it is sold: the bank for gold, and otherwise the shop on the tab
/// that sells it, pointing at it there.
void OpenShopFor(std::string_view kind);

}  // namespace quoffles
