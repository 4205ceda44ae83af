/*
 * Exercises two separate readers of comma-separated text that differ in their rules. CSVParser
 * splits a text into items whose typed getters trim, convert and report errors with the item's
 * kind and often the file. CsvImport understands quoted cells, refuses rows with too many cells,
 * and turns a sheet of names and values into a single row. Its CsvRow getters mostly fall back to
 * a default when a cell is blank. The expected messages are compared whole, so their spelling and
 * spacing are part of what is tested.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/data/csv_import.h"
#include "engine/data/csv_parser.h"
#include "engine/platform/files.h"
#include "engine/runtime/service.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// Goes through List() and not through lookups by key, so repeated heads and their order stay
// visible in the result.
std::vector<std::vector<std::string>> PairsOf(const CSVParser& parser) {
    std::vector<std::vector<std::string>> rows;
    for (const CSVParser::Item& item : parser.Items()) {
        std::vector<std::string> row;
        for (const auto& [key, value] : item.List()) row.push_back(fmt::format("{}={}", key, value));
        rows.push_back(row);
    }
    return rows;
}

TEST(CsvParserTest, LinesAndRowsAreReadAlikeWhateverTheLineEndsAndGaps) {
    // The blank line gives no item, the fourth cell of k2 has no head and is dropped, and the
    // cells that k3 lacks read as empty.
    const CSVParser unix_("kind,count,kind\nk1,5,x\n\nk2,,y,extra\nk3\n", "a.csv");
    const CSVParser windows("kind,count,kind\r\nk1,5,x\r\n\r\nk2,,y,extra\r\nk3\r\n");
    EXPECT_EQ(PairsOf(unix_), PairsOf(windows));
    EXPECT_THAT(PairsOf(unix_), ElementsAre(ElementsAre("kind=k1", "count=5", "kind=x"),
                                            ElementsAre("kind=k2", "count=", "kind=y"),
                                            ElementsAre("kind=k3", "count=", "kind=")));
    EXPECT_THAT(unix_.Heads(), ElementsAre("kind", "count", "kind"));
    // Heads, k1, the blank line, k2 and k3 make five, although only three of them become items.
    EXPECT_EQ(unix_.Lines().size(), 5U);

    const CSVParser::Item& first = unix_.Items()[0];
    // With a repeated head, GetString takes the first cell and GetStrings collects the cells of
    // both.
    EXPECT_EQ(first.GetString("kind", "f"), "k1");
    EXPECT_THAT(first.GetStrings("kind", "f"), ElementsAre("k1", "x"));
    EXPECT_THAT(first.Keys(), ElementsAre("kind", "count", "kind"));
    EXPECT_EQ(unix_.Items()[1].GetIntOrDefault("count"), 0);
    EXPECT_EQ(unix_.Items()[2].TryGetStringOrDefault("missing"), "");

    EXPECT_THAT([] { CSVParser(""); }, ThrowsMessage<std::invalid_argument>("Data is empty"));
    // Rows handed over ready-made follow the same rule as parsed ones: a short row is filled up
    // with empty cells and a long one is cut to the heads.
    EXPECT_THAT(PairsOf(CSVParser({"a", "b"}, {{"1"}, {"1", "2", "3"}})),
                ElementsAre(ElementsAre("a=1", "b="), ElementsAre("a=1", "b=2")));
}

TEST(CsvParserTest, TypedGettersReadTheirValueOrSayWhatAndWhereIsWrong) {
    // The blanks around -7 and after TRUE are deliberate: the getters must trim them, and flags
    // must ignore case. The second row has an unreadable cell under n, flag and real, and an empty
    // one under text.
    const CSVParser parser("kind,n,flag,real,text\nk1, -7 ,TRUE ,2.5,abc\nk2,x,maybe,z,\n", "items.csv");
    const CSVParser::Item& good = parser.Items()[0];
    const CSVParser::Item& bad = parser.Items()[1];

    EXPECT_EQ(good.GetInt("n"), -7);
    EXPECT_TRUE(good.GetBool("flag", "f"));
    EXPECT_TRUE(good.GetBoolOrDefault("missing", true));
    float real = 0;
    EXPECT_TRUE(good.TryGetFloat("real", real));
    EXPECT_EQ(real, 2.5F);
    int number = 1;
    EXPECT_FALSE(bad.TryGetInt("text", number));
    // A failed TryGetInt overwrites its output, so the 1 set before is gone.
    EXPECT_EQ(number, 0);

    // TryGetObject picks the type from the text. -7 could also be read as a float but is expected
    // as an int, and what is neither number nor flag stays a text. An empty cell gives no value.
    std::optional<CSVParser::Item::Value> value;
    EXPECT_TRUE(good.TryGetObject("n", value));
    EXPECT_EQ(*value, CSVParser::Item::Value(-7));
    EXPECT_TRUE(good.TryGetObject("real", value));
    EXPECT_EQ(*value, CSVParser::Item::Value(2.5F));
    EXPECT_TRUE(good.TryGetObject("flag", value));
    EXPECT_EQ(*value, CSVParser::Item::Value(true));
    EXPECT_TRUE(good.TryGetObject("text", value));
    EXPECT_EQ(*value, CSVParser::Item::Value(std::string("abc")));
    EXPECT_FALSE(bad.TryGetObject("text", value));

    // An empty or missing cell is reported as required, an unreadable one as an error; the
    // OrDefault getters forgive only the former and still throw for "x" or "maybe". The file shown
    // is the argument where one is passed, and otherwise the name given to the parser.
    const std::pair<std::function<void()>, std::string> errors[] = {
        {[&] { good.GetString("none", "F"); }, "GetString none isRequired, kind='k1', file='F'"},
        {[&] { good.GetStrings("none", "F"); }, "GetStrings none is Requires, kind='k1', file='F'"},
        {[&] { bad.GetInt("text"); }, "GetInt text isRequired, kind='k2', file = 'items.csv'"},
        {[&] { bad.GetInt("n"); }, "ParseInt n error, kind='k2', file = 'items.csv'"},
        {[&] { bad.GetBool("text", "F"); }, "GetBool text isRequired, kind='k2', file = 'F'"},
        {[&] { bad.GetBool("flag", "F"); }, "GetBool flag error, kind='k2', file = 'F'"},
        {[&] { bad.GetIntOrDefault("n"); }, "ParseInt n error, kind='k2'"},
        {[&] { bad.GetBoolOrDefault("flag"); }, "TryGetBool flag error, kind='k2'"},
    };
    for (const auto& [call, message] : errors) EXPECT_THAT(call, ThrowsMessage<CsvParseError>(message));
    EXPECT_THAT([&] { (void)good["none"]; },
                ThrowsMessage<std::out_of_range>("key:none, , file = 'items.csv'"));
    // An unreadable text makes TryGetFloat throw, so its callers cannot count on a false result
    // alone.
    EXPECT_THROW(bad.TryGetFloat("real", real), std::invalid_argument);
    // One leading sign is accepted, as in the +3 below, but not two in a row.
    EXPECT_THROW(CSVParser("n\n+-1\n").Items()[0].GetInt("n"), CsvParseError);
    EXPECT_EQ(CSVParser("n\n +3\n").Items()[0].GetInt("n"), 3);
}

class CsvImportTest : public EngineTest {};

TEST_F(CsvImportTest, QuotedCellsKeepTheirCommasAndLoseTheirOuterQuotes) {
    const std::string path = Service<Files>().DataPath("t.csv");
    // The last line has two cells under four heads, which is allowed: its tags read as missing and
    // take the default below.
    Service<Files>().Write(path, "id,\"name\",tags,n\r\n1,\"Hedgehog, small\",a;; b,\r\n2,say \"\"hi\"\"\n",
                           WriteMode::Truncate);
    const CsvImport import = CsvImport::Open(path);
    EXPECT_THAT(import.Columns(), ElementsAre("id", "name", "tags", "n"));
    const std::vector<CsvRow> rows = import.Each();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].FieldValue("name"), "Hedgehog, small");
    EXPECT_EQ(rows[1].FieldValue("id"), "2");
    // Quotes are stripped only at the ends of a cell. Both closing ones go, while the pair in the
    // middle stays doubled.
    EXPECT_EQ(rows[1].String("name"), "say \"\"hi");
    EXPECT_EQ(rows[1].String("tags", "none"), "none");
    // Parts are split at semicolons; the empty part between the two is dropped, and the blank
    // before b is kept.
    EXPECT_THAT(*rows[0].ArrayOfStrings("tags"), ElementsAre("a", " b"));
    EXPECT_EQ(rows[0].Integer("n", 4), 4);
    EXPECT_THAT([&] { rows[0].FieldValue("zz"); }, ThrowsMessage<std::out_of_range>("zz"));

    EXPECT_THROW(CsvImport::Parse(""), std::runtime_error);
    // Unlike CSVParser, which drops surplus cells, CsvImport refuses a row longer than its heads.
    EXPECT_THROW(CsvImport::Parse("a,b\n1,2,3\n"), std::runtime_error);
    EXPECT_THROW(CsvImport::Open(Service<Files>().DataPath("none.csv")), FileError);
}

TEST_F(CsvImportTest, ADataSheetIsOneRowOfNamedValues) {
    // Heads of name and value mark a sheet to be turned on its side: the names become columns and
    // the values one row. The comment after "1,5" does not appear, while the level line, whose
    // second cell is empty, is expected to give "top".
    const CsvImport sheet =
        CsvImport::Parse("\"name\",\"value\",comment\nspeed,\"1,5\",how fast\nlevel,,top\n");
    EXPECT_THAT(sheet.Columns(), ElementsAre("speed", "level"));
    EXPECT_THAT(sheet.Rows(), ElementsAre(ElementsAre("1,5", "top")));
    EXPECT_THAT([] { CsvImport::Parse("name,value\nspeed,1,fast\n"); },
                ThrowsMessage<std::runtime_error>("Unknown data sheet format!"));
    EXPECT_THAT([] { CsvImport::Parse("name,value\nspeed\n"); },
                ThrowsMessage<std::runtime_error>("Unknown data sheet format!"));
}

TEST_F(CsvImportTest, NumbersAndFlagsReadAsWrittenOrFallBack) {
    // The line holding a single blank still counts as a row, so it is rows[3] and the later
    // indices depend on it.
    const CsvImport import = CsvImport::Parse("v\n0\n1\nno\n \n\"(1,234.50 $)\"\n-2e3\nabc\n7;x\n");
    const std::vector<CsvRow> rows = import.Each();
    EXPECT_FALSE(rows[0].Boolean("v", true));
    EXPECT_TRUE(rows[1].Boolean("v"));
    // "no" counts as true; of the texts tried here only "0" is false, and a blank cell takes the
    // default.
    EXPECT_TRUE(rows[2].Boolean("v"));
    EXPECT_TRUE(rows[3].Boolean("v", true));
    EXPECT_EQ(rows[3].Double("v", 5), 5);
    // Parentheses mean a negative amount, and the thousands comma and the currency sign are
    // ignored.
    EXPECT_EQ(rows[4].Double("v"), -1234.5);
    EXPECT_EQ(rows[5].Single("v"), -2000.0F);
    EXPECT_EQ(rows[6].Double("v", 5), 0) << "a text that is no number is 0, not the default";
    EXPECT_THROW(rows[6].Integer("v"), std::invalid_argument);
    EXPECT_THROW(rows[7].ArrayOfIntegers("v"), std::invalid_argument);
    EXPECT_THAT(*rows[1].ArrayOfIntegers("v"), ElementsAre(1));
    EXPECT_EQ(rows[3].ArrayOfIntegers("v"), std::nullopt);
}

}  // namespace
}  // namespace quoffles
