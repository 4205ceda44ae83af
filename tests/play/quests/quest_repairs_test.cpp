// The repairs of old quest states in the running game: they wait for the board and the mailbox, and run
// once each launch. The quests that they name live in these fixtures only, since on a new game the
// repairs would complete them.

#include "features/mailbox/mailbox_service.h"
#include "quests/engine/quest_engine.h"
#include "tests/play/boot_test.h"
#include "tests/support/tables.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

const UserId kSheep{"sheep", "npc"};

class QuestRepairsTest : public BootTest {
protected:
    QuestRepairsTest() {
        options.prepare = [] {
            UseTable<Data::Quests>(R"([
                {"name": "ffJacketGift1", "targets": [
                    {"name": "t", "action": "ac_kick_gift", "kind": "ct_firefighter_jacket", "count": 1}]},
                {"name": "ffJacketGift2", "targets": [
                    {"name": "t", "action": "ac_get_clothes", "kind": "ct_firefighter_jacket", "count": 1}]},
                {"name": "thornyExp7", "targets": [
                    {"name": "t", "action": "ac_cut_stone", "kind": "ga_green_stone", "count": 5}]},
                {"name": "monkeyBusiness15", "auto_start": true, "targets": [
                    {"name": "t", "action": "ac_receive_decor_gift", "kind": "dc_sundial", "count": 1}]}])");
        };
    }

    static QuestEngine& Engine() { return *QuestEngine::Instance(); }
    static MailboxService& Mailbox() { return *MailboxService::Instance(); }
};

TEST_F(QuestRepairsTest, OldStatesAreMendedOnceTheBoardAndTheMailboxAreThere) {
    Boot();
    GetDriver().RunFrames(2);
    // No jacket in a box, nor on the board: both are done, and their rewards wait.
    EXPECT_THAT(Engine().RewardAwaitingQuests(), ElementsAre("ffJacketGift1", "ffJacketGift2"));
    // Too few green stones are left for its count: the target is done, and the quest waits for its start.
    const Quests::Quest& stones = *Engine().GetQuest("thornyExp7");
    EXPECT_TRUE(stones.Targets()[0].Complete());
    EXPECT_FALSE(Engine().IsQuestComplete("thornyExp7"));

    Engine().SetEnableStartQuests(true);
    ASSERT_TRUE(Engine().IsStarted("monkeyBusiness15"));
    Mailbox().AddGift(kSheep, NKind::Parse("dc_sundial"), MailboxService::GiftDestination::Mailbox);
    GetDriver().RunFrames(2);
    GetDriver().Relaunch();
    WaitForTheValley();
    GetDriver().RunFrames(2);
    EXPECT_TRUE(Engine().IsStarted("monkeyBusiness15")) << "its sundial waits in the mailbox";
    EXPECT_THAT(Engine().RewardAwaitingQuests(), ElementsAre("ffJacketGift1", "ffJacketGift2"))
        << "restored, and not completed again";

    EXPECT_EQ(Mailbox().GetGiftCount(kSheep, "dc_sundial"), 1);

    Mailbox().Clear();
    GetDriver().RunFrames(2);
    GetDriver().Relaunch();
    WaitForTheValley();
    GetDriver().RunFrames(2);
    EXPECT_TRUE(Engine().IsQuestComplete("monkeyBusiness15")) << "its sundial was lost";
    EXPECT_TRUE(Mailbox().receivedGifts().empty()) << "and no prize was posted again";
}

}  // namespace
}  // namespace quoffles
