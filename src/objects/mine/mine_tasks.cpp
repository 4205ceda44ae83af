/*
 * Carries out single blows on the trolley, hammer blows to load it and pickaxe blows to empty it.
 * Each blow picks an action by whether it is the last, and uses that action with the mine's kind
 * both for the quest report and for the drops. The mine is held by handle, so a blow that finds it
 * gone does nothing and answers false.
 */
#include "objects/mine/mine_tasks.h"

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "economy/drops/drop_manager.h"
#include "objects/mine/mine.h"
#include "objects/mine/trolley.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

void PlaySFX(std::string_view id) {
    if (const auto& sound = SoundProxy::Instance()) sound->PlaySFX(id, 1);
}

}  // namespace

PrepareTrolleyTask::PrepareTrolleyTask(Mine& mine, int done)
    : MineTask(mine, mine.PreparationSteps(), done) {}

bool PrepareTrolleyTask::ImplExecute() {
    if (!m_Mine) return false;
    Mine& mine = *m_Mine;
    const std::string kind = mine.Kind().ToString();
    // The last blow has its own action: of five blows, four report AC_SEND_TROLLEY and the fifth
    // AC_FINISH_SEND_TROLLEY.
    const std::string_view action =
        LastIteration() ? QuestAction::AC_FINISH_SEND_TROLLEY : QuestAction::AC_SEND_TROLLEY;
    ActionBus::Report(action, kind, 1);
    if (const auto& drops = DropManager::Instance())
        drops->CreateSpecialDropIcons(action, kind, mine.GetNode(), 0);
    PlaySFX("hammer");
    mine.SetModified();
    return true;
}

UnloadTrolleyTask::UnloadTrolleyTask(Mine& mine, int done) : MineTask(mine, mine.Capacity(), done) {}

bool UnloadTrolleyTask::ImplExecute() {
    if (!m_Mine) return false;
    Mine& mine = *m_Mine;
    const std::string kind = mine.Kind().ToString();
    const std::string_view action =
        LastIteration() ? QuestAction::AC_CUT_TROLLEY : QuestAction::AC_KICK_TROLLEY;
    ActionBus::Report(action, kind, 1);
    Trolley* trolley = mine.GetTrolley();
    // The goods fly from the trolley, or from the mine itself when it has no trolley, so the drop
    // taken here is thrown either way.
    if (const auto& drops = DropManager::Instance()) {
        const PlayerDrop drop = drops->GetDropItem(action, kind);
        if (trolley) {
            trolley->CreateDrop(drop);
        } else {
            mine.CreateDrop(drop);
        }
    }
    PlaySFX("pickaxe");
    mine.SetModified();
    // Before this blow is counted: the stage shows the blows finished so far.
    if (trolley) trolley->UpdateAppearance();
    return true;
}

}  // namespace quoffles
