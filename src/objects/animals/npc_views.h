#pragma once

#include "core/values/nkind.h"

namespace quoffles {

class Node;

/// What an animal's gift bubble holds: the gift's picture and amount under a word of the giver.
Node& MakeGiftPanel(Node& parent, const NKind& gift);

}  // namespace quoffles
