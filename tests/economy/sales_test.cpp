#include "core/data/items/storage_item.h"
#include "economy/sales/sales_service.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using Sales::DiscountedAmount;
using Sales::Sale;
using Sales::SalesService;

struct SaleItem : Data::ISaleItem {
    explicit SaleItem(bool sale) { IsSale = sale; }
};

TEST(DiscountedAmountTest, IsComputedInSinglePrecisionInTheGivenOrder) {
    struct Case {
        int discount, amount, expected;
    };
    // The first two are one below the exact result, as single precision makes them.
    for (const Case c : {Case{20, 15, 11}, Case{70, 10, 2}, Case{30, 10, 7}, Case{50, 7, 3}, Case{0, 9, 9},
                         Case{100, 500, 0}, Case{25, 1000, 750}}) {
        EXPECT_EQ(DiscountedAmount(c.amount, c.discount), c.expected) << c.discount << "% off " << c.amount;
    }
    // A row that raises the price past the counter stops at its range, with no overflow.
    EXPECT_EQ(DiscountedAmount(2'000'000'000, -100), INT32_MAX);
}

TEST(SaleTest, DiscountsOnlyItemsOnSaleWhileItIsActive) {
    int now = 1000;
    const Sale sale(900, 200, 20, [&] { return now; });
    const Price price("Coins", 15);
    const SaleItem onSale(true), notOnSale(false);
    EXPECT_EQ(sale.DiscountedPrice(price, &onSale), Price("Coins", 11));
    EXPECT_EQ(sale.DiscountedPrice(price, &notOnSale), price);
    EXPECT_EQ(sale.DiscountedPrice(price, nullptr), price);
    EXPECT_EQ(sale.TimeUntilFinish(), 100);
    // At the very second of its end it is over, whether or not anybody has ended it yet.
    now = 1100;
    EXPECT_FALSE(sale.IsActive());
    EXPECT_EQ(sale.TimeUntilFinish(), 0);
    EXPECT_EQ(sale.DiscountedPrice(price, &onSale), price);
    now = 5000;
    EXPECT_EQ(sale.TimeUntilFinish(), 0);
}

class SalesServiceTest : public PlayerTest {
protected:
    SalesService& AddService(int level) {
        Player& player = AddPlayer();
        player.SetLevel(level);
        // Asleep until it is heard: it looks at the tables as soon as it is enabled.
        Node& node = Root().AddChild("Sales");
        node.SetActive(false);
        auto& service = node.Add<SalesService>(DataRegistry::Get<Data::SaleEvents>(),
                                               DataRegistry::Get<Data::DoubleGoldEvents>());
        service.evSaleStarted.Connect(*this, [this] { events.push_back("sale started"); });
        service.evSaleEnded.Connect(*this, [this] { events.push_back("sale ended"); });
        service.evDoubleGoldEventStarted.Connect(*this, [this] { events.push_back("gold started"); });
        service.evDoubleGoldEventEnded.Connect(*this, [this] { events.push_back("gold ended"); });
        node.SetActive(true);
        RunFrames();
        return service;
    }

    /// Frames run, and the game clock moves on with them.
    static void Elapse(double seconds) { RunSeconds(seconds); }

    std::vector<std::string> events;
};

TEST_F(SalesServiceTest, FindsTheFirstMatchingSaleForTheLevelAndEndsItOnTime) {
    // The first row is for higher levels; the second and third overlap, and the second wins by its order.
    UseTable<Data::SaleEvents>(fmt::format(
        R"([{{"id": 1, "minUserLevel": 5, "startDate": {0}, "duration": 7200, "discount": 50}},
            {{"id": 2, "minUserLevel": 2, "startDate": {1}, "duration": 600, "discount": 20}},
            {{"id": 3, "minUserLevel": 1, "startDate": {1}, "duration": 7200, "discount": 30}}])",
        kNow - 100, kNow - 300));
    UseTable<Data::DoubleGoldEvents>("[]");
    SalesService& service = AddService(3);
    ASSERT_NE(service.SaleEvent(), nullptr);
    EXPECT_EQ(service.SaleEvent()->Discount(), 20);
    // Found in the middle of its row, it has only the rest of the row's time.
    EXPECT_EQ(service.SaleTimeLeft(), 300);
    const SaleItem onSale(true);
    const SalePrices& prices = service;
    EXPECT_EQ(prices.DiscountedPrice(Price("Gold", 15), onSale), Price("Gold", 11));
    EXPECT_EQ(events, std::vector<std::string>{"sale started"});

    Elapse(301);
    // The overlapping row takes over at its end.
    EXPECT_EQ(events, (std::vector<std::string>{"sale started", "sale ended", "sale started"}));
    ASSERT_NE(service.SaleEvent(), nullptr);
    EXPECT_EQ(service.SaleEvent()->Discount(), 30);
    EXPECT_FALSE(Port<DoubleGoldFacts>::Get());
    EXPECT_EQ(service.GetDoubleGoldEvent(), nullptr);
}

TEST_F(SalesServiceTest, ALevelGainedBringsItsCampaignWithinAMinute) {
    UseTable<Data::SaleEvents>("[]");
    UseTable<Data::DoubleGoldEvents>(
        fmt::format(R"([{{"id": 7, "minUserLevel": 4, "startDate": {}, "duration": 86400}}])", kNow - 10));
    SalesService& service = AddService(3);
    Elapse(120);
    EXPECT_EQ(service.GetDoubleGoldEvent(), nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Port<RunningSale>::Get()->SaleTimeLeft(), std::nullopt);

    Player::Instance()->SetLevel(4);
    Elapse(SalesService::kLookupPeriod);
    ASSERT_NE(service.GetDoubleGoldEvent(), nullptr);
    EXPECT_NEAR(service.GetDoubleGoldEvent()->TimeUntilFinish(), 86400 - 10 - 120 - 60, 2);
    EXPECT_EQ(events, std::vector<std::string>{"gold started"});

    // While the service is off nothing is looked at, and the event stays as it was.
    service.SetEnabled(false);
    m_Device.Skip(86400);
    RunSeconds(SalesService::kLookupPeriod * 2);
    EXPECT_EQ(events, std::vector<std::string>{"gold started"});
    service.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(events, (std::vector<std::string>{"gold started", "gold ended"}));
    EXPECT_EQ(service.GetDoubleGoldEvent(), nullptr);
}

}  // namespace
}  // namespace quoffles
