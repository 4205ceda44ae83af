// The opening of a new game in the real game, played by taps alone: each quest of the opening is started
// from its element on the HUD's column, the help button of its target in the quest book is pressed and what
// the help points at is acted on, each reward is taken from its bubble, and the game is quit and launched
// again now and then. Every reward is paid once.

#include <array>
#include <map>
#include <ranges>

#include "board/grid/board.h"
#include "economy/player/player.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "features/hints/board_hint.h"
#include "features/shop/shop_element.h"
#include "objects/active/active_object.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/camera/camera_ports.h"
#include "play/level/import_level.h"
#include "play/modes/mode_manager.h"
#include "play/taps/action_manager.h"
#include "quests/book/quest_book_requests.h"
#include "quests/engine/quest_engine.h"
#include "quests/manager/quest_list.h"
#include "quests/manager/quest_manager.h"
#include "quests/story/story_requests.h"
#include "tests/driver/game_waits.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

/// The test plays the opening in its order up to the raccoon's cobbles, laid.
constexpr std::string_view kLastQuest = "placeCoonTiles";
/// The quests of the opening that follow those with a bubble on top of the column, in their order.
/// The shop and the festivals open along the way and wait on the column until then.
constexpr std::array<std::string_view, 11> kLaterQuests{
    "repairShop", "cookingFair",    "craftingFair", "findGlass",        "repairGreenhouse", "buySeedbeds",
    "firstCorn",  "needMoreTomato", "plantAny",     "receiveCoonTiles", "placeCoonTiles"};
/// A quit and a launch after every so many quests.
constexpr int kQuestsBetweenLaunches = 3;
/// Helps followed for one quest before the test gives up on it: sowing nine crops in six seedbeds waits
/// for some of them to ripen.
constexpr int kMostHelps = 80;

QuestEngine& Engine() {
    return *QuestEngine::Instance();
}

/// Laid cobbles on the board, and in the valley's saved records once it is saved.
long Cobbles() {
    return std::ranges::distance(
        ImportLevel::Instance()->GetBoard()->GetRegisteredObjects() |
        std::views::filter([](const BoardObject& o) { return o.Kind() == "tl_cobble"; }));
}

int PrizeOf(const Quests::Quest& quest, std::string_view kind) {
    int sum = 0;
    for (const NKind& item : quest.GetReward(nullptr))
        if (item.kind == kind) sum += item.count;
    return sum;
}

/// What the info panel beside the last selected object shows, up or fading; empty when it is away.
std::string HintPanelShows() {
    const auto* hint = dynamic_cast<const Hint*>(Port<BoardHintPanel>::Get().Get());
    if (!hint || !hint->IsPanelActive() || !hint->IsHintShown() || !hint->ShownObject()) return {};
    return hint->ShownObject()->Kind().ToString();
}

class OpeningPlayTest : public BootTest {
protected:
    /// The stories, the newcomer's greeting first, are told and tapped through as they come.
    OpeningPlayTest() { closesStories = false; }

    /// The first quest of the opening that is open, or null.
    static Quests::Quest* Current() {
        if (!QuestEngine::HasInstance()) return nullptr;
        for (const std::string& name : QuestManager::QuestsWithTopBubble()) {
            if (Engine().IsQuestActive(name)) return Engine().GetQuest(name);
        }
        for (const std::string_view name : kLaterQuests) {
            if (Engine().IsQuestActive(name)) return Engine().GetQuest(name);
        }
        return nullptr;
    }

    /// The hedgehog has no work queued, none under way and no walk.
    static bool HedgehogAtRest() {
        const Hedgehog& hedgehog = *Hedgehog::Instance();
        return !hedgehog.IsInAction() && !hedgehog.IsMoving();
    }

    /// What stands in the way of the next tap: a story told, a level gained, an achievement won.
    void ClearTheWay(Driver& driver) {
        // A level is celebrated as soon as it is gained, so only a new one is waited for.
        if (const int level = Player::Instance()->Level(); level != m_Level) {
            CloseLevelUp();
            m_Level = level;
        }
        const bool covered = DialogManager::Instance()->HasOpenedDialogs();
        for (int step = 0; step < 30 && DialogManager::Instance()->HasOpenedDialogs(); ++step) {
            if (DialogManager::IsDialogOpen<ShowQuestStoryDialog>()) {
                driver.Wait(1.6);
                driver.TapAt(Vec2(options.launch.size) * 0.5f);
            } else {
                driver.Back();
                driver.Wait(1);
            }
        }
        ASSERT_FALSE(DialogManager::Instance()->HasOpenedDialogs());
        // A mode left on, such as placing the rest of what the storage holds, is closed from its panel.
        const bool placing = driver.Sees("ModePanel/Close");
        if (placing) {
            driver.Tap("ModePanel/Close");
            driver.Wait(0.5);
        }
        // The last dialog or mode gone, the column slides back in.
        if (covered || placing) driver.Wait(QuestList::kSlideSeconds + 0.2);
    }

    /// Takes every reward that waits, from the bubble on the column, and checks that each pays its coins.
    void TakeRewards(Driver& driver) {
        for (int guard = 0; guard < 10 && !Engine().RewardAwaitingQuests().empty(); ++guard) {
            ClearTheWay(driver);
            const std::string name = Engine().RewardAwaitingQuests().front();
            const Quests::Quest& quest = *Engine().GetQuest(name, false);
            driver.WaitUntil([&] { return driver.Sees("GetReward"); }, 5);
            // A step that the hedgehog still walks to, such as the first one that a building's purchase
            // schedules, may drop coins of its own: they are counted before the reward is taken.
            driver.WaitUntil(HedgehogAtRest, 60);
            const int coins = Player::Instance()->Coins().Value();
            driver.Tap("GetReward");
            driver.Wait(0.5);
            EXPECT_EQ(Player::Instance()->Coins().Value() - coins, PrizeOf(quest, "Coins")) << name;
            ++m_Paid[name];
        }
    }

    /// Taps what the help points at: the object it chose on the board, and then, for as long as one opens
    /// with an arrow, the mark of the arrow in the dialog; and the object that help chooses next, when a
    /// step in a dialog asks it where to find what is short.
    void ActOnHelp(Driver& driver) {
        // The view glides to what help chose, and selects it on arrival; or a dialog opens.
        for (int frame = 0; frame < 5 / Driver::kStep; ++frame) {
            driver.RunFrames();
            if (DialogManager::Instance()->HasOpenedDialogs() ||
                ActionManager::Instance()->LastSelectObject())
                break;
        }
        driver.Wait(0.5);
        BoardObject* tapped = nullptr;
        for (int step = 0; step < 8; ++step) {
            if (Node* target = HelpPointedInDialog()) {
                driver.TapAt(target->Require<Box>().WorldRect().Center());
                driver.Wait(1.5);
                continue;
            }
            if (ActionManager::Instance()->MovingObject()) {
                PutDownWhatIsCarried(driver);
                continue;
            }
            if (DialogManager::Instance()->HasOpenedDialogs()) return;
            BoardObject* selected = ActionManager::Instance()->LastSelectObject();
            if (step > 0 && (!selected || selected == tapped)) return;
            if (!selected) Shot("chose-nothing");
            ASSERT_NE(selected, nullptr) << "the help chose nothing";
            TapObject(driver, *selected);
            tapped = selected;
            // The hedgehog walks there and does the step; then the next tap may come. A dialog that opens
            // meanwhile, the step's own or a level gained, holds him: it is seen to first.
            driver.Wait(0.5);
            driver.WaitUntil([] { return DialogManager::Instance()->HasOpenedDialogs() || HedgehogAtRest(); },
                             60);
            if (DialogManager::Instance()->HasOpenedDialogs()) continue;
            driver.Wait(1);
        }
    }

    /// What the storage gave to place is carried under the finger: a tap where it stands puts it down,
    /// whatever else stands there, and the next of the kind is carried at once, the view coming to it.
    static void PutDownWhatIsCarried(Driver& driver) {
        constexpr int kMostCarried = 30;
        for (int placed = 0; placed < kMostCarried; ++placed) {
            BoardObject* carried = ActionManager::Instance()->MovingObject();
            if (!carried) return;
            // The board is the placing's own: no panel of what was tapped before stays over it.
            EXPECT_EQ(HintPanelShows(), "") << "while placing";
            driver.TapAt(Camera::Main()->WorldToScreen(Vec2(carried->GetNode().WorldPosition())));
            driver.Wait(1);
            ASSERT_NE(ActionManager::Instance()->MovingObject(), carried) << "a tap did not put it down";
        }
    }

    /// Starts the quest from its element when it waits to be started, then opens the book from the element
    /// and presses the help button of its first target that is not done.
    void FollowHelp(Driver& driver, Quests::Quest& quest) {
        ClearTheWay(driver);
        // A quest that has just opened slides in on the column.
        driver.WaitUntil([&] { return driver.Sees(quest.Name()); }, 5);
        if (!quest.Started()) {
            driver.Tap(quest.Name());
            driver.WaitUntil([&] { return quest.Started(); }, 5);
        }
        driver.Tap(quest.Name());
        driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShowQuestBookDialog>(); }, 5);
        driver.Wait(0.5);
        driver.Tap("Help");
        driver.WaitUntil([] { return !DialogManager::IsDialogOpen<ShowQuestBookDialog>(); }, 5);
        ActOnHelp(driver);
    }

    std::map<std::string, int> m_Paid;
    /// The level last celebrated.
    int m_Level = 0;
};

TEST_F(OpeningPlayTest, TheOpeningIsPlayedByItsHelpAloneAcrossQuitsAndEachRewardIsPaidOnce) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    m_Level = Player::Instance()->Level();
    const long shippedCobbles = Cobbles();
    int done = 0;
    while (!Engine().IsQuestComplete(kLastQuest)) {
        TakeRewards(driver);
        Quests::Quest* quest = Current();
        ASSERT_NE(quest, nullptr) << "no quest of the opening is open; done: " << done;
        const std::string name = quest->Name();
        for (int help = 0; help < kMostHelps && Engine().IsQuestActive(name); ++help) {
            // A wait that runs out names the quest and the step it stopped at.
            try {
                FollowHelp(driver, *quest);
            } catch (...) {
                ADD_FAILURE() << "stopped at help " << help << " of " << name
                              << ", a dialog open: " << DialogManager::Instance()->HasOpenedDialogs()
                              << ", the hedgehog busy: " << Hedgehog::Instance()->IsInAction()
                              << Hedgehog::Instance()->IsMoving();
                Shot(name + "-stopped");
                throw;
            }
        }
        ASSERT_FALSE(Engine().IsQuestActive(name)) << "the help did not get " << name << " done";
        Shot(name);
        // The tap that laid the last cobble chooses nothing under it, to lie beside the reward's bubble.
        if (name == kLastQuest) EXPECT_EQ(HintPanelShows(), "") << "once the last is laid";
        if (++done % kQuestsBetweenLaunches == 0) {
            TakeRewards(driver);
            try {
                driver.Relaunch();
                WaitForTheValley();
            } catch (...) {
                ADD_FAILURE() << "the launch after " << name << " did not come back";
                throw;
            }
        }
    }
    TakeRewards(driver);
    driver.Relaunch();
    WaitForTheValley();
    // Nothing is left to pay, and nothing was paid twice.
    EXPECT_TRUE(Engine().RewardAwaitingQuests().empty());
    for (const auto& [name, paid] : m_Paid) EXPECT_EQ(paid, 1) << name;
    // The raccoon's seven cobbles lie where they were put down, and the storage gave each once.
    EXPECT_EQ(Cobbles(), shippedCobbles + 7);
    EXPECT_EQ(Player::Instance()->GetStorage().GetValue("tl_cobble"), 0);
    EXPECT_EQ(QuestManager::Instance()->QuestListDialog().Find(*Engine().GetQuest(kLastQuest, false)),
              nullptr);
}

}  // namespace
}  // namespace quoffles
