// The game server's valleys and their cache on the disk, against a scripted server.

#include "features/travel/real_friend_level_provider.h"

#include <map>

#include <gmock/gmock.h>

#include "core/clock/game_clock.h"
#include "core/identity/auth_info.h"
#include "core/level/shipped_level.h"
#include "engine/data/json_members.h"
#include "engine/platform/files.h"
#include "save/remote/envelopes.h"
#include "save/remote/signing.h"
#include "sdk/settings/services_config.h"
#include "tests/support/save_test.h"

namespace quoffles {
namespace {

using RemotingAPI::ServerResponseData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The map is three columns by two rows, so the new valley's positions and the moved house at (0,
// 1) lie on it, while ValleyOf's (900, 900) does not.
constexpr std::string_view kMap = "cells A 1 expansion\ncells B 2 expansion\nmap\nAAB\nAAB\n";
constexpr std::string_view kNewValley =
    R"({"objects": [{"id": "house", "kind": "bl_house", "pos": [1, 1]},
                    {"id": "bush", "kind": "ga_bush", "pos": [0, 0]},
                    {"id": "stone", "kind": "ga_stone", "pos": [2, 1]}]})";

// A valley's record is a set of changes to kNewValley: the house moves from (1, 1) to (0, 1), the
// bush goes, and the untouched stone stays. The rest is wrong on purpose: "boots" is a number,
// "odd" has text for its position, and "far" lies off the map. Doubled braces are fmt's escape for
// a literal one.
std::string ValleyOf(std::string_view farmId, std::string_view nickname) {
    return fmt::format(
        R"({{"desc": {{"farmId": "{}", "nickname": "{}", "level": 9, "comfort": 33, "golds": 5}},
            "hedgehog": {{"hat": "ct_common_hat", "boots": 7}},
            "level": {{"modified": ["house"], "removed": ["bush"],
                       "objects": [{{"id": "house", "kind": "bl_house", "pos": [0, 1]}},
                                   {{"id": "odd", "kind": "ga_bush", "pos": "here"}},
                                   {{"id": "far", "kind": "ga_bush", "pos": [900, 900]}}]}}}})",
        farmId, nickname);
}

// Accepts every kind, so an object that is dropped in these tests is dropped for its position or
// its removal, not for its kind.
bool AnyKind(std::string_view) {
    return true;
}

class RealFriendLevelProviderTest : public SaveTest {
protected:
    // The farm id has to be saved before a provider runs, because without one the provider sends
    // no request at all.
    RealFriendLevelProviderTest() : m_Level("test", kMap, kNewValley) {
        ServicesConfig::Current().gameServerUrl = "https://game";
        Utils::InitializeServerTime(1'700'000'000, /*fake=*/false, /*offset=*/0);
        m_Http.On("/v2/actions").Answer([this](const HttpRequest& request) { return Serve(request); });
        AuthInfo{.farmId = "me"}.Save();
    }

    // Plays the game server for both actions, echoing the action and device id of the request. The
    // signature is made last, when data and server_ts are already in the reply.
    HttpResponse Serve(const HttpRequest& request) {
        const Json sent = Json::Parse(request.body);
        const std::string action = sent["action"].AsText();
        ServerResponseData reply{.action = action, .device_id = sent["device_id"].AsText(), .user_id = "me"};
        if (action == "get_random_ids") {
            ++m_IdRequests;
            // Each entry is a whole reply, a JSON array as text, and is used up by one request.
            // When none is left the server names nobody.
            reply.data = m_Ids.empty() ? "[]" : m_Ids.front();
            if (!m_Ids.empty()) m_Ids.erase(m_Ids.begin());
        } else if (action == "get_user_by_id") {
            const std::string id = sent["data"].AsText();
            // Noted before the lookup, so m_Downloads also holds ids for which the server has no
            // valley.
            m_Downloads.push_back(id);
            if (!m_Valleys.contains(id))
                return HttpResponse::Answer(200, ToJsonText(ServerResponseData{.error = "user not found"}));
            reply.data = m_Valleys[id];
        }
        reply.server_ts = 1'700'000'100;
        RemotingAPI::MD5SignData(reply, ServicesConfig::Current().gameServerSalt);
        return HttpResponse::Answer(200, ToJsonText(reply));
    }

    // The provider is made on first use, which lets a test script the ids and valleys before any
    // request goes out.
    RealFriendLevelProvider& Provider() {
        if (!m_Provider)
            m_Provider = Root().AddChild("Valleys").Add<RealFriendLevelProvider>(m_Level, AnyKind);
        return *m_Provider;
    }

    std::string Folder() const { return Service<Files>().DataPath("vcache"); }
    std::vector<std::string> FilesInCache() const { return Service<Files>().List(Folder()); }
    std::string CachedText(std::string_view id) const {
        return std::string(Service<Files>().Read(Folder() + "/" + std::string(id)));
    }
    // Lets go of the handle first, so that the next Provider() call adds a new provider to the
    // relaunched game. The address and the server time are set again, while the scripted replies
    // and m_Downloads carry over because they belong to the fixture.
    void Relaunch() {
        m_Provider = nullptr;
        RelaunchSave();
        ServicesConfig::Current().gameServerUrl = "https://game";
        Utils::InitializeServerTime(1'700'000'000, false, 0);
    }

    ShippedLevel m_Level;
    Handle<RealFriendLevelProvider> m_Provider;
    std::vector<std::string> m_Ids;  ///< The replies to "get_random_ids", in turn.
    // Valley records by farm id; an id missing here is answered with "user not found".
    std::map<std::string, std::string> m_Valleys;
    std::vector<std::string> m_Downloads;
    int m_IdRequests = 0;
};

TEST_F(RealFriendLevelProviderTest, ThreeValleysAreFetchedAheadIntoFilesAndARequestTakesTheOldest) {
    // One reply names five ids: three are downloaded at once and two stay in the pool for later.
    m_Ids = {R"(["a1", "a2", "a3", "a4", "a5"])"};
    for (const char* id : {"a1", "a2", "a3", "a4", "a5"}) m_Valleys[id] = ValleyOf(id, id);
    Provider();
    RunSeconds(3);
    EXPECT_THAT(m_Downloads, ElementsAre("a1", "a2", "a3"));
    EXPECT_THAT(Provider().Identifiers(), ElementsAre("a4", "a5"));
    EXPECT_THAT(FilesInCache(), ElementsAre("a1", "a2", "a3"));
    EXPECT_EQ(CachedText("a2"), m_Valleys["a2"]) << "kept as the server sent it";

    // Taking a1 leaves two files, one short of three, so a4 is fetched from the pool without a new
    // list of ids.
    const std::shared_ptr<Level> level = Await(Provider().GetRandomFriendLevel());
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Owner()->ID(), (UserId{"a1", "quillby"}));
    EXPECT_THAT(FilesInCache(), testing::Not(testing::Contains("a1"))) << "a taken valley leaves the disk";
    RunSeconds(2);
    EXPECT_THAT(FilesInCache(), ElementsAre("a2", "a3", "a4")) << "the next pooled id takes its place";
}

TEST_F(RealFriendLevelProviderTest, AValleysRecordMakesItsOwnerAndBoardWithoutWhatCannotStand) {
    const std::shared_ptr<Level> level = Provider().CreateLevelFromJSONData(ValleyOf("f1", "Hazel"));
    const LevelOwner& owner = *level->Owner();
    EXPECT_EQ(owner.Nickname(), "Hazel");
    EXPECT_EQ(owner.Level(), 9);
    EXPECT_EQ(owner.Comfort(), 33);
    EXPECT_EQ(owner.Hat(), "ct_common_hat");
    EXPECT_EQ(owner.Boots(), "") << "a mistaken member counts as none";
    std::vector<std::pair<std::string, Cell>> objects;
    for (const LevelObjectPtr& record : level->Board().LevelObjects())
        objects.emplace_back(record->id, record->pos);
    // The changed house where the owner put it, the new valley's stone, and no bush: it was removed.
    EXPECT_THAT(objects, ElementsAre(std::pair<std::string, Cell>{"house", {0, 1}},
                                     std::pair<std::string, Cell>{"stone", {2, 1}}));

    // In turn: empty text, an array instead of an object, no farm id, a farm id that is not text,
    // and malformed JSON.
    for (const char* broken : {"", "[]", "{\"desc\": {}}", "{\"desc\": {\"farmId\": 5}}", "{oops"}) {
        EXPECT_ANY_THROW(Provider().CreateLevelFromJSONData(broken)) << broken;
    }
}

TEST_F(RealFriendLevelProviderTest, AnIdThatCouldLeadOutOfTheCacheIsNeverCachedNorWritten) {
    // Only "ok" is a plain file name. The others climb out of the folder, are absolute, name a
    // folder itself, hold a separator or are empty.
    m_Ids = {R"(["../escape", "/abs", "..", ".", "a\\b", "", "ok"])"};
    m_Valleys["ok"] = ValleyOf("ok", "Ok");
    // The server does have valleys for the bad ids, so their absence from m_Downloads shows that
    // they were turned down before any request.
    for (const char* id : {"../escape", "/abs", "..", ".", "a\\b", ""}) m_Valleys[id] = ValleyOf("x", "Evil");
    Provider();
    RunSeconds(3);
    EXPECT_THAT(m_Downloads, ElementsAre("ok"));
    EXPECT_THAT(FilesInCache(), ElementsAre("ok"));
    // This is where vcache/../escape would land.
    EXPECT_FALSE(Service<Files>().Exists(Service<Files>().DataPath("escape")));
    EXPECT_THAT(TakeLog(LogType::Error), testing::Contains(HasSubstr("\"../escape\"")));
}

TEST_F(RealFriendLevelProviderTest, AValleyTakenWhileItComesIsNeverWrittenAndOneSentAgainReplacesItsFile) {
    // A slow server: the three downloads are still under way when the player sets off.
    m_Http.On("/v2/actions").Answer([this](const HttpRequest& request) { return Serve(request); }).After(0.5);
    m_Ids = {R"(["p1", "p2", "p3"])"};
    for (const char* id : {"p1", "p2", "p3"}) m_Valleys[id] = ValleyOf(id, id);
    Provider();
    // The list of ids arrives after 0.5 seconds and the downloads about 0.5 seconds later, so at
    // 0.7 the pool is already empty and nothing is on the disk yet.
    RunSeconds(0.7);
    ASSERT_THAT(Provider().Identifiers(), IsEmpty()) << "all three are being fetched";
    ASSERT_THAT(FilesInCache(), IsEmpty());
    const std::shared_ptr<Level> taken = Await(Provider().GetRandomFriendLevel());
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Owner()->ID().id, "p1");
    RunSeconds(3);
    EXPECT_THAT(FilesInCache(), ElementsAre("p2", "p3")) << "the taken valley never reaches the disk";

    // The server names p2 again, which has changed since: the new download takes the old one's place.
    m_Valleys["p2"] = ValleyOf("p2", "Changed");
    m_Ids = {R"(["p2"])"};
    // Long enough for the loop's ten-second wait to pass, so that it asks for ids again; two
    // cached valleys leave room for one more.
    RunSeconds(12);
    EXPECT_THAT(FilesInCache(), ElementsAre("p2", "p3"));
    EXPECT_THAT(CachedText("p2"), HasSubstr("Changed"));
    // The new download moves p2 behind p3, although p2 was first in the earlier list.
    EXPECT_EQ(Await(Provider().GetRandomFriendLevel())->Owner()->ID().id, "p3") << "the older one first";
    EXPECT_EQ(Await(Provider().GetRandomFriendLevel())->Owner()->Nickname(), "Changed");
}

TEST_F(RealFriendLevelProviderTest,
       AfterARestartTheCachedValleysServeAndABrokenOneMakesWayForTheServersNext) {
    m_Ids = {R"(["b1", "b2", "b3", "b4"])"};
    for (const char* id : {"b1", "b2", "b3", "b4"}) m_Valleys[id] = ValleyOf(id, id);
    // The text is cached as it came, so the damage shows only when the valley is taken.
    m_Valleys["b1"] = "{broken";
    Provider();
    RunSeconds(3);
    ASSERT_THAT(FilesInCache(), ElementsAre("b1", "b2", "b3"));
    // A fourth file, written behind the provider's back, which is served first after the restart.
    Service<Files>().Write(Folder() + "/b0", ValleyOf("b0", "Old"), WriteMode::Truncate);

    Relaunch();
    m_Downloads.clear();
    m_Ids = {R"(["c1", "c2", "c3"])"};
    m_Valleys["c1"] = ValleyOf("c1", "Fresh");
    Provider();
    RunSeconds(3);
    EXPECT_THAT(m_Downloads, IsEmpty()) << "four valleys wait on the disk";
    EXPECT_EQ(Await(Provider().GetRandomFriendLevel())->Owner()->Nickname(), "Old");

    // With b0 gone, b1 is next and cannot be read. The request then goes to c1 from the pool
    // rather than on to b2, and b1's file is removed.
    const std::shared_ptr<Level> level = Await(Provider().GetRandomFriendLevel());
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Owner()->Nickname(), "Fresh") << "the broken one gives way to the next pooled id";
    EXPECT_THAT(TakeLog(LogType::Error), testing::Contains(HasSubstr("Failed to load data from cache")));
    EXPECT_THAT(FilesInCache(), testing::Not(testing::Contains("b1")));
}

TEST_F(RealFriendLevelProviderTest, WithoutTheServerThereIsNoValleyAndTheLoopWaitsTenSeconds) {
    // Overwrites the farm id that the fixture saved with an empty one.
    AuthInfo{}.Save();
    Provider();
    RunSeconds(3);
    EXPECT_EQ(m_IdRequests, 0) << "a farm that the server has not named yet asks for nothing";
    AuthInfo{.farmId = "me"}.Save();
    RunSeconds(1.5);
    EXPECT_EQ(m_IdRequests, 1);
    EXPECT_EQ(Await(Provider().GetRandomFriendLevel()), nullptr);
    const std::vector<std::string> errors = TakeLog(LogType::Error);
    EXPECT_THAT(errors, testing::Contains(HasSubstr("Failed to load data from cache")));
    EXPECT_THAT(errors, testing::Contains(HasSubstr("Failed to load random farm data")));
    EXPECT_THAT(TakeLog(LogType::Warning), testing::Contains("No identifiers found"));
    // No valley is scripted for d1, but the attempt alone puts it in m_Downloads.
    m_Ids = {R"(["d1"])"};
    RunSeconds(5);
    EXPECT_THAT(Provider().Identifiers(), IsEmpty()) << "not asked again before ten seconds";
    // Together with the five seconds above this makes eleven, just past the wait.
    RunSeconds(6);
    EXPECT_THAT(m_Downloads, ElementsAre("d1"));
}

}  // namespace
}  // namespace quoffles
