#pragma once

#include <string>

#include "core/identity/user_id.h"

namespace quoffles {

/// A friend as a social network describes them.
struct UserInfo {
    UserId userId;
    std::string nickname;     ///< Already in the player's language.
    std::string avatarURL;    ///< Empty for the non-player friends.
    bool canRequest = false;  ///< The player may ask them for gifts.
};

}  // namespace quoffles
