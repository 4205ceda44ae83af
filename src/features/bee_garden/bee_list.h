#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/rewards/drops.h"
#include "core/values/requirement.h"

namespace quoffles::Bee {

/// An action on a target that can drop an extra reward. `kinds` are the sources it counts for.
struct BeeListAction {
    std::string action;  ///< A quest action; one of "ac_fr_" is done in a friend's valley.
    std::vector<std::string> kinds;
    Data::Drop extra_drop;
};

/// A target of the day: an object of the valley and the actions on it that the bees reward.
struct BeeListObject {
    std::string name;
    int prob = 0;      ///< Its weight in the day's draw.
    std::string icon;  ///< The kind the list shows for it.
    std::vector<Requirement> requirements;
    std::vector<BeeListAction> drop_actions;

    /// Its first action is done in a friend's valley.
    bool IsFriendAction() const;
};

/// A set of targets from which a day's list is drawn.
struct BeeListVariant {
    std::string name;
    int prob = 0;
    std::vector<Requirement> requirements;
    std::vector<BeeListObject> objects;  ///< In the order of the text.

    /// Null when it has no object of that name.
    const BeeListObject* Find(std::string_view objectName) const;
};

/// The variants of the bee list, in the order of the text.
class BeeList {
public:
    /// Reads the text of content/bee_list.json: an object of variants by name, each {"prob",
    /// "requirements", "objects"}, each object {"prob", "icon", "requirements", "drop_actions"}, each action
    /// {"action", "kind", "extra_drop"}. A member left out takes its type's default. A requirement is "type
    /// value", split at each space; any other shape throws FormatError "Unexpected requirement". `kind`
    /// lists kinds separated by ", ".
    static BeeList Parse(std::string_view text);

    const std::vector<BeeListVariant>& Variants() const { return m_Variants; }
    /// Null when there is no variant of that name.
    const BeeListVariant* Find(std::string_view variantName) const;
    bool Empty() const { return m_Variants.empty(); }

private:
    std::vector<BeeListVariant> m_Variants;
};

}  // namespace quoffles::Bee
