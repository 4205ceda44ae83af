/*
 * Turns an order into one purchase: the whole price is taken first, then the products are added
 * and reported, and last their icons fly if the object still exists.
 */
#include "objects/tasks/lures_task.h"

#include "core/actions/action_bus.h"
#include "core/data/production/crafts.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player.h"
#include "objects/active/active_object.h"

namespace quoffles {

void CreateLuresOrCrabTrapsTask::ImplExecute() {
    if (m_Count <= 0) return;
    Player& player = *Player::Instance();
    std::vector<NKind> price;
    price.reserve(m_CraftItem.ingridients.size());
    for (const NKind& ingredient : m_CraftItem.ingridients) price.push_back(ingredient * m_Count);
    // For 3 units, an ingredient of 2 is charged as 6. If the player lacks some, nothing is made,
    // yet the base class still completes the task.
    if (!player.TakeOrShowMissing(price, Visualize::No)) return;

    player.AddResources(NKind{m_CraftItem.kind, m_Count});
    // The quests count every unit; the achievements count the making once.
    ActionBus::ReportToQuests(QuestAction::AC_MAKE_RARE, m_CraftItem.kind, static_cast<float>(m_Count));
    ActionBus::ReportToAchievements(QuestAction::AC_MAKE_RARE, m_CraftItem.kind);

    const ActiveObject* object = AssignedTo();
    DropManager* drops = DropManager::Instance().Get();
    if (!object || !drops) return;
    // Every unit flies, with the building's special drop between them.
    float delay = 0;
    // With an interval d, units start at 0, d and 2d; a special drop after the first pushes the
    // second to 2d.
    for (int unit = 0; unit < m_Count; ++unit) {
        drops->CreateDropIcon(m_CraftItem.kind, object->GetNode(), delay);
        delay += DropManager::kIconInterval;
        if (drops->CreateSpecialDropIcons(QuestAction::AC_FINISH_CRAFT_BUILD, object->Kind(),
                                          object->GetNode(), delay))
            delay += DropManager::kIconInterval;
    }
}

}  // namespace quoffles
