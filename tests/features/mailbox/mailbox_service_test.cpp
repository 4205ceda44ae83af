/*
 * Runs the mailbox service against a player, a quest engine and the non-player network, from gifts
 * coming in to credits in the player's storage. Gifts enter directly, through the queue or as
 * timed answers to a wishlist request; accepting them lowers the sender's record, pays the player
 * and moves the quest targets. Launch builds the network before the mailbox, and a relaunch saves,
 * commits and destroys both before it builds them again. Other tests feed in hand-written save
 * texts, or cut the records into the lines that the dialog lists.
 */
#include "features/mailbox/mailbox_service.h"

#include <cmath>

#include <gmock/gmock.h>

#include "core/data/social/requested_gifts.h"
#include "features/mailbox/mailbox_dialog.h"
#include "features/social/npc_social_network.h"
#include "features/social/social_network_manager.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_engine.h"
#include "save/texts/file_crypt.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using ChangeType = MailboxService::ChangeType;
using Destination = MailboxService::GiftDestination;

// The tests read and write this file directly, so the path has to match the one the service uses.
constexpr const char* kSavePath = "save/mailbox.sv";
const UserId kBeaver{"beaver", "npc"};
const UserId kSheep{"sheep", "npc"};

/// A player, the quests, the non-player network and the mailbox over three wishlist rows, as in "shared".
class MailboxServiceTest : public PlayerTest {
protected:
    // The intervals here set the answer times that the tests compute: 600 s for Energy, 100 s for
    // the two materials. Each quest target needs 100, far more than any test reaches, so the quest
    // stays active and its progress can be read throughout.
    MailboxServiceTest() {
        UseTable<Data::MailboxRequestedGifts>(R"([
            {"kind": "Energy", "gift": "10N", "interval": 600},
            {"kind": "ra_wood", "gift": "ra_wood 3", "interval": 100},
            {"kind": "ra_rope", "gift": "ra_rope 2", "interval": 100, "requirements": "level 6"}])");
        UseTable<Data::Quests>(R"([
            {"name": "gifts", "targets": [
                {"name": "rare", "action": "ac_receive_rare_gift", "count": 100},
                {"name": "any", "action": "ac_receive_any_gift", "count": 100},
                {"name": "ask", "action": "ac_ask_any_gift", "count": 100}]}])");
        AddPlayer();
        QuestEngine& quests = Root().AddChild("Quests").Add<QuestEngine>(DataRegistry::Get<Data::Quests>());
        RunFrames();
        quests.SetEnableStartQuests(true);
        quests.StartQuest("gifts");
    }

    // The network's node comes first because the mailbox works through it. The listener is
    // connected only after the frames have run, so changes raised while the service starts are not
    // recorded.
    MailboxService& Launch() {
        Node& social = Root().AddChild("Social");
        social.Add<SocialNetworkManager>();
        social.Add<NPCSocialNetwork>();
        MailboxService& mailbox =
            Root().AddChild("Mailbox").Add<MailboxService>(DataRegistry::Get<Data::MailboxRequestedGifts>());
        RunFrames();
        mailbox.evMailboxChanged.Connect(*this, [this](ChangeType change) { changes.push_back(change); });
        return mailbox;
    }

    // The save is written and committed before the nodes go, as the new service has only the file
    // to read from. The social node is destroyed too, because Launch adds another. The reference
    // passed in is dead afterwards; callers must go on with the one returned.
    MailboxService& SaveAndRelaunch(MailboxService& mailbox) {
        MailboxService::Save(mailbox.GetSerializationData());
        Commit();
        mailbox.GetNode().Destroy();
        SocialNetworkManager::Instance()->GetNode().Destroy();
        RunFrames();
        return Launch();
    }

    // Has to run before Launch, which reads the file as the service starts.
    static void WriteSave(std::string_view json) {
        FileCrypt::WriteAllText(kSavePath, json);
        Commit();
    }

    static int Target(std::string_view name) {
        return QuestEngine::Instance()->GetQuest("gifts")->GetTargetWithName(name).Progress();
    }
    int Held(std::string_view kind) const { return m_Storage->GetValue(kind); }

    // Grows across relaunches too, so a test clears it before the steps whose changes it wants to
    // count.
    std::vector<ChangeType> changes;
};

TEST_F(MailboxServiceTest, GiftsOfOneKindFromOneSenderAddUpAndAreCountedInTheMailboxOnly) {
    MailboxService& mailbox = Launch();
    mailbox.AddGift(kBeaver, NKind::Parse("10N"), Destination::Mailbox);
    mailbox.AddGift(kBeaver, NKind::Parse("10N"), Destination::Mailbox);
    mailbox.AddGift(kBeaver, NKind::Parse("ra_wood 2"), Destination::Mailbox);
    // Three measures that are easy to mix up: the amount of one kind (10 + 10 = 20), the number of
    // gifts from a sender (3), and the units waiting over all kinds (20 + 2 = 22).
    EXPECT_EQ(mailbox.GetGiftCount(kBeaver, "Energy"), 20);
    EXPECT_EQ(mailbox.GetTotalGiftCount(kBeaver), 3);
    EXPECT_EQ(mailbox.GetUnacceptedGiftsCount(), 22);
    EXPECT_EQ(mailbox.GetGiftCount("npc", "beaver", "ra_wood"), 2) << "as the quests ask";
    EXPECT_EQ(changes.size(), 3u);

    // While the dialog is open the queue takes them: three gifts of one kind merge as one of the total.
    changes.clear();
    for (int i = 0; i < 3; ++i) mailbox.AddBeePrize(NKind::Parse("ra_wood 1"), Destination::Queue);
    EXPECT_EQ(mailbox.GetTotalGiftCount(NPCSocialNetwork::BeeQueenNPC), 0);
    EXPECT_TRUE(changes.empty());
    mailbox.MergeGiftsQueue();
    EXPECT_EQ(mailbox.GetTotalGiftCount(NPCSocialNetwork::BeeQueenNPC), 1);
    EXPECT_EQ(mailbox.GetGiftCount(NPCSocialNetwork::BeeQueenNPC, "ra_wood"), 3);
    EXPECT_THAT(changes, ElementsAre(ChangeType::GiftReceived));
    mailbox.MergeGiftsQueue();
    EXPECT_EQ(changes.size(), 1u) << "an empty queue raises nothing";
    // One record for each sender, here the beaver and the bee queen, however many gifts each has
    // given.
    EXPECT_EQ(mailbox.receivedGifts().size(), 2u);
}

TEST_F(MailboxServiceTest, AcceptingCreditsOnlyWhatTheRecordStillHolds) {
    MailboxService& mailbox = Launch();
    mailbox.AddGift(kBeaver, NKind::Parse("ra_wood 20"), Destination::Mailbox);
    // A gift of nothing adds no wood but is still counted as a gift, which is why the total below
    // is 3 while the wood stays at 20.
    mailbox.AddGift(kBeaver, NKind::Parse("ra_wood 0"), Destination::Mailbox);
    mailbox.AddGift(kBeaver, NKind::Parse("30C"), Destination::Mailbox);
    // Taken before anything is accepted, so that the check below measures the gain whatever the
    // player starts with.
    const int coins = Held("Coins");
    changes.clear();

    const std::vector<NKind> five{NKind::Parse("ra_wood 5")};
    EXPECT_THAT(mailbox.AcceptGifts(kBeaver, five), ElementsAre(NKind::Parse("ra_wood 5")));
    EXPECT_EQ(Held("ra_wood"), 5);
    EXPECT_EQ(mailbox.GetGiftCount(kBeaver, "ra_wood"), 15);
    EXPECT_EQ(mailbox.GetTotalGiftCount(kBeaver), 3) << "the count of gifts stays";
    // The quest targets advance by units, not by gifts: five pieces of wood out of one gift make
    // 5.
    EXPECT_EQ(Target("rare"), 5);
    EXPECT_EQ(Target("any"), 5);
    EXPECT_THAT(changes, ElementsAre(ChangeType::GiftRemoved));

    // The element of all of it, tapped twice while it folds: the second tap finds nothing left.
    const std::vector<NKind> all{NKind::Parse("ra_wood 15"), NKind::Parse("30C")};
    mailbox.AcceptGifts(kBeaver, all);
    // An accept that finds nothing returns an empty list, credits nothing and raises no event, and
    // the same goes for a sender without a record. So changes ends at 2, one for each accept that
    // paid.
    EXPECT_TRUE(mailbox.AcceptGifts(kBeaver, all).empty());
    EXPECT_TRUE(mailbox.AcceptGifts(kSheep, all).empty());
    EXPECT_EQ(Held("ra_wood"), 20);
    EXPECT_EQ(Held("Coins"), coins + 30);
    EXPECT_TRUE(mailbox.receivedGifts().empty()) << "the last gift takes the record along";
    // 5 + 15 units of wood; the 30 coins do not count as a rare gift.
    EXPECT_EQ(Target("rare"), 20);
    EXPECT_EQ(changes.size(), 2u);

    // More than the record holds gives what it holds.
    mailbox.AddGift(kSheep, NKind::Parse("ra_wood 4"), Destination::Mailbox);
    EXPECT_THAT(mailbox.AcceptGifts(kSheep, std::vector{NKind::Parse("ra_wood 9")}),
                ElementsAre(NKind::Parse("ra_wood 4")));
    EXPECT_EQ(Held("ra_wood"), 24);
}

TEST_F(MailboxServiceTest, OneAskOfTheSheepBringsFiveAnswersAndTheEntryIsFreeAgainAfterEightHours) {
    MailboxService& mailbox = Launch();
    // A reference into the service's own list, so the reads through energy below see the counts
    // that the request and its answers change.
    const Mailbox::RequestingGift& energy = mailbox.GetRequestingGifts()[0];
    ASSERT_EQ(energy.kind(), "Energy");
    const auto ids = [](const std::vector<UserInfo>& users) {
        std::vector<std::string> all;
        for (const UserInfo& user : users) all.push_back(user.userId.id);
        return all;
    };
    EXPECT_THAT(ids(mailbox.GetAvailableFriends(energy)),
                ElementsAre("beaver", "coon", "rabbit", "sheep", "tiger"));

    const UserInfo sheep = *mailbox.network()->GetUserInfo("sheep");
    mailbox.SendGiftRequest(sheep, "Energy");
    const double asked = Now();
    EXPECT_TRUE(energy.isRequested());
    // One request to the sheep is booked as five sent, while the quest target for asking moves by
    // only 1. The sheep then leaves the friends available for this entry.
    EXPECT_EQ(energy.sentRequestsCount(), 5);
    EXPECT_EQ(energy.firstRequestTime(), asked);
    EXPECT_THAT(ids(mailbox.GetAvailableFriends(energy)), ElementsAre("beaver", "coon", "rabbit", "tiger"));
    EXPECT_EQ(Target("ask"), 1);
    // A kind without a wishlist row is refused with an exception, unlike an unexpected answer from
    // the network, which is dropped with a warning.
    EXPECT_THROW(mailbox.SendGiftRequest(sheep, "ra_iron"), std::invalid_argument);

    // The answers come one interval apart, each a gift, counted by the entry.
    Pass(600 * 2);
    RunSeconds(1.5);
    EXPECT_EQ(energy.receivedGiftsCount(), 2);
    EXPECT_EQ(mailbox.GetGiftCount(kSheep, "Energy"), 20);
    Pass(600 * 3);
    RunSeconds(1.5);
    EXPECT_EQ(energy.receivedGiftsCount(), 5);
    EXPECT_EQ(mailbox.GetTotalGiftCount(kSheep), 5);

    // Free again exactly 28800 s after the first request, not a second before, and told once, so that an
    // open mailbox can show it.
    int expiries = 0;
    mailbox.evRequestsExpired.Connect(*this, [&expiries] { ++expiries; });
    // Pass lands 2 s short of the timeout, at asked + 28798, and the 1.2 s that follow bring the
    // whole-second clock to 28799, where the entry must still be taken. The later Pass(1) reaches
    // 28800 exactly.
    Pass(asked + MailboxService::C_REQUEST_TIMEOUT - 2 - Now());
    RunSeconds(1.2);
    ASSERT_EQ(Now(), asked + MailboxService::C_REQUEST_TIMEOUT - 1);
    EXPECT_TRUE(mailbox.GetRequestingGifts()[0].isRequested());
    EXPECT_EQ(expiries, 0);
    Pass(1);
    RunSeconds(1.2);
    EXPECT_FALSE(mailbox.GetRequestingGifts()[0].isRequested());
    EXPECT_EQ(mailbox.GetRequestingGifts()[0].receivedGiftsCount(), 0);
    // Runs on past the expiry to show that the event is not raised again.
    RunSeconds(2.2);
    EXPECT_EQ(expiries, 1);
}

TEST_F(MailboxServiceTest, AnAnswerForAGiftThatTheWishlistLacksIsDropped) {
    MailboxService& mailbox = Launch();
    changes.clear();
    // Raised straight on the network, without any request before it, so only the wishlist decides
    // whether the gift is taken.
    mailbox.network()->evGiftReceived.Raise("beaver", "ra_iron");
    EXPECT_TRUE(mailbox.receivedGifts().empty());
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(TakeLog(LogType::Warning).empty());
    // One for a row that is there arrives even when nobody counts it.
    mailbox.network()->evGiftReceived.Raise("beaver", "ra_wood");
    // The amount comes from the table row, "ra_wood 3"; the event carries only the sender and the
    // kind.
    EXPECT_EQ(mailbox.GetGiftCount(kBeaver, "ra_wood"), 3);
}

TEST_F(MailboxServiceTest, TheMailboxAndTheWishlistSurviveARestart) {
    // A pointer rather than a reference, because the relaunch puts a new service in its place.
    MailboxService* mailbox = &Launch();
    mailbox->AddGift(kBeaver, NKind::Parse("ra_wood 2"), Destination::Mailbox);
    mailbox->AddGift(kBeaver, NKind::Parse("ra_wood 2"), Destination::Mailbox);
    mailbox->AddGift(kSheep, NKind::Parse("5C"), Destination::Queue);
    mailbox->SendGiftRequest(*mailbox->network()->GetUserInfo("coon"), "ra_wood");
    mailbox = &SaveAndRelaunch(*mailbox);

    EXPECT_EQ(mailbox->GetGiftCount(kBeaver, "ra_wood"), 4);
    EXPECT_EQ(mailbox->GetTotalGiftCount(kBeaver), 2);
    EXPECT_EQ(mailbox->GetGiftCount(kSheep, "Coins"), 5) << "the queue joins the mailbox on load";
    EXPECT_TRUE(mailbox->giftsQueue().empty());
    const auto& wishlist = mailbox->GetRequestingGifts();
    ASSERT_EQ(wishlist.size(), 3u);
    EXPECT_EQ(wishlist[1].kind(), "ra_wood");
    EXPECT_EQ(wishlist[1].sentRequestsCount(), 5);
    EXPECT_FALSE(wishlist[0].isRequested());

    const Json saved = Json::Parse(FileCrypt::ReadAllText(kSavePath));
    // The first saved request is ra_wood although Energy stands before it in the wishlist: an
    // entry nobody was asked for is not written ahead of it. Users are saved as network and id
    // joined by an underscore.
    const Json& request = saved["requests"].AsArray().at(0);
    EXPECT_EQ(request["m_GiftItem"].AsText(), "ra_wood");
    EXPECT_EQ(request["m_Friends"].AsArray().at(0)["user"].AsText(), "npc_coon");
    EXPECT_EQ(saved["gifts"].AsArray().at(0)["sender"]["user"].AsText(), "npc_beaver");
}

TEST_F(MailboxServiceTest, ASaveIsReadAsFarAsItMakesSense) {
    const int now = Now();
    // The game's time and Utils::CurrentTime may differ, and the check on firstRequestTime below
    // needs that difference.
    const double device = Utils::CurrentTime();
    // Doubled braces are literal braces to fmt::format; the single pair {} takes the request time.
    // There are two contents but only one count, so the count of 3 is set aside and each content
    // stands for one gift.
    WriteSave(fmt::format(R"({{
        "gifts": [{{"sender": {{"user": "npc_beaver"}}, "contents": [{{"kind": "ra_wood", "count": 4}},
                   {{"kind": "Coins", "count": 9}}], "counts": [3]}}],
        "requests": [{{"m_GiftItem": "ra_gone", "m_Friends": [{{"user": "npc_coon"}}]}},
                     {{"m_GiftItem": "Energy", "m_Friends": [{{"user": "npc_coon"}}], "m_FirstRequestTime": {},
                       "m_ReceivedGiftsCount": 1}}]}})",
                          now + 100));
    MailboxService* mailbox = &Launch();
    EXPECT_EQ(mailbox->GetTotalGiftCount(kBeaver), 2) << "counts that do not match are one each";
    const auto& wishlist = mailbox->GetRequestingGifts();
    ASSERT_EQ(wishlist.size(), 3u) << "the row that left the table is dropped";
    EXPECT_EQ(wishlist[0].receivedGiftsCount(), 1);
    // The loaded time is the saved one moved by the difference between the two clocks. One second
    // is allowed, since now is cut to a whole number and the clocks run on between the readings.
    EXPECT_NEAR(wishlist[0].firstRequestTime(), now + 100 + (now - device), 1.0);

    // Three ways to fail: text that breaks off, a sender without a network prefix, and a number
    // where a list belongs. Each has to leave an empty mailbox and the full wishlist of the table.
    for (const char* text : {"{", R"({"gifts": [{"sender": {"user": "beaver"}}]})", R"({"gifts": 3})"}) {
        SCOPED_TRACE(text);
        // The old service and network go before the text is written, so that the next Launch
        // starts from this text alone.
        mailbox->GetNode().Destroy();
        SocialNetworkManager::Instance()->GetNode().Destroy();
        RunFrames();
        WriteSave(text);
        mailbox = &Launch();
        EXPECT_TRUE(mailbox->receivedGifts().empty());
        EXPECT_EQ(mailbox->GetRequestingGifts().size(), 3u);
    }
    TakeLog(LogType::Warning);
}

TEST_F(MailboxServiceTest, TheGiftsListCutsASenderIntoLinesOfThreeAndListsOnlyAnswersToCome) {
    MailboxService& mailbox = Launch();
    for (const char* gift : {"ra_wood 1", "ra_stone 1", "ra_plank 1", "ra_rope 1", "ra_iron 1", "5C", "10N"})
        mailbox.AddGift(kBeaver, NKind::Parse(gift), Destination::Mailbox);
    mailbox.AddGift(kSheep, NKind::Parse("ra_wood 2"), Destination::Mailbox);
    mailbox.SendGiftRequest(*mailbox.network()->GetUserInfo("rabbit"), "ra_wood");
    // One friend asked and one answer received, so nothing is left to come and the entry gets no
    // line.
    const Mailbox::RequestingGift answered(*mailbox.GetRequestingGifts()[0].item(), {kSheep}, Now(), 1);

    const std::vector<Mailbox::RequestingGift> requested{mailbox.GetRequestingGifts()[1], answered};
    const std::vector<MailboxGiftsEntry> lines = MailboxDialog::GiftLines(mailbox.receivedGifts(), requested);
    // The beaver's seven gifts make lines of 3, 3 and 1, the sheep adds one and the open request
    // another: 5. Received gifts come first, requests after them.
    ASSERT_EQ(lines.size(), 5u) << "the entry whose answers have all come is not listed";
    EXPECT_EQ(lines[0].gifts.size(), 3u);
    EXPECT_EQ(lines[1].gifts.size(), 3u);
    EXPECT_EQ(lines[2].gifts, std::vector{NKind::Parse("10N")});
    EXPECT_EQ(lines[2].sender.userId, kBeaver);
    EXPECT_EQ(lines[3].sender.userId, kSheep);
    EXPECT_TRUE(lines[3].IsReceived());
    ASSERT_FALSE(lines[4].IsReceived());
    EXPECT_EQ(lines[4].requested->kind(), "ra_wood");
    EXPECT_EQ(lines[4].sender.userId.id, "rabbit");
    // The first answer is due one interval after the request, and the ra_wood row has an interval
    // of 100 s.
    EXPECT_EQ(lines[4].arrivalTime, Now() + 100.0);
    EXPECT_EQ(lines[4].avatar->Data(), "avatar_rabbit");
}

}  // namespace
}  // namespace quoffles
