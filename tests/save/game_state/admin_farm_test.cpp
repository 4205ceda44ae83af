// The admin's farm operations against a scripted game server.

#include "core/clock/game_clock.h"
#include "engine/data/json_members.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "save/game_state/admin_farm_notices.h"
#include "save/game_state/game_state_service.h"
#include "save/game_state/save_participants.h"
#include "save/remote/envelopes.h"
#include "save/remote/signing.h"
#include "save/texts/file_crypt.h"
#include "sdk/admin/admin_service.h"
#include "sdk/facade/corvane.h"
#include "sdk/settings/services_config.h"
#include "tests/support/save_test.h"

namespace quoffles {
namespace {

using RemotingAPI::ServerResponseData;
using testing::ElementsAre;

constexpr std::string_view kStorage = "save/storage.sv";

std::string Valley(int level, std::string_view storage) {
    RemoteFarmSerializationData farm;
    farm.desc.level = level;
    farm.storage = Json(std::string(storage));
    return ToJsonText(farm);
}

// Both kinds of notice go into one list, so a test can check their order; the prefix tells alerts
// apart.
struct Notices final : Object, AdminFarmNotices {
    void Float(std::string_view text) override { heard.emplace_back(text); }
    void Alert(std::string message) override { heard.push_back("alert: " + message); }

    std::vector<std::string> heard;
};

class AdminFarmTest : public SaveTest {
protected:
    AdminFarmTest() {
        ServicesConfig::Current().gameServerUrl = "https://game";
        Utils::InitializeServerTime(1'700'000'000, /*fake=*/false, /*offset=*/0);
        Port<AdminFarmNotices>::Provide(m_Notices);
        // Stands in for the game's storage. m_Storage is the state in memory, and the file is what
        // a local save or a replacement writes. Replacing leaves m_Storage alone, so a loaded
        // valley can be seen only in the file.
        Service<SaveParticipants>().Add(
            SF_STORAGE,
            {.presence = [] { return SavePresence{}; },
             .save =
                 [this](bool local, bool) {
                     if (local) FileCrypt::WriteAllText(kStorage, m_Storage);
                     return Json(m_Storage);
                 },
             .replace = [](const Json& member) { FileCrypt::WriteAllText(kStorage, member.AsText()); },
             .clear = [] {}});
        // Counts the restarts instead of performing them; a test relaunches by itself where it
        // needs to.
        Service<Scenes>().Register("Scenes/restart", [this](Node&) { ++m_Restarts; });
        // Answers with the text stored under the requested name, or an empty one if there is none.
        // An empty m_Refusal means success.
        m_Http.On("/admin_actions").Answer([this](const HttpRequest& request) {
            const Json sent = Json::Parse(request.body);
            m_Sent.push_back(sent);
            const std::string action = sent["action"].AsText();
            return HttpResponse::Answer(200, Json(Json::Object{{"action", action},
                                                               {"data", m_Files[sent["filename"].AsText()]},
                                                               {"error", m_Refusal}})
                                                 .Dump());
        });
        m_Http.On("/v2/actions").Answer([this](const HttpRequest& request) {
            const Json sent = Json::Parse(request.body);
            m_Sent.push_back(sent);
            ServerResponseData reply{.device_id = sent["device_id"].AsText(),
                                     .user_id = sent["user_id"].AsText(),
                                     .data = m_Farms[sent["user_id"].AsText()]};
            // Only this action can be refused, so a "get" still succeeds while m_SaveRefusal is
            // set.
            if (sent["action"] == "set_current_user") {
                // A valley saved without a farm is bound to a new one.
                if (reply.user_id.empty()) reply.user_id = "farm-bound";
                reply.error = m_SaveRefusal;
            }
            // Signed after the last change to the reply, so that no field differs from what was
            // signed.
            RemotingAPI::MD5SignData(reply, ServicesConfig::Current().gameServerSalt);
            return HttpResponse::Answer(200, ToJsonText(reply));
        });
        AddGameState();
        Corvane::SetAdmin(true);
        m_Device.id = "device-1";
    }

    static GameStateService& State() { return *GameStateService::Instance(); }
    static void AddGameState() { Root().AddChild("GameState").Add<GameStateService>(); }
    /// What the disk holds once the game has restarted.
    std::string StorageAfterRestart() {
        RunFrames(2);
        EXPECT_EQ(m_Restarts, 1);
        RelaunchSave();
        return FileCrypt::ReadAllText(kStorage);
    }

    std::string m_Storage = "Gold:10";
    Notices m_Notices;
    int m_Restarts = 0;
    std::map<std::string, std::string> m_Files;
    std::map<std::string, std::string> m_Farms;
    std::string m_Refusal;
    std::string m_SaveRefusal;
    // The requests to both addresses, in the order they came.
    std::vector<Json> m_Sent;
};

TEST_F(AdminFarmTest, AValleyStoredUnderANameComesBackInPlaceOfThisOne) {
    EXPECT_TRUE(Await(State().AdminRemoteSaveLoad("spring", true)));
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0]["action"], "save");
    EXPECT_EQ(m_Sent[0]["filename"], "spring");
    EXPECT_EQ(m_Sent[0]["device_id"], "device-1");
    // The valley travels as JSON text inside the JSON request, so it has to be parsed a second
    // time.
    EXPECT_EQ(Json::Parse(m_Sent[0]["data"].AsText())["storage"], "Gold:10");

    m_Files["spring"] = Valley(5, "Gold:99");
    // A valley at level 0 counts as empty: the call succeeds but loads nothing, restarts nothing
    // and gives no notice.
    m_Files["empty"] = Valley(0, "Gold:1");
    m_Files["broken"] = "{not json";
    EXPECT_TRUE(Await(State().AdminRemoteSaveLoad("empty", false)));
    EXPECT_EQ(m_Restarts, 0);
    EXPECT_FALSE(Await(State().AdminRemoteSaveLoad("broken", false)));
    m_Refusal = "no valley saved as winter";
    EXPECT_FALSE(Await(State().AdminRemoteSaveLoad("winter", false)));
    m_Refusal.clear();
    EXPECT_EQ(m_Restarts, 0);

    EXPECT_THAT(m_Notices.heard, ElementsAre("SAVED: spring", "CANT DESERIALIZE & LOAD: broken",
                                             "Operation error: no valley saved as winter"));

    EXPECT_TRUE(Await(State().AdminRemoteSaveLoad("spring", false)));
    // Saving is off until the restart. Otherwise the "Gold:10" still in memory could overwrite the
    // "Gold:99" just loaded.
    EXPECT_FALSE(State().SaveEnabled);
    EXPECT_EQ(StorageAfterRestart(), "Gold:99");
}

TEST_F(AdminFarmTest, OnlyAnOpenGateStoresOrLoads) {
    // With the gate closed both calls throw before any request is sent.
    AdminService::Instance()->SetEnabled(false);
    EXPECT_THROW(Await(State().AdminRemoteSaveLoad("spring", true)), std::runtime_error);
    EXPECT_THROW(State().AdminLoginWithUserID("farm-2::device-2::social-2"), std::runtime_error);
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(AdminFarmTest, LoggingInShowsAnotherPlayersValleyUntilLogout) {
    // The login has three parts joined by "::", and the first is the farm to ask for. The server
    // has none under "farm-2" yet, so the answer is empty and the login is not kept.
    State().AdminLoginWithUserID("farm-2::device-2::social-2");
    RunFrames(3);
    EXPECT_THAT(m_Notices.heard, ElementsAre("alert: Empty valley"));
    EXPECT_EQ(State().AdminLogin(), "");

    m_Farms["farm-2"] = Valley(9, "Gold:500");
    State().AdminLoginWithUserID("farm-2::device-2::social-2");
    RunFrames(3);
    EXPECT_EQ(State().AdminLogin(), "farm-2::device-2::social-2");
    EXPECT_EQ(Service<Preferences>().GetString("m_AdminLogin"), "farm-2::device-2::social-2");
    // A login that cannot be split throws before a request goes out, so the count stays at the two
    // earlier logins.
    EXPECT_ANY_THROW(State().AdminLoginWithUserID("no parts"));
    EXPECT_EQ(m_Sent.size(), 2u);
    EXPECT_EQ(StorageAfterRestart(), "Gold:500");
    // The device keeps its own identity.
    EXPECT_NE(AuthInfo::Load().farmId, "farm-2");

    // The login lasts across the restart, and nothing of the viewed valley is saved.
    AddGameState();
    // The new service takes the login from the preferences, where it was stored before the
    // restart.
    RunFrames();
    EXPECT_EQ(State().AdminLogin(), "farm-2::device-2::social-2");
    // Differs from the viewed "Gold:500", so if this local save got through, the file would show
    // it at the end.
    m_Storage = "Gold:1";
    State().SaveGameLocal(SaveFlags::ALL);
    m_Sent.clear();
    State().AdminLogout(false);
    RunFrames(3);
    EXPECT_EQ(State().AdminLogin(), "");
    EXPECT_EQ(Service<Preferences>().GetString("m_AdminLogin"), "");
    // Logging out without saving sends just the request for the admin's own farm.
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0]["action"], "get");
    // Commits whatever may have been staged, so that a write which should not have happened would
    // reach the file.
    Commit();
    EXPECT_EQ(FileCrypt::ReadAllText(kStorage), "Gold:500");
}

TEST_F(AdminFarmTest, ALogoutWhoseSaveFailsKeepsTheLoginAndSaysSo) {
    m_Farms["farm-2"] = Valley(9, "Gold:500");
    State().AdminLoginWithUserID("farm-2::device-2::social-2");
    RunFrames(3);
    EXPECT_EQ(StorageAfterRestart(), "Gold:500");
    AddGameState();
    RunFrames();

    m_SaveRefusal = "busy";
    m_Sent.clear();
    State().AdminLogout(true);
    RunFrames(3);
    // The save comes first, and its refusal ends the logout: no "get" follows and the login stays,
    // in memory and in the preferences.
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0]["action"], "set_current_user");
    EXPECT_EQ(State().AdminLogin(), "farm-2::device-2::social-2");
    EXPECT_EQ(Service<Preferences>().GetString("m_AdminLogin"), "farm-2::device-2::social-2");
    ASSERT_FALSE(m_Notices.heard.empty());
    EXPECT_EQ(m_Notices.heard.back(),
              "alert: Logout failed, still logged in as farm-2::device-2::social-2: busy");
    // The viewed valley is still not the admin's to save.
    EXPECT_FALSE(Await(State().SaveGameRemote(SaveFlags::ALL, false, false)));
    // The count has not moved, so the save was turned down on the device and not by the server.
    EXPECT_EQ(m_Sent.size(), 1u);

    m_SaveRefusal.clear();
    State().AdminLogout(true);
    RunFrames(3);
    EXPECT_EQ(State().AdminLogin(), "");
    EXPECT_EQ(Service<Preferences>().GetString("m_AdminLogin"), "");
    // The refused save is still in the list; the second attempt adds a save and then the "get".
    ASSERT_EQ(m_Sent.size(), 3u);
    EXPECT_EQ(m_Sent[1]["action"], "set_current_user");
    EXPECT_EQ(m_Sent[2]["action"], "get");
}

}  // namespace
}  // namespace quoffles
