/*
 * Checks how gold bought in the external shop reaches the player, against a made game server that
 * signs its answers. A delivery, by Init or by a fetch, sets the list of pending payments;
 * completing posts their ids, and the results that come back decide which are credited and leave
 * the list. CompleteXsollaPayments fetches first if nothing was delivered yet, while
 * WaitDataAndCompleteXsollaPayments waits for a delivery. The tests steer the server through
 * m_Payments, m_Results and m_Error, and empty the log and the audit as they go.
 */
#include "features/webshop/external_payments_handler.h"

#include "core/identity/user_profile.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/runtime/engine.h"
#include "save/remote/signing.h"
#include "sdk/settings/services_config.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using RemotingAPI::ServerResponseData;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Round brackets make 21 copies of the letter; braces would make a string of two characters.
const std::string kSalt(21, 'S');
constexpr const char* kShop = "https://shop.example/gold";

// Doubled braces come out as single ones. The count goes in without quotes, so it is a JSON number
// and may be negative.
std::string Payment(std::string_view id, int count, std::string_view kind = "gold") {
    return fmt::format(R"({{"xp_transaction_id":"{}","xp_kind":"{}","xp_count":{},"xp_message":"m"}})", id,
                       kind, count);
}

std::string Payments(std::initializer_list<std::string> payments) {
    return fmt::format("[{}]", Join(std::vector<std::string>(payments), ","));
}

/// A game server that answers the valley's fetch with the payments of `m_Payments`, and their completion
/// with `m_Results`.
class ExternalPaymentsTest : public PlayerTest {
protected:
    ExternalPaymentsTest() {
        ServicesConfig& config = ServicesConfig::Current();
        config.gameServerUrl = "https://game/";
        config.gameServerSalt = kSalt;
        config.externalShopUrl = kShop;
        m_Http.On("/actions").Answer([this](const HttpRequest& request) -> HttpResponse {
            const Json sent = Json::Parse(request.body);
            ServerResponseData reply{.device_id = sent["device_id"].AsText(), .user_id = "u1"};
            if (sent["action"] == "get") {
                ++m_Fetches;
                reply.xsolla_payments = m_Payments;
            } else if (sent["action"] == "complete_xsolla_payments") {
                m_Completed.push_back(sent["data"].AsText());
                reply.data = m_Results;
                reply.error = m_Error;
            }
            // Signed last, once the fields are filled, and with the same salt that the config
            // gives the handler.
            RemotingAPI::MD5SignData(reply, kSalt);
            const std::string text = ToJsonText(reply);
            return HttpResponse::Answer(200, Bytes(text.begin(), text.end()));
        });
        AddPlayer();
        m_Handler = &Root().AddChild("ExternalPayments").Add<ExternalPaymentsHandler>();
        RunFrames();
    }

    /// The valley's fetch delivers what the server holds now.
    void Deliver(std::string payments) {
        // The list goes the whole way here, through a fetch and a signed answer. Tests that call
        // Init hand it over directly and leave m_Fetches alone.
        m_Payments = std::move(payments);
        Await(m_Handler->InitWithNewRequest("test"));
    }

    std::vector<std::string> PendingIds() const { return m_Handler->Pending()->PendingTransactionIds(); }
    static int Gold() { return Player::Instance()->Gold().Value(); }

    std::string m_Payments;
    std::string m_Results = "[]";
    std::string m_Error;
    std::vector<std::string> m_Completed;
    int m_Fetches = 0;
    ExternalPaymentsHandler* m_Handler = nullptr;
};

TEST_F(ExternalPaymentsTest, OnlyWhatTheServerConfirmsIsCreditedAndLeavesTheList) {
    Deliver(Payments({Payment("t1", 10), Payment("t2", 25)}));
    const int gold = Gold();
    // The Failed comes first and must be passed over without ending the work: t2 behind it still
    // brings its 25.
    m_Results =
        R"([{"cxp_transaction_id":"t1","cxp_res":"Failed"},{"cxp_transaction_id":"t2","cxp_res":"Ok"}])";

    Await(m_Handler->CompleteXsollaPayments(true));
    EXPECT_THAT(m_Completed, ElementsAre(R"(["t1","t2"])"));
    EXPECT_EQ(Gold(), gold + 25);
    EXPECT_THAT(m_Audit.Take(), ElementsAre("external_payment_reward 25  1"));
    EXPECT_THAT(PendingIds(), ElementsAre("t1"));
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("skip because not ok")));

    m_Completed.clear();
    // t2 has left the list, so only t1 is asked for again.
    Await(m_Handler->CompleteXsollaPayments(false));
    EXPECT_THAT(m_Completed, ElementsAre(R"(["t1"])"));
}

TEST_F(ExternalPaymentsTest, NothingPendingSendsNoRequest) {
    // A delivery has come, though with no payment in it, so the completion below has no ids to
    // post.
    Deliver("");
    EXPECT_THAT(PendingIds(), IsEmpty());
    Await(m_Handler->CompleteXsollaPayments(true));
    EXPECT_THAT(m_Completed, IsEmpty());
}

TEST_F(ExternalPaymentsTest, AnOkThatMatchesNoGoldPaymentCreditsNothing) {
    struct Case {
        const char* name;
        std::string payments;
        std::string results;
        int credited;
        std::vector<std::string> pendingAfter;
        const char* error;
    };
    const std::string ok1 = R"({"cxp_transaction_id":"t1","cxp_res":"Ok"})";
    // A payment is credited at most once. With t1 pending twice, a single Ok credits 5 and removes
    // both entries; with t1 confirmed twice, the first Ok empties the list and the second finds
    // nothing. A payment of another kind or with a count below zero credits nothing and stays in
    // the list, although the server said Ok.
    const Case cases[] = {
        {"not pending",
         Payments({Payment("t1", 5)}),
         R"([{"cxp_transaction_id":"zz","cxp_res":"Ok"}])",
         0,
         {"t1"},
         "skip because null pendingPayment"},
        {"twice pending",
         Payments({Payment("t1", 5), Payment("t1", 5)}),
         "[" + ok1 + "]",
         5,
         {},
         "bad removedCount='2'"},
        {"confirmed twice",
         Payments({Payment("t1", 5)}),
         "[" + ok1 + "," + ok1 + "]",
         5,
         {},
         "skip because null pendingPayment"},
        {"not gold",
         Payments({Payment("t1", 5, "energy")}),
         "[" + ok1 + "]",
         0,
         {"t1"},
         "unexpected pendingPayment.kind='energy'"},
        {"no gold",
         Payments({Payment("t1", -5)}),
         "[" + ok1 + "]",
         0,
         {"t1"},
         "unexpected pendingPayment.count='-5'"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A delivery replaces the list and does not add to it: the first case leaves a t1 behind,
        // yet the second removes 2 entries of t1 and not 3.
        Deliver(each.payments);
        m_Results = each.results;
        // Read anew in each case, as the gold credited earlier stays with the player.
        const int gold = Gold();
        Await(m_Handler->CompleteXsollaPayments(true));
        EXPECT_EQ(Gold(), gold + each.credited);
        EXPECT_EQ(PendingIds(), each.pendingAfter);
        EXPECT_THAT(TakeLog(LogType::Error), Contains(HasSubstr(each.error)));
        m_Audit.Take();
    }
}

TEST_F(ExternalPaymentsTest, AFailedCompletionCreditsNothingAndEndsWithoutTheCallback) {
    Deliver(Payments({Payment("t1", 5)}));
    const int gold = Gold();
    // The Ok sent beside the error must not count: an error fails the whole answer.
    m_Error = "db down";
    m_Results = R"([{"cxp_transaction_id":"t1","cxp_res":"Ok"}])";
    bool called = false;
    EXPECT_ANY_THROW(Await(m_Handler->WaitDataAndCompleteXsollaPayments(true, [&] { called = true; })));
    EXPECT_FALSE(called);

    m_Error.clear();
    m_Results = "not json";
    EXPECT_ANY_THROW(Await(m_Handler->CompleteXsollaPayments(true)));
    // Neither failure touches the gold or the list, so t1 can still be completed later.
    EXPECT_EQ(Gold(), gold);
    EXPECT_THAT(PendingIds(), ElementsAre("t1"));
    TakeLog(LogType::Error);
}

TEST_F(ExternalPaymentsTest, TheStartWaitsForTheFirstDeliveryAndFetchesWhenAskedWithoutOne) {
    bool called = false;
    auto waiting =
        m_Handler->StartTask(m_Handler->WaitDataAndCompleteXsollaPayments(true, [&] { called = true; }));
    // Waiting sends no request of its own; it goes on only when a delivery comes.
    RunFrames(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(m_Fetches, 0);

    m_Payments = Payments({Payment("t1", 7)});
    m_Results = R"([{"cxp_transaction_id":"t1","cxp_res":"Ok"}])";
    // Handed over directly, so m_Fetches is still 0 and the 1 below is the fresh service's own
    // fetch.
    m_Handler->Init({.xsolla_payments = m_Payments});
    RunFrames(5);
    EXPECT_TRUE(called);
    EXPECT_THAT(m_Completed, ElementsAre(R"(["t1"])"));

    // A fresh service with nothing held asks the server first.
    m_Handler->GetNode().Destroy();
    RunFrames();
    m_Handler = &Root().AddChild("Again").Add<ExternalPaymentsHandler>();
    m_Completed.clear();
    Await(m_Handler->CompleteXsollaPayments(true));
    EXPECT_EQ(m_Fetches, 1);
    EXPECT_THAT(m_Completed, ElementsAre(R"(["t1"])"));
}

TEST_F(ExternalPaymentsTest, TheShopOpensWithTheIdentityAndTheReturnCompletesTheNextDelivery) {
    // Any text but the player's id will do, so that the click has to overwrite it and warns.
    m_Device.clipboard = "something else";
    m_Handler->OnGoToExternalShopClick("gold_pack_1", true);
    EXPECT_THAT(m_Device.openedUrls, ElementsAre(kShop));
    EXPECT_EQ(m_Device.clipboard, Utils::GetComplexUserIDString());
    EXPECT_THAT(TakeLog(LogType::Warning),
                Contains("force set user id to copy buffer (because other value in copy buffer)"));
    // Nothing was delivered yet, which is logged as an error but does not keep the shop from
    // opening.
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(HasSubstr("OnGoToExternalShopClick: null m_PendingData")));
    EXPECT_TRUE(m_Handler->IsSiteOpen());

    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    EXPECT_FALSE(m_Handler->IsSiteOpen());
    // The return alone completes nothing; it leaves the completion waiting for the next delivery.
    RunFrames(3);
    EXPECT_THAT(m_Completed, IsEmpty());

    // The resume's fetch brings what was bought meanwhile.
    m_Payments = Payments({Payment("t9", 40)});
    m_Results = R"([{"cxp_transaction_id":"t9","cxp_res":"Ok"}])";
    const int gold = Gold();
    m_Handler->Init({.xsolla_payments = m_Payments});
    RunFrames(5);
    EXPECT_EQ(Gold(), gold + 40);

    // Emptied so that the check after the second click sees that click's warnings alone.
    TakeLog(LogType::Warning);

    // A second visit waits for a delivery newer than the one held, and leaves the clipboard alone.
    m_Handler->OnGoToExternalShopClick("gold_pack_1", false);
    EXPECT_THAT(TakeLog(LogType::Warning), IsEmpty());
    EXPECT_THAT(m_Device.openedUrls, ElementsAre(kShop, kShop));
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    m_Completed.clear();
    RunFrames(3);
    EXPECT_THAT(m_Completed, IsEmpty());
    m_Results = R"([{"cxp_transaction_id":"t10","cxp_res":"Ok"}])";
    // t10 is worth 1, which with the 40 of t9 makes the 41 below.
    m_Handler->Init({.xsolla_payments = Payments({Payment("t10", 1)})});
    RunFrames(5);
    EXPECT_THAT(m_Completed, ElementsAre(R"(["t10"])"));
    EXPECT_EQ(Gold(), gold + 41);
    TakeLog(LogType::Warning);
}

}  // namespace
}  // namespace quoffles
