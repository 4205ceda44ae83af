// The remote save and the farms on the game server, against a scripted server.

#include "core/clock/game_clock.h"
#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "save/game_state/farm_ports.h"
#include "save/game_state/game_state_service.h"
#include "save/game_state/save_participants.h"
#include "save/remote/connection_links.h"
#include "save/remote/envelopes.h"
#include "save/remote/signing.h"
#include "save/texts/file_crypt.h"
#include "sdk/settings/services_config.h"
#include "tests/support/save_test.h"

namespace quoffles {
namespace {

using RemotingAPI::ServerResponseData;
using testing::ElementsAre;
using testing::IsEmpty;

// The storage participant below writes this path and the tests read it back, so the outcome of a
// switch shows in this file.
constexpr std::string_view kStorage = "save/storage.sv";

/// A valley of that level whose storage is `storage`.
RemoteFarmSerializationData Valley(int level, std::string storage = "") {
    RemoteFarmSerializationData farm;
    farm.desc.level = level;
    // Without a storage argument the member stays default constructed, so Valley(0) describes a
    // farm by its level alone.
    if (!storage.empty()) farm.storage = Json(storage);
    return farm;
}

/// The player at home, and the store's double-gold pack.
struct Home final : Object, HomeValley, DoubleGoldPack {
    bool IsHomeValleyLoaded() const override { return true; }
    std::optional<int> GetDoubleGoldPackNumber() const override { return pack; }
    void SetDoubleGoldPackNumber(std::optional<int> number) override { pack = number; }

    // The farms switched to carry no pack, 4 or 7, so a switch that reached the pack and was not
    // undone would show against this 2.
    std::optional<int> pack = 2;
};

// Runs the service against Serve(), which plays the game server and logs what it gets. Tests
// script it through m_Replies and m_Refusals, both keyed by action. A route added later with On()
// takes precedence, and once its Times(1) is used up, requests reach Serve() again.
class FarmCheckTest : public SaveTest {
protected:
    FarmCheckTest() {
        ServicesConfig::Current().gameServerUrl = "https://game";
        Port<HomeValley>::Provide(m_Home);
        Port<DoubleGoldPack>::Provide(m_Home);
        // Offset 0 is the value a failed switch has to return to; the farms in the switch tests
        // carry 40.
        Utils::InitializeServerTime(1'700'000'000, /*fake=*/false, /*offset=*/0);
        Service<SaveParticipants>().Add(SF_STORAGE, {.presence = [] { return SavePresence{}; },
                                                     .save =
                                                         [this](bool local, bool) {
                                                             // The file is touched by a local save alone, but the
                                                             // text is returned in both cases, because a remote
                                                             // save builds its record from the returned value.
                                                             if (local)
                                                                 FileCrypt::WriteAllText(kStorage, m_Storage);
                                                             return Json(m_Storage);
                                                         },
                                                     .replace =
                                                         [](const Json& member) {
                                                             // Lets a test make the adopting of a farm fail: the
                                                             // throw comes before the write, so this feature's
                                                             // file keeps its old text.
                                                             if (member.AsText() == "broken")
                                                                 throw std::runtime_error("broken storage");
                                                             FileCrypt::WriteAllText(kStorage,
                                                                                     member.AsText());
                                                         },
                                                     .clear = [] {}});
        // Counts loads of the scene instead of building anything. Tests run two frames before
        // reading the count, which gives a requested load time to happen.
        Service<Scenes>().Register("Scenes/restart", [this](Node&) { ++m_Restarts; });
        m_Http.On("/v2/actions").Answer([this](const HttpRequest& request) { return Serve(request); });
        // Added after the ports, the clock, the participant, the scene and the route, so all of
        // them are in place when the service starts.
        Root().AddChild("GameState").Add<GameStateService>();
        m_Device.id = "device-1";
    }

    static GameStateService& State() { return *GameStateService::Instance(); }

    /// What the server answers to an action, signed; or a refusal, or silence while `silent` names it.
    HttpResponse Serve(const HttpRequest& request) {
        const Json sent = Json::Parse(request.body);
        const std::string action = sent["action"].AsText();
        // Logged before the refusal is looked up, so a refused action counts too. A request taken
        // by a silent or failing route never gets here and does not count.
        m_Actions.push_back(action);
        m_Sent.push_back(sent);
        if (const auto refusal = m_Refusals.find(action); refusal != m_Refusals.end()) {
            // A refusal carries the error alone, without ids or signature, and the client still
            // has to take it as a refusal.
            return HttpResponse::Answer(200, ToJsonText(ServerResponseData{.error = refusal->second}));
        }
        // A copy, so that filling in the blanks below leaves the scripted reply as the test wrote
        // it.
        ServerResponseData reply = m_Replies.contains(action) ? m_Replies[action] : ServerResponseData{};
        // A scripted id wins, then the id in the request, then the new one. A device with no farm
        // id yet gets farm-new, while one that sends farm-1 gets farm-1 back.
        if (reply.user_id.empty())
            reply.user_id = sent["user_id"].IsText() && !sent["user_id"].AsText().empty()
                                ? sent["user_id"].AsText()
                                : "farm-new";
        if (reply.device_id.empty()) reply.device_id = sent["device_id"].AsText();
        reply.server_ts = 1'700'000'100;
        // Signing comes last because the signature covers the ids and the time set above; changing
        // them afterwards would make the client reject the reply.
        RemotingAPI::MD5SignData(reply, ServicesConfig::Current().gameServerSalt);
        return HttpResponse::Answer(200, ToJsonText(reply));
    }

    std::string StoredFarmId() const { return AuthInfo::Load().farmId; }
    // Commits first, so a write that was still pending shows as well. A missing file reads as
    // empty text.
    std::string CommittedStorage() {
        Commit();
        return FileCrypt::Exists(kStorage) ? FileCrypt::ReadAllText(kStorage) : "";
    }

    std::string m_Storage = "Gold:10";
    Home m_Home;
    int m_Restarts = 0;
    std::map<std::string, ServerResponseData> m_Replies;
    std::map<std::string, std::string> m_Refusals;
    std::vector<std::string> m_Actions;
    // Grows along with m_Actions, but tests clear just m_Actions, so the newest request has to be
    // read with back() and not by an index into m_Actions.
    std::vector<Json> m_Sent;
};

TEST_F(FarmCheckTest, ACheckTakesTheFirstFarmIdKeepsOrAnnouncesAsTheServerAnswers) {
    std::vector<PreviousValley> found;
    State().evPreviousValleyFound().Connect(*this,
                                            [&](const PreviousValley& valley) { found.push_back(valley); });

    // A new device: the server's id becomes the farm's, and nothing is sent back.
    Await(State().CheckRemoteFarm(false, 0));
    // No id was stored, so the request had none and Serve() fell back to farm-new.
    EXPECT_EQ(StoredFarmId(), "farm-new");
    EXPECT_THAT(m_Actions, ElementsAre("get"));

    // The same farm and device: nothing more.
    m_Actions.clear();
    Await(State().CheckRemoteFarm(false, 0));
    EXPECT_THAT(m_Actions, ElementsAre("get"));

    // The account's farm on the server has no valley yet: the local one is kept there.
    m_Replies["get"] = {.user_id = "farm-7"};
    m_Actions.clear();
    Await(State().CheckRemoteFarm(false, 3));
    EXPECT_THAT(m_Actions, ElementsAre("get", "set_current_user"));
    // The binding goes out under the local farm's id, not under the farm-7 that the get reply
    // named.
    EXPECT_EQ(m_Sent.back()["user_id"], "farm-new");

    // Another farm, of level 0, is no valley; one of level 5 is announced.
    m_Replies["get"] = {.device_id = "device-2", .user_id = "farm-7", .data = ToJsonText(Valley(0))};
    Await(State().CheckRemoteFarm(false, 0));
    EXPECT_THAT(found, IsEmpty());
    m_Replies["get"].data = ToJsonText(Valley(5, "Gold:99"));
    Await(State().CheckRemoteFarm(false, 0));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].farmId, "farm-7");
    EXPECT_EQ(found[0].deviceId, "device-2");
    EXPECT_EQ(found[0].farm.desc.level, 5);

    // This very farm, ahead on the server of the level played here: the farm id goes.
    AuthInfo{.farmId = "farm-7"}.Save();
    m_Replies["get"].device_id = "device-1";
    Await(State().CheckRemoteFarm(false, 5));
    // Level 5 against level 5 is not ahead, so the count stays at 1. With level 4 played here, the
    // same reply is announced and the stored id is emptied.
    EXPECT_EQ(found.size(), 1);
    Await(State().CheckRemoteFarm(false, 4));
    EXPECT_EQ(found.size(), 2);
    EXPECT_EQ(StoredFarmId(), "");

    // A server that cannot be reached changes nothing.
    m_Http.On("/v2/actions").Fail();
    Await(State().CheckRemoteFarm(true, 0));
    EXPECT_EQ(found.size(), 2);
}

TEST_F(FarmCheckTest, ATimedOutSaveIsAFailureAndAHigherLevelOnTheServerBringsACheck) {
    AuthInfo{.farmId = "farm-1"}.Save();
    // Swallows the first save alone; the later requests reach Serve().
    m_Http.On("/v2/actions").StaySilent().Times(1);
    // The time-out does not come out of Await. It shows in the link status and in the error
    // report.
    Await(State().SaveGameRemote(SaveFlags::ALL, false, true));
    EXPECT_EQ(ConnectionLinks::Status(), ConnectionLinks::StatusLink::StatusError);
    EXPECT_THAT(TakeErrorReports(),
                ElementsAre("[ServerError] [ERROR] SaveFarmOnServer: The operation timed out"));
    EXPECT_EQ(StoredFarmId(), "farm-1");

    m_Refusals["set_part"] = "client user level incorrect";
    m_Replies["get"] = {.user_id = "farm-1"};
    Await(State().SaveGameRemote(SaveFlags::ALL, false, true));
    // The check goes on after the refused save has ended, so it needs frames of its own before its
    // get is logged.
    RunFrames(3);
    EXPECT_THAT(TakeErrorReports(),
                ElementsAre("[ServerError] ERROR: Replacing higher level with 0. ChangeUser = False"));
    // The set_part that timed out is not in this list, since Serve() never saw it.
    EXPECT_THAT(m_Actions, ElementsAre("set_part", "get"));
    EXPECT_EQ(StoredFarmId(), "farm-1") << "the check gives the account's farm id back";

    m_Refusals.clear();
    Await(State().SaveGameRemote(SaveFlags::ALL, false, true));
    EXPECT_EQ(ConnectionLinks::Status(), ConnectionLinks::StatusLink::StatusOff);
    // The farm travels as JSON text inside the JSON body, hence the second parse.
    EXPECT_EQ(Json::Parse(m_Sent.back()["data"].AsText())["storage"], "Gold:10");
}

TEST_F(FarmCheckTest, TheValleySavesItselfEvery180SecondsAndSoonerWhenAsked) {
    AuthInfo{.farmId = "farm-1"}.Save();
    // 178 seconds fall short of the period and 182 are past it, which leaves two seconds either
    // way for the frame steps.
    RunSeconds(178);
    EXPECT_THAT(m_Actions, IsEmpty());
    RunSeconds(4);
    EXPECT_THAT(m_Actions, ElementsAre("set_part"));
    State().NeedEarlySave();
    // The early save comes between 9 and 11 seconds after the request. Without the request the
    // next one would be due near 360 seconds, far beyond the 193 run here.
    RunSeconds(9);
    EXPECT_EQ(m_Actions.size(), 1);
    RunSeconds(2);
    EXPECT_EQ(m_Actions.size(), 2);
}

TEST_F(FarmCheckTest, SwitchingToAnotherDevicesFarmBindsItFirstAndStoresTheBoundId) {
    AuthInfo{.farmId = "farm-1"}.Save();
    FileCrypt::WriteAllText(kStorage, "Gold:10");
    Commit();

    // The binding's reply names the very farm that was found: that id is stored all the same.
    m_Replies["set_current_user"] = {.user_id = "farm-7"};
    RemoteFarmSerializationData farm = Valley(5, "Gold:99");
    farm.desc.nickname = "Ann";
    // Having no pack must be carried over too: Home starts with 2, and the switch has to empty it.
    farm.desc.x2packnum = std::nullopt;
    farm.desc.time_offset = 40;
    // device-2 is not this device, so the farm is bound on the server as part of the switch.
    Await(State().SwitchToValley({farm, "farm-7", "device-2"}));
    EXPECT_THAT(m_Actions, ElementsAre("set_current_user"));
    // The request names the farm to take over, unlike the one sent by the check, which binds the
    // local farm.
    EXPECT_EQ(m_Sent.back()["user_id"], "farm-7");
    EXPECT_EQ(StoredFarmId(), "farm-7");
    EXPECT_EQ(Service<Preferences>().GetString("nickname"), "Ann");
    EXPECT_EQ(m_Home.pack, std::nullopt);
    EXPECT_EQ(Utils::GetServerTimeOffset(), 40);
    // Nothing that is still in memory is saved until the restart, by this service or by another writer such
    // as the gold log, which commits a transaction of its own when none is open.
    EXPECT_FALSE(State().SaveEnabled);
    State().SaveGameLocal(SaveFlags::ALL);
    EXPECT_FALSE(FS::Transaction::IsOpen());
    EXPECT_FALSE(FS::Transaction::Begin());
    // Both this write and the delete below have to be dropped: after the relaunch the storage
    // holds the adopted text and the log file does not exist.
    FileCrypt::WriteAllText("save/glog.json", "the local valley's gold");
    FileCrypt::Delete(kStorage);
    EXPECT_FALSE(FS::Transaction::End());
    RunFrames(2);
    EXPECT_EQ(m_Restarts, 1);
    RelaunchSave();
    EXPECT_EQ(FileCrypt::ReadAllText(kStorage), "Gold:99");
    EXPECT_FALSE(FileCrypt::Exists("save/glog.json"));
}

TEST_F(FarmCheckTest, AFailedBindingSwitchesNothingAndAFailedSwitchPutsTheLocalFarmBack) {
    AuthInfo{.farmId = "farm-1"}.Save();
    Service<Preferences>().SetString("nickname", "Bob");
    FileCrypt::WriteAllText(kStorage, "Gold:10");
    Commit();
    // Covers the places a switch writes to. CommittedStorage() commits, so a leftover write that
    // was merely pending would surface here as well. The frames at the end let a wrongly requested
    // restart happen before it is counted.
    const auto expectLocalFarm = [&] {
        EXPECT_EQ(StoredFarmId(), "farm-1");
        EXPECT_EQ(Service<Preferences>().GetString("nickname"), "Bob");
        EXPECT_EQ(m_Home.pack, 2);
        EXPECT_EQ(Utils::GetServerTimeOffset(), 0);
        EXPECT_EQ(CommittedStorage(), "Gold:10");
        EXPECT_TRUE(State().SaveEnabled);
        RunFrames(2);
        EXPECT_EQ(m_Restarts, 0);
    };
    // Nickname, pack, offset and storage all differ from the local values (Bob, 2, 0 and Gold:10),
    // so a leftover of any of them is caught.
    RemoteFarmSerializationData farm = Valley(5, "Gold:99");
    farm.desc.nickname = "Ann";
    farm.desc.x2packnum = 4;
    farm.desc.time_offset = 40;

    // The server does not answer in time: the operation ends, with no switch.
    m_Http.On("/v2/actions").StaySilent().Times(1);
    Await(State().SwitchToValley({farm, "farm-7", "device-2"}));
    expectLocalFarm();
    // A refused binding ends like a timed-out one, with Await returning normally. A failure while
    // adopting, further down, throws instead.
    m_Refusals["set_current_user"] = "invalid signature";
    Await(State().SwitchToValley({farm, "farm-7", "device-2"}));
    expectLocalFarm();
    m_Refusals.clear();

    // Adopting fails part-way, on either path: all is put back and the operation fails.
    RemoteFarmSerializationData badPack = farm;
    // Home takes whatever number it is given, so the failure for 7 does not come from its setter.
    badPack.desc.x2packnum = 7;
    RemoteFarmSerializationData badFeature = farm;
    badFeature.storage = Json("broken");
    // Pairs both failures with both paths: device-2 needs the binding first, while device-1 is
    // this device and sends nothing.
    for (const auto& [bad, device] : {std::pair{badPack, "device-2"},
                                      {badFeature, "device-2"},
                                      {badPack, "device-1"},
                                      {badFeature, "device-1"}}) {
        SCOPED_TRACE(device);
        EXPECT_THROW(Await(State().SwitchToValley({bad, "farm-7", device})), std::exception);
        expectLocalFarm();
    }
    // One refused binding and two accepted ones for device-2 make three. The timed-out request
    // never reached Serve(), and the two device-1 cases sent none.
    EXPECT_EQ(m_Actions.size(), 3) << "only the other device's farm is bound on the server";
}

}  // namespace
}  // namespace quoffles
