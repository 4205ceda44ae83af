#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/play/boot_test.h"
#include "tests/play/whole_game/campaign/fault_watch.h"
#include "tests/play/whole_game/campaign/pace_log.h"

namespace quoffles {

namespace Quests {
class Quest;
class QuestTarget;
}  // namespace Quests

struct HelpTarget;

/// Plays the campaign from a new game as a player would, granted nothing but time. It knows no quest by
/// name: it takes the open quest, reads its first target that is not done, and meets it by the way that
/// the target's action calls for, which is what the help of that target shows and what a tap then does on
/// the board or in the dialog it leads to. What can only come with time, a crop ripening, energy coming
/// back or a quest that opens later, it waits for by moving the clock on. Along the way it quits and
/// launches the game again, and it looks out for the faults that FaultWatch knows.
class CampaignBot : public BootTest {
protected:
    CampaignBot();

    /// The first quarter of an hour of game time, in which the bot waits no longer than 10 s at a time,
    /// so that its waits there measure a player's to within that; and the longest wait allowed in it.
    static constexpr double kEarlyGame = 15 * 60;
    static constexpr double kLongestEarlyWait = 60;

    /// The quests that a player can finish outside the timed events: every enabled row of the table
    /// that belongs to no event.
    static std::vector<std::string> CampaignQuests();

    /// Plays until every campaign quest is complete and its reward taken, or until the player has reached
    /// `lastLevel` when it is set. Fails, naming the quest, the target and what was lacking, when no way
    /// leads on.
    void PlayTheCampaign();

    /// Earns experience by the work that help finds for clearing the valley.
    void EarnExperience();

    /// Seconds of game time since the new game began.
    double GameTime();

    /// Runs once, when the new game's valley is first on the screen.
    std::function<void()> prepareValley;
    PaceLog pace;
    /// Where a shorter play ends: the level that, once reached, ends it; 0 plays the whole campaign.
    int lastLevel = 0;
    /// The quits and launches along the way.
    int launches = 0;
    FaultWatch faults;
    /// A quit and a launch after this many levels gained, and after this many quests done.
    int levelsBetweenLaunches = 2;
    int questsBetweenLaunches = 6;
    /// Rounds of help given to one target before the bot gives up on it. A building whose costs are made
    /// from what a mine brings a little at a time takes a round for every trip and every batch.
    int mostRoundsPerQuest = 300;
    /// The longest single wait, in seconds; waits grow toward it while nothing moves.
    double longestWait = 4 * 3600;

private:
    /// The progress of the game, to tell whether a round moved anything.
    struct Footprint {
        long experience = 0;
        long progress = 0;
        std::string held;  ///< Coins and the storage, written out.
        long quests = 0;
        bool operator==(const Footprint&) const = default;
    };
    static Footprint Measure();

    /// The open quest to work on: started or waiting to start, with a target not done; the opening's
    /// own order first, then the main ones, then the rest.
    static Quests::Quest* NextQuest();
    /// Its first target that is not done, or null.
    static Quests::QuestTarget* NextTarget(Quests::Quest& quest);

    /// One round for the target: start the quest, ask its help and act on what the help shows.
    void Advance(Quests::Quest& quest, Quests::QuestTarget& target);
    /// Opens the quest book at the quest from its element on the HUD's column.
    void OpenTheBook(const std::string& name);
    /// With no quest open: gain the level that a waiting quest asks for, or let time pass. False when
    /// neither can open anything.
    bool WaitForAQuest(int attempt);
    /// The clock moves on, the game being put away and taken up again as a player does.
    void LetTimePass(double seconds, std::string reason);

    /// Away from the own valley, as help may lead: spends a visit's points on the friend's valley, leaves it,
    /// and goes home from the travel map.
    void ComeHome();
    /// Waits for a switch of scenes that a tap has begun to end.
    void AwaitTheScene();
    void HelpTheFriend();
    /// Closes what stands in the way of the next tap: stories, a level gained, dialogs, a placing mode.
    void ClearTheWay();
    /// Takes every reward that waits.
    void TakeRewards();
    /// Quits and launches again when enough has happened since the last launch, and turns the screen.
    void RelaunchWhenDue();
    /// Records a level that has been reached.
    void NoteLevel();
    /// Fails the test with every fault met so far.
    void CheckFaults(const std::string& where);

    /// Acts on what the help that has just run shows, as the opening's player does.
    void ActOnHelp();
    void RunHelpFor(const HelpTarget& target);
    void PutDownWhatIsCarried();
    /// With QUOFFLES_CAMPAIGN_TRACE set, prints what the step of help finds on the screen and takes a
    /// picture of it (into QUOFFLES_SHOTS).
    void Trace(int step);
    /// The thing that help points at in the dialog on top, or null; notes a message's text.
    Node* PointedInDialog();
    static bool HedgehogAtRest();
    /// What the tap dispatch has selected, and the object being moved; null outside the own valley.
    static BoardObject* Selected();
    static BoardObject* Carried();
    /// The button that the arrow of help points at on the travel map, or null.
    static Node* PointedOnTheMap();
    /// Runs frames until the condition holds; throws, saying what was awaited, after `limit` seconds.
    void Await(std::string_view what, const std::function<bool()>& condition, double limit);
    /// Taps the middle of the node once it stands still on the screen.
    void TapWhenSettled(Node& node);
    /// Runs frames until the condition holds or `limit` seconds have passed; whether it holds.
    bool WaitAtMost(const std::function<bool()>& condition, double limit);
    /// Why a quest of the campaign has not opened, for a failure.
    static std::string WhyNotOpen(const std::string& name);

    /// The quest and target being worked on, for messages.
    std::string m_Working;
    double m_StartClock = 0;
    int m_Level = 0;
    int m_LaunchLevel = 0;
    int m_QuestsSinceLaunch = 0;
    /// What the last message of help said: what the player lacks.
    std::string m_LastNote;
    int m_Traced = 0;
};

}  // namespace quoffles
