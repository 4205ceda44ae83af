/*
 * Turns the text of a table into column names and rows of plain texts, and converts a cell when a
 * CsvRow getter asks for it. A malformed number therefore shows up in the getter, not on import.
 * Parse lets the header line choose between two layouts: one row a line, or a data sheet whose
 * lines together make a single row. Each then hands out CsvRow views that point into the import's
 * own lists.
 */
#include "engine/data/csv_import.h"

#include <regex>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/platform/files.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

// Strips whole runs of quotes at both ends, not one pair: `"say ""hi"""` becomes `say ""hi`.
std::string WithoutQuotes(std::string_view cell) {
    while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
    return std::string(cell);
}

/// At commas outside double quotes; the quotes stay in the cells.
std::vector<std::string> SplitQuoted(std::string_view line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (const char c : line) {
        // The quote only switches the state here and is still added to the cell below. A doubled
        // quote switches twice and so changes nothing. After an unclosed quote, the rest of the
        // line is one cell.
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            cells.push_back(std::move(cell));
            // A moved-from string has an unspecified value, so it is cleared before the next cell
            // is gathered.
            cell.clear();
        } else {
            cell.push_back(c);
        }
    }
    // The last cell has no comma after it. An empty line thus gives one empty cell, and a trailing
    // comma an empty last cell.
    cells.push_back(std::move(cell));
    return cells;
}

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines = Split(text, "\n");
    // Drops one empty last piece, such as a closing newline leaves. This comes before the '\r' is
    // cut, so a last line of just '\r' remains as an empty line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (std::string& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

/// A number as a person may write it: "(1,234.50 $)" is -1234.5. Nothing when it still does not read.
std::optional<double> ReadLooseNumber(std::string_view text) {
    std::string number;
    bool negative = false;
    std::string_view rest = Trim(text);
    // Parentheses are looked for before the currency signs go, so they must be outermost, as in
    // "($5)".
    if (rest.size() >= 2 && rest.front() == '(' && rest.back() == ')') {
        negative = true;
        rest = rest.substr(1, rest.size() - 2);
    }
    for (const std::string_view sign : {"$", "\u00a4", "\u20ac", "\u00a3"}) {
        // From the second pass on, `rest` views `number`, which this assignment overwrites; `rest`
        // must be pointed at the new text at once.
        number = ReplaceAll(rest, sign, "");
        rest = number;
    }
    number = ReplaceAll(Trim(rest), ",", "");
    std::string_view digits = Trim(number);
    if (digits.starts_with('+') || digits.starts_with('-')) {
        // A minus inside parentheses cancels them: "(-5)" is 5, while "(+5)" is -5.
        negative = negative != digits.starts_with('-');
        digits.remove_prefix(1);
    }
    // Refuses a second sign, as in "--5", so that ParseNumber gets digits without one.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') return std::nullopt;
    const std::optional<double> value = ParseNumber<double>(digits);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

}  // namespace

// ---- CsvRow

std::string CsvRow::FieldValue(std::string_view name) const {
    for (std::size_t column = 0; column < m_Names->size(); ++column) {
        if ((*m_Names)[column] != name) continue;
        return column < m_Data->size() ? std::string(Trim((*m_Data)[column])) : std::string();
    }
    // This reaches the caller of a getter even when a default was given: defaults cover blank
    // cells, not unknown columns.
    throw std::out_of_range(std::string(name));
}

std::optional<std::string> CsvRow::String(std::string_view fieldName,
                                          std::optional<std::string> defaultValue) const {
    std::string value = FieldValue(fieldName);
    if (IsBlank(value)) return defaultValue;
    return value;
}

bool CsvRow::Boolean(std::string_view fieldName, bool defaultValue) const {
    const std::string value = FieldValue(fieldName);
    if (IsBlank(value)) return defaultValue;
    // The value is already trimmed, so " 0 " is false, but "false" and "00" are true.
    return value != "0";
}

int CsvRow::Integer(std::string_view fieldName, int defaultValue) const {
    const std::string value = FieldValue(fieldName);
    if (IsBlank(value)) return defaultValue;
    std::string_view digits = value;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    // The plus has been taken off by hand, so "+-5" has to be refused here or its rest would be
    // read as -5.
    const std::optional<int> number =
        digits.starts_with('-') && value.starts_with('+') ? std::nullopt : ParseNumber<int>(digits);
    if (!number) throw std::invalid_argument(fmt::format("'{}' of {} is not an integer", value, fieldName));
    return *number;
}

std::optional<std::vector<int>> CsvRow::ArrayOfIntegers(std::string_view fieldName,
                                                        std::string_view separator,
                                                        std::optional<std::vector<int>> defaultValue) const {
    const std::string value = FieldValue(fieldName);
    // FieldValue has trimmed the cell, so one of white space counts as empty too. A cell of
    // separators alone, such as ";;", gives an empty list and not the default.
    if (value.empty()) return defaultValue;
    std::vector<int> numbers;
    for (const std::string& piece : Split(value, separator, EmptyPieces::Drop)) {
        const std::optional<int> number = ParseNumber<int>(Trim(piece));
        if (!number)
            throw std::invalid_argument(fmt::format("'{}' of {} is not an integer", piece, fieldName));
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::vector<std::string>> CsvRow::ArrayOfStrings(
    std::string_view fieldName, std::string_view separator,
    std::optional<std::vector<std::string>> defaultValue) const {
    const std::string value = FieldValue(fieldName);
    if (value.empty()) return defaultValue;
    // FieldValue trims the ends of the whole cell, but spaces next to a separator stay: "a; b"
    // gives "a" and " b".
    return Split(value, separator, EmptyPieces::Drop);
}

double CsvRow::Double(std::string_view fieldName, double defaultValue) const {
    const std::string value = FieldValue(fieldName);
    if (IsBlank(value)) return defaultValue;
    return ReadLooseNumber(value).value_or(0);
}

float CsvRow::Single(std::string_view fieldName, float defaultValue) const {
    const std::string value = FieldValue(fieldName);
    if (IsBlank(value)) return defaultValue;
    return static_cast<float>(ReadLooseNumber(value).value_or(0));
}

// ---- CsvImport

CsvImport CsvImport::Open(const std::string& path) {
    // Parse copies what it keeps, so the text that was read may go when this statement ends.
    return Parse(Service<Files>().Read(path));
}

CsvImport CsvImport::Parse(std::string_view text) {
    const std::vector<std::string> lines = LinesOf(text);
    if (lines.empty()) throw std::runtime_error("The table has no header line");
    CsvImport import;
    std::vector<std::string> header;
    // Unlike the lines below it, the header is split at quoted commas too, so a column name cannot
    // hold a comma.
    for (const std::string& cell : Split(lines.front(), ",")) header.push_back(WithoutQuotes(cell));

    // The names must match exactly, in case and order, once their quotes are gone. An ordinary
    // table with just these columns is read as a sheet too.
    const bool sheet = header == std::vector<std::string>{"name", "value"};
    const bool commentedSheet = header == std::vector<std::string>{"name", "value", "comment"};
    if (sheet || commentedSheet) {
        const std::size_t mostFields = sheet ? 2 : 3;
        // A quoted run is tried first, so `speed,"1,5",fast` gives three fields. An empty field
        // matches nothing, so `speed,` counts as one field and is refused.
        static const std::regex kField("[\"].+?[\"]|[^,]+");
        std::vector<std::string> values;
        // The lines "speed,5" and "range,7" give the columns speed and range and the one row 5, 7.
        // Names and values grow together, which keeps their places matched. A comment field is
        // counted but not stored.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::vector<std::string> fields;
            for (auto match = std::sregex_iterator(lines[i].begin(), lines[i].end(), kField);
                 match != std::sregex_iterator(); ++match) {
                fields.push_back(match->str());
            }
            if (fields.size() < 2 || fields.size() > mostFields)
                throw std::runtime_error("Unknown data sheet format!");
            import.m_Columns.push_back(WithoutQuotes(fields[0]));
            values.push_back(WithoutQuotes(fields[1]));
        }
        import.m_Rows.push_back(std::move(values));
        return import;
    }

    import.m_Columns = std::move(header);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> cells = SplitQuoted(lines[i]);
        if (cells.size() > import.m_Columns.size()) {
            throw std::runtime_error(fmt::format("Line {} has {} cells, more than the header's {}", i + 1,
                                                 cells.size(), import.m_Columns.size()));
        }
        // The quotes go after the split, which needs them to tell a comma inside a cell from a
        // separator.
        for (std::string& cell : cells) cell = WithoutQuotes(cell);
        import.m_Rows.push_back(std::move(cells));
    }
    return import;
}

std::vector<CsvRow> CsvImport::Each() const {
    std::vector<CsvRow> rows;
    rows.reserve(m_Rows.size());
    // `row` must be a reference: CsvRow keeps its address, and a copy would die with each pass of
    // the loop.
    for (const std::vector<std::string>& row : m_Rows) rows.emplace_back(m_Columns, row);
    return rows;
}

}  // namespace quoffles
