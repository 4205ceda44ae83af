/*
 * Checks how calls to the game server are built, signed, sent in turn and decoded, and how each
 * kind of bad reply fails. The fixture points the game and the admin address at two fake hosts and
 * gives both sides the same salt, so replies signed here pass the client's check. Tests replace
 * the default answer by adding a newer one, then await a call or run it as a task while the clock
 * is moved by hand. Admin calls take another path with looser checks on the reply.
 */
#include "save/remote/remoting_api.h"

#include "engine/base/port.h"
#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "engine/tasks/waits.h"
#include "save/remote/external_payments.h"
#include "save/remote/requests.h"
#include "save/remote/signing.h"
#include "sdk/facade/corvane.h"
#include "sdk/settings/services_config.h"
#include "tests/support/sdk_test.h"

namespace quoffles::RemotingAPI {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

const std::string kSalt(21, 'A');
const AuthInfo kAuth{.farmId = "u1", .deviceId = "d1"};

// Takes the reply by value, so signing fills in a copy. The salt is the one given to the config,
// without which the client would refuse the reply.
std::string Signed(ServerResponseData reply) {
    MD5SignData(reply, kSalt);
    return ToJsonText(reply);
}

// Both ids are filled in because a game reply lacking either is rejected even when its signature
// fits.
std::string ReplyWith(std::string data) {
    return Signed({.device_id = "d1", .user_id = "u2", .data = std::move(data)});
}

class RemotingTest : public SdkTest {
protected:
    // Leaves the SDK unstarted, which the competition test needs in order to see the error for a
    // missing instance.
    RemotingTest() : SdkTest(Start::ByTheTest) {
        ServicesConfig& config = ServicesConfig::Current();
        // One address ends in a slash and the other does not; the expected URLs have a single
        // slash in both cases.
        config.gameServerUrl = "https://game/";
        config.gameServerTestUrl = "https://test";
        config.gameServerSalt = kSalt;
        m_Http.On().Answer(200, ReplyWith("{}"));
    }

    Json LastSent() const { return Json::Parse(m_Http.requests.back().body); }

    // Awaits the call first, so that the newest request is its own. The payload is compared as
    // text, since it travels as a string inside the JSON body.
    template <class T>
    void ExpectSends(Task<T> call, std::string_view url, std::string_view action, std::string_view data,
                     bool isNewUser = false) {
        SCOPED_TRACE(action);
        Await(call);
        EXPECT_EQ(m_Http.requests.back().url, url);
        EXPECT_EQ(LastSent()["action"], action);
        EXPECT_EQ(LastSent()["data"], data);
        EXPECT_EQ(LastSent()["is_new_user"], isNewUser);
    }

    // Adds an answer that overrides the earlier ones, then checks both the error type and its
    // exact message, with the body shown when that fails.
    template <class Error>
    void ExpectFetchFails(int status, std::string body, const std::string& message) {
        m_Http.On().Answer(status, body);
        EXPECT_THAT([] { Await(FetchUserValley(kAuth, false)); }, ThrowsMessage<Error>(message)) << body;
    }

    TaskGroup m_Tasks;
};

TEST_F(RemotingTest, RequestsAreCompactAndSigned) {
    const HttpRequest request = GetRequest("get", kAuth);
    EXPECT_EQ(request.method, HttpMethod::Post);
    EXPECT_THAT(request.headers, IsEmpty());
    EXPECT_EQ(request.body,
              R"({"action":"get","account_id":"dev_d1","device_id":"d1","user_id":"u1","data":"",)"
              R"("is_new_user":false,"sign":"62bd5f7cf40aeff226ea32158c575d5a"})");

    const Json anonymous = Json::Parse(GetRequest("get", {}, "ё", true).body);
    // With no ids the account is sent as null, and in the signed text its name stands with nothing
    // after it.
    EXPECT_TRUE(anonymous.Find("account_id")->IsNull());
    // The signed text is the member names in alphabetical order, each followed by its value, with
    // the salt at the end. That differs from the order in the body, where action comes first.
    EXPECT_EQ(anonymous["sign"],
              ToHex(Md5("account_idactiongetdataёdevice_idis_new_usertrueuser_id" + kSalt)));

    // Goes to the admin address with a filename and without is_new_user, so the signed text has
    // filename between device_id and user_id.
    Await(SaveValleyData(kAuth, "slot", "{}"));
    EXPECT_EQ(m_Http.requests.back().url, "https://test/admin_actions");
    EXPECT_EQ(m_Http.requests.back().body,
              R"({"action":"save","account_id":"dev_d1","device_id":"d1","user_id":"u1","filename":"slot",)"
              R"("data":"{}","sign":")" +
                  ToHex(Md5("account_iddev_d1actionsavedata{}device_idd1filenameslotuser_idu1" + kSalt)) +
                  "\"}");
    EXPECT_EQ(Await(LoadValleyData(kAuth, "slot")).data, "{}");
    EXPECT_EQ(LastSent()["action"], "load");
}

TEST_F(RemotingTest, EachActionSendsItsPayloadToItsEndpoint) {
    constexpr std::string_view kGame = "https://game/v2/actions";
    constexpr std::string_view kAdmin = "https://test/admin_actions";
    const Outfit outfit{.vest = "v", .boots = "b"};
    ExpectSends(FetchUserValley(kAuth, false), kGame, "get", "");
    ExpectSends(SaveUserValley({.deviceId = "d1"}, "{}"), kGame, "set_part", "{}");
    ExpectSends(ChangeValleyUser(kAuth, "{}"), kGame, "set_current_user", "{}");
    // A blank farm id marks the user as new. The blank is still sent as it is, which the next line
    // checks.
    ExpectSends(ChangeValleyUser({" ", "d1"}, "{}"), kGame, "set_current_user", "{}", true);
    EXPECT_EQ(LastSent()["user_id"], " ");
    ExpectSends(GetRandomValleyIdentifiers(kAuth), kGame, "get_random_ids", "");
    ExpectSends(GetValleyById(kAuth, "v7"), kGame, "get_user_by_id", "v7");
    ExpectSends(CompleteXsollaPayments(kAuth, R"(["t"])"), kGame, "complete_xsolla_payments", R"(["t"])");
    ExpectSends(RequestGoldLog(kAuth), kGame, "gold_log", "[]");
    // The outfit has no hat, and that has to be sent as an empty string, not left out.
    ExpectSends(JoinTailorsCopmetition(kAuth, 12, "Anna", outfit), kGame, "competition_start",
                R"({"cu_level":12,"cu_name":"Anna","cu_vest":"v","cu_hat":"","cu_boots":"b"})");
    ExpectSends(TailorsCopmetitionChangeYarn(kAuth, 40, outfit), kGame, "competition_change",
                R"({"cu_value":40,"cu_vest":"v","cu_hat":"","cu_boots":"b"})");
    ExpectSends(TailorsCopmetitionGetTeamInfo(kAuth), kGame, "competition_get", "");
    ExpectSends(GetSaves(kAuth), kAdmin, "get_saves", "");
    ExpectSends(Admin_AddXsollaPayment(kAuth, "{}", true), kAdmin, "add_xsolla_payment", "{}", true);
    // The rating is decoded as a list, so the default "{}" would make this call fail.
    m_Http.On().Answer(200, ReplyWith("[]"));
    ExpectSends(TailorCompetitionGetGlobalRating(kAuth), kGame, "competition_rating", "");
}

TEST_F(RemotingTest, AReplyIsVerifiedOverItsKnownMembers) {
    // Members that are absent or null sign as their bare name and the missing time as 0. The
    // unknown "more" and xsolla_payments are not part of the signed text. A blank error is signed
    // but is not a refusal.
    const std::string sign = ToHex(Md5("account_idactiondataxdevice_idd1error server_ts0user_idu2" + kSalt));
    m_Http.On().Answer(200,
                       R"({"action":null,"user_id":"u2","device_id":"d1","data":"x","error":" ","more":1,)"
                       R"("xsolla_payments":"[]","sign":")" +
                           sign + "\"}");
    const ServerResponseData reply = Await(FetchUserValley(kAuth, false));
    EXPECT_EQ(reply.user_id, "u2");
    EXPECT_EQ(reply.xsolla_payments, "[]");
}

TEST_F(RemotingTest, BadRepliesFailByKind) {
    // An empty body adds nothing to the message, while the 403 below has its body appended on a
    // new line.
    ExpectFetchFails<TransportError>(500, "", "HTTP status 500");
    ExpectFetchFails<TransportError>(403, R"({"error":"no"})", "HTTP status 403\n{\"error\":\"no\"}");
    ExpectFetchFails<InvalidDataError>(200, "", "Empty data from server");
    // Covers text that is not JSON, JSON that is not an object, a member of the wrong type and a
    // time too large for its member.
    for (const char* body : {"null", "<html>", "[]", R"({"data":{}})", R"({"server_ts":99999999999})"}) {
        ExpectFetchFails<InvalidDataError>(200, body, "Corrupted data from server");
    }
    // This reply has neither ids nor a signature, so the error must be looked at before those are
    // checked.
    ExpectFetchFails<ServerRefusal>(200, R"({"error":"client user level incorrect"})",
                                    "client user level incorrect");
    ExpectFetchFails<InvalidDataError>(200, Signed({.device_id = "d1", .user_id = " "}),
                                       "user_id or device_id empty");
    ExpectFetchFails<InvalidDataError>(200, Signed({.user_id = "u1"}), "user_id or device_id empty");

    Json tampered = Json::Parse(ReplyWith(""));
    // Changes the time from 0 to 1 after signing. The ids are intact, so the signature is what
    // fails.
    tampered.Set("server_ts", 1);
    ExpectFetchFails<InvalidDataError>(200, tampered.Dump(), "Response signature is invalid");

    m_Http.On().Fail("No route");
    EXPECT_THAT([] { Await(RequestGoldLog(kAuth)); }, ThrowsMessage<TransportError>("No route"));
}

TEST_F(RemotingTest, AdminRepliesNeedNoIdsOrSignatureButMayRefuse) {
    // The same body would fail a game call for its missing ids; an admin call accepts it.
    m_Http.On().Answer(200, R"({"data":"[]"})");
    EXPECT_EQ(Await(GetSaves(kAuth)).data, "[]");
    m_Http.On().Answer(200, R"({"error":"no such file"})");
    EXPECT_THROW(Await(GetSaves(kAuth)), ServerRefusal);
    EXPECT_THROW(Await(LoadValleyData(kAuth, "slot")), ServerRefusal);

    constexpr std::string_view kNotice = "SaveLoadAdminAction operation canccelled";
    // Looked at before the silent call as well, which ties the notice to the time-out and not to
    // the refusals above.
    EXPECT_THAT(TakeLog(LogType::Info), Not(Contains(kNotice)));
    m_Http.On().StaySilent();
    EXPECT_THROW(Await(LoadValleyData(kAuth, "slot")), TaskTimedOut);
    EXPECT_THAT(TakeLog(LogType::Info), Contains(kNotice));
}

TEST_F(RemotingTest, CallsTakeTurnsAndTheTimeOutStartsWithTheTurn) {
    m_Http.On().Answer(200, ReplyWith("")).After(1.8);
    // Being newer, this takes the first request alone. The other two fall through to the answer
    // that comes after 1.8 seconds.
    m_Http.On().StaySilent().Times(1);
    const auto first = m_Tasks.Start(FetchUserValley(kAuth, false));
    const auto second = m_Tasks.Start(GetSaves(kAuth));
    const auto beside = m_Tasks.Start(LoadValleyData(kAuth, "slot"));
    RunSeconds(1.9);
    // The two requests are the first fetch and LoadValleyData, which does not wait for a turn.
    // GetSaves is still queued behind the fetch.
    EXPECT_EQ(m_Http.requests.size(), 2);
    EXPECT_TRUE(beside.Succeeded());
    EXPECT_TRUE(first.IsRunning());

    // At 2.2 seconds the fetch has timed out and given up its turn, so the one pending request is
    // now GetSaves.
    RunSeconds(0.3);
    EXPECT_THROW(first.Result(), TaskTimedOut);
    EXPECT_EQ(m_Http.PendingCount(), 1);
    // GetSaves ends well over 3 seconds after it was called. Had its time-out run from the call
    // and not from its turn, it would have failed like the first.
    RunSeconds(1.8);
    EXPECT_TRUE(second.Succeeded());
}

TEST_F(RemotingTest, CancellingAbortsAndFreesOnlyItsOwnTurn) {
    m_Http.On().StaySilent().Times(1);
    const auto inFlight = m_Tasks.Start(SaveUserValley(kAuth, "first"));
    const auto waiting = m_Tasks.Start(SaveUserValley(kAuth, "second"));
    const auto last = m_Tasks.Start(SaveUserValley(kAuth, "third"));
    // Cancelling a queued call must not free the turn of the one in flight, so the third still
    // waits and the request count stays at 1.
    waiting.Cancel();
    RunFrames(3);
    EXPECT_EQ(m_Http.requests.size(), 1);

    inFlight.Cancel();
    // The HTTP request is dropped at once, with no frame in between, and the turn then passes to
    // the third call.
    EXPECT_EQ(m_Http.PendingCount(), 0);
    RunFrames(3);
    EXPECT_TRUE(last.Succeeded());
    // The silent first and the third make two; the cancelled second was never sent.
    EXPECT_EQ(m_Http.requests.size(), 2);
}

TEST_F(RemotingTest, OnlyAnAdminMovesTheCompetitionAndADelayedCallFollows) {
    const auto change = [] { ChangeTailorAPIURL(CARANTIN_API_URL()); };
    EXPECT_THAT(change, ThrowsMessage<std::runtime_error>("AdminFeatures have no instance!"));
    StartSdk();
    EXPECT_THAT(change,
                ThrowsMessage<std::runtime_error>("Cant access admin tools without AdminFeatures enabled!"));
    // A refused change must leave the address as it was.
    EXPECT_FALSE(TAILOR_API_URL_CHANGED());

    EXPECT_THROW(Await(TailorsCopmetitionGetTeamInfo(kAuth, -1)), std::invalid_argument);
    // Waits 3 seconds before sending, so after 2.5 there is no request yet. The address is changed
    // within that gap, and the call follows it because the address is read at sending and not at
    // the call.
    const auto delayed = m_Tasks.Start(TailorsCopmetitionGetTeamInfo(kAuth, 3));
    RunSeconds(2.5);
    EXPECT_THAT(m_Http.requests, IsEmpty());
    Corvane::SetAdmin(true);
    change();
    Await(delayed);
    EXPECT_EQ(m_Http.requests.back().url, "https://test/actions");
    // Just the competition calls move; other requests keep the normal game address.
    EXPECT_EQ(GetRequest("get", kAuth).url, "https://game/v2/actions");
    EXPECT_TRUE(TAILOR_API_URL_CHANGED());

    ChangeTailorAPIURL(RELEASE_API_URL());
    EXPECT_FALSE(TAILOR_API_URL_CHANGED());
}

TEST_F(RemotingTest, CompetitionsAreDecoded) {
    const std::string text =
        R"({"c_id":"c_1_20250602","c_finish_ts":10.5,"c_start_next_ts":20.5,"c_users":[{"cu_id":"u1","cu_level":3,)"
        R"("cu_name":"Anna","cu_value":40,"cu_vest":"v","cu_hat":"h","cu_boots":"b"}],"c_top_winner":true,"c_top_ts":5.5})";
    m_Http.On().Answer(200, ReplyWith(text));
    const TailorCompetition competition = Await(TailorsCopmetitionGetTeamInfo(kAuth));
    EXPECT_EQ(competition.users.at(0).yarn, 40);
    // The members have to be written in the same order and number format as in the reply for the
    // texts to match.
    EXPECT_EQ(ToJsonText(competition), text);

    // The reply still holds an object, while the rating expects a list.
    EXPECT_THROW(Await(TailorCompetitionGetGlobalRating(kAuth)), JsonError);
    m_Http.On().Answer(200, ReplyWith(""));
    // Empty data gets a message of its own and does not end as a JSON error.
    EXPECT_THAT([] { Await(TailorsCopmetitionGetTeamInfo(kAuth)); },
                ThrowsMessage<InvalidDataError>("Tailor competition data is empty"));
}

TEST_F(RemotingTest, AFetchHandsItsPaymentsOnWhenAsked) {
    struct Handler : Object, ExternalPayments {
        std::vector<XsollaPayment> pending;

        // Parsing happens here, so an exception from a malformed list passes through the fetch to
        // its caller, as the garbage case below shows.
        void Init(const ServerResponseData& reply) override {
            pending = FromJsonText<std::vector<XsollaPayment>>(reply.xsolla_payments);
        }
        Task<> WaitAndCompleteAll() override { co_return; }
    } handler;
    const auto answerWith = [this](std::string payments) {
        m_Http.On().Answer(
            200, Signed({.device_id = "d1", .user_id = "u1", .xsolla_payments = std::move(payments)}));
    };
    answerWith(R"([{"xp_transaction_id":"t","xp_kind":"gold","xp_count":5,"xp_message":"hi"}])");

    // Asking for payments with no handler provided is logged as an error, but the fetch itself
    // succeeds.
    Await(FetchUserValley(kAuth, true));
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre("FetchUserValley: no instance 'ExternalPaymentsHandler'"));

    Port<ExternalPayments>::Provide(handler);
    // The reply does carry a payment; the handler stays empty because the caller did not ask for
    // it to be handed on.
    Await(FetchUserValley(kAuth, false));
    EXPECT_THAT(handler.pending, IsEmpty());
    Await(FetchUserValley(kAuth, true));
    EXPECT_EQ(handler.pending.at(0).ToString(),
              "[XsollaPayment: transactionId='t', kind='gold', count='5', message='hi']");

    answerWith("garbage");
    EXPECT_THROW(Await(FetchUserValley(kAuth, true)), JsonError);

    const auto result =
        FromJsonText<CompleteXsollaPaymentResult>(R"({"cxp_transaction_id":"t","cxp_res":"OK"})");
    EXPECT_FALSE(result.IsOk());
    EXPECT_EQ(result.ToString(), "[CompleteXsollaPaymentResult: transactionId='t', res='OK']");
}

}  // namespace
}  // namespace quoffles::RemotingAPI
