#pragma once

#include <optional>
#include <string_view>

#include "core/data/rewards/drops.h"
#include "engine/base/port.h"

namespace quoffles {

class Node;

/// Provided by the HUD. Without it an icon fades where it has landed.
class DropTargets {
public:
    virtual ~DropTargets() = default;

    /// The widget that icons of that kind fly to: its counter, or else the storage.
    virtual const Node& GetTarget(std::string_view kind) const = 0;
};

/// Provided by the bee garden, whose daily list adds a drop to some actions.
class ExtraDrops {
public:
    virtual ~ExtraDrops() = default;

    virtual std::optional<Data::Drop> CheckActionDrop(std::string_view action,
                                                      std::string_view source) const = 0;
    /// Counts the drop toward the day's limit, and gives what was within it.
    virtual int ApplyActionDrop(int count) = 0;
};

}  // namespace quoffles
