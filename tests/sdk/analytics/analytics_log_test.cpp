/*
 * Checks the analytics log by adding records through its service and reading back the file it
 * writes. A line of that file is one JSON object, and the tests cover its exact text, the size
 * limit across relaunches and writing that fails for a while.
 */
#include "sdk/analytics/analytics_log.h"

#include "engine/base/text.h"
#include "engine/data/json.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using Type = AnalyticsRecord::Type;

class AnalyticsLogTest : public EngineTest {
protected:
    static void Add(const AnalyticsRecord& record) { Service<AnalyticsLog>().Add(record); }

    // A file that does not exist yet reads as empty text, which gives no lines.
    std::string Contents() const { return m_Files.Peek(AnalyticsLog::kFileName).value_or(""); }
    std::vector<std::string> Lines() const { return Split(Contents(), "\n", EmptyPieces::Drop); }
};

TEST_F(AnalyticsLogTest, WritesALineARecordAndTheMetadataWithErrors) {
    Service<AnalyticsLog>().SetCrashMetadata("UserID", "old");
    // The later value replaces the earlier one under the same key, and only the error's line
    // carries it.
    Service<AnalyticsLog>().SetCrashMetadata("UserID", "u1");
    // The line break in the name must be written escaped, or this record would take up two lines.
    Add({Type::Event, "two\nlines", {{"n", 1}, {"on", true}}});
    Add({Type::Error, "SaveGame"});

    EXPECT_THAT(Lines(),
                testing::ElementsAre(
                    R"({"time":1748854800000,"type":"event","name":"two\nlines","values":{"n":1,"on":true}})",
                    R"({"time":1748854800000,"type":"error","name":"SaveGame","metadata":{"UserID":"u1"}})"));
}

TEST_F(AnalyticsLogTest, StaysBoundedAcrossRunsAndKeepsTheNewestWholeLines) {
    // Fifty records of a twentieth of the limit come to about two and a half times the limit, so
    // old lines have to go.
    const std::string filler(AnalyticsLog::kMaxBytes / 20, 'x');
    for (int i = 0; i < 50; ++i) {
        if (i % 7 == 0) Relaunch();
        Add({Type::Event, filler, {{"i", i}}});
        ASSERT_LE(Contents().size(), AnalyticsLog::kMaxBytes);
    }

    const auto lines = Lines();
    ASSERT_GE(lines.size(), 9);
    // With 12 lines left, the numbers must run from 38 to 49 without a gap.
    int expected = 50 - static_cast<int>(lines.size());
    for (const std::string& line : lines) EXPECT_EQ(Json::Parse(line)["values"]["i"].AsInt(), expected++);

    // This name alone fills the limit, so the record with its JSON around it exceeds it.
    Add({Type::Event, std::string(AnalyticsLog::kMaxBytes, 'x')});
    EXPECT_LE(Contents().size(), AnalyticsLog::kMaxBytes);
}

TEST_F(AnalyticsLogTest, AFailedWriteCostsOneWarningAndSpoilsNoLaterLine) {
    Add({Type::Event, "first"});
    // Both records up to Heal meet the failure, but only one warning may result.
    m_Files.StopAfter(0);
    Add({Type::Event, "torn"});
    Add({Type::Event, "lost"});
    m_Files.Heal();
    Add({Type::Event, "last"});

    EXPECT_THAT(TakeLog(LogType::Warning), testing::SizeIs(1));
    EXPECT_EQ(Json::Parse(Lines().front())["name"], "first");
    EXPECT_EQ(Json::Parse(Lines().back())["name"], "last");
}

}  // namespace
}  // namespace quoffles
