#pragma once

#include "engine/base/port.h"
#include "engine/base/signal.h"

namespace quoffles {

/// What the HUD needs of the newcomers' bonuses: whether they are running. A port, provided by their service;
/// without it no bonus runs.
class NewcomerBonuses {
public:
    virtual ~NewcomerBonuses() = default;

    /// The bonuses have begun and not yet ended, so their button takes room on the HUD.
    virtual bool IsStarted() const = 0;
};

/// What the newcomers' bonuses announce: their phase, their packs or the bonuses taken have changed. Their
/// service raises it also as it wakes. A Service, so that the HUD hears it whether or not the bonuses are
/// there yet.
struct NewcomerBonusesNews {
    Signal<> evNewbiesBonusesChanged;
};

/// True while a newcomer bonus runs.
inline bool NewcomerBonusesStarted() {
    const auto& bonuses = Port<NewcomerBonuses>::Get();
    return bonuses && bonuses->IsStarted();
}

}  // namespace quoffles
