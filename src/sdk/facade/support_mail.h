#pragma once

#include <string_view>

#include "sdk/lang/lang.h"

namespace quoffles {

/// Opens a mail to `address` in the player's language. The device, its id and the application's version
/// are filled in; `identity` gives the placeholders that name the player.
void OpenSupportMail(std::string_view address, Lang::Replacements identity);

}  // namespace quoffles
