#pragma once

#include <string>
#include <vector>

#include "server/game/actions.h"

namespace quoffles::server {

/// The valleys that the stand-in keeps for a player to visit: a dozen made up at its start, so that a lone
/// player has somewhere to travel. They are farms like any other, bound to no account.
namespace Neighbours {

inline constexpr int kCount = 12;
/// The device that the made-up farms are saved by.
inline constexpr std::string_view kDevice = "stand-in-neighbour";

/// The record of the nth made-up valley, the same in every run.
std::string Valley(int index, const std::string& farmId);
/// The id of the nth.
std::string FarmId(int index);
/// Adds those that the database lacks.
void Ensure(Transaction& db);

}  // namespace Neighbours
}  // namespace quoffles::server
