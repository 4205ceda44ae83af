#pragma once

namespace quoffles {

class Node;

/// Adds the facade and the admin gate to the first scene, ahead of whatever uses them when it wakes.
/// They all share the node of Corvane::Instance and outlive the scene, so after a restart of the game
/// this adds nothing.
void AddSdk(Node& scene);

}  // namespace quoffles
