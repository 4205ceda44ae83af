/*
 * Makes, copies and checks the records of placed objects and ties their members to the JSON form.
 * Create asks GenerateUniqueID only when no id is given, and LevelData::Copy goes through
 * LevelObject::Copy, so whole lists follow the same rule on `flipped`.
 */
#include "core/level/level_object.h"

#include <algorithm>

#include "engine/data/json_members.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"

namespace quoffles {

namespace {

constexpr std::string_view kIdAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kIdLength = 11;

}  // namespace

LevelObject LevelObject::Create(std::string_view kind, Cell pos, std::optional<std::string> param,
                                bool flipped, std::string id) {
    return {id.empty() ? GenerateUniqueID() : std::move(id), StringId(kind), pos, std::move(param), flipped};
}

LevelObject LevelObject::Copy(const LevelObject& record) {
    return {record.id, record.kind, record.pos, record.param};
}

std::string LevelObject::GenerateUniqueID() {
    // Shuffled by GUIDs, since the game's random numbers repeat from launch to launch under a fixed seed.
    std::vector<std::pair<Guid, char>> candidates;
    candidates.reserve(kIdAlphabet.size());
    for (const char character : kIdAlphabet) candidates.emplace_back(Service<Random>().NewGuid(), character);
    // The GUIDs come first in the pairs and so decide the order. Each character is there once, so
    // the first eleven differ; kIdLength must not exceed the 62 characters of the alphabet.
    std::ranges::sort(candidates);

    std::string id;
    for (std::size_t i = 0; i < kIdLength; ++i) id += candidates[i].second;
    return id;
}

void LevelObject::Members(JsonMembers& m) {
    m.NullIfEmpty("id", id);
    m.Required("kind", kind);
    m("param", param);
    m("flipped", flipped);
    m.Required("pos", pos);
    // Only a record that is being read is refused for an empty kind.
    if (m.IsReading() && kind.IsEmpty()) throw JsonError("expected the name of a kind", "kind");
}

bool IsUsableLevelObjectId(std::string_view id) {
    // The length of 3 keeps the NUL in the set; without it the view would end before that
    // character.
    return !id.empty() && id.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

LevelData LevelData::Copy() const {
    LevelData copy;
    copy.objects.reserve(objects.size());
    for (const LevelObject& record : objects) copy.objects.push_back(LevelObject::Copy(record));
    return copy;
}

void LevelData::Members(JsonMembers& m) {
    m("objects", objects);
}

}  // namespace quoffles
