// Trips to other valleys by taps: provisions eaten on the map, a journey's valley whose action points are
// used up, the trader's trade on the day's turn, the next valley, the way home, and the backpack, with what
// was gathered and bought, emptied into the player's stores exactly once, also when the game is killed on the
// way and when the server is down.

#include <gmock/gmock.h>

#include "board/grid/board.h"
#include "board/level/level.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "economy/storage/backpack.h"
#include "engine/platform/simulated_device.h"
#include "engine/scene/scenes.h"
#include "features/backpack/backpack_requests.h"
#include "features/guest_houses/guest_houses_service.h"
#include "features/trader/travel_offer_dialog.h"
#include "features/travel/travel_controls.h"
#include "features/travel/travelling.h"
#include "objects/garbage/garbage.h"
#include "play/level/import_level.h"
#include "server/stand_in_server.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "tests/play/friend_valley_taps.h"
#include "tests/play/trader_taps.h"
#include "tests/play/travel_map_taps.h"
#include "ui/dialogs/board_lock.h"
#include "ui/dialogs/message_dialog.h"

namespace quoffles {
namespace {

class TravelPlayTest : public BootTest {
protected:
    static bool InFriendValley() { return FriendValleyTaps::InFriendValley(); }
    static std::string Owner() { return FriendValleyTaps::Owner(); }
    static int Points() { return FriendValleyTaps::Points(); }
    static int Stored(std::string_view kind) { return Player::Instance()->GetStorage().GetValue(kind); }

    /// Opens the travel map, taps its travel button, and waits for the valley.
    void Journey() {
        Driver& driver = GetDriver();
        Player::Instance()->Kcal().Set(Player::Instance()->Kcal().Value() + 10);
        TravelMapTaps::OpenTheMap(driver);
        TravelMapTaps::TapTravel(driver);
        driver.WaitUntil(InFriendValley, 60);
    }

    /// Buys the trade that the owner of this valley holds out, by the bubble and the dialog's buy button: it
    /// costs its price and is packed beside the backpack's items, taking no room.
    void Trade() {
        Driver& driver = GetDriver();
        TravelOfferDialog& dialog = TraderTaps::OpenTheTrade(driver);
        Shot("trade");
        EXPECT_FALSE(dialog.Offer().isDiscount) << "the provisions cover any trade of the first level";
        const std::vector<NKind> rewards = dialog.Rewards();
        ASSERT_FALSE(rewards.empty());
        const int kcal = Player::Instance()->Kcal().Value();
        const int price = dialog.Offer().kcalCost;
        const int room = Backpack::Instance()->GetItemsCount();
        TraderTaps::TapBuy(driver);
        EXPECT_EQ(Player::Instance()->Kcal().Value(), kcal - price);
        std::map<std::string, int> packed;
        for (const NKind& good : Backpack::Instance()->GetOfferItems()) packed[good.kind] += good.count;
        for (const NKind& reward : rewards) EXPECT_EQ(packed[reward.kind], reward.count) << reward.kind;
        EXPECT_EQ(Backpack::Instance()->GetItemsCount(), room) << "trade goods take no room";
    }

    /// All that the backpack holds, gathered and bought, by kind.
    static std::map<std::string, int> Carried() {
        std::map<std::string, int> carried;
        for (const NKind& item : Backpack::Instance()->GetItems()) carried[item.kind] += item.count;
        for (const NKind& good : Backpack::Instance()->GetOfferItems()) carried[good.kind] += good.count;
        return carried;
    }

    /// The player's stores of each kind that `carried` names, but energy, which the valley restores.
    static std::map<std::string, int> StoredOf(const std::map<std::string, int>& carried) {
        std::map<std::string, int> stored;
        for (const auto& [kind, count] : carried) {
            if (kind != Kinds::kEnergy) stored[kind] = Stored(kind);
        }
        return stored;
    }

    void UseUpThePoints() { FriendValleyTaps::UseUpThePoints(GetDriver()); }
};

TEST_F(TravelPlayTest, AValleysPointsAreUsedUpTheNextComesAndTheBackpackIsEmptiedOnceAfterAKill) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    // Each step of work in a journey's valley helps a friend met on the way.
    std::map<std::string, int> helped;
    Service<ActionBus>().evDeed.Connect(*this, [&](const Deed& deed) {
        if (deed.action == QuestAction::AC_HELP_ANY_FRIEND ||
            deed.action == QuestAction::AC_HELP_TRAVEL_FRIEND)
            ++helped[std::string(deed.action)];
    });
    TraderTaps::WaitForADayWithATradeWithin(driver, 1);
    Player::Instance()->Kcal().Set(40);
    const int kcal = Player::Instance()->Kcal().Value();
    Journey();
    EXPECT_EQ(Player::Instance()->Kcal().Value(), kcal + 10 - 1) << "the first journey of the day costs 1";
    EXPECT_EQ(Travelling::Instance()->Travels().Value(), 1);
    EXPECT_EQ(Points(), Travelling::kFriendFarmActionPoints);
    const std::string first = Owner();

    Shot("valley");
    Trade();
    UseUpThePoints();
    EXPECT_EQ(TravelControls::Instance()->ShownPopup(), TravelControls::Popup::NextFarm);
    EXPECT_EQ(helped[QuestAction::AC_HELP_ANY_FRIEND], Travelling::kFriendFarmActionPoints);
    EXPECT_EQ(helped[QuestAction::AC_HELP_TRAVEL_FRIEND], Travelling::kFriendFarmActionPoints);
    Shot("next-valley");
    driver.Resize({960, 540});
    driver.Wait(0.5);
    Shot("next-valley-on-its-side");
    driver.Resize({540, 960});
    driver.Tap("Next valley");
    driver.WaitUntil([&] { return InFriendValley() && Owner() != first; }, 60);
    EXPECT_EQ(Travelling::Instance()->Travels().Value(), 1) << "going on costs nothing";
    EXPECT_EQ(Points(), Travelling::kFriendFarmActionPoints);

    // What the first valley gave and its trader sold waits in the backpack; the game is killed before it
    // is home.
    ASSERT_FALSE(Backpack::Instance()->GetItems().empty());
    ASSERT_FALSE(Backpack::Instance()->GetOfferItems().empty());
    std::map<std::string, int> carried = Carried();
    const std::map<std::string, int> before = StoredOf(carried);
    const int experience = Backpack::Instance()->Experience();
    const int experienceBefore = Player::Instance()->Experience().Value();

    driver.Relaunch(5);
    WaitForTheValley();
    driver.Wait(TravelControls::kPurgeInterval * 20 + 1);
    for (const auto& [kind, count] : before) EXPECT_EQ(Stored(kind), count + carried[kind]) << kind;
    EXPECT_GE(Player::Instance()->Experience().Value(), experienceBefore + experience);
    EXPECT_TRUE(Backpack::Instance()->IsEmpty());
    EXPECT_TRUE(Backpack::Instance()->GetOfferItems().empty());
    EXPECT_EQ(Backpack::Instance()->Experience(), 0);

    driver.Relaunch(5);
    WaitForTheValley();
    driver.Wait(2);
    for (const auto& [kind, count] : before) EXPECT_EQ(Stored(kind), count + carried[kind]) << "only once";
}

TEST_F(TravelPlayTest, AJourneyByTheMapTradesGoesOnComesBackAndEmptiesTheBagOnceOnTheMap) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    // The provisions come from the kitchen, and the trader's turn from the calendar.
    Player::Instance()->Kcal().Set(0);
    Player::Instance()->GetStorage().SetValue("ra_pancakes", 4);
    const int tradeIn = TraderTaps::WaitForADayWithATradeWithin(driver, 2);
    TravelMapTaps::OpenTheMap(driver);
    TravelMapTaps::EatForKcal(driver, "ra_pancakes");
    EXPECT_EQ(Player::Instance()->Kcal().Value(), 40);
    EXPECT_EQ(TravelScene::Instance()->KCalCountLabel().Text(), "40");
    TravelMapTaps::TapTravel(driver);
    ASSERT_TRUE(InFriendValley());
    EXPECT_EQ(Player::Instance()->Kcal().Value(), 39);
    const std::string first = Owner();

    if (tradeIn == 1) Trade();
    UseUpThePoints();
    driver.Tap("Next valley");
    driver.WaitUntil([&] { return InFriendValley() && Owner() != first; }, 60);
    if (tradeIn == 2) Trade();
    UseUpThePoints();
    ASSERT_FALSE(Backpack::Instance()->GetOfferItems().empty()) << "the trade was made";

    // The top bar's backpack lists what was gathered and what was bought.
    driver.Tap("Backpack");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShowBackpackDialog>(); }, 5);
    driver.Wait(0.5);
    Shot("backpack");
    for (const NKind& good : Backpack::Instance()->GetOfferItems())
        EXPECT_TRUE(driver.Sees(good.kind)) << "a card for " << good.kind;
    driver.Back();
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<ShowBackpackDialog>(); }, 5);
    driver.Wait(1);

    // All that the bag holds, gathered and bought, reaches the stores once.
    std::map<std::string, int> carried = Carried();
    const std::map<std::string, int> before = StoredOf(carried);
    const int energy = Player::Instance()->Energy().Value();
    const int bagEnergy = Backpack::Instance()->Energy().Value() + carried[std::string(Kinds::kEnergy)];

    // The second valley's points are spent too: its pop-up goes on, and the way home asks first.
    driver.Tap("Leave");
    driver.WaitUntil([&] { return TravelMapTaps::OpenMessage() != nullptr; }, 5);
    driver.Wait(1);
    driver.Tap("Yes");
    TravelMapTaps::WaitForTheMap(driver);
    driver.Wait(3);
    EXPECT_TRUE(Backpack::Instance()->IsEmpty());
    EXPECT_TRUE(Backpack::Instance()->GetOfferItems().empty());
    EXPECT_GE(Player::Instance()->Energy().Value(), energy + bagEnergy);
    TravelMapTaps::TapHome(driver);
    WaitForTheValley();
    driver.Wait(2);
    for (const auto& [kind, count] : before) EXPECT_EQ(Stored(kind), count + carried[kind]) << kind;
}

TEST_F(TravelPlayTest, AGuestsVisitTakesTheSlotsPointsAndAFailedOneChangesNothing) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    // A friend of the built-in valleys in the violet house, with two points left in the slot.
    const UserId orchard("orchard", UserId::kInternalNetwork);
    const LevelOwner owner(orchard, "Old name", "", "", "", 1, 0);
    const auto slot = [orchard] {
        return *Guests::GuestHousesService::Instance()->FindSlotWithGuest(orchard);
    };
    {
        Guests::GuestHousesService& houses = *Guests::GuestHousesService::Instance();
        houses.Upgrade(Guests::GuestHouse::VioleteGuestHouse);
        ASSERT_TRUE(houses.MoveIn(owner));
        houses.SetSlotActionPoints(orchard, 2, std::nullopt);
    }
    const int travels = Travelling::Instance()->Travels().Value();
    int visits = 0;
    int helped = 0;
    int travelHelped = 0;
    Service<ActionBus>().evDeed.Connect(*this, [&](const Deed& deed) {
        if (deed.action == QuestAction::AC_VISIT_TRAVEL_FRIEND) ++visits;
        if (deed.action == QuestAction::AC_HELP_ANY_FRIEND) ++helped;
        if (deed.action == QuestAction::AC_HELP_TRAVEL_FRIEND) ++travelHelped;
    });
    const char* blocked = "The road is blocked just now. Please try again a little later.";
    const auto failToVisit = [&](const Guest& guest) {
        TravelControls::Instance()->VisitGuest(guest);
        driver.WaitUntil([&] { return driver.Sees(blocked); }, 10);
        driver.Wait(1);
        driver.Tap("OK");
        driver.WaitUntil([&] { return !driver.Sees(blocked); }, 5);
    };

    // A guest whose valley cannot be had: the player stays, told why, with nothing counted.
    Guest stranger{.id = {"nobody", "internal"}};
    failToVisit(stranger);
    EXPECT_FALSE(Travelling::Instance()->Guest().has_value());
    EXPECT_EQ(Travelling::Instance()->FriendLevel(), nullptr);
    EXPECT_TRUE(Service<Scenes>().IsLoaded(SceneDirector::SCENE_GAME));
    EXPECT_EQ(visits, 0) << "no visit that never came counts for the quests";

    TravelControls::Instance()->VisitGuest(Guest::FromLevelOwner(owner));
    driver.WaitUntil(InFriendValley, 60);
    EXPECT_EQ(Points(), 2) << "the slot's points";
    EXPECT_EQ(slot().Guest->nickname, "Marigold") << "the record follows the valley";
    EXPECT_EQ(Travelling::Instance()->Travels().Value(), travels) << "a guest costs no journey";
    EXPECT_TRUE(driver.Sees("Move out"));
    Shot("guest");
    EXPECT_EQ(visits, 1);
    // From there, a failed visit leaves the guest being visited and the valley on the screen.
    Level* valley = Travelling::Instance()->FriendLevel();
    failToVisit(stranger);
    EXPECT_EQ(Travelling::Instance()->Guest()->id, orchard);
    EXPECT_EQ(Travelling::Instance()->FriendLevel(), valley);
    EXPECT_TRUE(InFriendValley());
    EXPECT_EQ(visits, 1);

    UseUpThePoints();
    EXPECT_EQ(TravelControls::Instance()->ShownPopup(), TravelControls::Popup::GoBackHomeFromGuest);
    EXPECT_EQ(helped, 2) << "the slot's points";
    EXPECT_EQ(travelHelped, 0) << "a guest is no friend met on a journey";
    EXPECT_EQ(slot().ActionPoints, TravelControls::kGuestActionPoints);
    EXPECT_NEAR(slot().NextVisitTime, Utils::ServerTime() + TravelControls::kGuestVisitPause, 60);
    driver.Tap("Go home");
    WaitForTheValley();
    EXPECT_FALSE(driver.Sees("Leave"));
}

TEST_F(TravelPlayTest, AFullBackpackAsksToGoBackAndLeavingWithRoomAsksFirstInRussianToo) {
    options.launch.size = {540, 960};
    options.prepare = [] { static_cast<SimulatedDevice&>(Service<Device>()).language = "ru"; };
    Driver& driver = Boot();
    Journey();
    driver.Tap("Уйти");
    const char* question = "Покинуть эту долину? В рюкзаке ещё есть место.";
    driver.WaitUntil([&] { return driver.Sees(question); }, 5);
    driver.Wait(1);
    Shot("leave");
    driver.Tap("Нет");
    driver.WaitUntil([&] { return !driver.Sees(question); }, 5);
    EXPECT_TRUE(InFriendValley()) << "no is no";

    Backpack& backpack = *Backpack::Instance();
    backpack.AddResources({"Energy", backpack.MaxEnergy().Value()});
    backpack.AddResources({"ra_leaf", backpack.MaxCapacity().Value()});
    driver.RunFrames(2);
    EXPECT_EQ(TravelControls::Instance()->ShownPopup(), TravelControls::Popup::GoBackHome);
    EXPECT_TRUE(driver.Sees("Рюкзак полон! Отнеси его на карту путешествий."));
    EXPECT_GT(BoardLock::HeldCount(), 0) << "the board waits for the answer";
    Shot("full");
    driver.Resize({960, 540});
    driver.Wait(0.5);
    Shot("full-on-its-side");
}

TEST_F(TravelPlayTest, WithTheServerDownTheValleysThatShipAreVisitedAndTheTraderStillTrades) {
    options.launch.size = {540, 960};
    Launch();
    Service<server::StandInServer>().SetFaults({.down = true});
    GetDriver().SetWaitsForBackgroundWork(false);
    WaitForTheValley();
    // The trader needs no server either.
    const int tradeIn = TraderTaps::WaitForADayWithATradeWithin(GetDriver(), 3);
    Player::Instance()->Kcal().Set(40);
    std::set<std::string> owners;
    for (int i = 0; i < 3; ++i) {
        Journey();
        EXPECT_EQ(Travelling::Instance()->FriendLevel()->Owner()->ID().network, "internal");
        if (i + 1 == tradeIn) Trade();
        owners.insert(Owner());
        GetDriver().Wait(2);
        Shot("valley-" + Owner());
    }
    EXPECT_EQ(owners.size(), 3u) << "each ships once before any comes again";
}

}  // namespace
}  // namespace quoffles
