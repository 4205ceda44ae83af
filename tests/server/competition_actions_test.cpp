/*
 * Plays through four-day competitions, three days of play and one of pause, by sending signed
 * actions and moving the clock. Call signs and posts an envelope, Data unpacks the reply, and
 * Player obtains the farm id that the competition actions need. Advance moves the clock and
 * restarts the server, so the groups and scores checked after it have outlasted a restart.
 */
#include <fmt/core.h>

#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "engine/data/json.h"
#include "server/game/actions.h"
#include "tests/server/server_test.h"

namespace quoffles::server {
namespace {

using testing::SizeIs;

constexpr int kDay = 86'400;
/// The competition that runs at the test's clock began this long before it.
constexpr int kIntoCompetition = 1'750'000'000 % (4 * kDay);

class CompetitionTest : public ServerTest {
protected:
    CompetitionTest() {
        // 1'750'000'000 lies 227'200 seconds past a multiple of four days. Going back by 3'600
        // less than that puts the clock 3'600 seconds after the start, and Restart adds one more.
        m_Now -= kIntoCompetition - 3'600;  // An hour into a competition.
        Restart();
    }

    // The signed text is the members' names and values in alphabetical order without separators,
    // then the salt. The first call for anna signs
    // account_iddev_annaactiongetdatadevice_idannais_new_userfalseuser_id and the salt. A member
    // that differed between this text and the envelope would make the signature invalid.
    Json Call(std::string_view action, const Caller& caller, std::string_view data = {}) {
        const bool isNewUser = action == "set_current_user" && caller.farmId.empty();
        const std::string signedText =
            fmt::format("account_id{}action{}data{}device_id{}is_new_user{}user_id{}{}", caller.accountId,
                        action, data, caller.deviceId, isNewUser, caller.farmId, kSalt);
        const Json envelope = Json::Object{{"action", action},
                                           {"account_id", caller.accountId},
                                           {"device_id", caller.deviceId},
                                           {"user_id", caller.farmId},
                                           {"data", data},
                                           {"is_new_user", isNewUser},
                                           {"sign", ToHex(Md5(signedText))}};
        const RawReply reply = Send(PostText("/v2/actions", envelope.Dump()));
        EXPECT_EQ(reply.status, 200);
        return Json::Parse(reply.body);
    }

    /// The reply's data, or its error as {"error": text}.
    Json Data(std::string_view action, const Caller& caller, std::string_view data = {}) {
        const Json reply = Call(action, caller, data);
        // On success the data member is itself JSON in a text, so it is parsed a second time.
        // After an error it is not looked at.
        if (!reply["error"].AsText().empty()) return Json::Object{{"error", reply["error"]}};
        return Json::Parse(reply["data"].AsText());
    }

    Caller Player(const std::string& name) {
        Caller caller{"dev_" + name, name};
        // The first get goes out without a farm id and brings back the one allotted to the
        // account.
        caller.farmId = Call("get", caller)["user_id"].AsText();
        return caller;
    }

    void Advance(int seconds) {
        m_Now += seconds - 1;  // Restart adds one.
        Restart();
    }

    static constexpr std::string_view kJoin =
        R"({"cu_level":7,"cu_name":"Anna","cu_vest":"v","cu_hat":"","cu_boots":"b"})";
};

TEST_F(CompetitionTest, APlayerJoinsAGroupOfSixAndItsScoreCountsUntilTheEnd) {
    const Caller anna = Player("anna");
    EXPECT_EQ(Data("competition_get", anna)["error"], "Competition not found in user");

    const Json joined = Data("competition_start", anna, kJoin);
    const std::string id = joined["c_id"].AsText();
    // Competitions begin at multiples of four days since the epoch, so rounding down finds the
    // start. The id ends, after its last underscore, in that day as YYYYMMDD.
    const int began = m_Now - m_Now % (4 * kDay);
    const CalendarTime start = CalendarTime::From(Timestamp::FromSeconds(began));
    EXPECT_EQ(id.substr(id.rfind('_') + 1),
              fmt::format("{:04}{:02}{:02}", start.year, start.month, start.day));
    EXPECT_EQ(joined["c_finish_ts"].AsDouble(), began + 3 * kDay);
    EXPECT_EQ(joined["c_start_next_ts"].AsDouble(), began + 4 * kDay);
    // One player has joined, yet the group has its six: the other five are made up. The player
    // stands first.
    ASSERT_THAT(joined["c_users"].AsArray(), SizeIs(6));
    EXPECT_EQ(joined["c_users"].AsArray().at(0)["cu_id"], anna.farmId);
    EXPECT_EQ(joined["c_users"].AsArray().at(0)["cu_name"], "Anna");
    EXPECT_EQ(joined["c_users"].AsArray().at(0)["cu_boots"], "b");
    EXPECT_EQ(Data("competition_start", anna, kJoin)["c_users"].AsArray().at(0)["cu_id"], anna.farmId)
        << "joins once";

    const Json changed =
        Data("competition_change", anna, R"({"cu_value":40,"cu_vest":"","cu_hat":"h","cu_boots":""})");
    EXPECT_EQ(changed["c_users"].AsArray().at(0)["cu_value"], 40);
    EXPECT_EQ(changed["c_users"].AsArray().at(0)["cu_hat"], "h");
    // In turn: a negative score, a score that is text, no members at all, JSON that breaks off,
    // and a hat that is a number.
    for (const char* bad :
         {R"({"cu_value":-1})", R"({"cu_value":"x"})", "{}", "[", R"({"cu_value":5,"cu_hat":3})"}) {
        EXPECT_NE(Data("competition_change", anna, bad)["error"], "") << bad;
    }

    // The made-up knitters go on knitting; after the end the score stands.
    const int knitter = Data("competition_get", anna)["c_users"].AsArray().at(1)["cu_value"].AsInt();
    // 3'601 seconds plus three days is 262'801, between the end at 259'200 and the next start at
    // 345'600, so from here on it is the pause.
    Advance(3 * kDay);
    const Json over = Data("competition_get", anna);
    EXPECT_GT(over["c_users"].AsArray().at(1)["cu_value"].AsInt(), knitter);
    // A late change is ignored without an error: the reply still shows 40, not 99.
    EXPECT_EQ(Data("competition_change", anna,
                   R"({"cu_value":99,"cu_vest":"","cu_hat":"","cu_boots":""})")["c_users"]
                  .AsArray()
                  .at(0)["cu_value"],
              40);
    const Json none = Data("competition_start", anna, kJoin);
    EXPECT_EQ(none["c_id"], "") << "none to join in the pause";
    EXPECT_EQ(none["c_start_next_ts"], over["c_start_next_ts"]);
}

TEST_F(CompetitionTest, TheBestOfAllGroupsIsTheTopWinnerOnceTheCompetitionIsRated) {
    std::vector<Caller> players;
    for (int i = 0; i < 8; ++i) {
        players.push_back(Player(fmt::format("p{}", i)));
        Data("competition_start", players.back(), kJoin);
    }
    // p0 to p5 fill the first group; p6 and p7 take places 0 and 1 of the second, so p7 is found
    // at index 1.
    EXPECT_EQ(Data("competition_get", players[7])["c_users"].AsArray().at(1)["cu_id"], players[7].farmId)
        << "the seventh opens a second group";
    Data("competition_change", players[7], R"({"cu_value":100000,"cu_vest":"","cu_hat":"","cu_boots":""})");
    // The player who asks is in the first group, but the rating covers both: 2 groups of 6 make
    // 12.
    const Json rating = Data("competition_rating", players[0]);
    EXPECT_EQ(rating.AsArray().at(0)["cu_id"], players[7].farmId);
    EXPECT_THAT(rating.AsArray(), SizeIs(12));

    // This takes the clock from 3'601 to 259'301 seconds, 101 past the finish, and the next step
    // to 401. The rating has to be made between the two; until then c_top_ts lies before
    // c_finish_ts.
    Advance(3 * kDay - 3'600 + 100);
    const Json early = Data("competition_get", players[7]);
    EXPECT_LT(early["c_top_ts"].AsDouble(), early["c_finish_ts"].AsDouble()) << "not rated yet";
    EXPECT_FALSE(early["c_top_winner"].AsBool());
    Advance(300);
    const Json rated = Data("competition_get", players[7]);
    EXPECT_GE(rated["c_top_ts"].AsDouble(), rated["c_finish_ts"].AsDouble());
    EXPECT_TRUE(rated["c_top_winner"].AsBool());
    EXPECT_FALSE(Data("competition_get", players[0])["c_top_winner"].AsBool());
}

TEST_F(CompetitionTest, ALongNameIsCutBetweenItsCharacters) {
    const Caller ivan = Player("ivan");
    std::string letters;
    for (int i = 0; i < 40; ++i) letters += "ж";
    // One byte ahead, so that the 64th byte falls inside a letter.
    const Json payload = Json::Object{
        {"cu_level", 3}, {"cu_name", "a" + letters}, {"cu_vest", ""}, {"cu_hat", ""}, {"cu_boots", ""}};
    // The name is 1 + 40 * 2 = 81 bytes long. A cut at 64 would leave half of the 32nd letter, so
    // 31 letters stay: 1 + 62 = 63 bytes.
    const Json joined = Data("competition_start", ivan, payload.Dump());
    EXPECT_EQ(joined["c_users"].AsArray().at(0)["cu_name"], "a" + letters.substr(0, 62));
}

TEST_F(CompetitionTest, OnlyAFarmsOwnerSpeaksForIt) {
    const Caller anna = Player("anna");
    // The request is signed correctly and names an existing farm, but neither its account nor its
    // device belongs to that farm.
    const Caller stranger{"dev_x", "x", anna.farmId};
    for (const char* action :
         {"competition_get", "competition_start", "competition_change", "competition_rating"}) {
        EXPECT_EQ(Data(action, stranger, kJoin)["error"], "user is not bound to this account or device")
            << action;
    }
}

}  // namespace
}  // namespace quoffles::server
