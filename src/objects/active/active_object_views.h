#pragma once

#include "core/values/nkind.h"

namespace quoffles {

class BoardObjectProgressBar;
class Node;

namespace Data {
struct ToolItem;
}

// What an active object shows over itself: the bar of its work and the panels of its refusals.

/// A hidden bar below `parent`.
BoardObjectProgressBar& MakeProgressBar(Node& parent);
/// The panel that names the tool that the work needs, to be shown in a bubble.
Node& MakeRequiredToolPanel(Node& parent, const Data::ToolItem& tool);
/// The panel that names the item that the work needs and where it is made.
Node& MakeKickPricePanel(Node& parent, const NKind& price);

}  // namespace quoffles
