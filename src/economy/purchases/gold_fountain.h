#pragma once

#include <string_view>

namespace quoffles {

/// Fifteen icons of `kind`, a tenth of a second apart, fly from the middle of the screen to its counter, as
/// gold just bought is celebrated. They credit nothing. Nothing flies without the drop manager.
void ShowFountainOf(std::string_view kind);

}  // namespace quoffles
