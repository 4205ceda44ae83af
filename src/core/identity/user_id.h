#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace quoffles {

class Json;
enum class JsonMode;

/// Whose something is: a user's id on a social network. Both parts empty for nobody in particular.
///
/// Its text form is the network, "_" and the id: "npc_bee_queen". In JSON it is {"user": "npc_bee_queen"}.
/// Two ids are equal when both parts are, letter for letter.
struct UserId {
    /// The networks in use: the non-player friends, the built-in friend valleys, the game server's players.
    static constexpr char kNpcNetwork[] = "npc";
    static constexpr char kInternalNetwork[] = "internal";
    static constexpr char kServerNetwork[] = "quillby";

    std::string id;
    std::string network;

    UserId() = default;
    UserId(std::string ofId, std::string ofNetwork) : id(std::move(ofId)), network(std::move(ofNetwork)) {}

    /// From the text form: the network is what comes before the first "_", the id all after it. Throws
    /// std::invalid_argument for a text without "_".
    static UserId FromText(std::string_view user);
    /// The text form.
    std::string userId() const { return network + "_" + id; }

    static UserId FromJsonForm(const Json& json, JsonMode mode);
    Json ToJsonForm() const;

    bool operator==(const UserId&) const = default;
};

}  // namespace quoffles
