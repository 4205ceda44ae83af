/*
 * Runs the puzzle service through starting puzzles, opening slots for free or by purchase, timing
 * out, fast forwarding, saving and loading. The fixture fills two tables, adds a player and then
 * the service, and the tests work through the service's own calls while moving the device clock.
 * Slot indexes count from 0 but paid slot numbers from 1, so the paid number 4 of pz_a is index 3.
 * A puzzle past its end is dropped by a periodic check, so a test that expects it gone must let a
 * check period run.
 */
#include "features/puzzles/puzzles_service.h"

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/storage/save_path.h"
#include "engine/base/port.h"
#include "features/puzzles/puzzle_tables.h"
#include "save/game_state/save_flags.h"
#include "save/game_state/save_participant.h"
#include "save/texts/file_crypt.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using Puzzle = PuzzlesService::PuzzleSD;
using State = PuzzlesService::PuzzleState;

// Six slots whose coin rewards double, 1, 2, 4, 8 and 16, so a change in coins tells which slots
// were paid: 5 can only be slots 0 and 2. The last slot gives nothing.
constexpr const char* kSlots =
    R"([{"rewards": ["Coins 1"]}, {"rewards": ["Coins 2"]}, {"rewards": ["Coins 4"]},
                                   {"rewards": ["Gold 8", "Coins 8"]}, {"rewards": ["Coins 16"]}, {}])";

class PuzzlesServiceTest : public PlayerTest {
protected:
    // Doubled braces are literal ones, and {0} puts the same six slots into both kinds. The player
    // is there before the service, whose rewards go to it, and the events of the set-up are taken
    // away so that a test meets its own.
    PuzzlesServiceTest() {
        UseTable<Data::Puzzles>(fmt::format(
            R"([{{"kind": "pz_a", "duration": 3600, "paidSlots": [{{"number": 4, "productId": "pz_a_4"}}],
                  "slots": {0}}},
                {{"kind": "pz_b", "duration": 600, "paidSlots": [{{"number": 2, "productId": "pz_b_2"}},
                  {{"number": 3, "productId": "pz_b_3"}}], "slots": {0}}}])",
            kSlots));
        UseTable<Data::PuzzlePaidSlots>(R"([{"productId": "pz_a_4", "price_en": "$1"},
                                            {"productId": "pz_b_2"}, {"productId": "pz_b_3"}])");
        AddPlayer();
        Root().AddChild("Puzzles").Add<PuzzlesService>();
        RunFrames();
        TakeEvents();
    }

    static PuzzlesService& Puzzles() { return *PuzzlesService::Instance(); }
    // The first puzzle in the list, even when more are running; at throws if there is none.
    static const Puzzle& Only() { return Puzzles().ActivePuzzles().at(0); }
    int Coins() const { return Player::Instance()->Coins().Value(); }

    /// Seconds pass on the device and then a check comes.
    void PassAndCheck(double seconds) {
        // The device clock jumps first, and the time run afterwards goes one step beyond the check
        // period so that a check falls within it.
        m_Device.Skip(seconds);
        RunSeconds(PuzzlesService::kCheckPeriod + kStep);
    }
    // Takes the events as well as naming them, so a second call gives only those sent since.
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const SentEvent& event : TakeEvents()) names.push_back(event.name);
        return names;
    }
    /// The record as saved, read back.
    void Reload(const PuzzlesService::SerializationData& data) {
        // The order matters: the record is handed over, Commit writes it through, and then Load
        // has it to read.
        PuzzlesService::Save(data);
        Commit();
        Puzzles().Load();
    }
};

TEST_F(PuzzlesServiceTest, TheTablesRefuseRowsThatCannotBePlayed) {
    const auto& table = DataRegistry::Get<Data::Puzzles>();
    // Looked up by the slot's number and not by its place in paidSlots, where number 3 comes
    // second.
    EXPECT_EQ(table.FindItem("pz_b")->PaidSlot(3)->productId, "pz_b_3");
    EXPECT_EQ(table.FindItem("pz_a")->slots[3].rewards, (std::vector{NKind{"Gold", 8}, NKind{"Coins", 8}}));
    EXPECT_TRUE(table.FindItem("pz_a")->slots[5].rewards.empty());
    EXPECT_EQ(DataRegistry::Get<Data::PuzzlePaidSlots>().FindItem("pz_a_4")->price_en, "$1");
    const std::string six = kSlots;
    // Four tables, each wrong in one way: three slots in place of six, a duration of 0, a paid
    // slot numbered 7 out of 6, and the number 2 given twice.
    for (const std::string& rows : {
             std::string(R"([{"kind": "p", "duration": 60, "slots": [{}, {}, {}]}])"),
             R"([{"kind": "p", "duration": 0, "slots": )" + six + "}]",
             R"([{"kind": "p", "duration": 60, "paidSlots": [{"number": 7, "productId": "x"}], "slots": )" +
                 six + "}]",
             R"([{"kind": "p", "duration": 60, "paidSlots": [{"number": 2, "productId": "x"},
                 {"number": 2, "productId": "y"}], "slots": )" +
                 six + "}]",
         }) {
        EXPECT_THROW(UseTable<Data::Puzzles>(rows), FormatError) << rows;
    }
    // Product ids may not repeat, since a purchase is matched to its kind and slot by this id
    // alone.
    EXPECT_THROW(UseTable<Data::PuzzlePaidSlots>(R"([{"productId": "x"}, {"productId": "x"}])"), FormatError);
}

TEST_F(PuzzlesServiceTest, TheStateFollowsTheClockUnlessAPaidSlotWasOpenedOrAllAre) {
    // A copy, so the changes made to it below leave the service's own puzzle alone.
    Puzzle puzzle = Puzzles().StartPuzzle("pz_a");
    EXPECT_EQ(puzzle.endTime, Now() + 3600);
    // With 0 seconds left the time is already over. Past the end, 3 open slots do not save the
    // puzzle but 4 do, because the fourth is the paid one. With all 6 open the clock no longer
    // matters.
    const struct {
        int completedSlots;
        double endFromNow;
        State state;
    } cases[] = {
        {0, 1, State::CanOpenSlot},    {0, 0, State::TimeOver},          {3, -100, State::TimeOver},
        {4, -100, State::CanOpenSlot}, {6, -100, State::AllSlotsOpened}, {6, 100, State::AllSlotsOpened},
    };
    for (const auto& c : cases) {
        puzzle.completedSlots = c.completedSlots;
        puzzle.endTime = Now() + c.endFromNow;
        EXPECT_EQ(Puzzles().GetPuzzleState(puzzle), c.state) << c.completedSlots << " " << c.endFromNow;
    }
    // A kind that has left the table ends with its time.
    puzzle.kind = "pz_gone";
    // Without its row no paid slot is known, so the 4 open slots that kept pz_a going above do not
    // help here.
    puzzle.completedSlots = 4;
    puzzle.endTime = Now() - 1;
    EXPECT_EQ(Puzzles().GetPuzzleState(puzzle), State::TimeOver);
}

TEST_F(PuzzlesServiceTest, FreeSlotsOpenInTurnWithTheirRewardsAndRefuseAnyOtherSlot) {
    const int id = Puzzles().StartPuzzle("pz_a").id;
    const int coins = Coins();
    // The last argument decides whether the rewards are given: slots 0 and 2 pay 1 and 4 coins,
    // while slot 1 opens and pays nothing.
    Puzzles().OpenPuzzleFreeSlot(id, 0, true);
    Puzzles().OpenPuzzleFreeSlot(id, 1, false);
    Puzzles().OpenPuzzleFreeSlot(id, 2, true);
    EXPECT_EQ(Coins(), coins + 1 + 4);
    EXPECT_EQ(Only().completedSlots, 3);

    // Index 3 is next in turn. A later and an earlier index are refused alike, index 3 itself
    // because it is the paid one, and id 1 because the single puzzle has id 0.
    const struct {
        int id, index;
        const char* message;
    } refusals[] = {
        {id, 4, "diff index, currentSlotIndex=3, slotIndex=4"},
        {id, 2, "diff index, currentSlotIndex=3, slotIndex=2"},
        {id, 3, "cannot open paid slot, use other logic"},
        {id + 1, 3, "no running puzzle has id 1"},
    };
    for (const auto& refusal : refusals) {
        try {
            Puzzles().OpenPuzzleFreeSlot(refusal.id, refusal.index, true);
            ADD_FAILURE() << refusal.message;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), refusal.message);
        }
    }
    EXPECT_EQ(Only().completedSlots, 3);
    EXPECT_EQ(Coins(), coins + 5);

    m_Device.Skip(3600);
    EXPECT_THROW(Puzzles().OpenPuzzleFreeSlot(id, 3, true), std::runtime_error)
        << "cannot open slot (TimeOver)";
}

TEST_F(PuzzlesServiceTest, TheCheckDropsATimedOutPuzzleAndKeepsACompletedOne) {
    const int a = Puzzles().StartPuzzle("pz_a").id;
    Puzzles().StartPuzzle("pz_b");
    std::vector<std::string> changed;
    // Connected after both starts, so it hears neither of them.
    Puzzles().evActivePuzzlesChanged.Connect(Root(), [&](const Puzzle* p) { changed.push_back(p->kind); });
    for (int i = 0; i < 3; ++i) Puzzles().OpenPuzzleFreeSlot(a, i, false);
    // Slot 3 is the paid one, so it takes a purchase here before the free openings can go on with
    // 4 and 5.
    Puzzles().AcceptPurchase("pz_a_4");
    Puzzles().OpenPuzzleFreeSlot(a, 4, false);
    Puzzles().OpenPuzzleFreeSlot(a, 5, false);
    // Emptied here, so the PuzzleDone expected below comes from the check and not from opening the
    // last slot.
    TakeEvents();

    // One second past the 600 of pz_b. The 3600 of pz_a are not up, but it leaves the active list
    // because all its slots are open.
    PassAndCheck(601);
    ASSERT_EQ(Puzzles().ActivePuzzles().size(), 0u);
    ASSERT_EQ(Puzzles().CompletedPuzzles().size(), 1u);
    EXPECT_EQ(Puzzles().CompletedPuzzles()[0].id, a);
    EXPECT_EQ(changed, (std::vector<std::string>{"pz_a", "pz_b"}));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"PuzzleDone", "PuzzleTimeOut"}));
}

TEST_F(PuzzlesServiceTest, ABoughtSlotKeepsThePuzzleOpenPastItsTimeUntilAllAreOpen) {
    const int id = Puzzles().StartPuzzle("pz_a").id;
    for (int i = 0; i < 3; ++i) Puzzles().OpenPuzzleFreeSlot(id, i, true);
    // Read after the three free slots have paid, so the differences below belong to the purchase.
    const int coins = Coins();
    const int gold = Player::Instance()->Gold().Value();
    const auto bought = Puzzles().AcceptPurchase("pz_a_4");
    EXPECT_EQ(bought.puzzle->id, id);
    EXPECT_EQ(bought.info->kind, "pz_a");
    EXPECT_EQ(Only().completedSlots, 4);
    EXPECT_EQ(Coins(), coins + 8) << "only the bought slot is paid";
    EXPECT_EQ(Player::Instance()->Gold().Value(), gold + 8);
    // The entry names the slot by its index, pz_a_3, although the product is pz_a_4.
    EXPECT_EQ(m_Audit.Take(), std::vector<std::string>{"open_puzzle_slot 8 pz_a_3 1"});

    // Twice the duration passes and the check still keeps the puzzle, because its paid slot is
    // open.
    PassAndCheck(7200);
    ASSERT_EQ(Puzzles().ActivePuzzles().size(), 1u);
    Puzzles().OpenPuzzleFreeSlot(id, 4, true);
    EXPECT_EQ(Puzzles().GetPuzzleState(Only()), State::CanOpenSlot);
}

TEST_F(PuzzlesServiceTest, APurchaseWithoutItsPuzzleStartsOneAndOpensTheSlotsBeforeItUnpaid) {
    // Two running puzzles of the kind: the one that ends first takes the slot, then the other.
    PuzzlesService::SerializationData data;
    // Both have 3 slots open, so the paid one is next in each. Id 5 is listed second but ends 300
    // seconds earlier, and newPuzzleId lies above both ids.
    data.activePuzzles = {{.id = 4, .kind = "pz_a", .completedSlots = 3, .endTime = Now() + 900.0},
                          {.id = 5, .kind = "pz_a", .completedSlots = 3, .endTime = Now() + 600.0}};
    data.newPuzzleId = 6;
    Reload(data);
    EXPECT_EQ(Puzzles().AcceptPurchase("pz_a_4").puzzle->id, 5);
    EXPECT_EQ(Puzzles().AcceptPurchase("pz_a_4").puzzle->id, 4);

    const int coins = Coins();
    // Both puzzles have this slot open by now, so a new one starts with id 6. Its slots 0 to 2
    // open without rewards, and then slot 3 pays its 8 coins.
    const auto started = Puzzles().AcceptPurchase("pz_a_4");
    EXPECT_EQ(started.puzzle->id, 6);
    EXPECT_EQ(started.puzzle->completedSlots, 4);
    EXPECT_EQ(started.puzzle->endTime, Now() + 3600);
    EXPECT_EQ(Coins(), coins + 8) << "the slots before the bought one give nothing";

    // An earlier slot that is itself paid stops the opening, and the new puzzle stays as far as it got.
    EXPECT_THROW(Puzzles().AcceptPurchase("pz_b_3"), std::runtime_error);
    // The product pz_b_3 stands for index 2. Index 0 opens, but index 1 is paid under another
    // product, so the purchase throws with one slot open.
    EXPECT_EQ(Puzzles().ActivePuzzles().back().kind, "pz_b");
    EXPECT_EQ(Puzzles().ActivePuzzles().back().completedSlots, 1);
    EXPECT_THROW(Puzzles().AcceptPurchase("nobody"), std::invalid_argument);
    EXPECT_THROW(Puzzles().StartPuzzle("pz_none"), std::invalid_argument);
    // Ids 6 and 7 went to the two puzzles started here, the second although its purchase threw.
    // The unknown product and the unknown kind used up none.
    EXPECT_EQ(Puzzles().GetSerializationData().newPuzzleId, 8);
}

TEST_F(PuzzlesServiceTest, AFastForwardMovesEveryEndTimeAndAResetMovesNothing) {
    Puzzles().StartPuzzle("pz_a");
    Puzzles().StartPuzzle("pz_b");
    const double end = Only().endTime;
    std::vector<bool> raised;
    Puzzles().evActivePuzzlesChanged.Connect(Root(),
                                             [&](const Puzzle* p) { raised.push_back(p != nullptr); });
    // The end times move back by the seconds skipped: pz_a now ends at this moment, and pz_b ended
    // 3000 seconds ago.
    Utils::evTimeFastForwarded().Raise(3600);
    EXPECT_EQ(Only().endTime, end - 3600);
    EXPECT_EQ(Puzzles().ActivePuzzles()[1].endTime, Now() + 600 - 3600);
    // Zero seconds move no end time but still raise the change. Both raises carry null in place of
    // a single puzzle.
    Utils::evTimeFastForwarded().Raise(0);
    EXPECT_EQ(Only().endTime, end - 3600);
    EXPECT_EQ(raised, (std::vector{false, false}));
    // No more time has to be skipped, as both ends have been reached; a check just has to come.
    PassAndCheck(0);
    EXPECT_TRUE(Puzzles().ActivePuzzles().empty()) << "both are over now";
}

TEST_F(PuzzlesServiceTest, TheRecordIsSavedInItsOwnFormAndIdsNeverRepeatAcrossLoads) {
    // Cast to the port's type, so that both sides are pointers to the same base of the service.
    EXPECT_EQ(Port<OneTimePuzzleOffer>::Get().Get(), static_cast<OneTimePuzzleOffer*>(&Puzzles()));
    // Without puzzles the activePuzzles member is left out rather than written as an empty list.
    EXPECT_EQ(ToJsonText(Puzzles().GetSerializationData()), R"({"newPuzzleId":0,"wasEv1":false})");
    // Starting through the port uses the same counter as StartPuzzle, so this puzzle gets id 0 and
    // the next one id 1.
    Port<OneTimePuzzleOffer>::Get()->AddActivePuzzle("pz_b");
    Puzzles().StartPuzzle("pz_b");
    Puzzles().SetWasEv1(true);
    // Writes to the service's own record through the pointer, and the saved text then shows the
    // mark on id 0 but not on id 1.
    Puzzles().GetFirstActivePuzzle(false)->wasDialogShown = true;
    Puzzles().Save();
    Commit();
    Puzzles().Load();
    EXPECT_EQ(
        ToJsonText(Puzzles().GetSerializationData()),
        fmt::format(R"({{"activePuzzles":[{{"id":0,"kind":"pz_b","completedSlots":0,"endTime":{0}.0,)"
                    R"("wasDialogShown":true}},{{"id":1,"kind":"pz_b","completedSlots":0,"endTime":{0}.0,)"
                    R"("wasDialogShown":false}}],"newPuzzleId":2,"wasEv1":true}})",
                    Now() + 600));
    // The counter is saved along with the puzzles, so the ids go on at 2 after the load.
    EXPECT_EQ(Puzzles().StartPuzzle("pz_a").id, 2);

    // A whole valley without the member, and a cleared service, give an empty record.
    PuzzlesService::Participant().replace(Json());
    Commit();
    Puzzles().Load();
    EXPECT_FALSE(Puzzles().GetSerializationData().activePuzzles);
    EXPECT_EQ(Puzzles().GetSerializationData().newPuzzleId, 0);
    // Gives the service a record that is not empty, so that Clear has a counter to reset and a
    // file to remove.
    Reload({.newPuzzleId = 9});
    Puzzles().Clear();
    Commit();
    EXPECT_FALSE(FileCrypt::Exists(Utils::ToSavePath(SF_PUZZLES)));
    EXPECT_EQ(Puzzles().GetSerializationData().newPuzzleId, 0);

    // A text that cannot be parsed leaves an empty record, and says so.
    FileCrypt::WriteAllText(Utils::ToSavePath(SF_PUZZLES), R"({"newPuzzleId": "many"})");
    Commit();
    EXPECT_ANY_THROW(Puzzles().Load());
    EXPECT_EQ(Puzzles().GetSerializationData().newPuzzleId, 0);
}

}  // namespace
}  // namespace quoffles
