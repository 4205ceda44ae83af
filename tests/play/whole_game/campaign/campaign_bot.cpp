#include "tests/play/whole_game/campaign/campaign_bot.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "board/grid/isometric.h"
#include "core/actions/quest_action.h"
#include "economy/player/player.h"
#include "economy/storage/storage.h"
#include "engine/graphics/camera.h"
#include "engine/platform/simulated_device.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "features/bank/bank_dialog.h"
#include "features/bank/purchase_result_dialog.h"
#include "features/shop/shop_element.h"
#include "features/travel/travel_controls.h"
#include "features/travel_map/travel_learn_arrow.h"
#include "features/travel_map/travel_scene.h"
#include "objects/garbage/garbage.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/level/import_level.h"
#include "play/taps/action_manager.h"
#include "quests/book/quest_book_dialog.h"
#include "quests/book/quest_book_requests.h"
#include "quests/engine/quest_engine.h"
#include "quests/help/quest_help.h"
#include "quests/manager/quest_list.h"
#include "quests/manager/quest_manager.h"
#include "quests/story/story_dialog.h"
#include "quests/story/story_requests.h"
#include "tests/driver/game_waits.h"
#include "tests/driver/object_taps.h"
#include "tests/driver/visible_widgets.h"
#include "tests/play/friend_valley_taps.h"
#include "tests/play/travel_map_taps.h"
#include "ui/bubbles/bubble_text_manager.h"

namespace quoffles {
namespace {

QuestEngine& Engine() {
    return *QuestEngine::Instance();
}

/// The first wait while nothing moves; each one after it is twice as long, up to the longest.
constexpr double kFirstWait = 10;
/// Rounds in a row that move nothing, each followed by a longer wait, before the bot gives up.
constexpr int kMostIdleRounds = 14;

/// The level's celebration takes its own button only while nothing has opened over it, such as the news
/// of an area that the same reward opened.
bool LevelUpOnTop() {
    const Handle<BaseDialog> top = DialogManager::Instance()->TopDialog();
    return dynamic_cast<const LevelUpDialog*>(top.Get()) != nullptr;
}

/// Where a speech bubble on the screen covers the object's picture or the point that it is tapped at.
std::optional<Vec2> BubbleOver(const BoardObject& object) {
    if (!BubbleTextManager::HasInstance()) return std::nullopt;
    const Camera& camera = *Camera::Main();
    std::vector<Vec2> spots{camera.WorldToScreen(Vec2(object.CursorPoint()))};
    // The picture stands up from the footprint, over the cells behind it.
    constexpr int kPictureReach = 2;
    const CellRect footprint = object.Footprint();
    for (int y = footprint.min.y - kPictureReach; y <= footprint.max.y; ++y) {
        for (int x = footprint.min.x - kPictureReach; x <= footprint.max.x; ++x)
            spots.push_back(camera.WorldToScreen(Vec2(Isometric::PosToScreen(Vec2(Cell(x, y))))));
    }
    const Rect screen = Service<Screen>().Bounds();
    for (const Vec2& spot : spots) {
        if (screen.Contains(spot) && BubbleTextManager::Instance()->TestBubble(spot)) return spot;
    }
    return std::nullopt;
}

}  // namespace

CampaignBot::CampaignBot() {
    closesStories = false;
}

std::vector<std::string> CampaignBot::CampaignQuests() {
    std::vector<std::string> names;
    for (const std::string& name : Engine().QuestKinds()) {
        const Data::Quest& row = Engine().GetQuest(name, false)->GetData();
        if (!row.disabled && row.event_id == 0) names.push_back(name);
    }
    return names;
}

double CampaignBot::GameTime() {
    return static_cast<double>(GetDriver().GetDevice().WallClock().milliseconds) / 1000 - m_StartClock;
}

// ---- Reading the game

CampaignBot::Footprint CampaignBot::Measure() {
    Footprint print;
    Player& player = *Player::Instance();
    print.experience = player.Experience().Value();
    print.held = fmt::format("{}C", player.Coins().Value());
    // The session's bookkeeping and the energy that comes back by itself move with time alone.
    for (const NKind& item : player.GetStorage().Items()) {
        if (item.kind.starts_with("SESSION_") || item.kind == "Energy") continue;
        print.held += fmt::format(";{}", item.ToString());
    }
    for (const std::string& name : Engine().ActiveQuests()) {
        if (const Quests::Quest* quest = Engine().GetQuest(name)) {
            for (const Quests::QuestTarget& target : quest->Targets()) print.progress += target.Progress();
        }
    }
    print.quests = static_cast<long>(Engine().CompletedQuests().size());
    return print;
}

Quests::Quest* CampaignBot::NextQuest() {
    const auto open = [](std::string_view name) -> Quests::Quest* {
        if (!Engine().IsQuestActive(name) || Engine().IsRewardAwaiting(name)) return nullptr;
        Quests::Quest* quest = Engine().GetQuest(name);
        if (!quest || quest->EventId() != 0 || quest->AllTargetsComplete()) return nullptr;
        return quest;
    };
    for (const std::string& name : QuestManager::QuestsWithTopBubble()) {
        if (Quests::Quest* quest = open(name)) return quest;
    }
    Quests::Quest* other = nullptr;
    for (const std::string& name : Engine().ActiveQuests()) {
        Quests::Quest* quest = open(name);
        if (quest && quest->IsMain()) return quest;
        if (quest && !other) other = quest;
    }
    return other;
}

Quests::QuestTarget* CampaignBot::NextTarget(Quests::Quest& quest) {
    for (Quests::QuestTarget& target : quest.Targets()) {
        if (!target.Complete()) return &target;
    }
    return nullptr;
}

BoardObject* CampaignBot::Selected() {
    return ActionManager::HasInstance() ? ActionManager::Instance()->LastSelectObject() : nullptr;
}

BoardObject* CampaignBot::Carried() {
    return ActionManager::HasInstance() ? ActionManager::Instance()->MovingObject() : nullptr;
}

bool CampaignBot::HedgehogAtRest() {
    const Hedgehog& hedgehog = *Hedgehog::Instance();
    return !hedgehog.IsInAction() && !hedgehog.IsMoving();
}

std::string CampaignBot::WhyNotOpen(const std::string& name) {
    const Quests::Quest* quest = Engine().GetQuest(name, false);
    if (!quest) return "it has no row";
    if (quest->IsDisabled()) return "it is switched off";
    std::vector<std::string> before;
    for (const std::string& previous : quest->PreviousQuests()) {
        if (!Engine().IsQuestComplete(previous)) before.push_back(previous);
    }
    if (!before.empty()) return fmt::format("it waits for {}", fmt::join(before, ", "));
    if (quest->Level() > Player::Instance()->Level())
        return fmt::format("it needs level {}, the player has {}", quest->Level(),
                           Player::Instance()->Level());
    if (quest->OpenType_ObjectClick())
        return fmt::format("it opens at a tap on {}", fmt::join(quest->ClickObjects(), ", "));
    return "nothing that it asks for is missing";
}

// ---- The campaign

void CampaignBot::PlayTheCampaign() {
    Driver& driver = Boot();
    if (prepareValley) prepareValley();
    m_StartClock = static_cast<double>(driver.GetDevice().WallClock().milliseconds) / 1000;
    m_Level = m_LaunchLevel = Player::Instance()->Level();
    pace.Start(m_Level);
    const std::vector<std::string> campaign = CampaignQuests();
    const auto finished = [&] {
        if (lastLevel > 0 && Player::Instance()->Level() >= lastLevel) return true;
        return std::ranges::all_of(campaign, [](const std::string& name) {
            return Engine().IsQuestComplete(name) && !Engine().IsRewardAwaiting(name);
        });
    };
    std::string& working = m_Working;
    int rounds = 0;
    int idle = 0;
    int waitsForAQuest = 0;
    bool questless = false;
    while (!finished()) {
        ComeHome();
        ClearTheWay();
        TakeRewards();
        NoteLevel();
        RelaunchWhenDue();
        CheckFaults(working.empty() ? "the valley" : working);
        if (testing::Test::HasFatalFailure()) return;

        Quests::Quest* quest = NextQuest();
        if (!quest) {
            // The early game's waits are short steps, as many as it takes: its clock runs out.
            const int attempt = GameTime() < kEarlyGame ? 0 : waitsForAQuest++;
            questless = true;
            ASSERT_TRUE(WaitForAQuest(attempt)) << "no quest of the campaign opens; " << [&] {
                std::string left;
                for (const std::string& name : campaign) {
                    if (!Engine().IsQuestComplete(name))
                        left += fmt::format("\n  {}: {}", name, WhyNotOpen(name));
                }
                return left;
            }();
            continue;
        }
        // A quest has opened: a wait for one is over.
        if (std::exchange(questless, false)) pace.Moved();
        waitsForAQuest = 0;
        Quests::QuestTarget* target = NextTarget(*quest);
        ASSERT_NE(target, nullptr);
        const std::string place = fmt::format("{} ({} {} {})", quest->Name(), target->Action(),
                                              target->GetData().kind, target->FormattedCount());
        if (place != working) {
            working = place;
            rounds = idle = 0;
            m_LastNote.clear();
        }
        faults.SetPlace(working);
        const auto lacked = [&] {
            std::string held;
            for (const StringId& kind : target->Kinds()) {
                held +=
                    fmt::format("; the player holds {} {}",
                                Player::Instance()->GetStorage().GetValue(kind.ToString()), kind.ToString());
            }
            return fmt::format("the quest {} cannot be finished: its target {} ({} of {}, {} done) {}{}",
                               quest->Name(), target->Name(), target->Action(),
                               target->GetData().kind.empty() ? "any kind" : target->GetData().kind,
                               target->FormattedProgress(),
                               m_LastNote.empty() ? "was given no way by its help"
                                                  : "was met by the help's answer: " + m_LastNote,
                               held);
        };
        ASSERT_LT(++rounds, mostRoundsPerQuest) << lacked();

        const Footprint before = Measure();
        try {
            Advance(*quest, *target);
        } catch (const std::exception& error) {
            Shot(quest->Name() + "-stopped");
            FAIL() << "stopped at " << working << ": " << error.what() << "\n" << lacked();
        }
        if (testing::Test::HasFatalFailure()) return;
        if (Measure() != before) {
            idle = 0;
            pace.Moved();
            continue;
        }
        // Nothing moved: what is missing may come with time, a crop ripening or energy coming back.
        if (GameTime() < kEarlyGame) {
            LetTimePass(kFirstWait, working);
            continue;
        }
        ASSERT_LT(++idle, kMostIdleRounds) << lacked();
        LetTimePass(std::min(longestWait, kFirstWait * static_cast<double>(1 << std::min(idle - 1, 16))),
                    working);
    }
    TakeRewards();
    NoteLevel();
    CheckFaults("the end of the campaign");
    Shot("the-end");
}

void CampaignBot::OpenTheBook(const std::string& name) {
    Driver& driver = GetDriver();
    // A quest that has just opened slides in on the column; one that the column has no room for is
    // reached through the list of all quests, which opens the book at it as well.
    const auto tappable = [&] {
        for (const VisibleWidget& widget : FindVisibleWidgets(name)) {
            if (FindTapPoint(widget)) return true;
        }
        return false;
    };
    for (int frame = 0; frame < 5 / driver.Step() && !tappable(); ++frame) {
        // What opens meanwhile, a level's gifts or an offer, is seen to first.
        if (DialogManager::Instance()->HasOpenedDialogs()) ClearTheWay();
        driver.RunFrames();
    }
    const Quests::Quest& quest = *Engine().GetQuest(name);
    const bool started = quest.Started();
    // The element starts a quest that has not started; the book offers it to start.
    const auto opened = [&] {
        return DialogManager::IsDialogOpen<ShowQuestBookDialog>() || quest.Started() != started;
    };
    // Another quest that a new level opens meanwhile tells its story first, over the book's way.
    for (int attempt = 0; attempt < 3 && !opened(); ++attempt) {
        if (tappable()) {
            driver.Tap(name);
        } else {
            DialogManager::Open(ShowQuestBookDialog{name});
        }
        WaitAtMost([&] { return opened() || DialogManager::IsDialogOpen<ShowQuestStoryDialog>(); }, 5);
        if (!opened() && DialogManager::IsDialogOpen<ShowQuestStoryDialog>()) ClearTheWay();
    }
    Await("the quest book", opened, 5);
    driver.Wait(0.2);
}

void CampaignBot::Advance(Quests::Quest& quest, Quests::QuestTarget& target) {
    Driver& driver = GetDriver();
    const std::string name = quest.Name();
    if (!quest.Started()) {
        OpenTheBook(name);
        if (!quest.Started()) driver.Tap("Start");
        Await("the quest to start", [&] { return quest.Started(); }, 5);
        ClearTheWay();
        if (target.Complete() || !Engine().IsQuestActive(name)) return;
    }
    OpenTheBook(name);
    Await("the quest book", [] { return DialogManager::IsDialogOpen<ShowQuestBookDialog>(); }, 5);
    faults.LookAtTheScreen(name + " in the quest book");
    // The row of the target has its help button, unless the target's action has no help.
    const auto* book = dynamic_cast<const QuestBookDialog*>(DialogManager::Instance()->TopDialog().Get());
    Node* help = nullptr;
    if (book) {
        for (const Handle<QTargetElement>& row : book->TargetRows()) {
            if (row && row->target == &target && row->helpButton && row->helpButton->IsActive())
                help = row->helpButton.Get();
        }
    }
    if (!help) {
        // The bot asks the game's help for the action as the button would.
        driver.Back();
        Await(
            "the quest book to close", [] { return !DialogManager::IsDialogOpen<ShowQuestBookDialog>(); }, 5);
        RunHelpFor(QuestHelp::ToHelpTarget(target));
        return;
    }
    TapWhenSettled(*help);
    Await("the quest book to close", [] { return !DialogManager::IsDialogOpen<ShowQuestBookDialog>(); }, 5);
    ActOnHelp();
}

void CampaignBot::RunHelpFor(const HelpTarget& target) {
    QuestHelp::Instance()->RunHelp(target);
    ActOnHelp();
}

bool CampaignBot::WaitForAQuest(int attempt) {
    constexpr int kMostWaits = 40;
    if (attempt >= kMostWaits) return false;
    // A quest that waits only for a level is opened by the experience that clearing the valley earns.
    for (const std::string& name : CampaignQuests()) {
        const Quests::Quest* quest = Engine().GetQuest(name);
        if (!quest || Engine().IsQuestComplete(name) || Engine().IsQuestActive(name)) continue;
        const bool previousDone = std::ranges::all_of(
            quest->PreviousQuests(), [](const std::string& p) { return Engine().IsQuestComplete(p); });
        if (previousDone && quest->Level() > Player::Instance()->Level()) {
            const long experience = Player::Instance()->Experience().Value();
            EarnExperience();
            if (Player::Instance()->Experience().Value() > experience) return true;
            break;
        }
    }
    LetTimePass(GameTime() < kEarlyGame ? kFirstWait : kFirstWait * (1 + attempt), "no quest open");
    return true;
}

void CampaignBot::EarnExperience() {
    faults.SetPlace("earning experience");
    ClearTheWay();
    const int experience = Player::Instance()->Experience().Value();
    RunHelpFor(HelpTarget{.action = QuestAction::AC_CUT_GARBAGE, .count = 1});
    // What the work drops flies to its counter before it counts.
    WaitAtMost([&] { return Player::Instance()->Experience().Value() > experience; }, 3);
    ClearTheWay();
}

void CampaignBot::LetTimePass(double seconds, std::string reason) {
    Driver& driver = GetDriver();
    pace.SetClock(GameTime());
    pace.Waited(seconds, std::move(reason));
    driver.Pause();
    driver.Skip(seconds);
    driver.Resume();
    driver.Wait(1);
}

// ---- Between rounds

void CampaignBot::Await(std::string_view what, const std::function<bool()>& condition, double limit) {
    try {
        GetDriver().WaitUntil(condition, limit);
    } catch (const DriveError& error) {
        throw DriveError(fmt::format("waiting for {}: {}", what, error.what()));
    }
}

void CampaignBot::TapWhenSettled(Node& node) {
    const Handle<Node> target(node);
    const Rect screen = Service<Screen>().Bounds();
    Rect last = node.Require<Box>().WorldRect();
    int still = 0;
    // A dialog slides in, and a list scrolls to what it shows: the tap waits until its target stands still
    // on the screen.
    WaitAtMost(
        [&] {
            if (!target) return true;
            const Rect now = target->Require<Box>().WorldRect();
            const bool on = screen.Contains(now.Center());
            still = now.min == last.min && now.max == last.max && on ? still + 1 : 0;
            last = now;
            return still >= 2;
        },
        2);
    if (target) GetDriver().TapAt(target->Require<Box>().WorldRect().Center());
}

bool CampaignBot::WaitAtMost(const std::function<bool()>& condition, double limit) {
    Driver& driver = GetDriver();
    for (int frame = 0; frame < limit / driver.Step(); ++frame) {
        if (condition()) return true;
        driver.RunFrames();
    }
    return condition();
}

void CampaignBot::NoteLevel() {
    const int level = Player::Instance()->Level();
    if (level == m_Level) return;
    m_Level = level;
    pace.Reached(level, GameTime());
}

void CampaignBot::RelaunchWhenDue() {
    if (m_Level - m_LaunchLevel < levelsBetweenLaunches && m_QuestsSinceLaunch < questsBetweenLaunches)
        return;
    Driver& driver = GetDriver();
    driver.Relaunch(5);
    WaitForTheValley();
    // The player picks the phone up the other way round now and then.
    const Vec2i size = Service<Screen>().Size();
    driver.Resize({size.y, size.x});
    driver.Wait(1);
    m_LaunchLevel = Player::Instance()->Level();
    m_QuestsSinceLaunch = 0;
    ++launches;
}

void CampaignBot::CheckFaults(const std::string& where) {
    faults.LookAtTheScreen(where);
    faults.LookAtTheBoard(where);
    const std::vector<std::string> met = faults.Take();
    EXPECT_TRUE(met.empty()) << fmt::format("{}", fmt::join(met, "\n"));
    for (const std::string& message : GetDriver().TakeUncaught())
        ADD_FAILURE() << "uncaught at " << where << ": " << message;
}

void CampaignBot::AwaitTheScene() {
    const SceneDirector& director = *SceneDirector::Instance();
    if (!director.IsSwitching() && !director.Ground().IsActive()) return;
    Await("the next scene", [&] { return !director.IsSwitching() && !director.Ground().IsActive(); }, 60);
    // The map's arrow comes once it has started.
    GetDriver().Wait(1);
}

void CampaignBot::ComeHome() {
    Driver& driver = GetDriver();
    if (FriendValleyTaps::InFriendValley()) {
        HelpTheFriend();
        ClearTheWay();
        driver.Tap("Leave");
        driver.Wait(1);
        if (TravelMapTaps::OpenMessage()) driver.Tap("Yes");
        Await("the travel map", [] { return TravelScene::HasInstance(); }, 60);
        TravelMapTaps::WaitForTheMap(driver);
    }
    if (!TravelScene::HasInstance()) return;
    ClearTheWay();
    TravelMapTaps::TapHome(driver);
    WaitForTheValley();
    driver.Wait(1);
}

void CampaignBot::HelpTheFriend() {
    Driver& driver = GetDriver();
    faults.SetPlace("a friend's valley");
    // The visit's points go on the friend's garbage, the nearest first, as a visitor spends them.
    for (int guard = 0; guard < 60 && FriendValleyTaps::Points() > 0; ++guard) {
        ClearTheWay();
        if (TravelControls::Instance()->ShownPopup() != TravelControls::Popup::None) break;
        Board& board = *ImportLevel::Instance()->GetBoard();
        const Cell at = Hedgehog::Instance()->CurrentPosition();
        BoardObject* nearest = nullptr;
        float nearestDistance = 0;
        for (BoardObject& object : board.GetBoardObjects()) {
            if (!dynamic_cast<Garbage*>(&object) || !board.Grid().IsAreaUnlocked(object.Position())) continue;
            const float distance = glm::length(Vec2(object.Position() - at));
            if (!nearest || distance < nearestDistance) {
                nearest = &object;
                nearestDistance = distance;
            }
        }
        if (!nearest) break;
        const int points = FriendValleyTaps::Points();
        if (std::getenv("QUOFFLES_CAMPAIGN_TRACE"))
            std::cout << "friend: " << points << " points, tapping " << nearest->Kind().ToString() << "\n";
        try {
            TapObject(driver, *nearest);
        } catch (const DriveError&) {
            driver.Wait(1);
            continue;
        }
        WaitAtMost([&] { return FriendValleyTaps::Points() != points; }, 2);
        Await("the hedgehog to finish", [] { return HedgehogAtRest(); }, 120);
    }
    CheckFaults("a friend's valley");
}

void CampaignBot::ClearTheWay() {
    Driver& driver = GetDriver();
    if (Player::Instance()->Level() != m_Level) {
        // The celebration comes a moment after the experience.
        driver.Wait(1);
        if (LevelUpOnTop()) CloseLevelUp();
    }
    EXPECT_FALSE(DialogManager::IsDialogOpen<PurchaseResultDialog>())
        << "something was bought at " << m_Working;
    for (int step = 0; step < 30 && DialogManager::Instance()->HasOpenedDialogs(); ++step) {
        // A story that opens behind another dialog waits until that one is closed.
        if (dynamic_cast<const StoryDialog*>(DialogManager::Instance()->TopDialog().Get()) != nullptr) {
            // A player who has read a story's first line may skip the rest with the back key.
            driver.Wait(0.5);
            faults.LookAtTheScreen("a story");
            // Quests opened together tell their stories one after another: the next one may follow at once.
            const Handle<StoryDialog> story = DialogManager::GetDialog<StoryDialog>();
            const std::vector<std::string> lines = story ? story->story() : std::vector<std::string>{};
            driver.Back();
            Await(
                "the story to close",
                [&] {
                    if (!DialogManager::IsDialogOpen<ShowQuestStoryDialog>()) return true;
                    const Handle<StoryDialog> now = DialogManager::GetDialog<StoryDialog>();
                    return now && now->story() != lines;
                },
                5);
        } else if (LevelUpOnTop()) {
            CloseLevelUp();
        } else {
            const Handle<BaseDialog> top = DialogManager::Instance()->TopDialog();
            driver.Back();
            WaitAtMost([&] { return DialogManager::Instance()->TopDialog() != top; }, 1);
            driver.RunFrames(3);
        }
    }
    ASSERT_FALSE(DialogManager::Instance()->HasOpenedDialogs());
    const bool placing = driver.Sees("ModePanel/Close");
    if (placing) {
        driver.Tap("ModePanel/Close");
        driver.Wait(0.5);
    }
}

void CampaignBot::TakeRewards() {
    Driver& driver = GetDriver();
    for (int guard = 0; guard < 20 && !Engine().RewardAwaitingQuests().empty(); ++guard) {
        ClearTheWay();
        const std::string name = Engine().RewardAwaitingQuests().front();
        // A step that the hedgehog still walks to may drop coins of its own; a story that opens holds him.
        const auto held = [] { return DialogManager::Instance()->HasOpenedDialogs(); };
        Await("the hedgehog to rest", [&] { return held() || HedgehogAtRest(); }, 60);
        if (held()) continue;
        WaitAtMost([&] { return driver.Sees("GetReward") || driver.Sees(name); }, 5);
        if (!driver.Sees("GetReward")) {
            // A quest without a bubble keeps its reward in the book; one that the column has no room for
            // is reached through the list of all quests.
            if (driver.Sees(name)) {
                driver.Tap(name);
            } else {
                DialogManager::Open(ShowQuestBookDialog{name});
            }
            Await("the reward in the book", [&] { return driver.Sees("GetReward"); }, 5);
        }
        // The book slides in with its button: the tap waits until the button stands still.
        Rect last;
        int still = 0;
        WaitAtMost(
            [&] {
                if (!driver.Sees("GetReward")) return false;
                const Rect now = driver.Find("GetReward").rect;
                still = now.min == last.min && now.max == last.max ? still + 1 : 0;
                last = now;
                return still >= 2;
            },
            2);
        // A bubble may have slid away meanwhile: the next round finds the reward again.
        if (!driver.Sees("GetReward")) continue;
        driver.Tap("GetReward");
        driver.Wait(0.5);
        if (!Engine().IsRewardAwaiting(name)) ++m_QuestsSinceLaunch;
        ClearTheWay();
    }
    ASSERT_TRUE(Engine().RewardAwaitingQuests().empty())
        << "a reward cannot be taken: "
        << fmt::format("{}", fmt::join(Engine().RewardAwaitingQuests(), ", "));
}

// ---- Acting on help

Node* CampaignBot::PointedInDialog() {
    // Nothing may need real money: the bot buys no gold, and notes the way as a dead end.
    if (const Handle<BaseDialog> top = DialogManager::Instance()->TopDialog();
        top && dynamic_cast<const BankDialog*>(top.Get())) {
        m_LastNote = "the way leads to the bank, to buy gold";
        return nullptr;
    }
    return HelpPointedInDialog(&m_LastNote);
}

Node* CampaignBot::PointedOnTheMap() {
    if (!TravelScene::HasInstance() || DialogManager::Instance()->HasOpenedDialogs()) return nullptr;
    const TravelLearnArrow& arrow = TravelScene::Instance()->LearnArrow();
    return arrow.IsShown() ? arrow.Target() : nullptr;
}

void CampaignBot::ActOnHelp() {
    Driver& driver = GetDriver();
    // The view glides to what help chose, and selects it on arrival; or a dialog opens.
    for (int frame = 0; frame < 5 / driver.Step(); ++frame) {
        driver.RunFrames();
        if (DialogManager::Instance()->HasOpenedDialogs() || Selected()) break;
    }
    driver.Wait(0.5);
    BoardObject* tapped = nullptr;
    for (int step = 0; step < 8; ++step) {
        Trace(step);
        if (Node* target = PointedOnTheMap()) {
            TapWhenSettled(*target);
            driver.Wait(1.5);
            AwaitTheScene();
            continue;
        }
        if (Node* target = PointedInDialog()) {
            faults.LookAtTheScreen(m_Working);
            // What the dialog leads to may be the object tapped before, now for another of its offers, as
            // a bench that makes the rope which its crate lacks.
            tapped = nullptr;
            TapWhenSettled(*target);
            // What the tap leads to comes in, and its arrow with it; it may be another scene, or the view
            // gliding to a far object, which it selects on arrival.
            driver.Wait(1.5);
            AwaitTheScene();
            WaitAtMost(
                [] {
                    return DialogManager::Instance()->HasOpenedDialogs() || Selected() || PointedOnTheMap();
                },
                5);
            continue;
        }
        if (Carried()) {
            PutDownWhatIsCarried();
            continue;
        }
        // The dialog that help opened shows its arrow once it has come in.
        if (DialogManager::Instance()->HasOpenedDialogs()) {
            if (WaitAtMost([&] { return PointedInDialog() != nullptr; }, 1)) continue;
            Trace(step);
            return;
        }
        BoardObject* selected = Selected();
        if (!selected || (step > 0 && selected == tapped)) return;
        try {
            TapObject(driver, *selected);
        } catch (const DriveError& error) {
            m_LastNote = fmt::format("{} could not be tapped: {}", selected->Kind().ToString(), error.what());
            // An animal's gift may hang over it in a bubble that waits for a tap: a player takes the gift
            // first. A panel that is still fading goes by itself. The next round tries again.
            if (const std::optional<Vec2> bubble = BubbleOver(*selected)) driver.TapAt(*bubble);
            driver.Wait(1);
            return;
        }
        tapped = selected;
        // He sets off, walks there and does the step; a dialog that opens meanwhile holds him.
        const auto held = [] { return DialogManager::Instance()->HasOpenedDialogs(); };
        WaitAtMost([&] { return held() || !HedgehogAtRest(); }, 0.5);
        Await("the hedgehog to finish", [&] { return held() || HedgehogAtRest(); }, 120);
        if (held()) continue;
        driver.Wait(0.3);
    }
}

void CampaignBot::Trace(int step) {
    static const bool tracing = std::getenv("QUOFFLES_CAMPAIGN_TRACE") != nullptr;
    if (!tracing) return;
    const Handle<BaseDialog> top = DialogManager::Instance()->TopDialog();
    const BoardObject* selected = Selected();
    Node* pointed = PointedInDialog();
    if (!pointed) pointed = PointedOnTheMap();
    if (TravelScene::HasInstance())
        std::cout << fmt::format("map: arrow {} dialogs {}\n",
                                 TravelScene::Instance()->LearnArrow().IsShown(),
                                 DialogManager::Instance()->HasOpenedDialogs());
    std::cout << fmt::format("{} step {}: dialog {}, points at {}, selected {}, note \"{}\"\n", m_Working,
                             step, top ? top->GetNode().Name() : "none",
                             pointed ? pointed->Path() : "nothing",
                             selected ? selected->Kind().ToString() : "nothing", m_LastNote);
    Shot(fmt::format("{:05}-{}", ++m_Traced, step));
}

void CampaignBot::PutDownWhatIsCarried() {
    Driver& driver = GetDriver();
    constexpr int kMostCarried = 40;
    for (int placed = 0; placed < kMostCarried; ++placed) {
        BoardObject* carried = Carried();
        if (!carried) return;
        driver.TapAt(Camera::Main()->WorldToScreen(Vec2(carried->GetNode().WorldPosition())));
        driver.Wait(1);
        if (Carried() == carried) {
            m_LastNote = fmt::format("{} cannot be put down where it is carried", carried->Kind().ToString());
            return;
        }
    }
}

}  // namespace quoffles
