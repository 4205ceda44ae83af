#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quoffles {

/// An animal character that walks the board on its own. The player selects one by tapping where it
/// stands, and the next tap acts on it. Animal classes derive from it.
class Npc : public Component {
public:
    /// Shows or hides that it is the selected one.
    virtual void Select(bool selected) = 0;
    /// The player's tap on it.
    virtual void Action() = 0;
    /// The name of its portrait, which the help-action pointer shows; empty for none.
    virtual std::string IconName() const { return {}; }
};

}  // namespace quoffles
