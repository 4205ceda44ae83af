#pragma once

namespace quoffles {

class Node;

/// Adds the IAPManagerDelegate to a board scene, on a child of its own. Here, since the store's types and the
/// player's cannot meet in one file.
void AddPurchaseDelegate(Node& scene);

}  // namespace quoffles
