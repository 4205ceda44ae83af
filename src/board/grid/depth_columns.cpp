/*
 * Cuts one picture into upright strips, each a child node with its own depth taken from the
 * footprint's slope, so that the parts of a long picture sort separately.
 */
#include "board/grid/depth_columns.h"

#include <algorithm>

#include "board/grid/isometric.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/scene/node.h"

namespace quoffles::DepthColumns {

// A 3 by 1 footprint gives 3 and a 2 by 2 one gives 1; the 1 in the list keeps sizes of zero or
// less from giving no column.
int CountFor(Vec2i footprint) {
    return footprint.x == footprint.y ? 1 : std::max({footprint.x, footprint.y, 1});
}

std::vector<SpriteDrawable*> Show(Node& node, const SpritePtr& sprite, Vec2i footprint, int columns,
                                  Vec2 scale) {
    columns = std::max(columns, 1);
    const float slope = Isometric::FootprintSlope(footprint);
    const Rect frame = sprite ? sprite->Frame() : Rect::FromSize(Vec2(0), Vec2(0));
    std::vector<SpriteDrawable*> shown;
    shown.reserve(columns);
    for (int i = 0; i < columns; ++i) {
        const float from = static_cast<float>(i) / columns;
        const float to = static_cast<float>(i + 1) / columns;
        // The depth of the footprint's diagonal under the middle of the column.
        const float middle = frame.min.x + (from + to) / 2 * frame.Width();
        Node& column = node.AddChild("Column");
        // A node's scale does not act on its own position, so it is applied here: slope 0.5,
        // middle 0.4 and scale 2 give a depth of 0.4.
        column.SetPosition(Vec3(0, 0, slope * middle * scale.x));
        column.SetScale(scale);
        SpriteDrawable& picture = column.Add<SpriteDrawable>(sprite);
        if (columns > 1) picture.SetStrip(from, to);
        shown.push_back(&picture);
    }
    return shown;
}

}  // namespace quoffles::DepthColumns
