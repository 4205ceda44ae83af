#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace quoffles {

class JsonMembers;

/// A rounded patch of land, an ellipse in cells whose edge swells and dips a little.
struct LandPatch {
    Vec2 center{};
    Vec2 radius{1, 1};
    float wobble = 0;  ///< How far the edge strays, as a share of the radius.
    int seed = 0;      ///< Which way it strays.

    void Members(JsonMembers& m);
    /// The edge as board points, at least 8 of them, going round once.
    std::vector<Vec2> Edge() const;
    bool Contains(Vec2 point) const;
};

/// A band along a line of board points, `width` cells across.
struct LandBand {
    std::vector<Vec2> points;
    float width = 1;

    void Members(JsonMembers& m);
    bool Contains(Vec2 point) const;
};

/// A drop along a line of board points, seen from its foot: the ground beyond the line lies higher.
struct LandCliff {
    std::vector<Vec2> points;
    float height = 0.5f;  ///< World units.

    void Members(JsonMembers& m);
};

/// The little things scattered over some areas of the valley instead of the meadow's flowers, so that each
/// land has a character of its own: lumps of snow on the snowfields, stones in a quarry, reeds on a shore.
/// One cell in `every` gets one of `sprites`, also on snow; with `shore`, only the cells beside water. Where
/// two dressings hold a cell, the first in the list has it.
struct LandDressing {
    std::vector<int> areas;
    std::vector<std::string> sprites;
    int every = 6;
    bool shore = false;

    void Members(JsonMembers& m);
};

/// The shape of the valley's land over its grass: where the water, the sand, the paths, the snow and the
/// cliffs lie, in board cells. It is read from content/levels/<name>.land.json.
struct ValleyLand {
    std::vector<LandPatch> meadows;  ///< Lighter grass.
    std::vector<LandPatch> shade;    ///< Darker grass, under the trees of a wood.
    std::vector<LandPatch> stony;    ///< Dry, stony ground, where a quarry has worn the grass thin.
    std::vector<LandPatch> snow;
    std::vector<LandPatch> lakes;
    std::vector<LandBand> rivers;
    std::vector<LandBand> paths;
    std::vector<LandCliff> cliffs;
    std::vector<LandDressing> dressings;

    void Members(JsonMembers& m);

    /// Throws FormatError naming `file` for a damaged text, a band or cliff of fewer than two points, or a
    /// dressing without areas or sprites, or with an `every` below one.
    static ValleyLand Read(std::string_view file, std::string_view text);
    /// The shipped one, from content/levels/<name>.land.json.
    static ValleyLand Shipped(std::string_view name);

    bool IsWater(Vec2 point) const;
    bool IsPath(Vec2 point) const;
    /// On the face of a cliff or at its foot: within kCliffReach cells of its line.
    bool IsCliff(Vec2 point) const;
    static constexpr float kCliffReach = 1;
    /// Dry land with water within kShoreReach cells of it, along x or y.
    bool IsShore(Vec2 point) const;
    static constexpr float kShoreReach = 1.5f;
    /// The first dressing for a point of `area`, or none.
    const LandDressing* DressingAt(Vec2 point, int area) const;
};

}  // namespace quoffles
