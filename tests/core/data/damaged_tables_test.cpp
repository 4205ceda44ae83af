/*
 * Feeds tables one damaged member at a time and accepts two outcomes: the row is refused with an
 * error that names the member, or it is read and its description survives another reading
 * unchanged. Any other exception escapes the helper and fails the test.
 */
#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "tests/support/sdk_test.h"

namespace quoffles::Data {
namespace {

using DamagedTablesTest = SdkTest;

/// Reads `row`, and then the same with each member of its record replaced by each bad value.
template <class Table>
void ExpectReadOrRefusedWithItsPlace(std::string_view row) {
    const Json badValues = Json::Parse(R"([null, true, -1, 2147483648, 1e300, 0.5, "", " ", ";", ":",
        "G", "-2147483648G", "a 1;", "a  -1 ", "1G:", "level", "building :", "a 99999D", "a 2 1 0", "\u0000ё",
        [], [null], [[]], [""], [{}], [1, 2, 3], ["a -2147483648 2147483647 100"], ["1G:0"], {}, {"kind": 1}])");

    Table table;
    table.Read(Json::Array{Json::Parse(row)});
    // The members are taken from the table's own description and not from the given row, so a row
    // can be as short as the table allows.
    const Json sound = table.Describe().AsArray()[0];
    for (const auto& [member, original] : sound.AsObject()) {
        for (const Json& bad : badValues.AsArray()) {
            SCOPED_TRACE(std::string(Table::kName) + " " + member + " = " + bad.Dump());
            // A fresh copy each time, so that one bad value never hides behind another.
            Json::Object damaged = sound.AsObject();
            for (auto& [name, value] : damaged) {
                if (name == member) value = bad;
            }
            try {
                table.Read(Json::Array{Json(damaged)});
            } catch (const RowError& error) {
                // Only the start is compared, since the error may point deeper, as in
                // "dropBase[0]".
                EXPECT_THAT(error.member, testing::StartsWith(member));
                continue;
            }
            // A value may be accepted in another spelling, so the second description is compared
            // with the first and not with the bad value.
            const Json understood = table.Describe();
            table.Read(understood);
            EXPECT_EQ(table.Describe().Dump(), understood.Dump());
        }
    }
}

// Between them these tables hold every type of member.
TEST_F(DamagedTablesTest, ABadValueIsRefusedWithItsMemberOrReadsBackTheSame) {
    ExpectReadOrRefusedWithItsPlace<Buildings>(
        R"({"kind": "a", "startPrice": "1G", "requirements": "soon"})");
    ExpectReadOrRefusedWithItsPlace<Drops>(R"({"action": "a", "dropBase": ["a 1 2 3"]})");
    ExpectReadOrRefusedWithItsPlace<Expansions>(R"({"id": 1})");
    ExpectReadOrRefusedWithItsPlace<Flowerbeds>(R"({"kind": "a", "prices": ["1G:1"]})");
    ExpectReadOrRefusedWithItsPlace<GameEvents>(R"({"id": 1, "levels": [{"level": 1}]})");
    ExpectReadOrRefusedWithItsPlace<RareItems>(R"({"kind": "a", "type": "Wood"})");
}

}  // namespace
}  // namespace quoffles::Data
