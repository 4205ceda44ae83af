#pragma once

namespace quoffles {

class Node;

/// The game's name on the sky, and a button that turns day into night and back.
void BuildTitleScene(Node& root);

}  // namespace quoffles
