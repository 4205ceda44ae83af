/*
 * Converts moments to calendar fields at a given offset and back, comparing both the ISO text and
 * the milliseconds.
 */
#include "engine/base/calendar.h"

#include <gmock/gmock.h>

namespace quoffles {
namespace {

TEST(Calendar, ShowsAMomentInAnyZoneAndFindsItAgain) {
    const std::tuple<std::int64_t, int, const char*> cases[] = {
        {1'709'164'799'250, 0, "2024-02-28T23:59:59.250+00:00"},
        {1'709'164'799'250, 19'800, "2024-02-29T05:29:59.250+05:30"},
        {0, -1800, "1969-12-31T23:30:00.000-00:30"},
        {-1, 0, "1969-12-31T23:59:59.999+00:00"},
        {-62'135'596'800'000, 0, "0001-01-01T00:00:00.000+00:00"},
    };
    for (const auto& [milliseconds, offset, text] : cases) {
        const CalendarTime time = CalendarTime::From({milliseconds}, offset);
        EXPECT_EQ(time.ToIso8601(), text);
        EXPECT_EQ(time.ToTimestamp().milliseconds, milliseconds);
    }
    // Day 32 of December carries over into the next year.
    EXPECT_EQ((CalendarTime{2024, 12, 32}.ToTimestamp()), (CalendarTime{2025, 1, 1}.ToTimestamp()));
}

}  // namespace
}  // namespace quoffles
