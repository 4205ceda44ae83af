#pragma once

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"
#include "core/values/requirement.h"

namespace quoffles::Data {

/// A gift that the player may ask friends for, from the mailbox's wishlist.
struct MailboxRequestedGiftItem : KindItem {
    NKind gift;                 ///< What one answer brings.
    Requirements requirements;  ///< Before it may be asked for.
    double interval = 0;        ///< Seconds between two answers of the non-player friends.
    int order = 0;

    void Members(JsonMembers& m);
};

struct MailboxRequestedGifts : BaseKindItemsDataTable<MailboxRequestedGiftItem> {
    static constexpr std::string_view kName = "mailbox_requested_gifts";
};

}  // namespace quoffles::Data
