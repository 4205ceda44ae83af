/*
 * Turns the text of a level map into lists of cells for each area, in one pass over the lines.
 * Lines up to "map" are headings, which set the origin and fill a table from character to area and
 * ground. Each later line is a row, whose characters are looked up in that table and become cells,
 * so a heading has to come before the rows that depend on it. A mistake the reader finds ends the
 * reading with an exception, and no half-read result gets out.
 */
#include "core/level/level_map.h"

#include <array>
#include <optional>

#include "engine/base/bytes.h"
#include "engine/base/text.h"

namespace quoffles {
namespace {

// The greatest area number a "cells" line may give, and so the most entries that ReadMeaning can
// make.
constexpr int kMaxAreas = 31;

enum class Ground { Expansion, Path, Road };

struct Meaning {
    int area = 0;  ///< 0 for a character that means nothing yet.
    Ground ground = Ground::Expansion;
};

class MapReader {
public:
    LevelAreasData Read(std::string_view text) {
        std::size_t begin = 0;
        // With `<=`, a text that ends in a line break gets one last empty line, which adds no
        // cells. An empty text is read as one empty line and then fails for want of a map.
        while (begin <= text.size()) {
            std::size_t end = text.find('\n', begin);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(begin, end - begin);
            if (line.ends_with('\r')) line.remove_suffix(1);
            ++m_Line;
            if (m_InMap) {
                ReadRow(line);
            } else {
                ReadHeading(line);
            }
            begin = end + 1;
        }
        if (!m_InMap) Fail(0, "the map is missing: it begins after a line that says \"map\"");
        return std::move(m_Data);
    }

private:
    // Column 0 stands for a mistake of the whole line; real columns count from 1.
    [[noreturn]] void Fail(std::size_t column, std::string_view problem) const {
        throw FormatError(column ? fmt::format("line {}, column {}: {}", m_Line, column, problem)
                                 : fmt::format("line {}: {}", m_Line, problem));
    }

    int Number(std::string_view word) const {
        if (const auto number = ParseNumber<int>(word)) return *number;
        Fail(0, fmt::format("\"{}\" is no whole number", word));
    }

    void ReadHeading(std::string_view line) {
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.starts_with('#')) return;
        const std::vector<std::string> words = Split(trimmed, " ", EmptyPieces::Drop);
        const std::string& keyword = words.front();
        if (keyword == "map" && words.size() == 1) {
            m_InMap = true;
            // The origin is final here, since no heading is read after "map".
            m_Row = m_Origin.y;
        } else if (keyword == "origin" && words.size() == 3) {
            m_Origin = {Number(words[1]), Number(words[2])};
        } else if (keyword == "cells" && words.size() == 4) {
            ReadMeaning(words[1], words[2], words[3]);
        } else {
            Fail(0, "expected \"origin X Y\", \"cells CHARACTER AREA GROUND\" or \"map\"");
        }
    }

    void ReadMeaning(std::string_view character, std::string_view area, std::string_view ground) {
        // Split dropped the empty pieces, so there is a first character.
        const auto code = static_cast<unsigned char>(character.front());
        if (character.size() != 1 || code <= ' ' || code >= 127 || character == "." || character == "#") {
            Fail(0, fmt::format("\"{}\" cannot stand for cells: use one letter, digit or sign", character));
        }
        Meaning& meaning = m_Meanings[code];
        if (meaning.area) Fail(0, fmt::format("\"{}\" has a meaning already", character));
        meaning.area = Number(area);
        if (meaning.area < 1 || meaning.area > kMaxAreas) Fail(0, fmt::format("there is no area {}", area));
        if (ground == "expansion") {
            meaning.ground = Ground::Expansion;
        } else if (ground == "path") {
            meaning.ground = Ground::Path;
        } else if (ground == "road") {
            meaning.ground = Ground::Road;
        } else {
            Fail(0, fmt::format("the ground \"{}\" is none of expansion, path and road", ground));
        }
        // The list only grows: naming area 3 first makes three entries, and a later area 1 finds
        // its own already there. This also keeps ReadRow's index within the list.
        if (std::ssize(m_Data.areas) < meaning.area) m_Data.areas.resize(meaning.area);
    }

    void ReadRow(std::string_view line) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char character = line[i];
            if (character == '.' || character == ' ') continue;
            // Only ASCII can be given a meaning, and the table holds no more.
            const auto code = static_cast<unsigned char>(character);
            const Meaning* meaning = code < m_Meanings.size() ? &m_Meanings[code] : nullptr;
            if (!meaning || !meaning->area)
                Fail(i + 1, fmt::format("\"{}\" has no meaning; say it with \"cells\"", character));
            Areas& area = m_Data.areas[meaning->area - 1];
            // With the origin at -52 -65, the third character of the first row has i = 2 and
            // becomes the cell -50 -65. Skipped characters still count in i.
            const Cell cell(m_Origin.x + static_cast<int>(i), m_Row);
            switch (meaning->ground) {
                case Ground::Expansion:
                    area.expansions.push_back(cell);
                    break;
                case Ground::Path:
                    area.paths.push_back(cell);
                    break;
                case Ground::Road:
                    area.roads.push_back(cell);
                    break;
            }
        }
        // An empty line counts as a row too, so a blank line within the map moves the later rows
        // down by one.
        ++m_Row;
    }

    LevelAreasData m_Data;
    std::array<Meaning, 128> m_Meanings{};
    Cell m_Origin{0, 0};
    int m_Row = 0;
    int m_Line = 0;
    bool m_InMap = false;
};

}  // namespace

LevelAreasData ReadLevelMap(std::string_view text) {
    return MapReader().Read(text);
}

}  // namespace quoffles
