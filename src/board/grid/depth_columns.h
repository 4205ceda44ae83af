#pragma once

#include <vector>

#include "core/level/cell.h"
#include "engine/assets/sprite.h"

namespace quoffles {

class Node;
class SpriteDrawable;

/// Without a depth buffer a picture sorts as a whole, at one depth. A long wall, gate or bridge is
/// therefore shown as upright columns, each at the depth of the part of its footprint behind it, so
/// that a passer-by is hidden by one end and not by the other.
namespace DepthColumns {

/// How many columns a footprint needs: one for each cell along its long side, and none for a square,
/// which sorts well as a whole.
int CountFor(Vec2i footprint);

/// Shows `sprite` below `node`, which stands at the middle of the footprint, in `columns` columns.
/// `footprint` is as the picture was drawn: a node that is mirrored by scale mirrors the depths too.
/// `scale` sizes the picture about the node. Gives the columns from left to right.
std::vector<SpriteDrawable*> Show(Node& node, const SpritePtr& sprite, Vec2i footprint, int columns,
                                  Vec2 scale = Vec2(1));

}  // namespace DepthColumns

}  // namespace quoffles
