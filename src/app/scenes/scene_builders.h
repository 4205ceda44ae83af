#pragma once

// The one place where the game is wired together: each builder fills one scene, in a file of its own.
// They are listed in the order in which a start loads them. Components wake in the order added.

namespace quoffles {

class Node;

inline constexpr const char* kPreloadScene = "Scenes/preload";
inline constexpr const char* kDirectorScene = "director";
inline constexpr const char* kResourcesScene = "resources";

/// Boot, and what it needs from its first step. The first switch unloads all that is not kept.
void BuildPreloadScene(Node& root);

// These two stay until a restart. They wake and start before the game clock is set and before a transaction
// is sure to be open, so they neither read the clock nor save until the first session has begun.
void BuildDirectorScene(Node& root);
void BuildResourcesScene(Node& root);

// These two come with the first switch and stay until a restart. They start once the target has woken too.
void BuildDialogsScene(Node& root);
void BuildSharedScene(Node& root);

/// The player's own valley.
void BuildGameScene(Node& root);
/// A friend's or a guest's valley, which the travel service has fetched.
void BuildFriendFarmScene(Node& root);
/// The travel map between the own valley and the others.
void BuildTravelScene(Node& root);

/// Loaded alone, it ends the running game and boots again.
void BuildRestartScene(Node& root);

}  // namespace quoffles
