#pragma once

#include <string>
#include <string_view>

#include "core/data/registry/data_table.h"

namespace quoffles::Data {

/// A valley that ships with the game for the player to visit: its owner, and its objects in
/// content/levels/<objectsAssetName>.json. Its areas without objects show what a new valley holds there.
struct FriendValley : DataItem {
    std::string nickname;
    std::string id;  ///< The owner's user id in the network "internal".
    int level = 0;
    int comfort = 0;
    std::string hat;  ///< Clothes kinds; empty for none. Built-in owners wear no boots.
    std::string vest;
    std::string objectsAssetName;

    void Members(JsonMembers& m);
};

/// In the order in which a new player meets them, before the order is shuffled.
struct FriendValleys : BaseDataTable<FriendValley> {
    static constexpr std::string_view kName = "friend_valleys";
};

}  // namespace quoffles::Data
