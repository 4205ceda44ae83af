#pragma once

#include <span>

namespace quoffles::Utils {

/// Draws an index, each as likely as its weight; -1 when there are no weights. Throws when no index can
/// be drawn because they are all 0.
int RandomIndex(std::span<const int> probabilities);

}  // namespace quoffles::Utils
