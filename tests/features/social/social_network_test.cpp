/*
 * Checks how gift requests to the non-player friends are scheduled, answered and saved. A request
 * adds a friend and an arrival time to its kind's queue; as game time passes, the network raises a
 * signal for each answer that is due, and the fixture records it as text. The schedule goes
 * through an encrypted file, so a save meant for loading has to be written before the network is
 * launched. Further tests cover user ids, the fixed friend list, avatars and the lookup of a
 * network through its manager.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "core/data/social/requested_gifts.h"
#include "features/social/npc_social_network.h"
#include "features/social/social_network_manager.h"
#include "save/texts/file_crypt.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using Answer = NPCSocialNetwork::PendingAnswer;

// Has to be the path the network itself uses: tests write this file before Launch and read it back
// after Save.
constexpr const char* kSavePath = "save/npc_network.sv";

// The constructor takes the id first and the network second, the reverse of the text form, so
// UserId("42", "quillby") equals "quillby_42". Text without an underscore throws invalid_argument,
// which reaches a JSON reader as JsonError.
TEST(UserIdTest, TheTextFormSplitsAtTheFirstUnderscoreAndTheJsonFormHoldsIt) {
    const UserId queen = UserId::FromText("npc_bee_queen");
    EXPECT_EQ(queen.network, "npc");
    EXPECT_EQ(queen.id, "bee_queen");
    EXPECT_EQ(queen.userId(), "npc_bee_queen");
    EXPECT_EQ(ToJsonText(queen), R"({"user":"npc_bee_queen"})");
    EXPECT_EQ(FromJsonText<UserId>(R"({"user":"quillby_42"})"), UserId("42", "quillby"));
    EXPECT_NE(UserId("a", "npc"), UserId("a", "internal"));
    EXPECT_NE(UserId("a", "npc"), UserId("A", "npc"));
    EXPECT_THROW(UserId::FromText("beaver"), std::invalid_argument);
    EXPECT_THROW(FromJsonText<UserId>(R"({"user":"beaver"})"), JsonError);
}

/// The manager with the non-player network on its node, over a table of two requested gifts.
class NpcNetworkTest : public PlayerTest {
protected:
    NpcNetworkTest() {
        UseTable<Data::MailboxRequestedGifts>(R"([
            {"kind": "Energy", "gift": "10N", "interval": 600},
            {"kind": "ra_wood", "gift": "ra_wood 3", "interval": 100}])");
    }

    // The recorder is connected after the first frames have run, so an answer raised during those
    // frames would not appear in answers.
    NPCSocialNetwork& Launch() {
        Node& node = Root().AddChild("Social");
        node.Add<SocialNetworkManager>();
        NPCSocialNetwork& network = node.Add<NPCSocialNetwork>();
        RunFrames();
        network.evGiftReceived.Connect(*this, [this](const std::string& friendId, const std::string& kind) {
            answers.push_back(friendId + " " + kind);
        });
        return network;
    }

    // The found item is dereferenced at once, so kind must be one of the two rows set up in the
    // constructor.
    static const Data::MailboxRequestedGiftItem& Row(std::string_view kind) {
        return *DataRegistry::Get<Data::MailboxRequestedGifts>().FindItem(kind);
    }

    static void WriteSave(std::string_view json) {
        FileCrypt::WriteAllText(kSavePath, json);
        Commit();
    }

    std::vector<std::string> answers;
};

TEST_F(NpcNetworkTest, AnswersQueueOneIntervalApartAndAllThatAreDueComeInOneStep) {
    NPCSocialNetwork& network = Launch();
    const UserInfo sheep = *network.GetUserInfo("sheep");
    const UserInfo coon = *network.GetUserInfo("coon");
    // NaN means nothing is pending. It is unequal even to itself, so it needs isnan rather than
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(network.GiftArrivalTime("Energy")));

    const int t = Now();
    for (int i = 0; i < 5; ++i) network.SendGiftRequest(sheep, Row("Energy"));
    network.SendGiftRequest(coon, Row("Energy"));
    network.SendGiftRequest(coon, Row("ra_wood"));
    const auto& schedule = network.GetSerializationData();
    ASSERT_EQ(schedule.size(), 2u);
    EXPECT_EQ(schedule[0].first, "Energy");
    // The queue belongs to the kind, not the friend: coon's single Energy request waits behind
    // sheep's five and lands at 6 * 600 = 3600. The ra_wood request does not lengthen it.
    EXPECT_THAT(schedule[0].second, ElementsAre(Answer{"sheep", t + 600.0}, Answer{"sheep", t + 1200.0},
                                                Answer{"sheep", t + 1800.0}, Answer{"sheep", t + 2400.0},
                                                Answer{"sheep", t + 3000.0}, Answer{"coon", t + 3600.0}));
    EXPECT_EQ(network.GiftArrivalTime("Energy"), t + 600.0);

    // Exactly at its time an answer comes; two that are due come together, before the next kind's.
    Pass(1200 - 1);
    // This brings the clock just past t + 1200, so the Energy answers for 600 and 1200 are due and
    // the one for 1800 is not. The ra_wood answer was due at 100 but comes last, because kinds are
    // handled in schedule order.
    RunSeconds(1.5);
    EXPECT_THAT(answers, ElementsAre("sheep Energy", "sheep Energy", "coon ra_wood"));
    Pass(5000);
    RunSeconds(1.5);
    // Three answers came before, and the four left in the Energy queue, the last due at t + 3600,
    // now arrive together.
    EXPECT_EQ(answers.size(), 7u);
    EXPECT_TRUE(std::isnan(network.GiftArrivalTime("Energy")));
    EXPECT_EQ(network.GetSerializationData()[0].second.size(), 0u) << "a kind whose answers came stays";
}

TEST_F(NpcNetworkTest, AStoppedNetworkGivesNoMoreAnswers) {
    NPCSocialNetwork& network = Launch();
    network.SendGiftRequest(*network.GetUserInfo("tiger"), Row("ra_wood"));
    network.Stop();
    // The answer was due after 100 seconds, so 1000 leaves no doubt that stopping held it back.
    Pass(1000);
    RunSeconds(3);
    EXPECT_TRUE(answers.empty());
}

TEST_F(NpcNetworkTest, TheScheduleIsSavedAsPairsAndFarArrivalsAreMovedOntoTheGameClockOnLoad) {
    const int now = Now();
    const double device = Utils::CurrentTime();
    // The two arrivals sit on either side of the limit: 18000 seconds ahead is kept as it is,
    // 18001 is shifted by the game clock minus the device clock. With a device clock 50 seconds
    // ahead, the second would move 50 seconds earlier.
    WriteSave(fmt::format(
        R"({{"Energy":[{{"Item1":"beaver","Item2":{}}},{{"Item1":"coon","Item2":{}}}],"ra_wood":[]}})",
        now + 18000, now + 18001));
    NPCSocialNetwork& network = Launch();
    const auto& schedule = network.GetSerializationData();
    ASSERT_EQ(schedule.size(), 2u);
    EXPECT_EQ(schedule[0].second[0], (Answer{"beaver", now + 18000.0}));
    // The device clock runs on between the reading above and the load, hence the tolerance of one
    // second.
    EXPECT_NEAR(schedule[0].second[1].arrival, now + 18001.0 + (now - device), 1.0);

    network.Save();
    Commit();
    EXPECT_EQ(FileCrypt::ReadAllText(kSavePath), ToJsonText(network.GetSerializationData()));
    // The comparison above uses the same serializer on both sides, so this one pins the field
    // names and layout on their own.
    EXPECT_THAT(FileCrypt::ReadAllText(kSavePath),
                testing::StartsWith(R"({"Energy":[{"Item1":"beaver","Item2":)"));
}

TEST_F(NpcNetworkTest, AnUnreadableScheduleStartsEmpty) {
    // In turn: broken JSON, a null, an arrival that is not a number, and an array where an object
    // belongs.
    for (const char* text : {"{", "null", R"({"Energy":[{"Item1":"beaver","Item2":"soon"}]})", "[1]"}) {
        SCOPED_TRACE(text);
        WriteSave(text);
        NPCSocialNetwork& network = Launch();
        EXPECT_TRUE(network.GetSerializationData().empty());
        // Launch adds a new node with its own manager each round, so the old one has to go first.
        network.GetNode().Destroy();
        RunFrames();
    }
}

TEST_F(NpcNetworkTest, TheSixFriendsAndTheirAvatars) {
    NPCSocialNetwork& network = Launch();
    std::vector<std::string> ids;
    for (const UserInfo& user : network.GetFriends()) ids.push_back(user.userId.userId());
    EXPECT_THAT(
        ids, ElementsAre("npc_beaver", "npc_coon", "npc_rabbit", "npc_sheep", "npc_tiger", "npc_bee_queen"));
    const UserInfo queen = *network.GetUserInfo("bee_queen");
    EXPECT_FALSE(queen.canRequest);
    EXPECT_EQ(queen.userId, NPCSocialNetwork::BeeQueenNPC);
    EXPECT_FALSE(network.GetUserInfo("fox"));

    const auto avatar = network.LoadUserAvatar(queen);
    // The avatar is ready on return, with no frame run in between.
    EXPECT_FALSE(avatar->KeepWaiting());
    EXPECT_EQ(avatar->Data(), "avatar_bee_queen");
    EXPECT_EQ(network.LoadUserAvatar(queen), avatar) << "cached";
    // The network name is right but the id is not among the six, so it is the id that gets
    // refused.
    const UserInfo fox{{"fox", "npc"}, "Fox", "", true};
    try {
        network.LoadUserAvatar(fox);
        ADD_FAILURE() << "a stranger had an avatar";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "User with unsupported user id fox");
    }

    // The manager finds the network by name, and answers for strangers with a failed avatar.
    SocialNetworkManager& manager = *SocialNetworkManager::Instance();
    EXPECT_EQ(&manager.FindNetwork("npc"), static_cast<ISocialNetwork*>(&network));
    EXPECT_THROW(manager.FindNetwork("quillby"), std::out_of_range);
    // Where the network throws, the manager returns a failed request, both for an unknown id and
    // for an unknown network.
    EXPECT_TRUE(manager.LoadUserAvatar(fox)->IsError());
    EXPECT_TRUE(manager.LoadUserAvatar({{"7", "quillby"}, "", "", false})->IsError());
    EXPECT_EQ(manager.LoadUserAvatar(queen)->Data(), "avatar_bee_queen");
    manager.Clear();
    EXPECT_TRUE(network.IsStopped());
}

}  // namespace
}  // namespace quoffles
