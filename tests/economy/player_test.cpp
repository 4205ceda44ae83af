/*
 * Checks Player through what a test can observe: its counters, the entries of the Storage it runs
 * on, the gold audit and the warnings it logs. A test calls AddPlayer first, which drops what the
 * start put in the audit, and then works on the returned player and on m_Storage side by side.
 * Much of the checking is about where the two disagree: a new player's values live in the counters
 * before a key exists for them, and a reservation shows in a counter but not in the storage.
 */
#include "economy/player/player.h"

#include "core/data/items/supplies.h"
#include "engine/platform/preferences.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The relaunch follows a fixed order: save and commit, relaunch, set the clock again, build a new
// Storage from the file, and only then wake a player on it. Gold reads 10 + 5 = 15 afterwards, so
// the starting 10 was not handed out over the saved value, and the gift stays at 20 instead of
// growing to 40.
TEST_F(PlayerTest, ANewPlayerStartsWithTheDefaultsAndTheGiftsOnce) {
    Player& player = AddPlayer();
    EXPECT_EQ(player.Energy().Value(), 100);
    EXPECT_EQ(player.MaxEnergy().Value(), 100);
    EXPECT_EQ(player.Kcal().Value(), 50);
    EXPECT_EQ(player.Gold().Value(), 10);
    EXPECT_EQ(m_Storage->GetValue("fe_fast_grown100"), 20);
    EXPECT_EQ(player.Level(), 1);

    // What the counters hold is what the storage saves, and a second start gives nothing more.
    player.Gold().Inc(5);
    Storage::Save(m_Storage->GetSerializationData(), kPath);
    Commit();
    RelaunchSave();
    Utils::InitializeServerTime(kNow, false);
    m_Storage.emplace(kPath);
    EXPECT_EQ(AddPlayer().Gold().Value(), 15);
    EXPECT_EQ(m_Storage->GetValue("fe_fast_grown100"), 20);
}

TEST_F(PlayerTest, ATakeIsAllOrNothingAndCountersPayThroughThemselves) {
    Player& player = AddPlayer();
    player.Coins().Set(2);
    m_Storage->SetValue("ra_coal", 4);

    // While a counter is short, only counters are named.
    std::vector<NKind> missing;
    // Two coins are held, so 5 asked leaves 3 missing. The wood is short as well but goes unnamed
    // while a counter is short.
    EXPECT_FALSE(player.TryTake(std::vector<NKind>{{"Coins", 5}, {"ra_wood", 3}}, &missing));
    EXPECT_THAT(missing, ElementsAre(NKind{"Coins", 3}));
    // The missing kinds come back in an order of the player's own, Coins, Gold, Exp, and not in
    // the order of the request. Gold is short by 99 - 10 = 89. The same vector serves each call,
    // so an earlier result must not linger in it.
    EXPECT_FALSE(player.TryTake(std::vector<NKind>{{"Exp", 1}, {"Gold", 99}, {"Coins", 5}}, &missing));
    EXPECT_THAT(missing, ElementsAre(NKind{"Coins", 3}, NKind{"Gold", 89}, NKind{"Exp", 1}));
    EXPECT_FALSE(player.TryTake(std::vector<NKind>{{"Energy", 30}, {"Exp", 1}, {"ra_coal", 5}}, &missing));
    EXPECT_THAT(missing, ElementsAre(NKind{"Exp", 1}));
    // With the counters sufficient, the storage kinds are named: 5 coal asked, 4 held, 1 missing.
    // The 30 energy could have been paid, yet it stays at 100 because a refused take touches
    // nothing.
    EXPECT_FALSE(player.TryTake(std::vector<NKind>{{"Energy", 30}, {"ra_coal", 5}}, &missing));
    EXPECT_THAT(missing, ElementsAre(NKind{"ra_coal", 1}));
    EXPECT_EQ(player.Energy().Value(), 100);
    EXPECT_EQ(m_Storage->GetValue("ra_coal"), 4);

    player.Experience().Inc(3);
    // Four kinds are paid in one call, three from counters and the coal from the storage.
    EXPECT_TRUE(player.TryTake(std::vector<NKind>{{"Energy", 30}, {"Exp", 2}, {"ra_coal", 4}, {"Coins", 2}}));
    // The next write of a counter must not undo the payment.
    player.Energy().Inc(0);
    // Adding zero makes a counter write its own value again. Had the payment changed the storage
    // behind the counter's back, energy would return to 100 and experience to 3 here.
    player.Experience().Inc(0);
    EXPECT_EQ(player.Energy().Value(), 70);
    EXPECT_EQ(m_Storage->GetValue("Energy"), 70);
    EXPECT_EQ(m_Storage->GetValue("Exp"), 1);
    EXPECT_EQ(player.Coins().Value(), 0);
    EXPECT_EQ(m_Storage->GetValue("ra_coal"), 0);
}

// A payment that fails for lack of resources shows itself in these tests as one warning naming
// ShowOutOfResources.
TEST_F(PlayerTest, AFailedPaymentAsksForTheDialogOfWhatIsMissing) {
    Player& player = AddPlayer();
    // Warnings from the start are drained here, since ElementsAre below accepts exactly one.
    TakeLog(LogType::Warning);
    EXPECT_FALSE(player.TakeOrShowMissing(NKind{"ra_coal", 3}));
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr("ShowOutOfResources")));

    // A purchase that cannot be paid credits nothing and logs nothing.
    EXPECT_FALSE(player.Purchase({"dc_bench", 1}, Price("Gold", 11), Visualize::No, Store::Yes));
    EXPECT_EQ(m_Storage->GetValue("dc_bench"), 0);
    EXPECT_THAT(m_Audit.Take(), IsEmpty());
    EXPECT_TRUE(player.TakeFromStorage({"fe_fast_grown100", 20}));
    // Refused, with the same dialog, although a new player's gold counter reads 10.
    EXPECT_FALSE(player.TakeFromStorage({"Gold", 1}));
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr("ShowOutOfResources")));
}

// The gold runs 10 + 12 - 7 - 5 + 3 = 13. Sell takes its price per piece, 3 pears at 4 each, while
// PurchaseWithLimits takes 5 for the two coals together.
TEST_F(PlayerTest, TradeExplainsEveryChangeOfGold) {
    Player& player = AddPlayer();
    m_Storage->SetValue("fr_pear", 3);

    EXPECT_TRUE(player.Sell({"fr_pear", 3}, Price("Gold", 4), Visualize::No));
    EXPECT_EQ(player.Gold().Value(), 22);
    EXPECT_TRUE(player.Purchase({"dc_bench", 1}, Price("Gold", 7), Visualize::No, Store::Yes));
    EXPECT_TRUE(
        player.PurchaseWithLimits("chest", 1, {"ra_coal", 2}, Price("Gold", 5), Visualize::No, Store::Yes));
    // The limit of 1 for the key "chest" was used up by the call before. The refusal costs no
    // gold, leaves buy_cnt_chest at 1 and adds no line to the audit.
    EXPECT_FALSE(
        player.PurchaseWithLimits("chest", 1, {"ra_coal", 2}, Price("Gold", 5), Visualize::No, Store::Yes));
    // Negate turns the sign in the audit alone: the player gains 3 gold, the audit reads -3.
    player.AddResources(NKind{"Gold", 3}, Visualize::No,
                        {.Action = "quest", .Negate = true, .Arg = {"q1", 1}});

    EXPECT_EQ(player.Gold().Value(), 13);
    EXPECT_EQ(m_Storage->GetValue("dc_bench"), 1);
    EXPECT_EQ(m_Storage->GetValue("ra_coal"), 2);
    EXPECT_EQ(m_Storage->GetValue("buy_cnt_chest"), 1);
    EXPECT_THAT(m_Audit.Take(),
                ElementsAre("sell 12 fr_pear 3", "buy 7 dc_bench 1", "buy 5 ra_coal 2", "quest -3 q1 1"));
}

// The fixture's thresholds are 0, 10, 30 and 60. A level-up pays one gold and adds the maximum
// energy, and a jump over several levels counts as a single one.
TEST_F(PlayerTest, ALevelUpComesWhenExperienceIsCommittedAndOnceForSeveralLevels) {
    Player& player = AddPlayer();
    player.Energy().Set(40);
    std::vector<int> announced;
    player.evLevelChanged.Connect(*this, [&](int level) { announced.push_back(level); });

    // Reserved experience does not raise the level; the commit of the same 12 passes the threshold
    // of 10.
    player.Experience().Reserve(12);
    EXPECT_EQ(player.Level(), 1);
    player.Experience().Commit(12);
    EXPECT_EQ(player.Level(), 2);
    EXPECT_EQ(player.Energy().Value(), 140);  // By the maximum, though above it.
    EXPECT_EQ(player.Gold().Value(), 11);

    // 12 + 50 = 62 passes both 30 and 60, so the level goes from 2 to 4 with one gold, one
    // announcement and one audit line.
    player.AddResources(NKind{"Exp", 50});
    EXPECT_EQ(player.Level(), 4);
    EXPECT_EQ(player.Gold().Value(), 12);
    EXPECT_THAT(announced, ElementsAre(2, 4));
    EXPECT_THAT(m_Audit.Take(), ElementsAre("levelup 1 2", "levelup 1 4"));

    // Going down follows the experience silently: the level drops to 1, no gold is taken back and
    // evLevelChanged does not fire.
    player.Experience().Set(0);
    EXPECT_EQ(player.Level(), 1);
    EXPECT_EQ(player.Gold().Value(), 12);
    EXPECT_THAT(announced, ElementsAre(2, 4));
}

TEST_F(PlayerTest, TheFirstShortageOfEnergyIsOnlyMentioned) {
    Player& player = AddPlayer();
    player.Energy().Set(3);
    // A reservation lowers Value at once, 3 - 2 = 1, and leaves the committed amount at 3 until it
    // is settled.
    EXPECT_TRUE(player.TakeEnergy(2, Charge::Reserve));
    EXPECT_EQ(player.Energy().Value(), 1);
    EXPECT_EQ(player.Energy().Commited(), 3);

    EXPECT_FALSE(player.TakeEnergy(2, Charge::Now));
    EXPECT_EQ(m_Storage->GetValue(Player::k_NoEnergyCounter), 1);
    // The entry marks that a shortage has happened and is not a tally, so a second refusal leaves
    // it at 1.
    EXPECT_FALSE(player.TakeEnergy(2, Charge::Now));
    EXPECT_EQ(m_Storage->GetValue(Player::k_NoEnergyCounter), 1);

    // The reservation was a change of -2, so it is committed with that sign. The 5 energy then
    // makes 1 + 5 = 6, and gaining energy clears the shortage mark, which makes the next shortage
    // a first one again.
    player.Energy().Commit(-2);
    player.AddResources(NKind{"Energy", 5});
    EXPECT_EQ(player.Energy().Value(), 6);
    EXPECT_EQ(m_Storage->GetValue(Player::k_NoEnergyCounter), 0);
}

TEST_F(PlayerTest, ChecksReadTheCountersWhereTheyMust) {
    Player& player = AddPlayer();
    // No key holds a new player's start values yet.
    ASSERT_FALSE(m_Storage->Contains("kcal"));
    EXPECT_TRUE(player.CheckPrice(Price("kcal", 50)));
    EXPECT_TRUE(player.CheckCost(std::vector<NKind>{{"kcal", 50}, {"MaxEnergy", 100}}));
    player.Energy().Reserve(-30);
    NKind available;
    // The overload that reports the available amount goes by the counter, where the reservation
    // leaves 100 - 30 = 70.
    EXPECT_FALSE(player.CheckPrice(Price("Energy", 80), available));
    EXPECT_EQ(available, (NKind{"Energy", 70}));
    EXPECT_TRUE(player.CheckPrice(Price("Energy", 80)));  // The storage knows nothing of reservations.

    std::vector<NKind> has;
    // The list receives what is held of every kind asked for, including the gold that suffices,
    // and 0 for a kind the storage lacks.
    EXPECT_FALSE(player.CheckCost(std::vector<NKind>{{"Gold", 10}, {"ra_coal", 1}}, &has));
    EXPECT_THAT(has, ElementsAre(NKind{"Gold", 10}, NKind{"ra_coal", 0}));
    EXPECT_TRUE(player.CheckCost({}));
}

TEST_F(PlayerTest, FoodFillsTheEnergyAndIsBoughtWhenThereIsNone) {
    Player& player = AddPlayer();
    player.Energy().Set(10);
    Data::FoodItem soup;
    soup.kind = "en_soup";
    soup.effect = {"energy_inc", 25};
    soup.canBuy = true;
    soup.price = Price("Gold", 2);
    // Copied once the soup is complete, so the pie shares its price and differs in kind, effect
    // and canBuy.
    Data::FoodItem pie = soup;
    pie.kind = "en_pie";
    pie.effect = {"energy_max_inc", 5};
    pie.canBuy = false;

    // None is in the storage, so 2 gold buys one and it is eaten at once: energy goes from 10 to
    // 35.
    EXPECT_TRUE(player.TakeFromStorageOrPurchase(soup));
    EXPECT_EQ(player.Energy().Value(), 35);
    EXPECT_EQ(player.Gold().Value(), 8);
    EXPECT_FALSE(player.TakeFromStorageOrPurchase(pie));
    m_Storage->SetValue("en_pie", 1);
    // One pie from the storage raises the maximum from 100 to 101 and fills the energy from 35 up
    // to it. The audit below lists the soup alone, as no gold moved for the pie.
    EXPECT_TRUE(player.TakeFromStorageOrPurchase(pie));
    EXPECT_EQ(player.MaxEnergy().Value(), 101);
    EXPECT_EQ(player.Energy().Value(), 101);
    EXPECT_THAT(m_Audit.Take(), ElementsAre("buy 2 en_soup 1"));
}

// The low memory caps what GetQualityLevel returns and leaves the saved preference at 1, so the
// player's choice is not overwritten.
TEST_F(PlayerTest, LittleGraphicsMemoryKeepsTheQualityLow) {
    Service<Preferences>().SetInt(Player::k_QualityLevel, 1);
    m_Device.graphicsMemoryMb = 1024;
    Player& player = AddPlayer();
    EXPECT_EQ(player.GetQualityLevel(), 0);
    EXPECT_EQ(Service<Preferences>().GetInt(Player::k_QualityLevel), 1);
    EXPECT_EQ(player.GetControlMode(), ControlMode::FingerTouch);
}

// A valley whose comfort a test can change at will. The player does not follow points by itself; a
// new value counts after RecalculateComfort.
class Valley final : public Object, public ValleyComfort {
public:
    int CalculateComfortPoints() const override { return points; }
    int points = 7;
};

TEST_F(PlayerTest, ComfortIsTheValleysOnceItsLevelIsLoaded) {
    Player& player = AddPlayer();
    RunFrames();
    EXPECT_EQ(player.Comfort().Value(), 0);

    Valley valley;
    Port<ValleyComfort>::Provide(valley);
    RunFrames();
    EXPECT_EQ(player.Comfort().Value(), 7);
    // The change applies on top of the valley's 7 and is never stored, so the recalculation
    // further down yields the valley's plain 9 and not 9 - 2.
    player.AddResources(NKind{"Comfort", -2});
    EXPECT_EQ(Port<PlayerFacts>::Get()->PlayerComfort(), 5);
    EXPECT_FALSE(m_Storage->Contains("Comfort"));
    valley.points = 9;
    player.RecalculateComfort();
    EXPECT_EQ(player.Comfort().Value(), 9);
}

// Days are counted as blocks of 86,400 seconds of server time. The fixture's kNow lies 80,000
// seconds into its day, so the wait from there is 6,400 seconds to midnight plus one. The upper
// bound of 86,401 allows for a call made exactly at midnight.
TEST_F(PlayerTest, TheNextSessionBeginsASecondAfterMidnight) {
    AddPlayer();
    const int seconds = Player::SecondsBeforeNextSession();
    EXPECT_EQ((Now() + seconds) % 86'400, 1);
    EXPECT_GT(seconds, 0);
    EXPECT_LE(seconds, 86'401);
}

}  // namespace
}  // namespace quoffles
