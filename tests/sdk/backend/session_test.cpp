/*
 * Checks the life of a session with the backend, from the handshake to the requests that depend on
 * it. Requests made early wait until the handshake is answered and then leave in order with the
 * session id. A refused handshake ends the matter, while one without an answer is repeated.
 * Further tests cover what the replies change in the SDK (admin rights, ads, the game's
 * configuration), how addresses are built, and loads and admin requests that need the session.
 */
#include "engine/platform/preferences.h"
#include "sdk/backend/admin_requests.h"
#include "sdk/backend/server_time.h"
#include "sdk/settings/corvane_constants.h"
#include "sdk/settings/corvane_settings.h"
#include "sdk/settings/services_config.h"
#include "tests/sdk/backend/backend_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kNoCallback = nullptr;

TEST_F(BackendTest, RequestsMadeBeforeTheSessionLeaveAfterItInTheirOrderBehindTheClock) {
    CorvaneSettings settings = CorvaneSettings::Instance();
    settings.useServerTime = true;
    settings.syncTimeInterval = 30;
    CorvaneSettings::Replace(settings);
    // Holding back the handshake by half a second leaves time to make requests while there is no
    // session.
    AnswerHello("s1").After(0.5);
    bool clockRanFirst = false;
    m_Http.On("/purchases/catalog").Answer([&](const HttpRequest&) {
        // Read while the first waiting request is being answered, which shows that the clock was
        // set before the queue left and not merely by the end of the test.
        clockRanFirst = ServerTimeSynchronizer::IsServerTimeReady();
        return Signed(Json::Object{});
    });
    StartSdk();

    Client().SendGetCatalogRequest("YPay", kNoCallback, nullptr, true);
    Client().SendSavePurchaseRequest({"gold_1", "RUB", 99, "receipt"}, kNoCallback, nullptr);
    Client().SendGetTimeRequest(kNoCallback, nullptr);
    // The three calls above have sent nothing yet; only the handshake is out.
    EXPECT_THAT(SentPaths(), ElementsAre("/hello"));
    EXPECT_FALSE(ServerTimeSynchronizer::IsServerTimeReady());

    RunSeconds(1);
    EXPECT_THAT(SentPaths(), ElementsAre("/hello", "/purchases/catalog", "/purchases/save", "/gettime"));
    EXPECT_TRUE(clockRanFirst);
    // The clock has run on since the reply, so only whole seconds are compared: 1700000000500 /
    // 1000 gives 1700000000.
    EXPECT_EQ(ServerTimeSynchronizer::Instance()->CurrentTime().milliseconds / 1000, 1'700'000'000);
    // Starts at 1 because the handshake itself goes out before there is an id to send.
    for (std::size_t i = 1; i < m_Http.requests.size(); ++i) {
        EXPECT_EQ(HeaderOf(m_Http.requests[i], "Authorization"), "s1");
    }
    EXPECT_EQ(HeaderOf(m_Http.requests[0], "Authorization"), "<none>");
}

TEST_F(BackendTest, TheHandshakeTellsWhoAndWhatPlays) {
    StartWithSession();
    const Json hello = BodyOf(m_Http.requests.at(0));
    EXPECT_EQ(hello["Platform"], "Linux");
    EXPECT_EQ(hello["DeviceId"], Corvane::DeviceId());
    EXPECT_EQ(hello["ProfileId"], Corvane::UUID());
    EXPECT_EQ(hello["AppVersion"], Corvane::ApplicationVersion());
    EXPECT_EQ(hello["ProtoVersion"], 1);
    EXPECT_TRUE(hello["SocialId"].IsNull());
    EXPECT_EQ(HeaderOf(m_Http.requests[0], "Content-Type"), "application/octet-stream");
    EXPECT_TRUE(Client().HasSession());
}

TEST_F(BackendTest, TheSessionIdIsGivenOnceThereIsOne) {
    AnswerHello("s1").After(0.5);
    StartSdk();
    std::vector<std::string> ids;
    // The callback is kept until the session arrives. The second one, below, is called at once,
    // with no frame run before the check.
    Client().GetSessionId([&](const std::string& sid) { ids.push_back("early " + sid); });
    EXPECT_THAT(ids, IsEmpty());

    RunSeconds(1);
    Client().GetSessionId([&](const std::string& sid) { ids.push_back("late " + sid); });
    EXPECT_THAT(ids, ElementsAre("early s1", "late s1"));
}

TEST_F(BackendTest, ARefusedHandshakeFailsEveryRequestForGoodAndKeepsOnlyWhatWantsToWait) {
    // An answer with an error status is a refusal, unlike a missing answer, so no second handshake
    // follows.
    m_Http.On("/hello").Answer(500, "down for good");
    StartSdk();
    bool gotSession = false;
    Client().GetSessionId([&](const std::string&) { gotSession = true; });
    // The handler's return value tells whether the request wants to wait for another try. Both
    // handlers hear of the refusal whatever they return.
    Client().SendGetTimeRequest(kNoCallback, Noting("waits", true));
    Client().SendGetTimeRequest(kNoCallback, Noting("gives up", false));
    RunFrames(2);

    EXPECT_TRUE(Client().IsInError());
    EXPECT_THAT(TakeNotes(),
                ElementsAre("waits: protocol down for good", "gives up: protocol down for good"));
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("[corvane] Protocol error: 500\ndown for good"));

    // A request made after the refusal fails too, but without the server's message, hence the "-".
    // The social id sends nothing either, and the earlier request is not reported again.
    Client().SendGetTimeRequest(kNoCallback, Noting("later", true));
    Client().SetSocialId("g1");
    RunSeconds(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("later: protocol -"));
    EXPECT_THAT(SentPaths(), ElementsAre("/hello"));
    EXPECT_FALSE(gotSession);
}

TEST_F(BackendTest, AHandshakeWithoutAnAnswerIsSentEverySecondUntilItIsAnswered) {
    AnswerHello("s1");
    // This newer rule takes the first two handshakes; once it is used up, the rule above answers
    // the third.
    m_Http.On("/hello").Fail().Times(2);
    m_Http.On("/gettime").Answer([](const HttpRequest&) {
        return Signed(Json::Object{{"time", Timestamp{5}}});
    });
    StartSdk();
    Timestamp time;
    Client().SendGetTimeRequest([&](const auto& reply) { time = reply.time; }, Noting("waits", true));

    RunSeconds(0.9);
    EXPECT_THAT(SentPaths(), ElementsAre("/hello"));
    // Brings the total to 3.1 seconds, enough for the second and third handshake at a second's
    // distance.
    RunSeconds(2.2);
    EXPECT_THAT(SentPaths(), ElementsAre("/hello", "/hello", "/hello", "/gettime"));
    // The waiting request is told of each failed handshake. As its handler returns true, it stays
    // in the queue and leaves after the third.
    EXPECT_THAT(TakeNotes(), ElementsAre("waits: connection -", "waits: connection -"));
    EXPECT_EQ(time.milliseconds, 5);
    EXPECT_FALSE(Client().IsInError());
}

TEST_F(BackendTest, TheReplyGrantsAdminSetsTheAdsAndHandsOutTheConfigOnce) {
    // Set beforehand, so the first reply, which allows ads, leaves it at 1, and the second has
    // something to remove.
    Service<Preferences>().SetInt(CorvaneConstants::kShowAds, 1);
    std::vector<std::string> configs;
    const auto noteConfig = [&](const std::optional<Blob>& config) {
        configs.push_back(config.value().bytes);
    };
    // Asked for before the SDK has started, so the callback has to be kept until the handshake's
    // reply.
    Corvane::Server::Config(noteConfig);
    AnswerHello("s1", true, true);
    StartSdk();
    RunFrames(2);

    EXPECT_TRUE(Corvane::IsAdmin());
    EXPECT_NE(Client().AdminRequests(), nullptr);
    EXPECT_EQ(Service<Preferences>().GetInt(CorvaneConstants::kShowAds), 1);
    EXPECT_EQ(Client().HelloTime().milliseconds, 1'700'000'000'000);
    // The configuration is known by now, so this callback runs within the call.
    Corvane::Server::Config(noteConfig);
    EXPECT_THAT(configs, ElementsAre("config of s1", "config of s1"));

    // A new session after a refusal, which no longer shows ads.
    AnswerHello("s2", false, false);
    // One 403 ends the session and brings a new handshake, answered as "s2" by the newer rule.
    m_Http.On("/gettime").Answer(403).Times(1);
    Client().SendGetTimeRequest(kNoCallback, nullptr);
    RunFrames(3);
    // The preference is removed, not set to 0.
    EXPECT_FALSE(Service<Preferences>().Has(CorvaneConstants::kShowAds));
    EXPECT_TRUE(Corvane::IsAdmin());
    // Neither callback runs again for the second session, which is why the count stays at two.
    EXPECT_EQ(configs.size(), 2);
}

TEST_F(BackendTest, TheSocialIdsReplyCanGrantAdminButNeverTakeItAway) {
    bool grant = false;
    // Captures the flag by reference, so one rule can answer each request with the value set just
    // before it.
    m_Http.On("/setsocialid").Answer([&](const HttpRequest&) {
        return Signed(Json::Object{{"admin", grant}});
    });
    StartWithSession();

    Client().SetSocialId("g1");
    RunFrames(2);
    EXPECT_FALSE(Corvane::IsAdmin());
    EXPECT_EQ(BodyOf(m_Http.requests.back())["social_id"], "g1");
    EXPECT_THAT(TakeLog(LogType::Info), testing::Contains("[Corvane] setSocialId: g1"));

    grant = true;
    Client().SetSocialId("g2");
    RunFrames(2);
    EXPECT_TRUE(Corvane::IsAdmin());
    grant = false;
    // The third reply says no to a player who is already admin, and the right must remain.
    Client().SetSocialId("g3");
    RunFrames(2);
    EXPECT_TRUE(Corvane::IsAdmin());
}

TEST_F(BackendTest, TheFacadeTellsTheBackendOfANewSocialIdOnce) {
    m_Http.On("/setsocialid").Answer([](const HttpRequest&) {
        return Signed(Json::Object{{"admin", false}});
    });
    StartWithSession();
    Corvane::SetSocialId("g1");
    // The id is the same as before, so this call must not add a second request.
    Corvane::SetSocialId("g1");
    RunFrames(2);
    EXPECT_THAT(SentPaths(), ElementsAre("/hello", "/setsocialid"));
}

TEST_F(BackendTest, TheProjectIsAskedForAtTheRootOfTheBase) {
    for (const auto& [project, hello, time] :
         {std::tuple{"", "/hello", "/gettime"}, {"abc", "/hello?proj=abc", "/gettime?proj=abc"}}) {
        SCOPED_TRACE(project);
        CorvaneSettings settings = CorvaneSettings::Instance();
        settings.serverPath = project;
        CorvaneSettings::Replace(settings);
        // Relaunch at the end of the previous round undid the configuration, so it has to be set
        // again before the next start.
        UseTheBackend();
        // With a slash at the end of the base, joining must still give "/hello" and not "//hello".
        // The project travels as a query and does not become part of the path.
        ServicesConfig::Current().backendUrl = std::string(kBase) + "/";
        m_Http.requests.clear();
        StartWithSession();
        Client().SendGetTimeRequest(kNoCallback, nullptr);
        // No frame runs after the request, as with a session in place it leaves at once.
        EXPECT_THAT(SentPaths(), ElementsAre(hello, time));
        Relaunch();
    }
}

TEST_F(BackendTest, WithoutAnAddressThereIsNoClient) {
    // The fixture's constructor has already filled in the address, so it is cleared here, before
    // the start.
    ServicesConfig::Current().backendUrl.clear();
    StartSdk();
    EXPECT_FALSE(Corvane::Server::Instance());
    EXPECT_THAT(m_Http.requests, IsEmpty());
}

TEST_F(BackendTest, ALoadMadeBeforeTheClientKeepsItsErrorHandler) {
    m_Http.On("/hello").Answer(400, "refused");
    // There is no client yet, so the load and its handler are held until one exists. The refused
    // handshake must then reach this handler, and "loaded" is never noted.
    Corvane::Server::LoadGame([&](const auto&) { Note("loaded"); }, Noting("load", false));
    StartSdk();
    RunFrames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("load: protocol refused"));
}

TEST_F(BackendTest, ALoadFindsTheBackendsSaveOrNone) {
    m_Http.On("/games/load").Answer([](const HttpRequest& request) {
        // A reply without "game" means that no save is stored, which the callback gets as an empty
        // value and notes as "none".
        const bool known = BodyOf(request)["social_id"] == "g1";
        return Signed(known ? Json::Object{{"game", Json::Object{{"device_id", "d"}, {"version", 3}}}}
                            : Json::Object{});
    });
    StartWithSession();
    for (const std::string socialId : {"", "g1"}) {
        // The first round asks without a social id and finds nothing; the second asks as "g1" and
        // gets version 3.
        if (!socialId.empty()) Corvane::Instance()->AdoptSocialId(socialId);
        Corvane::Server::LoadGame(
            [&](const std::optional<backend::GameSave>& game) {
                Note(game ? game->device_id + " " + std::to_string(game->version) : "none");
            },
            nullptr);
        RunFrames(2);
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("none", "d 3"));
}

TEST_F(BackendTest, AdminRequestsAskForTheStoredSaves) {
    // The session has to grant admin, because the admin requests are used below without a check
    // for null.
    AnswerHello("s1", true);
    m_Http.On("/admin/last-saves").Answer([](const HttpRequest& request) {
        return Signed(Json::Object{
            {"saves",
             Json::Array{Json::Object{{"id", Blob{"\x01\x02"}},
                                      {"name", "n" + std::to_string(BodyOf(request)["count"].AsInt())},
                                      {"comment", "c"}}}}});
    });
    m_Http.On("/admin/load").Answer([](const HttpRequest& request) {
        return Signed(Json::Object{{"data", Blob{"image of " + BodyOf(request)["id"].AsBlob().bytes}}});
    });
    StartSdk();
    RunFrames(2);

    // The count 10 comes back inside the name as "n10", which shows that it was sent. The id's
    // bytes 01 02 are printed as "0102".
    Client().AdminRequests()->GetLastSaves(
        [&](const auto& saves) {
            for (const auto& save : saves) Note(save.ToString());
        },
        10);
    // The id goes out as binary and returns within the data, so "7" gives "image of 7".
    Client().AdminRequests()->LoadSave("7", [&](const Bytes& data) { Note(data); });
    RunFrames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("[0102:n10:c]", "image of 7"));
}

}  // namespace
}  // namespace quoffles
