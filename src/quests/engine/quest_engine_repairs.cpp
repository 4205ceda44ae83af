// The repairs of states that earlier versions saved. Each acts only on the quests that it names, and only
// in the own valley, once the service that it reads has come.

#include <fmt/core.h>

#include "board/grid/board.h"
#include "core/actions/quest_action.h"
#include "core/data/data_registry.h"
#include "core/storage/istorage.h"
#include "economy/researches/researches_service.h"
#include "engine/base/log.h"
#include "objects/buildings/building.h"
#include "objects/garbage/garbage.h"
#include "objects/gifts/gift_box.h"
#include "quests/engine/quest_engine.h"
#include "quests/engine/quest_prefill.h"

namespace quoffles {
namespace {

// Kinds and quest names are matched as plain strings, so each has to equal its entry in the data
// letter for letter.
constexpr char kBeeGarden[] = "bl_bee_garden";
constexpr char kBuildBeeGarden[] = "buildBeeGarden";
constexpr char kBuildBeeGardenLvl0[] = "buildBeeGardenLvl0";
constexpr char kGetBrokenHive[] = "getBrokenHive";
constexpr char kBeeHiveRecipe[] = "ra_bee_hive";
constexpr char kJacket[] = "ct_firefighter_jacket";

// The address tells in the log which engine wrote a line. The cast is needed because fmt formats
// void pointers but refuses pointers to other types.
std::string Describe(const Object& engine) {
    return fmt::format("{}", static_cast<const void*>(&engine));
}

}  // namespace

// Each group of repairs has its own condition, so a missing mailbox holds up neither the targets
// nor the board repairs. Calling this again is cheap: the list of targets is emptied and the two
// flags are set once their turn has come.
void QuestEngine::RunPendingRepairs() {
    if (!m_TargetsToFix.empty() && ResearchesService::HasInstance()) FixRestoredTargets();
    if (!m_MailboxRepairsDone && Port<QuestMailbox>::Get() && Quests::OwnLoadedBoard()) {
        // The flag is set before the repairs run. They can complete quests, and if that led back
        // into this method, the same repairs would otherwise start a second time.
        m_MailboxRepairsDone = true;
        FixMonkeyBusiness15();
        FixSchoolCraftsBeaver18();
    }
    if (!m_BoardRepairsDone && Quests::OwnLoadedBoard()) {
        m_BoardRepairsDone = true;
        FixFestGateBuyQuests();
        FixBeeGardenFromOldToVersion2();
        FixGiftboxQuests();
        FixPhosohorStonesQuest();
    }
}

void QuestEngine::FixMonkeyBusiness15() {
    const auto& mailbox = Port<QuestMailbox>::Get();
    constexpr char kName[] = "monkeyBusiness15";
    if (!mailbox || !GetQuest(kName) || !IsStarted(kName)) return;
    // A started quest is closed here when no sundial from the sheep waits; while at least one
    // does, the quest stays open. The return above matters, since without a mailbox the gifts
    // cannot be counted at all.
    if (mailbox->GetGiftCount(QuestMailbox::kNpcNetwork, "sheep", "dc_sundial") <= 0) CompleteQuest(kName);
}

void QuestEngine::FixSchoolCraftsBeaver18() {
    const auto& mailbox = Port<QuestMailbox>::Get();
    constexpr char kName[] = "schoolCraftsBeaver18";
    const Quests::Quest* earlier = GetQuest("schoolCraftsBeaver17");
    if (!mailbox || !earlier || !GetQuest(kName) || !IsStarted(kName)) return;
    // The count keeps the gift from piling up: a shed that still waits ends the repair. Otherwise
    // the mail prize of the earlier quest is posted, and if that quest has none, the mailbox stays
    // as it is.
    if (mailbox->GetGiftCount(QuestMailbox::kNpcNetwork, "beaver", "dc_tools_shed") > 0) return;
    if (const auto& prize = earlier->GetMailPrize()) mailbox->AddMailPrize(prize->SenderId, prize->Prize);
}

void QuestEngine::FixFestGateBuyQuests() {
    constexpr char kName[] = "festGateBuy2";
    Quests::Quest* quest = GetQuest(kName);
    Board* board = Quests::OwnLoadedBoard();
    // The check for empty targets has to come before front() below, which is undefined on an empty
    // list.
    if (!quest || !board || !IsStarted(kName) || quest->Targets().empty()) return;
    int gates = 0;
    for ([[maybe_unused]] const BoardObject& gate :
         board->GetBoardObjects(std::string_view("dc_raccoon_gate")))
        ++gates;
    // The count replaces the saved progress and is not added to it: with a saved 1 and 2 gates
    // standing, the target gets 2. Gates in locked areas count as well, unlike in
    // CountInUnlockedAreas.
    quest->Targets().front().SetProgress(gates);
    if (quest->AllTargetsComplete()) CompleteQuest(kName);
}

// Works in stages: the garden's level, the old build quest, the hiding of getBrokenHive with its
// recipe, and the start of buildBeeGardenLvl0. All but the first run only while getBrokenHive
// exists and is not complete, and the last two need the garden on the board as well.
void QuestEngine::FixBeeGardenFromOldToVersion2() {
    Board* board = Quests::OwnLoadedBoard();
    if (!board) return;
    Building* garden = board->GetBoardObjectOf<Building>(kBeeGarden);
    const std::string gardenData = garden
                                       ? fmt::format("BuildingLevel={0}, state={1}", garden->BuildingLevel(),
                                                     static_cast<int>(garden->GetState()))
                                       : std::string();
    // Written before anything changes, so the log shows the level and state as they were restored.
    Log::Info("fix bee to v2: get {0}='{1}', bl data='{2}', this={3}", kBeeGarden,
              garden ? garden->ToString() : std::string(), gardenData, Describe(*this));

    if (garden && garden->BuildingLevel() == 0 && IsQuestComplete(kBuildBeeGarden)) {
        Log::Warning(
            "fix bee to v2: fix building level from 0 to 1 (because bl lvl is 0 and quest 'buildBeeGarden' "
            "is "
            "completed), this={0}",
            Describe(*this));
        garden->SetBuildingLevel(1);
        garden->SetModified();
        garden->UpdateAppearance();
    }
    Quests::Quest* brokenHive = GetQuest(kGetBrokenHive, false);
    if (!brokenHive || IsQuestComplete(kGetBrokenHive)) return;

    // Stands before the check for the garden, so the old build quest is taken back even when no
    // garden is on the board.
    if (IsQuestActive(kBuildBeeGarden)) {
        Log::Warning("fix bee to v2: Deactivate active quest 'buildBeeGarden', this={0}", Describe(*this));
        if (Quests::Quest* build = GetQuest(kBuildBeeGarden)) {
            DeactivateQuest(*build);
        } else {
            Log::Error("fix bee to v2: Deactivate active quest 'buildBeeGarden' Fail, null {0}, this={1}",
                       kBuildBeeGarden, Describe(*this));
        }
    }
    if (!garden) return;

    Log::Info(
        "fix bee to v2: Deactivate_getBrokenHive for hide logic of paseka 0 lvl (hide quest, gift, "
        "recipe), this={0}",
        Describe(*this));
    // This is only logged: the quest is disabled and deactivated below in either case.
    if (!IsQuestActive(kGetBrokenHive)) {
        Log::Info("fix bee to v2: expected active quest 'getBrokenHive' for deactivate, this={0}",
                  Describe(*this));
    }
    brokenHive->SetDisabled(true);
    DeactivateQuest(*brokenHive);
    const Data::CraftItem* recipe = DataRegistry::GetCraft(kBeeHiveRecipe);
    const auto& storage = Port<IStorage>::Get();
    // Only a once-only recipe that has not been crafted yet is marked. On a later run it is
    // already marked and the else branch just logs, as it does when the recipe or the storage is
    // missing.
    if (recipe && recipe->once && storage && !recipe->HasBeenCrafted(*storage)) {
        recipe->MarkCrafted(*storage);
    } else {
        Log::Info("fix bee to v2: unexpected case, {0}='{1}', once='{2}', this={3}", "beeHiveRecipe",
                  recipe ? recipe->kind : std::string(),
                  recipe ? fmt::format("{}", recipe->once) : std::string(), Describe(*this));
    }

    // A finished garden needs no build quest. In any other state buildBeeGardenLvl0 is activated,
    // provided that it exists and is neither complete nor active; the other cases only leave a log
    // line.
    if (garden->GetState() == Building::State::FINISHED) return;
    Quests::Quest* lvl0 = GetQuest(kBuildBeeGardenLvl0);
    if (!lvl0) {
        Log::Error(
            "fix bee to v2: run quest 'buildBeeGardenLvl0' (because has unfinished bl) Failed (because null "
            "{0}), "
            "this={1}",
            kBuildBeeGardenLvl0, Describe(*this));
    } else if (IsQuestComplete(kBuildBeeGardenLvl0)) {
        Log::Error(
            "fix bee to v2: run quest 'buildBeeGardenLvl0' (because has unfinished bl) Failed (because "
            "already "
            "complete quest {0}), this={1}",
            kBuildBeeGardenLvl0, Describe(*this));
    } else if (IsQuestActive(kBuildBeeGardenLvl0)) {
        Log::Warning(
            "fix bee to v2: RunQuest_buildBeeGardenLvl0: Activate Failed (because already active quest {0}), "
            "this={1}",
            kBuildBeeGardenLvl0, Describe(*this));
    } else {
        Log::Warning("fix bee to v2: RunQuest_buildBeeGardenLvl0: Activate, this={0}", Describe(*this));
        ActivateQuest(*lvl0);
    }
}

void QuestEngine::FixGiftboxQuests() {
    Board* board = Quests::OwnLoadedBoard();
    if (!board) return;
    constexpr char kFirst[] = "ffJacketGift1";
    constexpr char kSecond[] = "ffJacketGift2";
    // The box is recognised by the gift in it, so boxes with other gifts do not keep the quest
    // open.
    if (GetQuest(kFirst) && !IsQuestComplete(kFirst)) {
        const bool boxed =
            board->GetBoardObjectOf<GiftBox>([](const GiftBox& box) { return box.Gift() == kJacket; });
        if (!boxed) CompleteQuest(kFirst);
    }
    if (GetQuest(kSecond) && !IsQuestComplete(kSecond)) {
        if (std::ranges::empty(board->GetBoardObjects(std::string_view(kJacket)))) CompleteQuest(kSecond);
    }
}

void QuestEngine::FixPhosohorStonesQuest() {
    constexpr char kName[] = "thornyExp7";
    constexpr char kStone[] = "ga_green_stone";
    Quests::Quest* quest = GetQuest(kName);
    Board* board = Quests::OwnLoadedBoard();
    if (!quest || !board || IsQuestComplete(kName)) return;
    const int stones = Quests::CountInUnlockedAreas(*board, kStone);
    // The loop returns in its first pass, so one target is examined and the error below means that
    // none matched. With a count of 10 and a progress of 4, 6 stones are needed: 5 left fill the
    // target to 10, while 6 left change nothing.
    for (Quests::QuestTarget* target : quest->FindTargets(QuestAction::AC_CUT_STONE, kStone)) {
        // Fewer stones are left than the target still needs: it could never complete.
        if (stones < target->Count() - target->Progress()) target->SetProgress(target->Count());
        return;
    }
    Log::Error("The quest {} has no target that cuts {}", kName, kStone);
}

}  // namespace quoffles
