/*
 * Turns requirements into text and JSON and back, through one table that gives each type its JSON
 * name and its text words. Text is split into pieces and each piece into words, of which the first
 * two become type and value. Values stay text and are read as numbers only by Number and
 * BuildingAndLevel, so a bad number passes ordinary reading. Strict JSON reading calls those two
 * early to bring such errors forward.
 */
#include "core/values/requirement.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/values/text_forms.h"
#include "engine/data/json_members.h"

namespace quoffles {
namespace {

using Type = Requirement::Type;

// `name` serves JSON and messages, `word` the text form.
struct Spelling {
    Type type;
    std::string_view name;
    std::string_view word;
};

// Where a type has two words, the first is the one that is written.
constexpr Spelling kSpellings[] = {
    {Type::Level, "Level", "level"},
    {Type::RareItem, "RareItem", "rare_item"},
    {Type::RareItem, "RareItem", "rareitem"},
    {Type::Building, "Building", "building"},
    {Type::Decor, "Decor", "decor"},
    {Type::Science, "Science", "science"},
    {Type::Expansion, "Expansion", "expansion"},
    {Type::ChestLevel, "ChestLevel", "chest_level"},
    {Type::ChestLevel, "ChestLevel", "chestlevel"},
    {Type::Vip, "Vip", "vip"},
    {Type::Flowerbed, "Flowerbed", "flowerbed"},
    {Type::FruitTree, "FruitTree", "fruit_tree"},
    {Type::EventLevel, "EventLevel", "event_level"},
    {Type::Soon, "Soon", "soon"},
    {Type::Quest, "Quest", "quest"},
};

// Returns the first row of the type, so ChestLevel is written "chest_level" though "chestlevel" is
// read too. A new Type needs a row in the table, or writing it throws.
const Spelling& SpellingOf(Type type) {
    const auto* found = std::ranges::find(kSpellings, type, &Spelling::type);
    if (found == std::end(kSpellings)) throw std::invalid_argument("Unexpected match case");
    return *found;
}

// `form` picks the column to compare. Letter case is ignored, but underscores count: JSON accepts
// "rareitem" for RareItem and refuses "rare_item".
Type TypeSpelled(std::string_view Spelling::* form, std::string_view text) {
    for (const Spelling& spelling : kSpellings) {
        if (EqualsIgnoringCase(spelling.*form, text)) return spelling.type;
    }
    throw std::invalid_argument(fmt::format("Invalid requirement type '{}'", text));
}

using Words = std::vector<std::string>;

/// The words of each piece that is not blank.
std::vector<Words> SplitPieces(std::string_view text, std::string_view separator) {
    std::vector<Words> pieces;
    for (const std::string& piece : Split(text, separator)) {
        // Dropping empty pieces lets several spaces stand between two words.
        if (!IsBlank(piece)) pieces.push_back(Split(Trim(piece), " ", EmptyPieces::Drop));
    }
    return pieces;
}

// Unlike the words matched by TypeSpelled, a lone "soon" must be in lower case.
bool IsLoneSoon(const Words& words) {
    return words.size() == 1 && words[0] == "soon";
}

// Finds what ParseStringToArray lets through: a lone word such as "level", which it drops, and a
// third word, which it ignores. The separator is fixed because FromJsonForm parses with the
// default one.
void RefuseSlips(std::string_view text) {
    for (const Words& words : SplitPieces(text, ";")) {
        if (words.size() != 2 && !IsLoneSoon(words)) {
            throw FormatError(fmt::format("'{}' is not a requirement such as 'level 5'", Join(words, " ")));
        }
    }
}

void RefuseBadNumber(const Requirement& requirement) {
    constexpr Type kNumeric[] = {Type::Level, Type::Decor, Type::Expansion, Type::ChestLevel,
                                 Type::EventLevel};
    // Called only for its exception; the number is discarded.
    if (std::ranges::count(kNumeric, requirement.type) > 0) requirement.Number();
    if (requirement.type == Type::Building) requirement.BuildingAndLevel();
}

struct ObjectForm {
    std::string value;
    std::string type;

    void Members(JsonMembers& m) {
        m("value", value);
        m.Required("type", type);
    }
};

}  // namespace

Requirement::Requirement(std::string_view typeWord, std::string ofValue)
    : Requirement(TypeSpelled(&Spelling::word, typeWord), std::move(ofValue)) {}

std::vector<Requirement> Requirement::ParseStringToArray(std::string_view text, std::string_view separator) {
    std::vector<Words> pieces = SplitPieces(text, separator);
    std::ranges::reverse(pieces);  // Of several bad words the error names the last.

    std::vector<Requirement> requirements;
    for (const Words& words : pieces) {
        if (words.size() >= 2) requirements.emplace_back(Trim(words[0]), std::string(Trim(words[1])));
        // The value "0" makes the written form "soon 0", two words that the branch above reads
        // back.
        if (IsLoneSoon(words)) requirements.emplace_back(Type::Soon, "0");
    }
    // Restores the order of the text, which the lists of unmet requirements follow.
    std::ranges::reverse(requirements);
    return requirements;
}

std::string Requirement::ToString() const {
    return fmt::format("{}({})", SpellingOf(type).name, value);
}

int Requirement::Number() const {
    // For these three an empty value means 0; for the others it goes to ParseInteger.
    const bool mayBeAbsent = type == Type::Level || type == Type::Decor || type == Type::Expansion;
    return value.empty() && mayBeAbsent ? 0 : ParseInteger(value);
}

std::pair<std::string, int> Requirement::BuildingAndLevel() const {
    const auto colon = value.find(':');
    // "bl_bee_garden:2" gives the kind and 2. Without a colon, substr takes the whole value and
    // the level is 0, which the check treats as any level.
    return {value.substr(0, colon), colon == std::string::npos ? 0 : ParseInteger(value.substr(colon + 1))};
}

Requirement Requirement::FromJsonForm(const Json& json, JsonMode mode) {
    auto form = FromJson<ObjectForm>(json, mode);
    return {TypeSpelled(&Spelling::name, form.type), std::move(form.value)};
}

Json Requirement::ToJsonForm() const {
    return ToJson(ObjectForm{value, std::string(SpellingOf(type).name)});
}

std::string Requirements::ToString() const {
    std::vector<std::string> pieces;
    pieces.reserve(m_Requirements.size());
    for (const auto& [type, value] : m_Requirements) {
        pieces.push_back(fmt::format("{} {}", SpellingOf(type).word, value));
    }
    return Join(pieces, "; ");
}

Requirements Requirements::FromJsonForm(const Json& json, JsonMode mode) {
    Requirements requirements =
        json.IsText() ? Parse(json.AsText()) : FromJson<std::vector<Requirement>>(json, mode);
    if (mode == JsonMode::Strict) {
        // Runs after Parse, so an unknown word in a piece of two has already thrown
        // std::invalid_argument.
        if (json.IsText()) RefuseSlips(json.AsText());
        std::ranges::for_each(requirements, RefuseBadNumber);
    }
    return requirements;
}

Json Requirements::ToJsonForm() const {
    return ToJson(m_Requirements);
}

}  // namespace quoffles
