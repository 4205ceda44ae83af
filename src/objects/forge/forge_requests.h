#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/values/nkind.h"

namespace quoffles {

namespace Data {
struct ToolItem;
}

/// The forge's list of the tools that the player can make next. A DialogManager request, routed by the
/// forge dialog.
struct ShowForgeDialog {
    /// The tool kind to scroll to; empty for none.
    std::string helpKind;
    /// Pays for the chosen tool and sets the forge to work. False, with what is short in `unavailable`,
    /// keeps the dialog open.
    std::function<bool(const Data::ToolItem& tool, std::vector<NKind>& unavailable)> onChosen;
};

}  // namespace quoffles
