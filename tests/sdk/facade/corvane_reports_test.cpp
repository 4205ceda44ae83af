#include "sdk/facade/corvane.h"
#include "sdk/settings/corvane_settings.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = AnalyticsRecord::Type;

class CorvaneReportsTest : public SdkTest {
protected:
    using Events = std::vector<SentEvent>;

    static std::exception_ptr Failure() { return std::make_exception_ptr(std::runtime_error("boom")); }
};

TEST_F(CorvaneReportsTest, ThePartnerGetsOnlyItsCopiesUnderItsOwnNames) {
    using enum CorvaneEvents::Event;
    Corvane::SendEvent("plain", {{"a", "1"}});
    Corvane::SendEvent("values", {{"n", 2}}, false);
    Corvane::SendEvent("shared", {{"n", 2.5}, {"none", {}}}, true);
    Corvane::SendEventWithMMP("bare");
    Corvane::SendEventWithMMP(SpentCredit, {{"af_price", "-3"}});
    Corvane::SendEventWithMMP(TutorialStep, {});
    Corvane::SendLevelUp(6, false);
    Corvane::SendLevelUp(7, true);

    EXPECT_EQ(TakeEvents(), (Events{{"plain", {{"a", "1"}}},
                                    {"values", {{"n", "2"}}},
                                    {"shared", {{"n", "2.5"}, {"none", ""}}},
                                    {"bare"},
                                    {"SpentCredits", {{"af_price", "-3"}}},
                                    {"TutorialStep"},
                                    {"LevelUp", {{"level", "6"}}},
                                    {"LevelUp", {{"level", "7"}}}}));
    const std::pair<std::string, std::string> session{"session_id", Corvane::Instance()->SessionId()};
    EXPECT_EQ(Take(Type::PartnerEvent), (Events{{"shared", {{"n", "2.5"}, {"none", ""}, session}},
                                                {"bare"},
                                                {"af_spent_credits", {{"af_price", "-3"}, session}},
                                                {"TutorialStep", {session}},
                                                {"af_level_achieved", {{"af_level", "7"}}},
                                                {"level_7"}}));
}

TEST_F(CorvaneReportsTest, TheTrackingAnswerIsConfirmedOrDeclined) {
    for (const int status : {-2, -1, 2, 3, 4}) {
        Corvane::OnRequestTrackingAuthorizationResult(static_cast<Corvane::TrackingStatus>(status));
    }
    const EventParameters declined{{"status", "declined"}};
    EXPECT_THAT(TakeEvents("id_confirm"),
                ElementsAre(declined, declined, EventParameters{{"status", "confirmed"}}));
}

TEST_F(CorvaneReportsTest, EventsAreLoggedOnlyForDebugging) {
    Corvane::SendEvent("quiet");
    CorvaneSettings::Replace({.enableDebug = true});
    Corvane::SendEvent("loud", {{"a", "1"}, {"b", "2"}});
    Corvane::SendEventWithMMP("bare");
    EXPECT_THAT(TakeLog(LogType::Info),
                ElementsAre("[Analytics] Event: 'loud'. Parameters: a: 1, b: 2",
                            "[Analytics] Event: 'bare'. ", "[Attribution] Event: 'bare'. "));
}

TEST_F(CorvaneReportsTest, ErrorsBeforeTheStartAreHeld) {
    Relaunch();
    Corvane::ReportError(Failure(), "c");
    Corvane::ReportError("SaveGame", "lost", Failure());
    Corvane::ReportErrorWithTrace("Unhandled", "odd", "trace");
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("c"));

    StartSdk();
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("c", "c boom", "[SaveGame] lost", "[Unhandled] odd"));
    EXPECT_EQ(Take(Type::Error), (Events{{"", {{"message", "c"}, {"exception", "boom"}}},
                                         {"SaveGame", {{"message", "lost"}, {"exception", "boom"}}},
                                         {"Unhandled", {{"message", "odd"}, {"stack_trace", "trace"}}}}));
}

TEST_F(CorvaneReportsTest, AssertsReportOnlyFailures) {
    EXPECT_TRUE(Corvane::Assert(true, "fine"));
    EXPECT_FALSE(Corvane::Assert(false, "m"));
    EXPECT_FALSE(Corvane::Assert(false, "Energy", "n"));
    EXPECT_EQ(Corvane::ReportErrorWithResult("Shop", "o", 7), 7);
    EXPECT_THAT(TakeErrorReports(), ElementsAre("[ASSERT] m", "[Energy] n", "[Shop] o"));
}

TEST_F(CorvaneReportsTest, UncaughtExceptionsAreReportedWhileTheFacadeIsEnabled) {
    Log::Error("handled");
    Log::Uncaught(Failure());
    Corvane::Instance()->SetEnabled(false);
    Log::Uncaught(Failure());
    EXPECT_THAT(TakeErrorReports(), ElementsAre("boom"));
    TakeLog(LogType::Exception);
}

TEST_F(CorvaneReportsTest, AProfileIsReportedWholeOrNotAtAll) {
    for (const AnalyticsValue& bad :
         {AnalyticsValue(2.5), AnalyticsValue(std::int64_t{1}), AnalyticsValue()}) {
        EXPECT_THAT([&] { Corvane::SetProfileData({{"A", 1}, {"B", bad}}); },
                    testing::ThrowsMessage<std::invalid_argument>("Unkonwn profile data type"));
    }
    EXPECT_THAT(Take(Type::Profile), IsEmpty());

    Corvane::SetProfileData({{"A", 1}, {"B", ""}, {"C", true}});
    EXPECT_EQ(Take(Type::Profile), (Events{{Corvane::UUID(), {{"A", "1"}, {"B", ""}, {"C", "true"}}}}));
}

TEST_F(CorvaneReportsTest, RevenueIsReportedWhateverTheReceipt) {
    const EventParameters blank{{"receipt_data", ""}, {"receipt_signature", ""}};
    const std::pair<std::string, EventParameters> cases[] = {
        {R"({"Store": "s", "Payload": "{\"Json\": \"j\", \"Signature\": \"g\"}"})",
         {{"receipt_data", "j"}, {"receipt_signature", "g"}}},
        {R"({"Payload": "{\"json\": \"j\"}"})", blank},
        {"{}", blank},
        {"", {}},
        {"{Store: second provider", {}},
        {R"({"Payload": "not JSON"})", {}},
    };
    for (const auto& [receipt, attached] : cases) {
        Corvane::Instance()->SendRevenueToAnalytics({"gold1", "EUR", 4.99, receipt});
        EventParameters expected{{"price", "4.99"}, {"currency", "EUR"}, {"quantity", "1"}};
        expected.insert(expected.end(), attached.begin(), attached.end());
        EXPECT_EQ(Take(Type::Revenue), (Events{{"gold1", expected}})) << receipt;
    }
}

TEST_F(CorvaneReportsTest, AnOrderKeepsItsPayload) {
    Corvane::ReportECommerce({.productId = "ra_coal", .internalPrice = {3, "GLD"}, .payload = {{"a", "b"}}});
    const Events orders = Take(Type::ECommerce);
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders[0].name, "ra_coal");
    EXPECT_THAT(orders[0].parameters,
                testing::IsSupersetOf(EventParameters{{"internal_price", "3"}, {"payload.a", "b"}}));
}

}  // namespace
}  // namespace quoffles
