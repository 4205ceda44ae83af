/*
 * Takes the newcomer bonus ladder through its phases: not started, started when the player reaches
 * the lowest row, and finished when the time runs out or everything is taken. The player gains
 * experience, the service reacts over the next frames, and the tests read its phase, counts,
 * analytics events and save text. Taking the last free bonus above the top row arms a closing
 * time, which buying the paid pack removes again. The last test goes through the purchase handler,
 * which needs the game state service before it accepts a product.
 */
#include <gmock/gmock.h>

#include "core/clock/game_clock.h"
#include "features/newcomer_bonuses/newbies_bonuses_purchasing_handler.h"
#include "features/newcomer_bonuses/newbies_bonuses_service.h"
#include "features/newcomer_bonuses/newbies_bonuses_tables.h"
#include "save/game_state/game_state_service.h"
#include "save/game_state/save_participants.h"
#include "save/texts/file_crypt.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Phase = NewbiesBonusesService::PhaseSD;

constexpr const char* kSavePath = "save/newbies_bonuses.sv";

/// Two rows, at levels 2 and 3, of which pack 3 is paid. The player's levels come at 0, 10, 30 and 60
/// experience.
class NewbiesBonusesTest : public PlayerTest {
protected:
    NewbiesBonusesTest() {
        UseTable<Data::NewbiesBonusesItems>(R"([
            {"userLevel": 2, "pack1Item": "100C", "pack2Item": "fr_carrot 5", "pack3Item": "10G"},
            {"userLevel": 3, "pack1Item": "20N", "pack2Item": "ra_plank 3", "pack3Item": "15G"}])");
        UseTable<Data::NewbiesBonusesPaidPacks>(R"([{"packNumber": 3, "iapProductId": "newbies_pack_3"}])");
    }

    // Experience is added before the service exists, so a positive amount makes the ladder find
    // its level on start-up rather than through a level-up. The change listener is connected
    // before the last frames run, so start-up changes may be counted; tests set m_Changes to 0
    // before they measure.
    NewbiesBonusesService& Launch(int experience = 0) {
        Player& player = AddPlayer();
        if (experience > 0) player.Experience().Inc(experience);
        RunFrames();
        auto& service = Root()
                            .AddChild("NewbiesBonuses")
                            .Add<NewbiesBonusesService>(DataRegistry::Get<Data::NewbiesBonusesItems>(),
                                                        DataRegistry::Get<Data::NewbiesBonusesPaidPacks>());
        service.NewbiesBonusesChanged.Connect(*this, [this] { ++m_Changes; });
        RunFrames();
        return service;
    }

    /// The phase events, as "NewbiesBonusesStarted:LevelUp".
    std::vector<std::string> PhaseEvents() {
        // TakeEvents hands the events over, so each call reports only what was sent since the last
        // one. The purchase event shares the prefix but is no phase, hence the exclusion. The
        // first parameter holds the reason.
        std::vector<std::string> phases;
        for (const SentEvent& event : TakeEvents()) {
            if (event.name.starts_with("NewbiesBonuses") && event.name != "NewbiesBonusesPackPurchased")
                phases.push_back(event.name + ":" + event.parameters.at(0).second);
        }
        return phases;
    }

    // Tries both rows of the table for each pack. The CanTake guard skips bonuses that are locked,
    // not reached or already taken, so it may follow single takes.
    static void TakeAll(NewbiesBonusesService& service, std::initializer_list<int> packs) {
        for (const int pack : packs) {
            for (const int level : {2, 3}) {
                if (service.CanTake(pack, level)) service.TakePackBonus(pack, level);
            }
        }
    }

    int m_Changes = 0;
};

TEST_F(NewbiesBonusesTest, TheLadderOpensAtTheLowestRowByALevelUpAndCountsWhatIsReached) {
    NewbiesBonusesService& service = Launch();
    EXPECT_EQ(service.CurPhase(), Phase::NotStarted);
    EXPECT_FALSE(service.IsNewDialogToShow());
    EXPECT_FALSE(service.IsStarted());
    EXPECT_THAT(PhaseEvents(), testing::IsEmpty());

    m_Changes = 0;
    // 10 experience is level 2, the lowest row of the table.
    Player::Instance()->Experience().Inc(10);
    RunFrames();
    EXPECT_EQ(service.CurPhase(), Phase::Started);
    EXPECT_THAT(PhaseEvents(), ElementsAre("NewbiesBonusesStarted:LevelUp"));
    EXPECT_EQ(m_Changes, 1);
    EXPECT_TRUE(service.IsNewDialogToShow());
    // The free packs of level 2; the paid one is locked.
    EXPECT_EQ(service.GetCanTakeBonusCount(), 2);
    EXPECT_FALSE(service.CanTake(3, 2));
    EXPECT_FALSE(service.CanTake(1, 3));

    // A level-up while it runs tells the HUD once, to count again.
    m_Changes = 0;
    Player::Instance()->Experience().Inc(20);
    RunFrames();
    EXPECT_EQ(m_Changes, 1);
    // 30 experience is level 3, so both free packs have two levels open: 2 x 2 = 4.
    EXPECT_EQ(service.GetCanTakeBonusCount(), 4);
    // No closing time is set while free bonuses are still to be taken.
    EXPECT_FALSE(service.CalcRemainingTime().RemainingTime);
}

TEST_F(NewbiesBonusesTest, TakingPaysOnceAndTheLastFreeBonusAboveTheTopArmsADayThatTheFastForwardShortens) {
    // 60 experience is level 4, one above the top row. The level was there before the service, so
    // the start event carries a reason other than LevelUp.
    NewbiesBonusesService& service = Launch(60);
    EXPECT_THAT(PhaseEvents(), ElementsAre("NewbiesBonusesStarted:VexelStart"));
    const int coins = Player::Instance()->Coins().Value();
    service.TakePackBonus(1, 2);
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins + 100);
    service.TakePackBonus(1, 2);
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins + 100) << "paid twice";
    // The second call is ignored: it pays nothing and does not list level 2 again.
    EXPECT_THAT(*service.GetPack(1).takenBonusLevels, ElementsAre(2));

    TakeAll(service, {1, 2});
    EXPECT_EQ(service.GetCanTakeBonusCount(), 0);
    ASSERT_TRUE(service.GetSerializationData().endTime);
    // The day of 86400 s starts with the last free bonus. The ladder stays open meanwhile, as the
    // paid pack can still be bought.
    EXPECT_EQ(*service.GetSerializationData().endTime, NewbiesBonusesService::CurrentTime() + 86400);
    EXPECT_EQ(service.CurPhase(), Phase::Started);

    // A fast-forward moves the closing time nearer: 86400 - 3600 leaves 82800 s, which the second
    // one uses up.
    Utils::evTimeFastForwarded().Raise(3600);
    EXPECT_EQ(*service.CalcRemainingTime().RemainingTime, 86400 - 3600);
    // The closing is kept to the frame clock; the last of the time goes by in the fast-forward.
    Utils::evTimeFastForwarded().Raise(86400 - 3600);
    RunFrames(2);
    EXPECT_TRUE(service.CalcRemainingTime().IsTimeOver);
    EXPECT_EQ(service.CurPhase(), Phase::Finished);
    EXPECT_THAT(PhaseEvents(), ElementsAre("NewbiesBonusesFinished:TimeOver"));
    EXPECT_FALSE(service.IsStarted());
}

TEST_F(NewbiesBonusesTest, TheTimeRunsOutWhileAwayAndTheLadderClosesAsSoonAsItLooksAgain) {
    NewbiesBonusesService& service = Launch(60);
    TakeAll(service, {1, 2});
    // One second more than the day. Switching the service off and on makes it look at the time
    // again.
    m_Device.Skip(86401);
    service.SetEnabled(false);
    service.SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(service.CurPhase(), Phase::Finished);
}

TEST_F(NewbiesBonusesTest, BuyingThePaidPackStopsTheClockOpensItsBonusesAndReopensAClosedLadder) {
    NewbiesBonusesService& service = Launch(60);
    TakeAll(service, {1, 2});
    ASSERT_TRUE(service.GetSerializationData().endTime);
    // Called only to discard the start event, so that the later check sees nothing but the finish.
    PhaseEvents();

    service.PurchasePack(3);
    EXPECT_FALSE(service.GetSerializationData().endTime);
    // The paid pack opens for levels 2 and 3 together, since the player has passed both; they are
    // worth 10 + 15 = 25 gold.
    EXPECT_EQ(service.GetCanTakeBonusCount(), 2);
    EXPECT_THAT(TakeEvents("NewbiesBonusesPackPurchased"), ElementsAre(ElementsAre(Pair("number", "3"))));
    const int gold = Player::Instance()->Gold().Value();
    TakeAll(service, {3});
    EXPECT_EQ(Player::Instance()->Gold().Value(), gold + 25);
    // With all three packs emptied the ladder finishes at once, without a closing time.
    EXPECT_EQ(service.CurPhase(), Phase::Finished);
    EXPECT_THAT(PhaseEvents(), ElementsAre("NewbiesBonusesFinished:AllTaken"));

    // Bought again, as after a reinstall of the store's side: it opens once more, with nothing to take.
    TakeLog(LogType::Error);
    service.PurchasePack(3);
    EXPECT_EQ(service.CurPhase(), Phase::Started);
    EXPECT_THAT(PhaseEvents(), ElementsAre("NewbiesBonusesStarted:PurchasePack"));
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(testing::HasSubstr("already purchased")));
}

TEST_F(NewbiesBonusesTest, TheSaveTextKeepsItsFormAndWhatWasAbsentStaysAbsent) {
    // Phase 1 is Started. The text leaves out packs and endTime, and neither may turn up when the
    // loaded data is written back.
    FileCrypt::WriteAllText(kSavePath, R"({"phase": 1, "wasDialogShown": true})");
    Commit();
    NewbiesBonusesService& service = Launch(10);
    EXPECT_EQ(service.CurPhase(), Phase::Started);
    EXPECT_FALSE(service.IsNewDialogToShow());
    EXPECT_EQ(ToJsonText(service.GetSerializationData()), R"({"phase":1,"wasDialogShown":true})");

    service.TakePackBonus(2, 2);
    // Only the pack that was touched is written, with its count of taken bonuses beside the list;
    // endTime is still left out.
    EXPECT_EQ(ToJsonText(service.GetSerializationData()),
              R"({"phase":1,"packs":[{"number":2,"isPurchased":false,"takenBonusLevels":[2],)"
              R"("TakenBonusesCount":1}],"wasDialogShown":true})");
    service.Save();
    Commit();
    service.GetNode().Destroy();
    RunFrames();
    // Not built through Launch, which would add a second player.
    auto& again = Root().AddChild("Again").Add<NewbiesBonusesService>(
        DataRegistry::Get<Data::NewbiesBonusesItems>(), DataRegistry::Get<Data::NewbiesBonusesPaidPacks>());
    RunFrames();
    EXPECT_TRUE(again.GetPack(2).IsTaken(2));
    // At level 2 the two free packs offer one bonus each, and that of pack 2 is already taken
    // according to the save.
    EXPECT_EQ(again.GetCanTakeBonusCount(), 1);

    again.Clear();
    EXPECT_FALSE(FileCrypt::Exists(kSavePath));
    EXPECT_EQ(again.CurPhase(), Phase::NotStarted);

    // A text that cannot be read leaves a fresh ladder, and says so.
    FileCrypt::WriteAllText(kSavePath, R"({"phase": 7})");
    Commit();
    again.GetNode().Destroy();
    RunFrames();
    // Clears earlier reports, so that the one found below comes from this load.
    TakeErrorReports();
    auto& fresh = Root().AddChild("Fresh").Add<NewbiesBonusesService>(
        DataRegistry::Get<Data::NewbiesBonusesItems>(), DataRegistry::Get<Data::NewbiesBonusesPaidPacks>());
    // Read before any frame runs: the player is already at level 2, so the ladder could open by
    // itself once frames pass.
    EXPECT_EQ(fresh.CurPhase(), Phase::NotStarted);
    EXPECT_THAT(TakeErrorReports(), ElementsAre(testing::HasSubstr("NewbiesBonusesService -> Load")));
}

TEST_F(NewbiesBonusesTest, TheHandlerOpensThePackOfItsProductSavesItAndLeavesOthersAlone) {
    NewbiesBonusesService& service = Launch(10);
    NewbiesBonusesPurchasingHandler handler;
    // The result tells whether the product was dealt with. An unknown id gives false and leaves
    // the packs as they were.
    EXPECT_FALSE(handler.OnPurchaseSucceed({.id = "gold_pack_1"}));
    EXPECT_FALSE(service.GetPack(3).isPurchased);
    // Without the game state the pack waits with the store, which brings it again.
    EXPECT_FALSE(handler.OnPurchaseSucceed({.id = "newbies_pack_3"}));
    EXPECT_FALSE(service.GetPack(3).isPurchased);

    // The service is registered as a save participant before the game state starts, so that the
    // save made by the purchase includes the ladder.
    Service<SaveParticipants>().Add(SF_NEWBIES_BONUSES, SaveParticipant::Of<NewbiesBonusesService>());
    Root().AddChild("State").Add<GameStateService>();
    RunFrames();
    EXPECT_TRUE(handler.OnPurchaseSucceed({.id = "newbies_pack_3"}));
    EXPECT_TRUE(service.GetPack(3).isPurchased);
    Commit();
    // Reads the file itself, which shows that the handler saved the purchase without a call to
    // Save from the test.
    EXPECT_THAT(FileCrypt::ReadAllText(kSavePath), testing::HasSubstr(R"("number":3,"isPurchased":true)"));
}

}  // namespace
}  // namespace quoffles
