#pragma once

#include <string_view>
#include <vector>

#include "engine/tasks/task.h"

namespace quoffles {

/// Two to four numbers. Versions compare as their lists do, so 1.2 is lower than 1.2.0.
using Version = std::vector<int>;

/// From a text such as "1.2.3". Throws FormatError for any other.
Version ParseVersion(std::string_view text);

enum class UpdateNeed { None, Optional, Required };

/// Asks the version host about the version `own`. No failure of the host may keep a player from the game:
/// whatever is not a well-formed answer within a second means that there is no update.
Task<UpdateNeed> CheckForUpdate(Version own);

}  // namespace quoffles
