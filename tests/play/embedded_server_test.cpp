// The game's clients against the stand-in servers, over real HTTP.

#include "app/embedded_server.h"

#include <csignal>

#include "core/analytics/halvorn_analytics.h"
#include "engine/base/text.h"
#include "engine/net/network_http.h"
#include "engine/platform/disk_files.h"
#include "engine/tasks/waits.h"
#include "save/remote/remoting_api.h"
#include "save/remote/requests.h"
#include "sdk/settings/services_config.h"
#include "server/stand_in_server.h"
#include "tests/play/child_process.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using namespace RemotingAPI;
using server::StandInServer;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A base of its own, so that the folder outlives the engine.
struct OnDisk {
    const TempFolder folder;
};

// OnDisk is listed before EngineTest because bases are built in that order and destroyed in
// reverse: the folder is there before the engine starts and goes only after it has ended.
class StandInTest : protected OnDisk, public EngineTest {
protected:
    StandInTest() { UseDiskAndNetwork(); }

    // Called again after a relaunch, over the same folder, which is how the second run finds what
    // the first one stored. A test may also pass tighter limits for its requests.
    void UseDiskAndNetwork(HttpLimits limits = {}) {
        Provide<Files, DiskFiles>(folder.Path());
        Provide<Http, NetworkHttp>(limits);
    }

    // Loads the credentials at each call, so a fetch after a relaunch uses those of that moment.
    // It takes no arguments and can itself be handed to a matcher as the callable that throws.
    static ServerResponseData Fetch() { return Await(FetchUserValley(AuthInfo::Load(), false)); }
};

TEST_F(StandInTest, AValleyMakesTheRoundTripAndOutlastsTheRun) {
    StartEmbeddedServer();
    AuthInfo auth = AuthInfo::Load();
    auth.farmId = Fetch().user_id;
    // In this raw literal the backslashes stay as JSON escapes. The name string and the outer
    // object are left open here, and the text appended below closes both.
    const std::string head = R"({"desc":{"level":3},"name":"Ёж \"\n)";
    // The byte 0xFF never occurs in valid UTF-8. The fetch after the relaunch expects U+FFFD in
    // its place and everything before it unchanged.
    Await(SaveUserValley(auth, head + "\xff\"}"));
    // Level 2 after level 3 is refused. The later fetch still returns the level 3 text, so it also
    // shows that the refused save replaced nothing.
    EXPECT_THAT([&] { Await(SaveUserValley(auth, R"({"desc":{"level":2}})")); },
                ThrowsMessage<ServerRefusal>("client user level incorrect"));
    // With a second argument the request hands in the log, and without one it reads it back. The
    // space after the colon is missing in the expected reply, so the comparison is with rewritten
    // JSON, not with the bytes sent.
    Await(RequestGoldLog(auth, R"([{"id": 1}])"));

    // The clock jumps an hour between the runs, and the expected time is read after the jump, so a
    // server time kept from the first run would miss by about 3600 against a tolerance of 1.
    Relaunch([this] { m_Device.Skip(3600); });
    UseDiskAndNetwork();
    StartEmbeddedServer();
    const std::int64_t now = m_Device.WallClock().UnixSeconds();
    const ServerResponseData reply = Fetch();
    EXPECT_EQ(reply.user_id, auth.farmId);
    EXPECT_EQ(reply.data, head + "\uFFFD\"}");
    EXPECT_NEAR(reply.server_ts, now, 1);
    EXPECT_EQ(Await(RequestGoldLog(auth)).data, R"([{"id":1}])");
}

TEST_F(StandInTest, EachFaultReachesTheCaller) {
    StartEmbeddedServer();
    StandInServer& standIn = Service<StandInServer>();
    standIn.SetFaults({.wrongSignature = true});
    EXPECT_THAT(Fetch, ThrowsMessage<InvalidDataError>("Response signature is invalid"));
    standIn.SetFaults({.down = true});
    EXPECT_THROW(Fetch(), TransportError);

    // A patience of 0.05 seconds lies far below the delay of 600, so the silent server and the
    // slow one both end in a timeout. The embedded server keeps running; only the client's HTTP
    // service is replaced.
    Provide<Http, NetworkHttp>(HttpLimits{.patienceSeconds = 0.05});
    for (const server::Faults faults : {server::Faults{.silent = true}, {.delaySeconds = 600}}) {
        standIn.SetFaults(faults);
        EXPECT_THROW(Fetch(), TaskTimedOut);
    }
}

TEST_F(StandInTest, TheMakersAnalyticsAreAccepted) {
    StartEmbeddedServer();
    HalvornAnalytics& analytics = Root().AddChild("Analytics").Add<HalvornAnalytics>();
    analytics.SendVisit();
    RunFrames(2);
    analytics.SendCommonAction("buy", "Ёж & co+", -5, "100% ?=#");
    RunFrames(2);

    const std::vector<Json> log = Service<StandInServer>().AnalyticsLog();
    // Asserted, since the lines below index both entries.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0]["parameters"]["new"], "1");
    // The fields are joined by bars, with the amount -5 placed inside the gold part. Characters
    // such as &, +, %, = and # have a meaning in a URL or form, so this fails if one is sent
    // unescaped or decoded twice.
    EXPECT_EQ(log[1]["parameters"]["op"], "buy|Ёж & co+|gold;;-5;0|100% ?=#");
}

TEST_F(StandInTest, OnlyEmptyAddressesAreFilledIn) {
    ServicesConfig& config = ServicesConfig::Current();
    // With no address left empty the first start creates no server at all. Clearing two of them
    // makes the second start create one and fill those two, while the game server's address stays
    // as set.
    config.gameServerUrl = config.backendUrl = config.versionUrl = config.analyticsUrl = config.contentUrl =
        "https://far";
    StartEmbeddedServer();
    EXPECT_EQ(FindService<StandInServer>(), nullptr);

    config.versionUrl.clear();
    config.contentUrl.clear();
    StartEmbeddedServer();
    EXPECT_EQ(config.versionUrl, Service<StandInServer>().Url());
    EXPECT_EQ(config.contentUrl, Service<StandInServer>().ContentUrl());
    EXPECT_EQ(config.gameServerUrl, "https://far");
}

TEST_F(StandInTest, TheProgramServesWithTheKeysThatItIsGiven) {
    const std::string config = folder.Put("config.json", R"({"game_server_salt": "pepper", "editor": true})");
    // Port 0 lets the system pick a free port, so the real address is known only from what the
    // program prints.
    ChildProcess program({ProgramPath("quoffles-server"), "--port", "0", "--data-dir", folder.Path("shared"),
                          "--config", config});
    // Waiting for the line's end keeps a half-written address from being read; the address is its
    // last word.
    ASSERT_TRUE(Eventually([&] { return program.Output().ends_with('\n'); })) << program.Errors();
    ServicesConfig::Current().gameServerUrl = Trim(Split(program.Output(), " ").back());

    // The salt is so far known only to the program, so the client's signature does not match. Once
    // the same file overrides the client's settings, the same fetch succeeds.
    EXPECT_THAT(Fetch, ThrowsMessage<ServerRefusal>("invalid signature"));
    ServicesConfig::Current().Override(config);
    EXPECT_GT(Fetch().server_ts, 0);

    program.Signal(SIGTERM);
    EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(StandInTest, TheProgramSaysWhyItCannotStart) {
    StartEmbeddedServer();
    const std::string taken = std::to_string(Service<StandInServer>().Port());
    // One file serves two cases: as a data directory it is not a folder, and as a configuration it
    // holds a number under a key that the error must name.
    const std::string file = folder.Put("bad.json", R"({"analytics_key": 5})");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--port", "70000", "--data-dir", folder.Path()}, "--port"},
        {{"--port", taken, "--data-dir", folder.Path()}, "Cannot listen"},
        {{"--port", "0", "--data-dir", file}, "bad.json"},
        {{"--port", "0", "--data-dir", folder.Path(), "--config", file}, "analytics_key"},
    };
    // Each case is copied, because the program's path is inserted before its arguments and the
    // table is const. The port 70000 is above the highest possible, 65535, and the taken one is
    // held by the embedded server.
    for (auto [command, message] : cases) {
        command.insert(command.begin(), ProgramPath("quoffles-server"));
        ChildProcess program(command);
        EXPECT_NE(program.ExitCode(), 0);
        EXPECT_THAT(program.Errors(), HasSubstr(message));
    }
}

}  // namespace
}  // namespace quoffles
