/*
 * Reads the rows of the valley's areas and finds one by its id. Four members are short texts that
 * list garbage groups with a count or with growth times; ParseEntries splits each text and hands
 * the words after a group to ParseMax or ParseTimes.
 */
#include "core/data/board/expansions.h"

#include "core/values/duration.h"
#include "core/values/text_forms.h"

namespace quoffles::Data {
namespace {

using Words = std::span<const std::string>;

int ParseMax(Words words) {
    if (words.empty()) throw FormatError("a group lacks its count");
    return ParseInteger(words.front());
}

// A group without times gives an empty list, whereas ParseMax throws for a missing count.
std::vector<int> ParseTimes(Words words) {
    std::vector<int> times;
    for (const std::string& word : words) times.push_back(Utils::ParseTime(word));
    return times;
}

/// `parseValue` gets the words that follow an entry's group. Of two entries for a group the later holds.
template <class T>
ByGarbageGroup<T> ParseEntries(const std::string& member, std::string_view text, T (*parseValue)(Words)) try {
    ByGarbageGroup<T> entries;
    if (text.empty()) return entries;
    for (const std::string& entry : Split(text, ";")) {
        const std::vector<std::string> words = Split(Trim(entry), " ");
        // A repeated group keeps its first place but takes the later value: "bush 12; stone 8;
        // bush 5" gives bush 5, then stone 8.
        auto place = std::ranges::find(entries, words.at(0), &std::pair<std::string, T>::first);
        if (place == entries.end()) place = entries.emplace(place, words[0], T());
        place->second = parseValue(Words(words).subspan(1));
    }
    return entries;
} catch (const FormatError& error) {
    // Adds the member's name, so that the error tells which of the texts is malformed.
    throw JsonError(error.what(), member);
}

}  // namespace

void ExpansionItem::Members(JsonMembers& m) {
    m.Required("id", id);
    m("building", building);
    m("removeBuilding", removeBuilding);
    m("content", content);
    m("unlockDetails", unlockDetails);
    m("raw_garbageMax", raw_garbageMax);
    m("raw_garbageGrow", raw_garbageGrow);
    m("raw_specialMax", raw_specialMax);
    m("raw_specialGrow", raw_specialGrow);
    // The parsing below needs the raw texts that the calls above have just filled; when the row is
    // not being read, the parsed lists stay as they are.
    if (!m.IsReading()) return;

    garbageMax = ParseEntries("raw_garbageMax", raw_garbageMax, ParseMax);
    garbageGrow = ParseEntries("raw_garbageGrow", raw_garbageGrow, ParseTimes);
    specialMax = ParseEntries("raw_specialMax", raw_specialMax, ParseMax);
    specialGrow = ParseEntries("raw_specialGrow", raw_specialGrow, ParseTimes);
}

const ExpansionItem* Expansions::FindItem(int areaId) const {
    return FindFirst([=](const ExpansionItem& area) { return area.id == areaId; });
}

}  // namespace quoffles::Data
