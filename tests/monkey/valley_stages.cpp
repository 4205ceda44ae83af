/*
 * Plays a real game through a Driver until it reaches one of three stages, and leaves its data
 * folder for tests to start from. CopyValley has MakeValley build a stage once in a cache folder,
 * then copies the result out. MakeValley launches the game, waits for the board, and then
 * alternates between changing the running game through its player, quest engine and quest manager
 * and calling Uncover, which closes the dialogs that this brings up. The helpers reach those
 * singletons directly, so they must run after that wait and before the driver is closed.
 */
#include "tests/monkey/valley_stages.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/quoffles_game.h"
#include "core/data/data_registry.h"
#include "core/data/progression/promotions.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "quests/engine/quest_engine.h"
#include "quests/manager/quest_manager.h"
#include "tests/driver/driver.h"
#include "tests/driver/script.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

namespace fs = std::filesystem;

// Read in both directions, by ParseValleyStage and NameOf. The names also become folder names in
// the cache of CopyValley, so renaming one makes its valley be built anew.
constexpr std::array<std::pair<std::string_view, ValleyStage>, 3> kStages = {{
    {"early", ValleyStage::Early},
    {"middle", ValleyStage::Middle},
    {"late", ValleyStage::Late},
}};

/// How many quests a player in the middle of the campaign has done.
constexpr std::size_t kMiddleQuests = 12;
/// The levels of a player in the middle of the game and near its end.
constexpr int kMiddleLevel = 8;
constexpr int kLateLevel = 20;

/// Closes what covers the board: stories, the level's celebration, any dialog, a mode left on.
void Uncover(Driver& driver) {
    // Each round closes one thing at most, so 30 bounds the whole stack of dialogs and modes. Back
    // is pressed only while a dialog is open, never on a bare board.
    for (int press = 0; press < 30; ++press) {
        if (driver.Sees("ModePanel/Close")) {
            driver.Tap("ModePanel/Close");
            driver.Wait(0.5);
            continue;
        }
        if (!DialogManager::Instance()->HasOpenedDialogs()) {
            // A story may be queued to come in the next frames.
            driver.Wait(0.5);
            if (!DialogManager::Instance()->HasOpenedDialogs()) return;
        }
        driver.Back();
        driver.Wait(0.5);
    }
    throw std::runtime_error("The back key does not uncover the board while the valley is made");
}

/// What the quest asks to be handed in, given to the player first, so that its completion can take it.
void GiveHandIns(const Quests::Quest& quest) {
    Player& player = *Player::Instance();
    for (const Quests::QuestTarget& target : quest.Targets()) {
        if (!target.IsHaveSend() || target.Kind().IsEmpty()) continue;
        const std::string& kind = target.Kind().ToString();
        // Only the shortfall is given: a target of 5 with 2 available adds 3, and a target already
        // covered adds nothing.
        if (const int lacking = target.Count() - player.GetAvailableAmount(kind); lacking > 0)
            player.AddResources(NKind{kind, lacking}, Visualize::No, {.Action = "admin_change"});
    }
}

void TakeRewards(Driver& driver) {
    QuestEngine& engine = *QuestEngine::Instance();
    // The names are copied before any reward is taken, so the loop does not depend on the engine's
    // own list while GetReward works on the quests.
    const std::vector<std::string> waiting = engine.RewardAwaitingQuests();
    for (const std::string& name : waiting) {
        if (Quests::Quest* quest = engine.GetQuest(name, false)) QuestManager::Instance()->GetReward(*quest);
        driver.RunFrames(2);
    }
    Uncover(driver);
}

// Completes quests in rounds, since completing some may open others. With SIZE_MAX as the goal the
// count never ends it; it then stops at a round that completes nothing and leaves no reward
// waiting, or after 200 rounds.
void CompleteQuests(Driver& driver, std::size_t goal) {
    QuestEngine& engine = *QuestEngine::Instance();
    for (int round = 0; round < 200; ++round) {
        Uncover(driver);
        TakeRewards(driver);
        // Checked after TakeRewards, so the rewards of the round that reached the goal are taken
        // before returning.
        if (engine.CompletedQuests().size() >= goal) return;
        const std::vector<std::string> open(engine.ActiveQuests().begin(), engine.ActiveQuests().end());
        bool completed = false;
        for (const std::string& name : open) {
            Quests::Quest* quest = engine.GetQuest(name);
            if (!quest || engine.CompletedQuests().size() >= goal) continue;
            GiveHandIns(*quest);
            if (!engine.IsStarted(name)) engine.StartQuest(name);
            // The call stands left of the ||, so it runs for each quest even when an earlier one
            // has already completed in this round.
            completed = engine.CompleteQuest(name) || completed;
            driver.RunFrames(2);
        }
        if (!completed && engine.RewardAwaitingQuests().empty()) return;
        driver.Wait(0.5);
    }
}

/// Experience up to that level, a level at a time, each celebrated and closed; the last level stops it.
void RaiseLevel(Driver& driver, int level) {
    Player& player = *Player::Instance();
    const Data::Promotions& promotions = DataRegistry::Promotions();
    // Does nothing when the player is already at `level` or above, so experience from quest
    // rewards is never taken back.
    for (int next = player.Level() + 1; next <= level; ++next) {
        int experience = 0;
        try {
            experience = promotions.GetExperienceByLevel(next);
        } catch (const std::out_of_range&) {
            return;
        }
        // Adds the difference to the level's threshold: with 420 held and 500 needed, 80 is added.
        player.AddResources(NKind{Kinds::kExp, experience - player.Experience().Commited()});
        driver.Wait(0.5);
        Uncover(driver);
    }
}

void FillThePurse() {
    Player& player = *Player::Instance();
    player.AddResources(std::vector<NKind>{{Kinds::kCoins, 200'000}, {Kinds::kGold, 2'000}}, Visualize::No,
                        {.Action = "admin_change"});
    // Set directly to three times the maximum, so a maximum of 30 would give 90.
    player.Energy().Set(player.MaxEnergy().Value() * 3);
}

}  // namespace

std::optional<ValleyStage> ParseValleyStage(std::string_view name) {
    for (const auto& [stageName, stage] : kStages) {
        if (stageName == name) return stage;
    }
    return std::nullopt;
}

std::string_view NameOf(ValleyStage stage) {
    for (const auto& [stageName, each] : kStages) {
        if (each == stage) return stageName;
    }
    return "?";
}

void MakeValley(ValleyStage stage, const std::string& dataDir) {
    if (fs::exists(dataDir)) throw std::runtime_error("The valley's folder is there already: " + dataDir);
    DriveOptions options;
    options.launch.dataDir = dataDir;
    options.launch.size = {540, 960};
    options.seed = 1;
    Driver driver(QuofflesGame(), options);
    // HasInstance comes before Instance, because the quest manager may not exist yet in the first
    // frames.
    driver.WaitUntil([] {
        return Service<Scenes>().IsLoaded(SceneDirector::SCENE_GAME) &&
               !SceneDirector::Instance()->Ground().IsActive() && QuestManager::HasInstance() &&
               QuestManager::Instance()->IsEnabled();
    });
    Uncover(driver);
    if (stage == ValleyStage::Middle) {
        CompleteQuests(driver, kMiddleQuests);
        RaiseLevel(driver, kMiddleLevel);
    } else if (stage == ValleyStage::Late) {
        CompleteQuests(driver, SIZE_MAX);
        RaiseLevel(driver, kLateLevel);
        // A second pass, because the levels just gained can open quests that the first pass could
        // not reach.
        CompleteQuests(driver, SIZE_MAX);
        FillThePurse();
    }
    // Gives dialogs that come late the time to open, so that the last Uncover closes them before
    // the game is shut.
    driver.Wait(2);
    Uncover(driver);
    driver.Close();
    RequireNoUncaught(driver);
}

void CopyValley(ValleyStage stage, const std::string& cacheDir, const std::string& dataDir) {
    const fs::path made = fs::path(cacheDir) / NameOf(stage);
    if (!fs::exists(made)) {
        // Made aside and then renamed, so that a folder of that name is always whole, whoever made it.
        fs::create_directories(cacheDir);
        const fs::path part = made.string() + ".part" + std::to_string(::getpid());
        // MakeValley refuses a folder that exists, so remains of an earlier process with the same
        // id must go first.
        fs::remove_all(part);
        MakeValley(stage, part.string());
        std::error_code taken;
        // When another process has put its valley there first, the rename fails without throwing;
        // this copy is dropped and the other one is used. If nothing is there after a failure, the
        // copy below throws.
        fs::rename(part, made, taken);
        if (taken) fs::remove_all(part);
    }
    fs::copy(made, dataDir, fs::copy_options::recursive);
}

}  // namespace quoffles
