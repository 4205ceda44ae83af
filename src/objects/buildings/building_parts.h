#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/level/cell.h"

namespace quoffles {

/// One rectangle of a building that is drawn and stands on the board apart from the rest: a fence, a
/// chest, a gate's wing. Without a kind it is the building's main body.
struct BuildingPartDescriptor {
    /// The clip of the part in the building's set, or a special part (the chest, the chairs); empty for
    /// the body.
    std::string kind;
    Vec2i size{1, 1};
    /// The rectangle's front corner lies that many cells before the building's position.
    Cell offset{0, 0};
    /// The part's picture stands on its own front corner, not on the building's.
    bool realUseOffset = false;

    BuildingPartDescriptor(std::string_view kind, int x, int y, int width, int height,
                           bool realUseOffset = false)
        : kind(kind), size(width, height), offset(x, y), realUseOffset(realUseOffset) {}

    bool IsBody() const { return kind.empty(); }
};

/// The buildings that are not one rectangle, by kind. Some kinds have a separate row for their ruins under
/// kind + "_ruins", and the mines one for their trolley under kind + "_trolley". Fixed: it is built into
/// the program, and several keys may share one row.
class BuildingPartsDictionary {
public:
    static constexpr std::string_view kRuinsSuffix = "_ruins";
    static constexpr std::string_view kTrolleySuffix = "_trolley";

    /// Empty when there is no row under `key`.
    static std::span<const BuildingPartDescriptor> Find(std::string_view key);
    static bool Contains(std::string_view key) { return !Find(key).empty(); }
    /// The number of keys.
    static std::size_t Count();
};

}  // namespace quoffles
