/*
 * Maps a requested gift to JSON, adding its own members to those of KindItem.
 */
#include "core/data/social/requested_gifts.h"

namespace quoffles::Data {

void MailboxRequestedGiftItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("gift", gift);
    m("requirements", requirements);
    m("interval", interval);
    m("order", order);
}

}  // namespace quoffles::Data
