/*
 * Drives the tiger's exchange from its tables to its end: an exchange is drawn, its slots are
 * traded for coins, the last slot pays a chest, and a periodic check drops the exchange once its
 * time is over. The fixture fills the tables, adds a player and then the service, and records each
 * deed. Tests either draw an exchange or write one of their own into the save and load it. The
 * clock is moved separately from the frames, so a test can stand between the end of an exchange
 * and the check that removes it.
 */
#include "features/tiger_house/tiger_house_service.h"

#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/actions/action_bus.h"
#include "core/data/items/goods.h"
#include "core/data/rewards/gifts.h"
#include "core/storage/save_path.h"
#include "features/tiger_house/tiger_tables.h"
#include "save/game_state/save_flags.h"
#include "save/game_state/save_participant.h"
#include "save/texts/file_crypt.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using Exchange = TigerHouseService::ExchangeSD;
using Error = TigerHouseService::CompleteSlotErrorType;
using testing::ElementsAre;

class TigerHouseServiceTest : public PlayerTest {
protected:
    // The tables and the player are in place before the service is added, and frames are run last
    // so that the service is up when a test body begins.
    TigerHouseServiceTest() {
        UseTable<Data::Fruits>(
            R"([{"kind": "fr_carrot", "type": "Fruit"}, {"kind": "fr_corn", "type": "Fruit"},
            {"kind": "fr_gated", "type": "Fruit", "festivalRequirements": "level 4"}])");
        UseTable<Data::RareItems>(
            R"([{"kind": "ra_wood", "type": "Wood"}, {"kind": "ra_rope", "type": "Craft"}])");
        // bx_missing has no row in the loot box table below, so the finish reward names three
        // boxes of which two can pay.
        UseTable<Data::TigerReferences>(R"([{"kind": "bl_tiger", "exchange_cooldown": 3600,
            "exchange_orders_count": 3, "exchange_finish_reward": ["bx_coins", "bx_missing", "bx_goods"]}])");
        // fr_gated weighs 1000 against 10 for each of the other four rows. If its requirement were
        // overlooked it would win the first pick about 1000 times in 1040, so a mistake there
        // cannot hide behind luck.
        UseTable<Data::TigerExchangeList>(R"([
            {"kind": "fr_carrot", "prob": 10, "pack_prices_list": ["5 2"]},
            {"kind": "fr_corn", "prob": 10, "pack_prices_list": ["3 4", "6 9"]},
            {"kind": "fr_gated", "prob": 1000, "pack_prices_list": ["1 1"]},
            {"kind": "ra_wood", "prob": 10, "pack_prices_list": ["7 3"]},
            {"kind": "ra_rope", "prob": 10, "pack_prices_list": ["2 6"]}])");
        UseTable<Data::LootBoxes>(R"([{"kind": "bx_coins", "elements": ["TigerCoins 11"], "percentage": [1]},
            {"kind": "bx_goods", "elements": ["ra_rope 2"], "percentage": [1]}])");
        AddPlayer();
        // Keeps the action's name alone, in the order raised; the amounts are not recorded.
        Service<ActionBus>().evDeed.Connect(
            Root(), [this](const Deed& deed) { deeds.push_back(std::string(deed.action)); });
        Root().AddChild("TigerHouse").Add<TigerHouseService>();
        RunFrames();
    }

    static TigerHouseService& Tiger() { return *TigerHouseService::Instance(); }
    static Storage& Held() { return Player::Instance()->GetStorage(); }
    static int Coins() { return Held().GetValue("TigerCoins"); }

    // No exchange may be running when this is called, since TryGenerateExchange then returns
    // false. The result refers to the service's own record, so values needed later should be
    // copied out.
    const Exchange& Draw() {
        const Exchange* exchange = nullptr;
        EXPECT_TRUE(Tiger().TryGenerateExchange(exchange));
        return *exchange;
    }
    /// The exchange of these slots, all open, ending an hour from now.
    void Use(std::vector<TigerHouseService::ExchangeSlotSD> slots) {
        // The record takes the way of a real save: the static Save stores it, Commit settles it,
        // and Load makes the running service take it up in place of the one it holds.
        TigerHouseService::SerializationData data;
        data.activeExchanges = {{.slots = std::move(slots), .endTime = Now() + 3600}};
        TigerHouseService::Save(data);
        Commit();
        Tiger().Load();
    }
    // The price is what the player gives and the reward what the tiger pays, in TigerCoins for
    // every slot made here.
    static TigerHouseService::ExchangeSlotSD Slot(std::string kind, int count, int coins) {
        return {.isCompleted = false, .price = {std::move(kind), count}, .reward = {"TigerCoins", coins}};
    }
    // Skipping the clock alone does not bring the check. The frames must run past kCheckPeriod,
    // and the extra step makes sure that the check falls inside the run. With 0 seconds this waits
    // for the check and little more.
    void PassAndCheck(double seconds) {
        m_Device.Skip(seconds);
        RunSeconds(TigerHouseService::kCheckPeriod + kStep);
    }

    std::vector<std::string> deeds;
};

// A row that cannot make a fair slot is refused while the table is read, so the draw need not look
// for it later.
TEST_F(TigerHouseServiceTest, TheTablesReadTheirAmountsAndRefuseRowsThatCannotBeTraded) {
    using Pack = Data::TigerExchangeListItemPackPrice;
    // Spaces around the pair are ignored; the first number is the goods asked, the second the
    // coins paid.
    EXPECT_EQ(Pack::Parse(" 12 30 ").reward_tcoins_count, 30);
    // Semicolons part the pairs, so the last of "1 2;3 4" is 3 goods for 4 coins.
    EXPECT_EQ(Pack::ParseArray("1 2;3 4").back(),
              (Pack{.price_resource_count = 3, .reward_tcoins_count = 4}));
    for (const char* bad : {"12", "12 x", "1.5 2", "", "1 2 3"})
        EXPECT_THROW(Pack::Parse(bad), FormatError) << bad;
    // In turn: no price pack at all, a negative weight, a price of zero goods, and a price that is
    // not a number. A weight of 0 is allowed and keeps the row from being drawn.
    for (const char* rows : {R"([{"kind": "fr_a", "prob": 1, "pack_prices_list": []}])",
                             R"([{"kind": "fr_a", "prob": -1, "pack_prices_list": ["1 1"]}])",
                             R"([{"kind": "fr_a", "prob": 1, "pack_prices_list": ["0 1"]}])",
                             R"([{"kind": "fr_a", "prob": 1, "pack_prices_list": ["two 1"]}])"}) {
        EXPECT_THROW(UseTable<Data::TigerExchangeList>(rows), FormatError) << rows;
    }
    EXPECT_THROW(UseTable<Data::TigerReferences>(
                     R"([{"kind": "bl_tiger", "exchange_cooldown": 0, "exchange_orders_count": 2}])"),
                 FormatError);
    EXPECT_THROW(UseTable<Data::TigerShopList>(R"([{"kind": "fr_carrot", "type": "Fruit", "price": "3T"}])"),
                 FormatError);
    EXPECT_THROW(UseTable<Data::TigerShopList>(R"([{"kind": "ra_wood", "type": "ShopTreasure"}])"),
                 FormatError);
}

TEST_F(TigerHouseServiceTest, AnExchangeDrawsDistinctEligibleRowsAndOnlyWhenNoneRuns) {
    EXPECT_EQ(Tiger().ActiveExchange(), nullptr);
    std::vector<const Exchange*> raised;
    Tiger().evActiveExchangesChanged.Connect(Root(), [&](const Exchange* e) { raised.push_back(e); });
    // The draw is random, so it is repeated. Each round must end with its exchange dropped, or the
    // next Draw would be refused.
    for (int round = 0; round < 20; ++round) {
        const Exchange& exchange = Draw();
        EXPECT_EQ(exchange.endTime, Now() + 3600);
        ASSERT_EQ(exchange.slots->size(), 3u);
        std::set<std::string> kinds;
        for (const auto& slot : *exchange.slots) {
            EXPECT_FALSE(slot.isCompleted);
            EXPECT_EQ(slot.reward.kind, "TigerCoins");
            EXPECT_NE(slot.price.kind, "fr_gated") << "its goods cannot be asked for yet";
            kinds.insert(slot.price.kind);
        }
        // Four rows may be drawn for three slots, so three different kinds show that a drawn row
        // is not put back.
        EXPECT_EQ(kinds.size(), 3u) << "no row twice";
        // A second call keeps the running exchange.
        const Exchange* again = nullptr;
        // False means that nothing new was made, yet the pointer is still set to the running
        // exchange, the very same object.
        EXPECT_FALSE(Tiger().TryGenerateExchange(again));
        EXPECT_EQ(again, &exchange);
        PassAndCheck(3600);
        EXPECT_EQ(Tiger().ActiveExchange(), nullptr);
    }
    // Twenty rounds with two raises each, one when the exchange comes and one when it goes.
    EXPECT_EQ(raised.size(), 40u) << "each added and each removed";

    // Too few goods that may be asked for give fewer slots; none at all, no exchange.
    UseTable<Data::TigerExchangeList>(R"([{"kind": "fr_carrot", "prob": 3, "pack_prices_list": ["5 2"]},
        {"kind": "fr_corn", "prob": 0, "pack_prices_list": ["1 1"]}, {"kind": "fr_none", "prob": 9,
         "pack_prices_list": ["1 1"]}])");
    // The table asks for three slots, but fr_corn has weight 0 and fr_none is no known good, which
    // leaves the carrots alone.
    EXPECT_EQ(Draw().slots->size(), 1u);
    PassAndCheck(3600);
    UseTable<Data::TigerExchangeList>("[]");
    const Exchange* none = nullptr;
    EXPECT_FALSE(Tiger().TryGenerateExchange(none));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(Tiger().ActiveExchange(), nullptr);
}

TEST_F(TigerHouseServiceTest, TradingPaysCoinsAndTheLastSlotPaysTheChestWhileRefusalsChangeNothing) {
    Use({Slot("fr_carrot", 5, 2), Slot("ra_wood", 7, 3)});
    // The carrots are just enough for slot 0, and the wood is one short of the 7 that slot 1 asks.
    Held().AddValue("fr_carrot", 5);
    Held().AddValue("ra_wood", 6);
    // Connected after Use, so that whatever the load raises is not counted.
    std::vector<const Exchange*> raised;
    Tiger().evActiveExchangesChanged.Connect(Root(), [&](const Exchange* e) { raised.push_back(e); });

    // The second argument is fireEvent, and an empty result means that the trade was made. A
    // shortage has its own error, while the other refusals here share Error::Other.
    EXPECT_EQ(Tiger().CompleteSlot(1, true, false), Error::NotEnoughResources);
    EXPECT_EQ(Held().GetValue("ra_wood"), 6);
    // One below the first index and one past the last of the two slots.
    for (const int index : {-1, 2}) EXPECT_EQ(Tiger().CompleteSlot(index, true, false), Error::Other);
    EXPECT_EQ(Tiger().CompleteSlot(0, false, false), std::nullopt);
    EXPECT_EQ(Held().GetValue("fr_carrot"), 0);
    EXPECT_EQ(Coins(), 2);
    EXPECT_FALSE(Tiger().CurChestRewards());
    EXPECT_EQ(Tiger().CompleteSlot(0, true, false), Error::Other) << "already completed slot, index=0";
    EXPECT_TRUE(raised.empty()) << "nothing raised without fireEvent, nor for a refusal";
    EXPECT_THAT(deeds, ElementsAre("ac_make_tiger_exchange"));

    Held().AddValue("ra_wood", 1);
    EXPECT_EQ(Tiger().CompleteSlot(1, true, false), std::nullopt);
    // A finished exchange is not dropped at once; it stays active, with all slots completed, until
    // its time is over.
    EXPECT_TRUE(Tiger().ActiveExchange()->IsAllSlotsCompleted());
    // The missing loot box is passed over; the others are credited at once.
    ASSERT_TRUE(Tiger().CurChestRewards());
    EXPECT_THAT(*Tiger().CurChestRewards(), ElementsAre(NKind{"TigerCoins", 11}, NKind{"ra_rope", 2}));
    // Slot 0 paid 2, slot 1 paid 3 and the chest 11, together 16.
    EXPECT_EQ(Coins(), 2 + 3 + 11);
    EXPECT_EQ(Held().GetValue("ra_rope"), 2);
    EXPECT_THAT(raised, ElementsAre(Tiger().ActiveExchange()));

    // Once the time is over nothing more is traded, even before the check drops the exchange.
    Use({Slot("ra_rope", 2, 6)});
    EXPECT_FALSE(Tiger().CurChestRewards()) << "a new exchange drops the old chest";
    // No frames run here, so the check has not come and CompleteSlot must compare the time itself.
    // The moment of endTime already counts as over.
    m_Device.Skip(3600);
    EXPECT_EQ(Tiger().CompleteSlot(0, true, false), Error::Other) << "IsTimeOver, index=0";
    // The 2 ropes from the chest would have paid for the slot, so the refusal is due to the time
    // and not to a shortage.
    EXPECT_EQ(Held().GetValue("ra_rope"), 2);
    PassAndCheck(0);
    EXPECT_EQ(Tiger().ActiveExchange(), nullptr);
    EXPECT_EQ(Tiger().CompleteSlot(0, true, false), Error::Other) << "null activeExchange";
}

TEST_F(TigerHouseServiceTest, AFastForwardMovesTheEndAndTheRecordSurvivesASave) {
    const int end = Draw().endTime;
    std::vector<const Exchange*> raised;
    Tiger().evActiveExchangesChanged.Connect(Root(), [&](const Exchange* e) { raised.push_back(e); });
    // The event tells how many seconds were jumped while the test's clock stands still. The end is
    // therefore moved back by 600, and 3600 - 600 = 3000 seconds remain.
    Utils::evTimeFastForwarded().Raise(600);
    EXPECT_EQ(Tiger().ActiveExchange()->endTime, end - 600);
    EXPECT_EQ(Tiger().GetActiveExchangeRemainingTime(), 3000);
    // The event carries null here although the exchange still runs, so a listener must not take
    // null to mean that it is gone but should ask ActiveExchange.
    EXPECT_THAT(raised, ElementsAre(nullptr));

    Tiger().Save();
    Commit();
    // Comparing the whole text before and after the load covers every saved field at once,
    // completed marks and prices included.
    const std::string saved = ToJsonText(Tiger().GetSerializationData());
    Tiger().Load();
    EXPECT_EQ(ToJsonText(Tiger().GetSerializationData()), saved);
    EXPECT_THAT(
        saved, testing::StartsWith(R"({"activeExchanges":[{"slots":[{"isCompleted":false,"price":{"kind":)"));
    // A doubled brace stands for a single one in fmt, so the text looked for ends in a whole
    // number followed by }]}.
    EXPECT_THAT(saved, testing::HasSubstr(fmt::format(R"("endTime":{0}}}]}})", end - 600)));

    // Cleared, a whole valley without the member, or a text that cannot be read: an empty record.
    Tiger().Clear();
    Commit();
    // An empty record leaves no file behind, not a file with an empty object.
    EXPECT_FALSE(FileCrypt::Exists(Utils::ToSavePath(SF_TIGER_HOUSE)));
    EXPECT_EQ(ToJsonText(Tiger().GetSerializationData()), "{}");
    TigerHouseService::Participant().replace(Json());
    Commit();
    Tiger().Load();
    EXPECT_EQ(Tiger().ActiveExchange(), nullptr);
    FileCrypt::WriteAllText(Utils::ToSavePath(SF_TIGER_HOUSE), R"({"activeExchanges": "many"})");
    Commit();
    // The load passes the read error on to its caller, and the service is left with an empty
    // record, not a half-read one.
    EXPECT_ANY_THROW(Tiger().Load());
    EXPECT_EQ(ToJsonText(Tiger().GetSerializationData()), "{}");
}

TEST_F(TigerHouseServiceTest, AnExchangeThatEndedWhileAwayGoesWithTheFirstCheck) {
    Use({Slot("fr_corn", 3, 4)});
    Tiger().Save();
    Commit();
    // Twice the hour that the exchange had left, passed without running a frame. Load takes the
    // record as it was saved and leaves the dropping to the check.
    m_Device.Skip(7200);
    Tiger().Load();
    ASSERT_NE(Tiger().ActiveExchange(), nullptr) << "until the check comes";
    PassAndCheck(0);
    EXPECT_EQ(Tiger().ActiveExchange(), nullptr);
}

}  // namespace
}  // namespace quoffles
