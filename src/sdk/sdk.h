#pragma once

namespace quoffles {

class Node;

/// Adds the facade, the admin gate and the log console to the first scene. Call it before adding
/// whatever uses them when it wakes. They all share the node of Corvane::Instance and outlive the scene,
/// so after a restart of the game this adds nothing.
void AddSdk(Node& scene);

}  // namespace quoffles
