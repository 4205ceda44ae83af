/*
 * Loads a level's ground and its starting objects from two files that share one name, and refuses
 * records that a new game could not keep. The constructors and ReadObjects share ReadObjectsText,
 * so their records pass the same checks. Errors from the parsers are caught, given the file's name
 * and thrown on as FormatError.
 */
#include "core/level/shipped_level.h"

#include <unordered_set>

#include "core/level/level_map.h"
#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

std::string FileOf(std::string_view name, std::string_view extension) {
    return fmt::format("content/levels/{}.{}", name, extension);
}

std::string ReadShipped(const std::string& file) {
    const Bytes bytes = Service<ShippedFiles>().Read(file);
    return std::string(ByteView(bytes));
}

LevelAreasData ReadMap(std::string_view file, std::string_view text) {
    try {
        return ReadLevelMap(text);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}, {}", file, error.what()));
    }
}

/// A copy of the default level loses `flipped`, and the saves know its records by their ids only.
LevelData ReadObjectsText(std::string_view file, std::string_view text) {
    LevelData level;
    try {
        level = FromJsonText<LevelData>(text, JsonMode::Strict);
    } catch (const JsonError& error) {
        throw FormatError(fmt::format("{}: {}", file, error.what()));
    }
    // These are views into the records' own ids, valid because the loop neither changes nor moves
    // `level.objects`.
    std::unordered_set<std::string_view> ids;
    for (std::size_t i = 0; i < level.objects.size(); ++i) {
        const LevelObject& record = level.objects[i];
        std::string problem;
        if (record.id.empty()) {
            problem = "has no id";
        } else if (!IsUsableLevelObjectId(record.id)) {
            // This comes after the test for an empty id, which IsUsableLevelObjectId would refuse
            // as well, but with a less exact message.
            problem = "has an id that cannot name a file";
        } else if (!ids.insert(record.id).second) {
            problem = "repeats an id";
        } else if (record.flipped) {
            problem = "is flipped, which a new game would lose: draw it the other way round instead";
        }
        if (!problem.empty()) {
            throw FormatError(fmt::format("{}, object {} ({} at {} {}) {}", file, i + 1,
                                          record.kind.ToString(), record.pos.x, record.pos.y, problem));
        }
    }
    return level;
}

}  // namespace

// The two texts are temporaries that live until the other constructor has returned, so it can take
// them as views.
ShippedLevel::ShippedLevel(std::string_view name)
    : ShippedLevel(name, ReadShipped(FileOf(name, "map")), ReadShipped(FileOf(name, "json"))) {}

LevelData ShippedLevel::ReadObjects(std::string_view name) {
    const std::string file = FileOf(name, "json");
    return ReadObjectsText(file, ReadShipped(file));
}

ShippedLevel::ShippedLevel(std::string_view name, std::string_view map, std::string_view objects)
    : m_Areas(ReadMap(FileOf(name, "map"), map)),
      m_DefaultLevel(ReadObjectsText(FileOf(name, "json"), objects)) {}

}  // namespace quoffles
