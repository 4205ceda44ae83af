#pragma once

namespace quoffles {

/// Reads every table of the game, so that a malformed one stops the start. Throws Data::TableError.
void RegisterTables();

}  // namespace quoffles
