// Trips to other valleys by taps, from the bottom menu's travel button: the backpack comes home exactly once
// wherever the way back is killed, with the server up or down; a visit changes neither the own valley's saved
// board nor the visited one's record on the server; the pop-up at the last point waits for its work; and the
// day's journeys are counted across a restart until a new day.

#include <gmock/gmock.h>

#include "app/game_scene/bottom_menu.h"
#include "core/identity/auth_info.h"
#include "core/values/kinds.h"
#include "economy/storage/backpack.h"
#include "engine/data/json.h"
#include "engine/tasks/task.h"
#include "engine/text/label.h"
#include "features/hud/bottom_hud.h"
#include "play/camera/camera_ports.h"
#include "quests/engine/quest_engine.h"
#include "save/container/transaction.h"
#include "save/game_state/game_state_service.h"
#include "save/remote/remoting_api.h"
#include "server/stand_in_server.h"
#include "tests/play/friend_valley_taps.h"
#include "tests/play/saved_data_play.h"
#include "tests/play/travel_map_taps.h"
#include "ui/dialogs/board_lock.h"

namespace quoffles {
namespace {

using namespace FriendValleyTaps;

/// What came home of a trip, kind by kind, with the experience.
struct Home {
    std::map<std::string, int> stored;
    int experience = 0;
    bool operator==(const Home&) const = default;
    friend void PrintTo(const Home& home, std::ostream* out) {
        for (const auto& [kind, count] : home.stored) *out << kind << " " << count << ", ";
        *out << "experience " << home.experience;
    }
};

/// The ids of the records that differ between the two.
std::vector<std::string> Differing(const std::map<std::string, LevelObject>& a,
                                   const std::map<std::string, LevelObject>& b) {
    std::vector<std::string> ids;
    for (const auto& [id, record] : a) {
        if (const auto found = b.find(id); found == b.end() || !(found->second == record)) ids.push_back(id);
    }
    for (const auto& [id, record] : b) {
        if (!a.contains(id)) ids.push_back(id);
    }
    return ids;
}

class TravelSavesPlayTest : public SavedDataPlayTest {
protected:
    /// The player's counts of the kinds that the backpack carries now, and the experience.
    static Home Carried() {
        Home home;
        const Storage& stored = Player::Instance()->GetStorage();
        for (const NKind& item : Backpack::Instance()->GetItems()) home.stored[item.kind] += item.count;
        for (auto& [kind, count] : home.stored) count += stored.GetValue(kind);
        home.experience = Player::Instance()->Experience().Value() + Backpack::Instance()->Experience();
        return home;
    }
    /// The player's counts of those kinds now, and the experience.
    static Home Now(const Home& like) {
        Home home;
        for (const auto& [kind, count] : like.stored)
            home.stored[kind] = Player::Instance()->GetStorage().GetValue(kind);
        home.experience = Player::Instance()->Experience().Value();
        return home;
    }

    /// The travel button of the bottom menu opens once the quest that leads there has begun.
    void OpenTheMap() {
        Driver& driver = GetDriver();
        QuestEngine& quests = *QuestEngine::Instance();
        const std::string_view quest = GameSceneBottomMenu::kTravelQuest;
        if (!quests.IsStarted(quest) && !quests.IsQuestComplete(quest)) {
            quests.ActivateQuest(*quests.GetQuest(quest));
            quests.StartQuest(quest);
            CloseStories();
        }
        CloseLevelUp();
        driver.RunFrames(2);
        driver.Tap("Travel");
        TravelMapTaps::WaitForTheMap(driver);
    }

    /// From the own valley by the bottom menu and the map's travel button into a valley, with kcal enough.
    void Journey() {
        Driver& driver = GetDriver();
        Player::Instance()->Kcal().Set(Player::Instance()->Kcal().Value() + 10);
        OpenTheMap();
        TravelMapTaps::TapTravel(driver);
        driver.WaitUntil(InFriendValley, 60);
    }

    /// Leaves the valley for the map, saying yes if asked, and goes home from there.
    void GoHome() {
        Driver& driver = GetDriver();
        driver.Tap("Leave");
        driver.Wait(1);
        if (TravelMapTaps::OpenMessage()) driver.Tap("Yes");
        TravelMapTaps::WaitForTheMap(driver);
        TravelMapTaps::TapHome(driver);
        WaitForTheValley();
        driver.Wait(1);
    }

    /// Launches the game on `data`, and waits until the backpack would have been emptied.
    void Recover(const std::string& data) {
        options.launch.dataDir = data;
        Boot();
        GetDriver().Wait(TravelControls::kPurgeInterval * 20 + 1);
    }

    /// The visited valley's record as the server hands it to a visitor.
    std::string ServerRecord(const std::string& id) {
        Driver& driver = GetDriver();
        for (int attempt = 0; attempt < 10; ++attempt) {
            TaskGroup requests;
            const auto reply = requests.Start(RemotingAPI::GetValleyById(AuthInfo::Load(), id));
            driver.WaitUntil([&] { return reply.IsDone(); }, 10);
            if (reply.Succeeded()) return reply.Result().data;
            driver.Wait(1);  // another request was under way
        }
        ADD_FAILURE() << "the server did not hand out " << id;
        return {};
    }
};

TEST_F(TravelSavesPlayTest, TheBackpackComesHomeOnceWhereverTheWayBackIsKilled) {
    Driver& driver = Boot();
    Journey();
    UseUpThePoints(driver);
    driver.Tap("Next valley");
    driver.WaitUntil(InFriendValley, 60);
    UseUpThePoints(driver);
    EXPECT_EQ(Port<BoardHintPanel>::Get()->HintObject(), nullptr) << "the pop-up is not covered by a hint";
    // Experience too waits in the backpack, as a visited valley's drops would leave it.
    Backpack::Instance()->AddResources({Kinds::kExp, 20});
    const Home carried = Carried();
    ASSERT_FALSE(Backpack::Instance()->GetItems().empty());
    // Once the work is on the disk, every commit on the way home may be the last.
    driver.Wait(11);
    Snapshot();
    FS::Transaction::evEnded().Connect(*this, [this] { Snapshot(); });
    GoHome();
    driver.Wait(11);
    FS::Transaction::evEnded().Disconnect(*this);
    EXPECT_TRUE(Backpack::Instance()->IsEmpty());
    EXPECT_EQ(Now(carried), carried);

    const std::vector<std::string> kills = m_Snapshots;
    ASSERT_GE(kills.size(), 3u) << "in the valley, on the map and at home";
    for (const std::string& data : kills) {
        Recover(data);
        EXPECT_TRUE(Backpack::Instance()->IsEmpty()) << data;
        EXPECT_EQ(Now(carried), carried) << data;
        GetDriver().Relaunch(5);
        WaitForTheValley();
        GetDriver().Wait(2);
        EXPECT_EQ(Now(carried), carried) << "only once, " << data;
    }
}

TEST_F(TravelSavesPlayTest, WithTheServerDownTheWholeWayGoesOnAndTheBackpackComesHomeOnce) {
    Launch();
    Service<server::StandInServer>().SetFaults({.down = true});
    GetDriver().SetWaitsForBackgroundWork(false);
    Driver& driver = WaitForTheValley();

    Journey();
    EXPECT_EQ(Travelling::Instance()->FriendLevel()->Owner()->ID().network, "internal");
    const std::string first = Owner();
    UseUpThePoints(driver);
    driver.Tap("Next valley");
    driver.WaitUntil([&] { return InFriendValley() && Owner() != first; }, 60);
    UseUpThePoints(driver);
    Home carried = Carried();
    GoHome();
    EXPECT_TRUE(Backpack::Instance()->IsEmpty());
    EXPECT_EQ(Now(carried), carried);

    // Killed in the next valley, the server still down: what it gave comes home once the game is back.
    Journey();
    UseUpThePoints(driver);
    carried = Carried();
    driver.Wait(11);
    Service<server::StandInServer>().SetFaults({});
    driver.Relaunch(5);
    WaitForTheValley();
    driver.Wait(TravelControls::kPurgeInterval * 20 + 1);
    EXPECT_TRUE(Backpack::Instance()->IsEmpty());
    EXPECT_EQ(Now(carried), carried);
    driver.Relaunch(5);
    WaitForTheValley();
    driver.Wait(2);
    EXPECT_EQ(Now(carried), carried) << "only once";
}

TEST_F(TravelSavesPlayTest, AVisitChangesNeitherValleysSavedBoard) {
    Driver& driver = Boot();
    const std::map<std::string, LevelObject> home = Records();
    // The own valley as the server keeps it, once the game has sent it.
    const auto ownOnTheServer = [&] {
        driver.Wait(GameStateService::AutoSaveTimeInterval + 5);
        const std::string record = ServerRecord(AuthInfo::Load().farmId);
        return record.empty() ? std::string() : Json::Parse(record)["level"].Dump();
    };
    const std::string ownBefore = ownOnTheServer();
    ASSERT_FALSE(ownBefore.empty());
    Journey();
    ASSERT_EQ(Travelling::Instance()->FriendLevel()->Owner()->ID().network, "quillby");
    const std::string visited = Owner();
    const std::string before = ServerRecord(visited);
    ASSERT_FALSE(before.empty());
    UseUpThePoints(driver);
    ASSERT_FALSE(Backpack::Instance()->IsEmpty()) << "the work there gave something";
    driver.Tap("Next valley");
    driver.WaitUntil([&] { return InFriendValley() && Owner() != visited; }, 60);
    UseUpThePoints(driver);
    EXPECT_EQ(ownOnTheServer(), ownBefore) << "nothing of this valley is sent as the player's";
    GoHome();
    driver.Wait(11);

    driver.Relaunch(1);
    WaitForTheValley();
    EXPECT_THAT(Differing(Records(), home), testing::IsEmpty()) << "the own valley as it was saved";
    EXPECT_EQ(ServerRecord(visited), before) << "the visited valley as the server keeps it";
    EXPECT_EQ(ownOnTheServer(), ownBefore) << "the own valley as the server keeps it";
}

TEST_F(TravelSavesPlayTest, WhileTheLastPointsWorkIsUnderWayThePopUpWaitsAndTheBoardIsLocked) {
    Driver& driver = Boot();
    Journey();
    PromiseThePoints(driver);
    ASSERT_GT(Player::Instance()->FriendFarmActionPoints().Commited(), 0) << "some work is still under way";
    EXPECT_EQ(TravelControls::Instance()->ShownPopup(), TravelControls::Popup::NextFarm);
    EXPECT_FALSE(TravelControls::Instance()->IsPopupButtonInteractable());
    EXPECT_GT(BoardLock::HeldCount(), 0);
    driver.WaitUntil([] { return TravelControls::Instance()->IsPopupButtonInteractable(); }, 60);
    EXPECT_EQ(Player::Instance()->FriendFarmActionPoints().Commited(), 0);
    EXPECT_FALSE(Backpack::Instance()->IsEmpty()) << "the work under way was done";
}

TEST_F(TravelSavesPlayTest, TheDaysJourneysCostMoreOutlastARestartAndANewDayStartsThemAgain) {
    Driver& driver = Boot();
    const auto cost = [] { return TravelScene::Instance()->TravelButtonKCalLabel().Text(); };
    Journey();
    GoHome();
    OpenTheMap();
    EXPECT_EQ(cost(), "2") << "the second journey of the day";
    TravelMapTaps::TapHome(driver);

    // On its side the bottom menu's travel button leads there all the same.
    driver.Relaunch(5);
    WaitForTheValley();
    driver.Resize({960, 540});
    driver.Wait(0.5);
    Shot("valley-on-its-side");
    OpenTheMap();
    EXPECT_EQ(cost(), "2") << "the same day after a restart";
    Shot("map-on-its-side");
    TravelMapTaps::TapHome(driver);

    driver.Relaunch(24 * 3600);
    WaitForTheValley();
    OpenTheMap();
    EXPECT_EQ(cost(), "1") << "a new day";
    EXPECT_EQ(Travelling::Instance()->Travels().Value(), 0);
}

}  // namespace
}  // namespace quoffles
