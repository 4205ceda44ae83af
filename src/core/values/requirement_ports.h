#pragma once

#include <optional>
#include <string_view>

#include "engine/base/port.h"

// The questions that requirements ask, one port for each service that knows the answers. While a port
// has no provider, the requirements that depend on it are unmet.

namespace quoffles {

class PlayerFacts {
public:
    virtual ~PlayerFacts() = default;

    virtual int PlayerLevel() const = 0;
    virtual int PlayerComfort() const = 0;
    virtual int CountInStorage(std::string_view kind) const = 0;
};

/// Provided only while a board is loaded.
class BoardFacts {
public:
    virtual ~BoardFacts() = default;

    /// The level of the first finished building of that kind, if there is one.
    virtual std::optional<int> FinishedBuildingLevel(std::string_view kind) const = 0;
    virtual bool IsAreaUnlocked(int areaId) const = 0;
};

class ResearchFacts {
public:
    virtual ~ResearchFacts() = default;

    virtual bool IsItemStudied(std::string_view research) const = 0;
};

class QuestFacts {
public:
    virtual ~QuestFacts() = default;

    virtual bool IsQuestComplete(std::string_view quest) const = 0;
};

class TailorFacts {
public:
    virtual ~TailorFacts() = default;

    virtual int TailorChestLevel() const = 0;
};

}  // namespace quoffles
