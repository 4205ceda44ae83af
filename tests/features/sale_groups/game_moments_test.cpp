/*
 * Calls the handler of game moments directly and reads what came of it, against a working sale
 * groups service and a recorder for the puzzles. The fixture fills the two tables before it adds
 * the player, the service and then the handler, whose level range and kinds it sets by hand. Open
 * groups are read from the service, started puzzles from the recorder. The flags of the two
 * one-time offers live apart, one in the service and one in the recorder, and together they settle
 * what a closing of the energy dialog still gives.
 */
#include "features/sale_groups/game_moments.h"

#include "features/sale_groups/sale_group_tables.h"
#include "features/sale_groups/sale_groups_service.h"
#include "quests/engine/quest.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

/// The puzzles' side of the one-time offer.
class PuzzleOfferRecorder final : public Object, public OneTimePuzzleOffer {
public:
    PuzzleOfferRecorder() { Port<OneTimePuzzleOffer>::Provide(*this); }

    bool WasEv1() const override { return wasEv1; }
    void SetWasEv1(bool value) override { wasEv1 = value; }
    void AddActivePuzzle(std::string_view kind) override { started.emplace_back(kind); }

    // Public, so that a test can mark the puzzle as already given without going through the
    // handler.
    bool wasEv1 = false;
    std::vector<std::string> started;
};

class GameMomentsTest : public PlayerTest {
protected:
    GameMomentsTest() {
        UseTable<Data::SaleGroups>(R"([
            {"groupKind": "slgr_starter_pack_1", "duration": 3600, "whatBuyToComplete": "any"},
            {"groupKind": "slgr_energy_inf_1", "duration": 3600, "whatBuyToComplete": "any"}])");
        // The tests here open groups but buy nothing, so no variants are needed.
        UseTable<Data::SaleGroupVariants>(R"([])");
        AddPlayer();
        Root().AddChild("SaleGroups").Add<SaleGroupsService>();
        GameMomentsHandler& moments = Root().AddChild("GameMoments").Add<GameMomentsHandler>();
        moments.ev1MinPlayerLevel = 2;
        moments.ev1MaxPlayerLevel = 3;
        moments.ev1PuzzleKind = "pz_tired";
        moments.ev1SaleGroupKind = "slgr_energy_inf_1";
        RunFrames();
    }

    static SaleGroupsService& Groups() { return *SaleGroupsService::Instance(); }
    static GameMomentsHandler& Moments() { return *GameMomentsHandler::Instance(); }

    /// Experience that reaches the level: 0, 10, 30 and 60 for levels 1 to 4.
    void ReachLevel(int experience) {
        // Sets the total rather than adding to it, so a test may also step down, as from 60 to 10.
        Player::Instance()->Experience().Set(experience);
        RunFrames();
    }

    std::size_t OpenGroups() const { return Groups().ActiveSaleGroups().size(); }

    // Built before the constructor's body runs, so the port is provided by the time the handler is
    // added.
    PuzzleOfferRecorder m_Puzzles;
};

TEST_F(GameMomentsTest, TheOutOfEnergyOffersComeOneEachToAPlayerOfTheRangeAndNoMore) {
    // The range is 2 to 3, so level 1 lies one below it and level 4 one above.
    for (const auto& [experience, level] : std::vector<std::pair<int, int>>{{0, 1}, {60, 4}}) {
        ReachLevel(experience);
        // Checked first, because with a wrong level the empty results below would prove nothing
        // about the range.
        ASSERT_EQ(Player::Instance()->Level(), level);
        Moments().Player_evNoEnergyMsgDialogClosed();
        EXPECT_EQ(OpenGroups(), 0u) << level;
        EXPECT_TRUE(m_Puzzles.started.empty()) << level;
    }
    // Both ends of the range belong to it. The first closing gives one of the two, the second the other.
    ReachLevel(10);
    Moments().Player_evNoEnergyMsgDialogClosed();
    // The sum leaves open which of the two offers comes first, so the handler may pick either.
    EXPECT_EQ(OpenGroups() + m_Puzzles.started.size(), 1u);
    ReachLevel(30);
    Moments().Player_evNoEnergyMsgDialogClosed();
    // The third closing within the range, one more than there are offers: it must add nothing.
    Moments().Player_evNoEnergyMsgDialogClosed();
    EXPECT_EQ(OpenGroups(), 1u);
    EXPECT_EQ(Groups().ActiveSaleGroups()[0].kind, "slgr_energy_inf_1");
    EXPECT_EQ(m_Puzzles.started, std::vector<std::string>{"pz_tired"});
    EXPECT_TRUE(Groups().WasEv1());
    EXPECT_TRUE(m_Puzzles.wasEv1);
}

TEST_F(GameMomentsTest, WithTheSaleGroupGivenOnlyThePuzzleIsOfferedAndAKindThatIsGoneIsNotOfferedAgain) {
    ReachLevel(10);
    // With this flag set in advance, the puzzle is the one offer left.
    Groups().SetWasEv1(true);
    Moments().Player_evNoEnergyMsgDialogClosed();
    EXPECT_EQ(m_Puzzles.started, std::vector<std::string>{"pz_tired"});
    EXPECT_EQ(OpenGroups(), 0u);

    // Now the flags are the other way round, so the handler turns to the group, whose kind the
    // table lacks.
    m_Puzzles.wasEv1 = true;
    Groups().SetWasEv1(false);
    Moments().ev1SaleGroupKind = "slgr_gone";
    // The closing of the dialog goes on, and the flag stays set.
    EXPECT_NO_THROW(Moments().Player_evNoEnergyMsgDialogClosed());
    EXPECT_TRUE(Groups().WasEv1()) << "set before the activation failed";
    EXPECT_EQ(OpenGroups(), 0u);
}

TEST_F(GameMomentsTest, EachStartOfAQuestThatOffersAGroupOffersANewOne) {
    Data::Quest planting;
    planting.name = "plantAny";
    Data::Quest other;
    other.name = "firstCorn";
    Quests::Quest plantAny(planting);
    Quests::Quest firstCorn(other);
    Moments().OnQuestStarted(plantAny);
    Moments().OnQuestStarted(firstCorn);
    Moments().OnQuestStarted(plantAny);
    // A group that the table lacks is not offered, and the quest starts all the same.
    Data::Quest lure;
    lure.name = "makeNewLure";
    Quests::Quest makeNewLure(lure);
    EXPECT_NO_THROW(Moments().OnQuestStarted(makeNewLure));
    // Two starts of plantAny give two groups; firstCorn and makeNewLure add none.
    ASSERT_EQ(OpenGroups(), 2u);
    EXPECT_EQ(Groups().ActiveSaleGroups()[1].kind, "slgr_starter_pack_1");
    EXPECT_NE(Groups().ActiveSaleGroups()[0].id, Groups().ActiveSaleGroups()[1].id);
}

}  // namespace
}  // namespace quoffles
