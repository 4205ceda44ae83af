// The whole campaign from a new game, played by the bot with nothing granted but time, and the pace at which
// it went: for each level, when it was reached and the waits on the way.

#include <iostream>

#include "economy/player/player.h"
#include "quests/engine/quest_engine.h"
#include "tests/play/campaign/campaign_bot.h"

namespace quoffles {
namespace {

using CampaignPlayTest = CampaignBot;

TEST_F(CampaignPlayTest, EveryQuestIsFinishedFromANewGameWithNothingButTimeAcrossLaunches) {
    options.launch.size = {540, 960};
    PlayTheCampaign();
    std::cout << "The campaign's pace, by the device's clock:\n";
    pace.Print(std::cout);
    std::cout << "after the last level: " << pace.Running().waits << " waits, " << pace.Running().waited
              << " s; the campaign took " << GameTime() << " s\n";
    if (HasFatalFailure()) return;

    // What was done is what a new launch finds.
    const int level = Player::Instance()->Level();
    GetDriver().Relaunch(5);
    WaitForTheValley();
    EXPECT_EQ(Player::Instance()->Level(), level);
    for (const std::string& name : CampaignQuests()) {
        EXPECT_TRUE(QuestEngine::Instance()->IsQuestComplete(name)) << name;
        EXPECT_FALSE(QuestEngine::Instance()->IsRewardAwaiting(name)) << name;
    }
}

}  // namespace
}  // namespace quoffles
