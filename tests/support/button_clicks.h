#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/widgets/controls/button.h"

namespace quoffles {

/// The first button below `root` whose node has that name. Throws when there is none.
Button& ButtonNamed(Node& root, std::string_view name);

/// Clicks the button as a tap does, and fails the test when it takes no clicks.
void Click(Button& button);

}  // namespace quoffles
