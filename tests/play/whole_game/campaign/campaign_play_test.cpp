// The whole campaign from a new game, played by the bot with nothing granted but time, and the pace at which
// it went: for each level, when it was reached and the waits on the way.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>

#include "board/grid/board.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/widgets/image.h"
#include "play/level/import_level.h"
#include "quests/engine/quest_engine.h"
#include "tests/play/whole_game/campaign/campaign_bot.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/images/images.h"

namespace quoffles {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Under the sanitizers, where everything is many times slower, the checks play the campaign up to this
/// level; the release build plays all of it.
constexpr int kSanitizedLastLevel = 4;

constexpr bool kSanitized =
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

/// The checks play at frames of a tenth of a second, three times the game's own, so that they are quick;
/// QUOFFLES_CAMPAIGN_STEP gives another. QUOFFLES_CAMPAIGN_LEVEL ends the play at another level, 0 at the
/// end of the campaign.
class CampaignPlayTest : public CampaignBot {
protected:
    CampaignPlayTest() {
        options.launch.size = {540, 960};
        options.step = 0.1;
        if (const char* step = std::getenv("QUOFFLES_CAMPAIGN_STEP")) options.step = std::stod(step);
        lastLevel = kSanitized ? kSanitizedLastLevel : 0;
        if (const char* level = std::getenv("QUOFFLES_CAMPAIGN_LEVEL")) lastLevel = std::stoi(level);
    }
};

TEST_F(CampaignPlayTest, EveryQuestIsFinishedFromANewGameWithNothingButTimeAcrossLaunches) {
    // Another seed plays another game: other drops, other chances.
    options.seed = 1;
    if (const char* seed = std::getenv("QUOFFLES_CAMPAIGN_SEED")) options.seed = std::stoull(seed);
    PlayTheCampaign();
    std::cout << "The campaign's pace, by the device's clock:\n";
    pace.Print(std::cout);
    std::cout << "after the last level: " << pace.Running().waits << " waits, " << pace.Running().waited
              << " s; the campaign took " << GameTime() << " s and " << launches
              << " launches after the first\n";
    if (HasFatalFailure()) return;

    // The first quarter of an hour keeps a new player busy: no wait in it is longer than a minute.
    for (const PaceLog::Wait& wait : pace.Waits()) {
        if (wait.at < kEarlyGame) {
            EXPECT_LE(wait.AtLeast(), kLongestEarlyWait)
                << "a wait of " << wait.seconds << " s at " << wait.at << " s: " << wait.reason;
        }
    }

    // What was done is what a new launch finds: all of the campaign, or all that the shorter play did.
    const int level = Player::Instance()->Level();
    if (lastLevel > 0) EXPECT_GE(level, lastLevel);
    std::vector<std::string> done;
    for (const std::string& name : CampaignQuests()) {
        if (lastLevel == 0 || QuestEngine::Instance()->IsQuestComplete(name)) done.push_back(name);
    }
    GetDriver().Relaunch(5);
    WaitForTheValley();
    EXPECT_EQ(Player::Instance()->Level(), level);
    for (const std::string& name : done) {
        EXPECT_TRUE(QuestEngine::Instance()->IsQuestComplete(name)) << name;
        EXPECT_FALSE(QuestEngine::Instance()->IsRewardAwaiting(name)) << name;
    }
}

TEST_F(CampaignPlayTest, ADeadEndFailsNamingTheQuestItsTargetAndWhatHelpAnswered) {
    // The gift boxes that the first quest asks to open are gone from the valley.
    prepareValley = [this] {
        Board& board = *ImportLevel::Instance()->GetBoard();
        for (BoardObject& object : board.GetBoardObjects()) {
            if (object.Kind() == "gb_gift_box") object.GetNode().Destroy();
        }
        GetDriver().Wait(1);
    };
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        PlayTheCampaign();
    }
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_THAT(message, HasSubstr("the quest openGiftBox cannot be finished"));
    EXPECT_THAT(message, HasSubstr("ac_kick_gift of ct_common_hat, 0 done"));
    EXPECT_GT(pace.Running().waits, 0) << "time was given a chance first";
}

TEST_F(CampaignPlayTest, TheExperienceThatALevelAsksForIsEarnedByClearingTheValley) {
    Boot();
    const int experience = Player::Instance()->Experience().Value();
    EarnExperience();
    EXPECT_GT(Player::Instance()->Experience().Value(), experience);
    EXPECT_THAT(faults.Take(), IsEmpty());
}

TEST_F(CampaignPlayTest, TheWatchCatchesAnErrorReportAMissingTextAndAnUnknownPicture) {
    Driver& driver = Boot();
    EXPECT_THAT(faults.Take(), IsEmpty());
    faults.SetPlace("the test");
    const Handle<MessageDialog> dialog = DialogManager::CreateMessageDialog(std::nullopt, "#no_such_text");
    dialog->AddOKButton();
    dialog->Show();
    driver.Wait(1);
    Log::Error("a save went wrong");
    Image& picture = dialog->GetNode().AddChild("Picture").Add<Image>();
    Images::GetImage(picture, "no_such_picture");
    faults.LookAtTheScreen("a message");
    const std::vector<std::string> met = faults.Take();
    EXPECT_THAT(met, Contains(AllOf(HasSubstr("a message"), HasSubstr("a missing text #no_such_text"))))
        << testing::PrintToString(met);
    EXPECT_THAT(met, Contains("the test: an error was reported: a save went wrong"));
    EXPECT_THAT(met,
                Contains(AllOf(HasSubstr("the test: a sprite is missing"), HasSubstr("no_such_picture"))));
    // Each is told once, however often it is met.
    faults.LookAtTheScreen("a message");
    EXPECT_THAT(faults.Take(), IsEmpty());
}

}  // namespace
}  // namespace quoffles
