#pragma once

#include <string_view>

#include "core/values/requirement.h"
#include "ui/dialogs/base_dialog.h"

namespace quoffles {

/// Provided by the quests' help, which knows where each thing comes from and leads the player there. Without
/// a provider a help button does nothing beyond closing what it closes itself.
class QuestHelpRoute {
public:
    virtual ~QuestHelpRoute() = default;

    /// Leads to the making of an item: for a recipe, presets the craft dialog and leads to its building; for
    /// a building, leads to the building.
    virtual void CraftHelp(std::string_view kind) = 0;
    /// Leads to where `kind`, which the player lacks, can be had: a shop's offer, the bank, a help pointer.
    /// `isCheckBuy` is true when the asking dialog offered no purchase of its own.
    virtual void CostHelp(std::string_view kind, bool isCheckBuy) = 0;
    /// Says what meets the requirement and leads there. `dialog`, when given, is dismissed on the way.
    virtual void RequirementHelp(const Requirement& requirement, IDismissible* dialog) = 0;
    /// Runs the help that a quest target of that action and kind would have, as the festival's and the bee
    /// garden's orders ask for an item.
    virtual void RunHelp(std::string_view action, std::string_view kind) = 0;
    /// Points at the building of that kind; without one, says so and offers the workshop.
    virtual void ToBuild(std::string_view kind) = 0;
    /// Has the workshop (or, `isPlantsMode`, the greenhouse) show the kind when it opens next, and points at
    /// its building.
    virtual void ToWorkshop(std::string_view kind, bool isPlantsMode) = 0;
};

}  // namespace quoffles
