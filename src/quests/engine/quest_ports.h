#pragma once

#include <string_view>

#include "core/values/nkind.h"
#include "engine/base/port.h"

namespace quoffles {

/// The mailbox, as the quests see it. A Port, provided by the mailbox; while nobody provides it, no gift is
/// waiting there and nothing can be posted, and whatever needs the mailbox waits for it without holding up
/// anything else.
class QuestMailbox {
public:
    /// The network of the non-player friends.
    static constexpr char kNpcNetwork[] = "npc";

    /// How many gifts of `kind` from `sender` of `network` wait in the mailbox.
    virtual int GetGiftCount(std::string_view network, std::string_view sender,
                             std::string_view kind) const = 0;
    /// Posts a quest's mail prize to the mailbox, as a gift of the non-player friend `sender`.
    virtual void AddMailPrize(std::string_view sender, const NKind& prize) = 0;

protected:
    ~QuestMailbox() = default;
};

/// The guest houses, as far as quests count their guests. A Port, provided by the guest houses; without it
/// no house has guests.
class GuestHouseFacts {
public:
    /// The guests staying in the house of that building kind; 0 when there is no such house.
    virtual int GuestCount(std::string_view houseKind) const = 0;

protected:
    ~GuestHouseFacts() = default;
};

}  // namespace quoffles
