#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/net/load_operation.h"
#include "features/social/user_info.h"

namespace quoffles {

namespace Data {
struct MailboxRequestedGiftItem;
}

/// An avatar on its way: the name of its picture, for Images::GetImage. Its data stays empty after an error.
using AvatarLoad = AsyncDataLoadOperation<std::string>;

/// A named source of friends, who can be asked for gifts and later send them. The mailbox asks through it.
class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;

    virtual std::string_view networkName() const = 0;

    /// A friend sent a requested gift: the friend's id within this network (not the text form) and the kind
    /// of the requested-gift row that they answer.
    Signal<std::string, std::string> evGiftReceived;

    /// All the network's friends, also those who cannot be asked.
    virtual std::vector<UserInfo> GetFriends() const = 0;
    /// By the id within this network; none for a stranger.
    virtual std::optional<UserInfo> GetUserInfo(std::string_view id) const = 0;
    /// Throws std::invalid_argument for a user whom the network cannot show.
    virtual std::shared_ptr<AvatarLoad> LoadUserAvatar(const UserInfo& user) = 0;
    /// Asks `user` for the gift of `item`. The answer comes later, through evGiftReceived.
    virtual void SendGiftRequest(const UserInfo& user, const Data::MailboxRequestedGiftItem& item) = 0;
};

}  // namespace quoffles
