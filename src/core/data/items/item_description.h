#pragma once

#include <string>
#include <string_view>

namespace quoffles::Utils {

/// What a hint says about a kind, in the player's language: a seed's time and harvest, a decoration's
/// comfort and description, a tool's description and effect, and for anything else its description.
std::string GetItemDescription(std::string_view kind);

/// With a thin space between groups of three digits, and with `isSign` a plus before all but negatives.
std::string GetCurrencyValue(int value, bool isSign = false);

}  // namespace quoffles::Utils
