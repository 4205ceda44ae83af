#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "tests/sdk/backend/backend_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Sends a purchase report that notes its reply.
void Report(const std::string& product, Corvane::Server::ErrorHandler onError,
            std::vector<std::string>& replies) {
    Corvane::Server::Instance()->SendSavePurchaseRequest(
        {product, "RUB", 1, ""}, [&replies, product](const auto&) { replies.push_back(product); },
        std::move(onError));
}

TEST_F(BackendTest, TheKeySignsTheBodyAsTheBackendExpects) {
    StartWithSession();
    Client().SendRequestToServer<backend::EmptyResponse, backend::EmptyResponse>("/vector", {}, nullptr,
                                                                                 nullptr);
    const HttpRequest& request = m_Http.requests.back();
    EXPECT_EQ(request.body, std::string("\x05\x00\x00\x00\x00", 5));
    EXPECT_EQ(HeaderOf(request, "sign"), "jcsdqoOkmHeqGHgqs3T7mQ==");
    EXPECT_EQ(HeaderOf(request, "Authorization"), "s1");
}

TEST_F(BackendTest, RepliesThatAreNotSignedRightOrDoNotParseAreDropped) {
    const Bytes body = ToBson(Json::Object{{"timestamp", Timestamp{1}}});
    const std::string sign = ToBase64(HmacMd5(kKey, body));
    Bytes changed = body;
    changed[8] ^= 1;
    const Bytes garbage = "not a document";
    const std::string computedForChanged = ToBase64(HmacMd5(kKey, changed));
    const struct {
        std::string name;
        HttpResponse reply;
        std::string logged;
    } cases[] = {
        {"no sign", HttpResponse::Answer(200, body), "Sign header from server, empty"},
        {"empty sign", HttpResponse::Answer(200, body, {{"sign", ""}}), "Sign header from server, empty"},
        {"changed body", HttpResponse::Answer(200, changed, {{"sign", sign}}),
         "Check response sign failed " + sign + "<>" + computedForChanged},
        {"another key", Signed(Json::Object{}, "another key"), "Check response sign failed "},
        {"no document", HttpResponse::Answer(200, garbage, {{"sign", ToBase64(HmacMd5(kKey, garbage))}}),
         "[corvane] The reply to https://backend.test/purchases/save does not parse: "},
    };
    StartWithSession();
    for (const auto& [name, reply, logged] : cases) {
        SCOPED_TRACE(name);
        m_Http.On("/purchases/save").Answer([reply](const HttpRequest&) { return reply; });
        std::vector<std::string> replies;
        Report("gold", Noting("handler", true), replies);
        RunFrames(3);
        EXPECT_THAT(replies, IsEmpty());
        EXPECT_THAT(TakeNotes(), IsEmpty());
        EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(testing::StartsWith(logged)));
    }
    EXPECT_EQ(m_Http.requests.size(), 1 + std::size(cases));
}

TEST_F(BackendTest, ARefusedSessionIsRenewedAndTheWaitingCopyKeepsItsSignature) {
    StartWithSession("s1");
    AnswerHello("s2").After(0.5);
    m_Http.On("/purchases/save").Answer([](const HttpRequest&) { return Signed(Json::Object{}); });
    m_Http.On("/purchases/save").Answer(403, "who are you").Times(2);
    std::vector<std::string> replies;
    Report("first", Noting("first", true), replies);
    Report("second", Noting("second", true), replies);
    RunFrames(2);

    // The first refusal ended the session; the second found none, and so is an error of its own.
    EXPECT_FALSE(Client().HasSession());
    EXPECT_THAT(TakeNotes(), ElementsAre("second: protocol who are you"));
    EXPECT_THAT(SentPaths(), ElementsAre("/hello", "/purchases/save", "/purchases/save", "/hello"));

    RunSeconds(1);
    EXPECT_THAT(replies, ElementsAre("first"));
    ASSERT_EQ(m_Http.requests.size(), 5);
    const HttpRequest& copy = m_Http.requests[4];
    EXPECT_EQ(HeaderOf(copy, "Authorization"), "s2");
    EXPECT_EQ(HeaderOf(copy, "sign"), HeaderOf(m_Http.requests[1], "sign"));
    EXPECT_EQ(copy.body, m_Http.requests[1].body);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(BackendTest, OnlyNoAnswerAndA503AreTriedAgainAndOnlyWhileTheHandlerWants) {
    StartWithSession();
    const struct {
        std::string name;
        std::function<void(FakeHttp::Rule&)> fail;
        bool retry;
        std::vector<std::string> notes;
        std::size_t sent;
    } cases[] = {
        {"no answer, kept",
         [](auto& rule) { rule.Fail(); },
         true,
         {"handler: connection -", "handler: connection -"},
         3},
        {"503, kept",
         [](auto& rule) { rule.Answer(503, "busy"); },
         true,
         {"handler: connection busy", "handler: connection busy"},
         3},
        {"503, given up",
         [](auto& rule) { rule.Answer(503, "busy"); },
         false,
         {"handler: connection busy"},
         1},
        {"500, kept", [](auto& rule) { rule.Answer(500, "broken"); }, true, {"handler: protocol broken"}, 1},
    };
    for (const auto& [name, fail, retry, notes, sent] : cases) {
        SCOPED_TRACE(name);
        m_Http.On("/purchases/save").Answer([](const HttpRequest&) { return Signed(Json::Object{}); });
        fail(m_Http.On("/purchases/save").Times(2));
        const std::size_t before = m_Http.requests.size();
        std::vector<std::string> replies;
        Report("gold", Noting("handler", retry), replies);
        RunSeconds(3.5);
        EXPECT_EQ(TakeNotes(), notes);
        EXPECT_EQ(m_Http.requests.size() - before, sent);
        EXPECT_EQ(replies.size(), sent == 3 ? 1 : 0);
        TakeLog(LogType::Error);
        TakeLog(LogType::Warning);
    }
}

TEST_F(BackendTest, ARequestWithoutAHandlerIsSentEverySecondUntilItGetsThrough) {
    StartWithSession();
    m_Http.On("/purchases/save").Answer([](const HttpRequest&) { return Signed(Json::Object{}); });
    m_Http.On("/purchases/save").Fail().Times(4);
    std::vector<std::string> replies;
    Report("gold", nullptr, replies);
    RunSeconds(3.5);
    EXPECT_THAT(replies, IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(replies, ElementsAre("gold"));
    EXPECT_EQ(m_Http.requests.size(), 1 + 5);
    EXPECT_THAT(TakeLog(LogType::Warning), testing::Each("[corvane] ConnectionError: 0"));
}

TEST_F(BackendTest, AReplyThatTheClientCannotTakeInIsLoggedAndEnds) {
    StartWithSession();
    m_Http.On("/purchases/save").Answer([](const HttpRequest&) {
        return HttpResponse::Failure("too large", HttpOutcome::BadReply);
    });
    std::vector<std::string> replies;
    Report("gold", Noting("handler", true), replies);
    RunSeconds(2);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("[corvane] Some other result: 0"));
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_EQ(m_Http.requests.size(), 2);
}

}  // namespace
}  // namespace quoffles
