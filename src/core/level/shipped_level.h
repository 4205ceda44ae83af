#pragma once

#include <string>
#include <string_view>

#include "core/data/board/default_level.h"
#include "core/level/areas.h"
#include "core/level/level_object.h"

namespace quoffles {

/// The valley as the game ships it: its ground from content/levels/<name>.map (see level_map.h) and the
/// objects of a new game from content/levels/<name>.json, {"objects": [records]}. A Service.
///
/// Saves refer to the objects by their ids, so an id that has shipped must never change.
class ShippedLevel {
public:
    static constexpr std::string_view kValley = "valley";

    /// Reads the valley. Throws FormatError, naming the file, for a damaged one.
    ShippedLevel() : ShippedLevel(kValley) {}
    explicit ShippedLevel(std::string_view name);
    /// From texts in memory; `name` is only for messages.
    ShippedLevel(std::string_view name, std::string_view map, std::string_view objects);

    /// The objects of content/levels/<name>.json alone, as strictly read as the valley's, such as those of a
    /// valley that ships for visits. Throws FormatError, naming the file.
    static LevelData ReadObjects(std::string_view name);

    const LevelAreasData& Areas() const { return m_Areas; }
    const Data::DefaultLevel<LevelData>& DefaultLevel() const { return m_DefaultLevel; }

private:
    LevelAreasData m_Areas;
    Data::DefaultLevel<LevelData> m_DefaultLevel;
};

}  // namespace quoffles
