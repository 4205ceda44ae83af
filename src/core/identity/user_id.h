#pragma once

#include <string>

namespace quoffles {

/// Whose something is: a user's id on a social network. Both parts empty for nobody in particular.
struct UserId {
    std::string id;
    std::string network;

    bool operator==(const UserId&) const = default;
};

}  // namespace quoffles
