#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level/cell.h"
#include "core/values/string_id.h"

namespace quoffles {

class JsonMembers;

/// The record of one placed object, as the level files and the game server keep it.
struct LevelObject {
    std::string id;  ///< Unique within its valley; empty when the record has none.
    StringId kind;
    Cell pos;                          ///< The front corner.
    std::optional<std::string> param;  ///< The object's own state, as JSON text.
    bool flipped = false;

    /// An empty `id` means a new one.
    static LevelObject Create(std::string_view kind, Cell pos, std::optional<std::string> param = {},
                              bool flipped = false, std::string id = {});
    /// The copy is never flipped.
    static LevelObject Copy(const LevelObject& record);
    /// Eleven different letters and digits.
    static std::string GenerateUniqueID();

    /// The JSON form, with the members in this order: {"id", "kind", "param", "flipped", "pos"}. "param"
    /// holds the state's JSON as a text; null, or the text "null", means that there is none.
    void Members(JsonMembers& m);
    bool operator==(const LevelObject&) const = default;
};

/// Whether an id may become part of a file's path: not empty, and free of "/", "\" and NUL. Ids come from
/// the game server and the saves, so one that could lead out of its folder is refused.
bool IsUsableLevelObjectId(std::string_view id);

/// A list of records, such as the objects of a new valley.
struct LevelData {
    std::vector<LevelObject> objects;

    LevelData Copy() const;

    void Members(JsonMembers& m);
};

}  // namespace quoffles
