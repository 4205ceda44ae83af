#include "features/daily_gifts/daily_gifts_service.h"
#include "features/hud/daily_gift.h"
#include "save/texts/file_crypt.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

constexpr const char* kSavePath = "save/daily_gifts.sv";
constexpr int kCooldown = DailyGiftsService::GIFT_COOLDOWN;

/// The first chain of three gifts and two others, which take turns, since the one just finished is never
/// drawn and the first chain has no weight.
class DailyGiftsTest : public PlayerTest {
protected:
    DailyGiftsTest() {
        UseTable<Data::DailyGifts>(R"([
            {"kind": "ch_first_sheep", "giftsList": ["100C", "100C", "fr_carrot 4"], "prob": 0},
            {"kind": "ch_a", "giftsList": ["5G", "ra_wood 3"], "prob": 10},
            {"kind": "ch_b", "giftsList": ["20C", "30C", "40C"], "prob": 10}])");
        AddPlayer();
    }

    DailyGiftsService& Launch() {
        auto& service =
            Root().AddChild("DailyGifts").Add<DailyGiftsService>(DataRegistry::Get<Data::DailyGifts>());
        RunFrames();
        return service;
    }

    /// Saves, commits, and wakes a new service on what was saved, as the next launch does.
    DailyGiftsService& SaveAndRelaunch(DailyGiftsService& service) {
        DailyGiftsService::Save(service.GetSerializationData());
        Commit();
        service.GetNode().Destroy();
        RunFrames();
        return Launch();
    }

    void Elapse(double seconds) {
        m_Device.Skip(seconds);
        RunSeconds(DailyGiftsService::kAvailabilityCheckPeriod + 1);
    }

    static void WriteSave(std::string_view json) {
        FileCrypt::WriteAllText(kSavePath, json);
        Commit();
    }

    static int Coins() { return Player::Instance()->Coins().Value(); }
};

TEST_F(DailyGiftsTest, AFreshStartGivesTheFirstChainAndThenOneGiftEvery18Hours) {
    DailyGiftsService& service = Launch();
    EXPECT_TRUE(service.canTakeGift());
    EXPECT_TRUE(Service<DailyGiftAvailability>().IsAvailable());
    EXPECT_EQ(service.CurrentChain().kind, "ch_first_sheep");
    EXPECT_EQ(service.ChainGiftIndex(), 0);
    EXPECT_EQ(service.currentGift(), NKind::Parse("100C"));
    EXPECT_NE(service.NextChain().kind, "ch_first_sheep");
    EXPECT_THROW(service.previousGift(), std::logic_error);

    const int coins = Coins();
    service.ReceiveDailyGift();
    EXPECT_EQ(Coins(), coins + 100);
    // The index was 0 before, so the chain's second gift is passed over.
    EXPECT_EQ(service.ChainGiftIndex(), 1);
    EXPECT_EQ(service.currentGift(), NKind::Parse("fr_carrot 4"));
    EXPECT_EQ(service.previousGift(), NKind::Parse("100C"));
    EXPECT_FALSE(Service<DailyGiftAvailability>().IsAvailable());

    // Exactly the cooldown later it is not yet due, and a second more it is, and the HUD hears so.
    m_Device.Skip(kCooldown);
    EXPECT_FALSE(service.canTakeGift());
    try {
        service.ReceiveDailyGift();
        ADD_FAILURE() << "an early gift was given";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Too early to receive daily gift! t=0");
    }
    EXPECT_EQ(service.ChainGiftIndex(), 1);
    EXPECT_EQ(Coins(), coins + 100);
    Elapse(1);
    EXPECT_TRUE(service.canTakeGift());
    EXPECT_TRUE(Service<DailyGiftAvailability>().IsAvailable());
}

TEST_F(DailyGiftsTest, AFinishedChainGivesWayToTheNextAndIsNeverDrawnAgainAtOnce) {
    DailyGiftsService& service = Launch();
    std::vector<std::string> chains{service.CurrentChain().kind};
    for (int day = 0; day < 12; ++day) {
        const bool lastOfChain = service.ChainGiftIndex() + 1 >= int(service.CurrentChain().giftsList.size());
        const std::string finished = service.CurrentChain().kind;
        const std::string next = service.NextChain().kind;
        if (lastOfChain) EXPECT_EQ(service.currentGift(), service.NextChain().giftsList[0]);
        service.ReceiveDailyGift();
        if (lastOfChain) {
            EXPECT_EQ(service.CurrentChain().kind, next);
            EXPECT_EQ(service.ChainGiftIndex(), 0);
            EXPECT_NE(service.NextChain().kind, finished) << "drew the chain that was just finished";
            chains.push_back(next);
        }
        m_Device.Skip(kCooldown + 1);
    }
    // ch_first_sheep has no weight, so it never comes back.
    ASSERT_GE(chains.size(), 4u);
    EXPECT_EQ(std::ranges::count(chains, "ch_first_sheep"), 1);
}

TEST_F(DailyGiftsTest, ADoubledGiftStaysDoubledAcrossARestartAndTheNextIsPlain) {
    DailyGiftsService* service = &Launch();
    service->UpdateCurrentGiftAmount(service->CalculatedCurrentGift().count * 2);
    EXPECT_EQ(service->currentGift(), NKind::Parse("200C"));
    service = &SaveAndRelaunch(*service);
    EXPECT_EQ(service->currentGift(), NKind::Parse("200C"));
    EXPECT_EQ(service->CalculatedCurrentGift(), NKind::Parse("100C"));

    const int coins = Coins();
    service->ReceiveDailyGift();
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_EQ(service->previousGift(), NKind::Parse("200C"));
    EXPECT_EQ(service->CalculatedPreviousGift(), NKind::Parse("100C"));
    EXPECT_EQ(service->currentGift(), NKind::Parse("fr_carrot 4"));

    // The record has its keys in this order, and the last gift survives the restart too.
    service = &SaveAndRelaunch(*service);
    const Json saved = Json::Parse(FileCrypt::ReadAllText(kSavePath));
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.AsObject()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"chainKind", "nextChainKind", "chainGiftIndex", "timestamp",
                                              "receivedGift", "currentGift"}));
    EXPECT_EQ(service->previousGift(), NKind::Parse("200C"));
    EXPECT_FALSE(service->canTakeGift());
}

TEST_F(DailyGiftsTest, ASaveIsMendedOrSetAsideAsItDeserves) {
    const int now = Now();
    struct Case {
        std::string json;
        std::string chain;  ///< Empty: any drawn chain.
        int index;
    };
    const std::vector<Case> cases{
        // A chain that the table no longer has is drawn anew, and the index stays.
        {fmt::format(R"({{"chainKind": "ch_gone", "nextChainKind": "ch_b", "chainGiftIndex": 1,
                          "timestamp": {}}})",
                     now - 10),
         "", 1},
        // An index outside the chain starts afresh.
        {R"({"chainKind": "ch_a", "nextChainKind": "ch_b", "chainGiftIndex": 5, "timestamp": 0})",
         "ch_first_sheep", 0},
        {"not json", "ch_first_sheep", 0},
    };
    for (const Case& c : cases) {
        WriteSave(c.json);
        DailyGiftsService& service = Launch();
        if (!c.chain.empty()) EXPECT_EQ(service.CurrentChain().kind, c.chain) << c.json;
        EXPECT_EQ(service.ChainGiftIndex(), c.index) << c.json;
        service.GetNode().Destroy();
        RunFrames();
    }
}

TEST_F(DailyGiftsTest, ATimeOfTheDeviceClockIsBroughtOntoTheGameClock) {
    // Saved from the device's clock, an hour ago by it.
    const double deviceTime = Utils::CurrentTime();
    WriteSave(fmt::format(R"({{"chainKind": "ch_a", "nextChainKind": "ch_b", "chainGiftIndex": 0,
                               "timestamp": {}, "receivedGift": {{"kind": "Gold", "count": 5}}}})",
                          deviceTime - 3600));
    DailyGiftsService& service = Launch();
    EXPECT_NEAR(service.GiftTimestamp(), Now() - 3600, 1);
    EXPECT_FALSE(service.canTakeGift());
    EXPECT_EQ(service.currentGift(), NKind::Parse("ra_wood 3"));
    EXPECT_EQ(service.previousGift(), NKind::Parse("5G"));
}

}  // namespace
}  // namespace quoffles
