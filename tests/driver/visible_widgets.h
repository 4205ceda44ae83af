#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace quoffles {

/// A node of the interface that is active, not faded out, and not wholly clipped or off the screen.
/// Something else may still cover it.
struct VisibleWidget {
    Handle<Node> node;
    std::string name;
    std::string text;  ///< Without its markup; empty for a node that has no label.
    Rect rect;         ///< The part of its box that shows, in screen pixels.
    int depth = 0;     ///< How many listed widgets it lies in.
};

/// In the order in which they are painted.
std::vector<VisibleWidget> ListVisibleWidgets();
/// Those with that node name or text, front first.
std::vector<VisibleWidget> FindVisibleWidgets(std::string_view nameOrText);

/// A point at which a press reaches the widget; none when it is covered or takes no pointers.
std::optional<Vec2> FindTapPoint(const VisibleWidget& widget);
/// Why there is no such point, for a message.
std::string DescribeObstacle(const VisibleWidget& widget);

}  // namespace quoffles
