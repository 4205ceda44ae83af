/*
 * Sends signed analytics requests to a running server and reads back what it logged, then feeds
 * the service directly until old entries drop out. A request carries an MD5 signature in s. The
 * signed text is the decoded values of the other parameters, joined in byte order, with the key at
 * the end.
 */
#include <fmt/core.h>

#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "server/analytics/analytics_service.h"
#include "tests/server/server_test.h"

namespace quoffles::server {
namespace {

TEST_F(ServerTest, AnalyticsKeepsOnlyWhatIsSigned) {
    const std::string signature = ToHex(Md5(fmt::format("007Zfact|a b&c{}", kAnalyticsKey)));
    const std::string query = "l=7&u=Z&g=0&i=0&c=&op=fact%7ca+b%26c";
    EXPECT_EQ(Send(GetText(fmt::format("/analytics/action?{}&s={}", query, signature))).status, 200);

    // One more value changes the signed text, so the signature that was right a moment ago now
    // gives 403.
    EXPECT_EQ(Send(GetText(fmt::format("/analytics/action?{}&x=1&s={}", query, signature))).status, 403);
    EXPECT_EQ(Send(GetText("/analytics/visit?" + query)).status, 403);
    EXPECT_EQ(Send(GetText("/analytics/visit?=&&%zz=%u12&s")).status, 403);
    EXPECT_EQ(Send(GetText(fmt::format("/analytics/other?{}&s={}", query, signature))).status, 404);

    // Restart moves the clock on, so the time of receipt has to be noted first.
    const int received = m_Now;
    Restart();
    const std::vector<Json> log = m_Server->AnalyticsLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0]["command"], "action");
    EXPECT_EQ(log[0]["received"], received);
    EXPECT_EQ(log[0]["parameters"]["op"], "fact|a b&c");
}

TEST(AnalyticsServiceTest, TheLogDropsItsOldestEntries) {
    const TempFolder folder;
    AnalyticsService analytics(folder.Path(), "key");
    for (int number = 0; number < AnalyticsService::kLogLength + 2; ++number) {
        const std::string value = std::to_string(number);
        analytics.Record("visit", {.query = {{"t", value}, {"s", ToHex(Md5(value + "key"))}}}, {});
    }
    const std::vector<Json> log = analytics.ReadLog();
    ASSERT_EQ(log.size(), AnalyticsService::kLogLength);
    // Entries 0 to kLogLength + 1 were recorded, two too many, so 0 and 1 are gone and 2 is the
    // oldest left.
    EXPECT_EQ(log.front()["parameters"]["t"], "2");
}

}  // namespace
}  // namespace quoffles::server
