/*
 * Tests the log that has to explain each change of a player's gold. A change leaves a delta, a
 * call to the logger matches the newest delta and adds an entry, and a delta still open when the
 * frame is over is reported as an error. A commit writes the entries to a file, and requests carry
 * them in batches to the game server; only an accepted reply removes them. The fixture puts a fake
 * HTTP layer in the server's place, and the tests read both the file and the requests back.
 */
#include "economy/gold_log/gold_logger.h"

#include "core/analytics/halvorn_analytics.h"
#include "save/remote/envelopes.h"
#include "save/remote/signing.h"
#include "save/texts/file_crypt.h"
#include "sdk/settings/services_config.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kLogPath = "save/glog.json";
// Goes into the configuration as well as into SignedReply, so the replies signed here match what
// the logger expects.
const std::string kSalt(21, 'S');

std::string SignedReply(std::string error = {}) {
    RemotingAPI::ServerResponseData reply{
        .device_id = "d", .user_id = "u", .data = "ok", .error = std::move(error)};
    // Signed after the error is set, so a refusal carries a signature too and is turned down for
    // its error.
    RemotingAPI::MD5SignData(reply, kSalt);
    return ToJsonText(reply);
}

class GoldLoggerTest : public PlayerTest {
protected:
    GoldLoggerTest() {
        Configure();
        // The default is a request that gets no answer. A test that wants one adds a later rule,
        // which takes precedence over this.
        m_Http.On("game/").StaySilent();
    }

    /// Needed again after a relaunch.
    static void Configure() {
        ServicesConfig::Current().gameServerUrl = "https://game/";
        ServicesConfig::Current().gameServerSalt = kSalt;
        ServicesConfig::Current().analyticsUrl = "https://stats.test/";
        ServicesConfig::Current().analyticsKey = "key";
    }

    GoldLogger& AddLogger() {
        GoldLogger& logger = Root().AddChild("GoldLogger").Add<GoldLogger>();
        RunFrames();
        return logger;
    }

    /// The logger and a player whose gold it follows, as in the game.
    GoldLogger& AddBoth() {
        // The logger has to exist before the player, or the gold that a new player starts with
        // would find nobody to explain it.
        GoldLogger& logger = AddLogger();
        m_Player = &AddPlayer();
        RunFrames();
        return logger;
    }

    // Valid only after AddBoth; until then the pointer is null.
    Player& GetPlayer() { return *m_Player; }

    /// The kinds of the entries in the file that the last commit wrote.
    std::vector<std::string> SavedKinds() {
        std::vector<std::string> kinds;
        // Reads the file and not the logger, so entries logged since the last commit do not show
        // up.
        const Json saved = Json::Parse(FileCrypt::ReadAllText(kLogPath));
        for (const Json& entry : saved["entries"].AsArray()) {
            kinds.push_back(entry["reason"]["kind"].AsText());
        }
        return kinds;
    }

    std::vector<std::string> SentKinds(std::size_t request) const {
        std::vector<std::string> kinds;
        // Parsed twice, because "data" in the body is itself a text that holds JSON.
        const Json data = Json::Parse(Json::Parse(GoldRequests().at(request)->body)["data"].AsText());
        for (const Json& entry : data.AsArray()) kinds.push_back(entry["reason"]["kind"].AsText());
        return kinds;
    }

    std::vector<const HttpRequest*> GoldRequests() const {
        std::vector<const HttpRequest*> sent;
        for (const HttpRequest& request : m_Http.requests) {
            // Leaves out the analytics requests, which go through the same fake. The pointers
            // refer to the fake's own list, so the tests ask again after running more frames.
            if (request.url.starts_with("https://game/")) sent.push_back(&request);
        }
        return sent;
    }

    int CommonActions() const {
        int count = 0;
        for (const HttpRequest& request : m_Http.requests)
            count += request.url.starts_with("https://stats.test/action");
        return count;
    }

    Player* m_Player = nullptr;
};

TEST_F(GoldLoggerTest, EveryChangeOfGoldIsExplainedInItsFrameOrReported) {
    Root().AddChild("Analytics").Add<HalvornAnalytics>();
    GoldLogger& logger = AddBoth();
    // A new player's first gold is explained too.
    EXPECT_THAT(TakeErrorReports(), IsEmpty());
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
    ASSERT_THAT(logger.Entries(), SizeIs(1));
    EXPECT_EQ(logger.Entries()[0].gold, 10);
    EXPECT_EQ(logger.Entries()[0].reason, (GoldLogger::LogReason{"initial", "", 1}));
    // Drops the events of the start, and the count below does the same for the analytics, so the
    // checks that follow see only their own changes.
    TakeEvents();
    const int actionsBefore = CommonActions();

    // A gain: logged, reported to the analytics, and no spending event.
    GetPlayer().Gold().Inc(10);
    // Logged after the change and before the next frame: the delta has to be there to be matched,
    // and has to be matched before the frame ends.
    logger.Log(10, "quest_reward", "q1", 1);
    RunFrames();
    EXPECT_THAT(TakeErrorReports(), IsEmpty());
    EXPECT_THAT(TakeEvents("SpentCredits"), IsEmpty());
    EXPECT_EQ(CommonActions(), actionsBefore + 1);

    // Spending 5 on two coal.
    GetPlayer().Gold().Dec(5);
    // The price is given as a positive 5 and matched with a change of -5, which is also how the
    // event reports it.
    logger.LogBuy(5, {"ra_coal", 2});
    RunFrames();
    EXPECT_THAT(TakeErrorReports(), IsEmpty());
    EXPECT_THAT(TakeEvents("SpentCredits"),
                ElementsAre(EventParameters{{"af_price", "-5"}, {"buy", "ra_coal"}}));

    // Two changes logged in their order: the first finds the second on top, and stays unexplained.
    GetPlayer().Gold().Inc(3);
    GetPlayer().Gold().Inc(4);
    // The deltas form a stack, here 3 with 4 on top. Logging 3 meets the 4 and logs an error;
    // logging 4 then matches and removes it. The 3 is left over and is reported in the next frame.
    logger.Log(3, "sell", "a", 1);
    logger.Log(4, "sell", "b", 1);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("Deltas top is not equal to the logged value"));
    RunFrames();
    const std::vector<std::string> reports = TakeErrorReports();
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_THAT(reports[0],
                testing::StartsWith("[UNLOGGED_GOLD] Unlogged change in golds. Amount 3, Callers: "));

    // Logged from the top down, both are explained; no change at all pushes nothing.
    GetPlayer().Gold().Inc(3);
    GetPlayer().Gold().Inc(4);
    logger.Log(4, "sell", "b", 1);
    logger.Log(3, "sell", "a", 1);
    GetPlayer().Gold().Inc(0);
    RunFrames();
    EXPECT_THAT(TakeErrorReports(), IsEmpty());

    // A reward of gold in several items is one change, explained by one entry of their sum.
    const std::vector<NKind> reward = {{"Gold", 2}, {"ra_coal", 1}, {"Gold", 3}};
    // AddResources does the logging itself from the action and argument given here: 2 + 3 = 5
    // gold, with the coal left out of the sum.
    GetPlayer().AddResources(reward, Visualize::No, {.Action = "quest_reward", .Arg = {"q2", 1}});
    RunFrames();
    EXPECT_THAT(TakeErrorReports(), IsEmpty());
    EXPECT_EQ(logger.Entries().back().gold, 5);

    // An entry is written even when it explains nothing.
    TakeLog(LogType::Error);
    // The entries are the initial one, the gain, the purchase, two from each pair of sales and the
    // reward: 1 + 1 + 1 + 2 + 2 + 1 = 8. The failed attempt to log 3 is among them.
    EXPECT_THAT(logger.Entries(), SizeIs(8));
}

TEST_F(GoldLoggerTest, TheLogIsKeptInItsSaveTextAcrossALaunch) {
    GoldLogger& logger = AddLogger();
    // The offset shows up in the saved text as "+03:00", and the last 250 of the clock's
    // milliseconds as ".250".
    m_Device.utcOffset = 3 * 3600;
    m_Device.SetWallClock(Timestamp{1'700'000'000'250});
    // Spending is passed as a positive number and saved as a negative one, 7 as -7.
    logger.LogSpeedup(7, "mine");
    logger.LogOpenPuzzleSlot(2, "pz_owl", 3);
    TakeLog(LogType::Error);  // No player has changed its gold.
    Commit();

    const Json saved = Json::Parse(FileCrypt::ReadAllText(kLogPath));
    EXPECT_EQ(saved["last_id"], 0);
    const Json& first = saved["entries"].AsArray().at(0);
    // Compares from the date onwards only, because the id before it is not fixed; it is just
    // checked not to be negative.
    EXPECT_EQ(
        first.Dump().substr(first.Dump().find("\"date\"")),
        R"("date":"2023-11-15T01:13:20.250+03:00","gold":-7,"reason":{"action":"speedup","kind":"mine","count":1}})");
    EXPECT_TRUE(first["id"].AsInt() >= 0);
    // A copy, so the comparison after the relaunch does not depend on the first logger.
    const std::vector<GoldLogger::LogEntry> before = logger.Entries();

    RelaunchSave();
    EXPECT_EQ(AddLogger().Entries(), before);
    // The slot number becomes part of the kind, "pz_owl" and 3 giving "pz_owl_3", while the count
    // stays 1.
    EXPECT_EQ(before[1].reason, (GoldLogger::LogReason{"open_puzzle_slot", "pz_owl_3", 1}));
}

TEST_F(GoldLoggerTest, AnUnreadableOrClearedLogStartsEmpty) {
    // Text that is not JSON, a null and an array in place of the expected object all lead to an
    // empty log, not to a failed start.
    for (const std::string text : {"{oops", "null", "[1, 2]"}) {
        FileCrypt::DeleteIfExists(kLogPath);
        FileCrypt::WriteAllText(kLogPath, text);
        Commit();
        RelaunchSave();
        EXPECT_THAT(AddLogger().Entries(), IsEmpty()) << text;
        TakeLog(LogType::Warning);
        TakeLog(LogType::Error);
        // Each pass adds a logger of its own, so this one's run is ended first.
        RelaunchSave();
    }

    AddLogger().LogInitial(10);
    Commit();
    GoldLogger::Clear();
    // Clearing takes effect on disk with the commit, like any other change to the log.
    Commit();
    EXPECT_FALSE(FileCrypt::Exists(kLogPath));
    TakeLog(LogType::Error);
}

TEST_F(GoldLoggerTest, OnlyASignedReplyWithoutErrorConfirmsABatch) {
    // Three of the four get status 200, so the status alone confirms nothing.
    const std::vector<std::pair<std::string, std::function<void(FakeHttp::Rule&)>>> failures = {
        {"no connection", [](FakeHttp::Rule& rule) { rule.Fail(); }},
        {"no reply record", [](FakeHttp::Rule& rule) { rule.Answer(200, "null"); }},
        {"refused",
         [](FakeHttp::Rule& rule) { rule.Answer(200, SignedReply("client user level incorrect")); }},
        {"unsigned", [](FakeHttp::Rule& rule) { rule.Answer(200, R"({"user_id":"u","device_id":"d"})"); }},
    };
    // The latest rule with uses left answers, so the failures come in their order and then success.
    m_Http.On("game/").Answer(200, SignedReply());
    for (auto failure = failures.rbegin(); failure != failures.rend(); ++failure) {
        // Each failure answers one request and is then used up, which lets the next attempt reach
        // the next rule.
        failure->second(m_Http.On("game/").Times(1));
    }

    GoldLogger& logger = AddLogger();
    logger.LogAdminChange(5);
    TakeLog(LogType::Error);
    RunFrames(3);
    for (std::size_t attempt = 1; attempt <= failures.size(); ++attempt) {
        SCOPED_TRACE(failures[attempt - 1].first);
        ASSERT_THAT(GoldRequests(), SizeIs(attempt));
        EXPECT_THAT(logger.Entries(), SizeIs(1));
        RunSeconds(56);
        EXPECT_THAT(GoldRequests(), SizeIs(attempt));  // A minute passes before the next try.
        // 56 + 5 = 61 seconds since the failure, just past the minute, so exactly one more request
        // has gone out.
        RunSeconds(5);
    }
    // Four failures and the success make five requests, and only the last one empties the log.
    ASSERT_THAT(GoldRequests(), SizeIs(failures.size() + 1));
    EXPECT_THAT(logger.Entries(), IsEmpty());
    Commit();
    EXPECT_THAT(SavedKinds(), IsEmpty());

    const Json request = Json::Parse(GoldRequests().back()->body);
    EXPECT_EQ(request["action"], "gold_log");
    const std::string data = request["data"].AsText();
    EXPECT_NE(data.find('\n'), std::string::npos);  // Indented.
    EXPECT_EQ(Json::Parse(data).AsArray().at(0)["reason"]["action"], "admin_change");
}

TEST_F(GoldLoggerTest, ABatchInFlightStaysInTheFileUntilConfirmed) {
    // The request never ends: the player quits during it.
    GoldLogger& logger = AddLogger();
    logger.LogQuestReward(1, "first");
    RunFrames(2);
    ASSERT_THAT(GoldRequests(), SizeIs(1));
    // Logged while the first batch is still waiting for its answer. The file has to hold both, or
    // quitting now would lose the first entry.
    logger.LogQuestReward(2, "second");
    TakeLog(LogType::Error);
    Commit();
    EXPECT_THAT(SavedKinds(), ElementsAre("first", "second"));

    RelaunchSave();
    // The relaunch needs the settings again before the logger starts sending.
    Configure();
    m_Http.On("game/").Answer(200, SignedReply()).After(0.5);
    GoldLogger& again = AddLogger();
    EXPECT_THAT(again.Entries(), SizeIs(2));
    RunFrames(2);
    ASSERT_THAT(GoldRequests(), SizeIs(2));
    // Index 1 is the first request after the relaunch, since the fake keeps those from before. The
    // unconfirmed entry goes up again, together with the one that had never been sent.
    EXPECT_THAT(SentKinds(1), ElementsAre("first", "second"));

    // Logged while the batch is away: it goes up next, after the batch.
    again.LogQuestReward(3, "third");
    TakeLog(LogType::Error);
    Commit();
    EXPECT_THAT(SavedKinds(), ElementsAre("first", "second", "third"));
    // Just past the 0.5 s of the reply. The confirmed batch leaves the log, and the third entry is
    // sent at once: the wait of a minute follows failures only.
    RunSeconds(0.6);
    Commit();
    EXPECT_THAT(SavedKinds(), ElementsAre("third"));
    ASSERT_THAT(GoldRequests(), SizeIs(3));
    EXPECT_THAT(SentKinds(2), ElementsAre("third"));
    RunSeconds(1);
    Commit();
    EXPECT_THAT(SavedKinds(), IsEmpty());
}

}  // namespace
}  // namespace quoffles
