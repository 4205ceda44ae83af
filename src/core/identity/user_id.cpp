/*
 * Converts user ids between their text form, their JSON object and the two parts.
 */
#include "core/identity/user_id.h"

#include <stdexcept>

#include "engine/data/json_form.h"

namespace quoffles {

UserId UserId::FromText(std::string_view user) {
    const std::size_t separator = user.find('_');
    if (separator == std::string_view::npos) {
        throw std::invalid_argument("A user id needs a network and an id: '" + std::string(user) + "'");
    }
    // The constructor takes the id first: "npc_bee_queen" becomes id "bee_queen" and network
    // "npc".
    return {std::string(user.substr(separator + 1)), std::string(user.substr(0, separator))};
}

UserId UserId::FromJsonForm(const Json& json, JsonMode mode) {
    std::string user;
    // Without a "user" member the text stays empty, and FromText throws.
    if (const Json* member = json.IsObject() ? json.Find("user") : nullptr) ReadJsonInto(*member, user, mode);
    return FromText(user);
}

Json UserId::ToJsonForm() const {
    Json json = Json::Object();
    json.Set("user", userId());
    return json;
}

}  // namespace quoffles
