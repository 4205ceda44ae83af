/*
 * Splits a table into Items as soon as it is constructed and converts their texts when a getter
 * asks. Both constructors build their rows with MakeItem, which pairs the values with the header's
 * columns. The getters look values up by exact column name and differ in what they do about a
 * missing, empty or unreadable one: throw, return a default or return false. Items own their texts
 * and share the file name, so a copied Item stays usable after its parser is gone.
 */
#include "engine/data/csv_parser.h"

#include <fmt/format.h>

#include "engine/base/text.h"

namespace quoffles {
namespace {

/// An optional sign, then digits, with white space around.
std::string_view Unsigned(std::string_view text, bool& valid) {
    // Takes off one leading plus, while a minus stays for ParseNumber: "+5" becomes "5" and "-5"
    // is unchanged.
    std::string_view number = Trim(text);
    valid = true;
    if (number.starts_with('+')) {
        number.remove_prefix(1);
        // With the plus gone, "+-5" would look like a plain "-5", so a second sign makes the text
        // invalid.
        valid = !number.starts_with('-') && !number.starts_with('+');
    }
    return number;
}

std::optional<int> ReadInt(std::string_view text) {
    bool valid = false;
    const std::string_view number = Unsigned(text, valid);
    return valid ? ParseNumber<int>(number) : std::nullopt;
}

std::optional<bool> ReadBool(std::string_view text) {
    const std::string_view word = Trim(text);
    // No other words count: "1", "0" and "yes" give nothing, which the getters of booleans turn
    // into an exception.
    if (EqualsIgnoringCase(word, "true")) return true;
    if (EqualsIgnoringCase(word, "false")) return false;
    return std::nullopt;
}

std::optional<float> ReadFloat(std::string_view text) {
    bool valid = false;
    const std::string_view number = Unsigned(text, valid);
    return valid ? ParseNumber<float>(number) : std::nullopt;
}

}  // namespace

// ---- Item

void CSVParser::Item::Add(std::string key, std::string value) {
    m_List.emplace_back(std::move(key), std::move(value));
}

// Scans in column order, so the first of several equal names wins. The pointer leads into m_List
// and holds until Add changes the list or the Item goes.
const std::string* CSVParser::Item::Find(std::string_view key) const {
    for (const auto& [name, value] : m_List) {
        if (name == key) return &value;
    }
    return nullptr;
}

std::string CSVParser::Item::Kind() const {
    // Uses Find and not GetString, which calls Kind for its own message and would recurse without
    // end in a row that has no "kind".
    const std::string* kind = Find("kind");
    return kind ? *kind : std::string();
}

bool CSVParser::Item::TryGetString(std::string_view key, std::string& value) const {
    const std::string* found = Find(key);
    // Leaves `value` as it was when the key is missing, unlike TryGetInt, which sets 0. An empty
    // cell counts as found; since MakeItem fills short rows, a key is missing when the header
    // lacks it.
    if (!found) return false;
    value = *found;
    return true;
}

std::string CSVParser::Item::TryGetStringOrDefault(std::string_view key) const {
    const std::string* found = Find(key);
    return found ? *found : std::string();
}

const std::string& CSVParser::Item::GetString(std::string_view key, std::string_view file) const {
    const std::string* found = Find(key);
    if (!found)
        throw CsvParseError(fmt::format("GetString {} isRequired, kind='{}', file='{}'", key, Kind(), file));
    // The reference is to the text inside this Item and must not outlive it.
    return *found;
}

std::vector<std::string> CSVParser::Item::GetValues(std::string_view key) const {
    std::vector<std::string> values;
    // Under the header "id,tag,tag", the row "7,a,b" gives "a" and "b" for "tag". The shorter row
    // "7,a" gives "a" and an empty text, so empty values count here.
    for (const auto& [name, value] : m_List) {
        if (name == key) values.push_back(value);
    }
    return values;
}

std::vector<std::string> CSVParser::Item::GetStrings(std::string_view key, std::string_view file) const {
    std::vector<std::string> values = GetValues(key);
    if (values.empty()) {
        throw CsvParseError(
            fmt::format("GetStrings {} is Requires, kind='{}', file='{}'", key, Kind(), file));
    }
    return values;
}

bool CSVParser::Item::TryGetStrings(std::string_view key, std::vector<std::string>& values) const {
    // Replaces what the caller had in `values`, leaving it empty when there is no such key.
    values = GetValues(key);
    return !values.empty();
}

int CSVParser::Item::GetInt(std::string_view fieldName) const {
    const std::string* found = Find(fieldName);
    // An empty cell is treated as a missing one, but a cell of spaces is not empty here and goes
    // on to ReadInt.
    if (!found || found->empty()) {
        throw CsvParseError(
            fmt::format("GetInt {} isRequired, kind='{}', file = '{}'", fieldName, Kind(), *m_FileName));
    }
    const std::optional<int> number = ReadInt(*found);
    if (!number) {
        throw CsvParseError(
            fmt::format("ParseInt {} error, kind='{}', file = '{}'", fieldName, Kind(), *m_FileName));
    }
    return *number;
}

bool CSVParser::Item::GetBool(std::string_view fieldName, std::string_view file) const {
    const std::string* found = Find(fieldName);
    if (!found || found->empty()) {
        throw CsvParseError(
            fmt::format("GetBool {} isRequired, kind='{}', file = '{}'", fieldName, Kind(), file));
    }
    const std::optional<bool> value = ReadBool(*found);
    if (!value)
        throw CsvParseError(fmt::format("GetBool {} error, kind='{}', file = '{}'", fieldName, Kind(), file));
    return *value;
}

int CSVParser::Item::GetIntOrDefault(std::string_view fieldName) const {
    int result = 0;
    // The returned flag is not needed, because TryGetInt has already set 0 when it gives false.
    // Its exception for an unreadable value passes through.
    TryGetInt(fieldName, result);
    return result;
}

bool CSVParser::Item::GetBoolOrDefault(std::string_view fieldName, bool defaultValue) const {
    const std::string* found = Find(fieldName);
    if (!found || found->empty()) return defaultValue;
    const std::optional<bool> value = ReadBool(*found);
    if (!value) throw CsvParseError(fmt::format("TryGetBool {} error, kind='{}'", fieldName, Kind()));
    return *value;
}

bool CSVParser::Item::TryGetInt(std::string_view fieldName, int& result) const {
    // Set before anything can fail, so the caller finds 0 even after an exception.
    result = 0;
    const std::string* found = Find(fieldName);
    if (!found || found->empty()) return false;
    const std::optional<int> number = ReadInt(*found);
    if (!number) throw CsvParseError(fmt::format("ParseInt {} error, kind='{}'", fieldName, Kind()));
    result = *number;
    return true;
}

bool CSVParser::Item::TryGetFloat(std::string_view fieldName, float& result) const {
    result = 0;
    const std::string* found = Find(fieldName);
    if (!found || found->empty()) return false;
    const std::optional<float> number = ReadFloat(*found);
    // This is a std::logic_error, whereas CsvParseError is a std::runtime_error, so a handler for
    // CsvParseError does not catch it.
    if (!number) throw std::invalid_argument(fmt::format("'{}' of {} is not a number", *found, fieldName));
    result = *number;
    return true;
}

bool CSVParser::Item::TryGetObject(std::string_view key, std::optional<Value>& value) const {
    value.reset();
    const std::string* found = Find(key);
    if (!found || found->empty()) return false;
    // The order decides the type: a whole number such as "5" would also read as a float, so the
    // integer is tried first. "2.5" becomes a float, "True" a boolean.
    if (const std::optional<int> number = ReadInt(*found)) {
        value = *number;
    } else if (const std::optional<float> real = ReadFloat(*found)) {
        value = *real;
    } else if (const std::optional<bool> flag = ReadBool(*found)) {
        value = *flag;
    } else {
        // The text is stored as it stands in the cell, with the white space that the readers above
        // ignore.
        value = *found;
    }
    return true;
}

const std::string& CSVParser::Item::operator[](std::string_view key) const {
    const std::string* found = Find(key);
    if (!found) throw std::out_of_range(fmt::format("key:{}, , file = '{}'", key, *m_FileName));
    return *found;
}

std::vector<std::string> CSVParser::Item::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_List.size());
    for (const auto& pair : m_List) keys.push_back(pair.first);
    return keys;
}

// ---- CSVParser

CSVParser::CSVParser(std::string_view fileData, std::string fileName)
    : m_FileName(std::make_shared<const std::string>(std::move(fileName))) {
    m_Lines = Split(fileData, LINE_SEPARATOR);
    if (!m_Lines.empty() && m_Lines.back().empty()) m_Lines.pop_back();
    if (m_Lines.empty()) throw std::invalid_argument("Data is empty");
    // The header line decides for the whole text whether '\r' is cut. This has to come before the
    // header is split, or the last column's name would end in '\r' and Find would not match it.
    if (m_Lines.front().ends_with('\r')) {
        for (std::string& line : m_Lines) {
            while (line.ends_with('\r')) line.pop_back();
        }
    }
    // Names and values are not trimmed: the header "a, b" names the second column " b", and a
    // lookup needs that space.
    m_Heads = Split(m_Lines.front(), FIELD_SEPARATOR);
    for (std::size_t i = 1; i < m_Lines.size(); ++i) {
        // The '\r' is gone by now, so a blank line ending in "\r\n" is skipped as well. Skipped
        // lines stay in m_Lines, so places in Lines and Items can differ.
        if (m_Lines[i].empty()) continue;
        m_Items.push_back(MakeItem(Split(m_Lines[i], FIELD_SEPARATOR)));
    }
}

CSVParser::CSVParser(std::vector<std::string> head, const std::vector<std::vector<std::string>>& rows,
                     std::string fileName)
    : m_Heads(std::move(head)), m_FileName(std::make_shared<const std::string>(std::move(fileName))) {
    // MakeItem reads m_Heads and m_FileName, so the rows are built in the body, when both are set.
    for (const std::vector<std::string>& row : rows) m_Items.push_back(MakeItem(row));
}

CSVParser::Item CSVParser::MakeItem(const std::vector<std::string>& values) const {
    Item item(m_FileName);
    // Goes by the header, not the row: under "a,b,c" the row "1,2" gives c an empty text, and
    // "1,2,3,4" loses the 4.
    for (std::size_t column = 0; column < m_Heads.size(); ++column) {
        item.Add(m_Heads[column], column < values.size() ? values[column] : std::string());
    }
    return item;
}

}  // namespace quoffles
