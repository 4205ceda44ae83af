#include "objects/tasks/own_valley_task.h"

#include "core/values/kinds.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player.h"
#include "objects/active/active_object.h"
#include "objects/tasks/work_queue.h"
#include "sdk/lang/lang.h"
#include "ui/floating/fade_away.h"
#include "ui/layout/my_font_style.h"

namespace quoffles {

namespace {

void ShowToolEffect() {
    FadeAway* floating = FadeAway::Instance().Get();
    if (!floating) return;
    const std::string text = Lang::GetString("tool_effect");
    const MyFontStyle* style = MyFontStyle::Instance().Get();
    if (style && style->GradientToolEffectTemplate()) {
        floating->FromTemplate(text, style->GradientToolEffectTemplate());
    } else {
        floating->Message(text, FadeAway::FontColor::GREEN, FadeAway::FontSize::MEDIUM);
    }
}

}  // namespace

OwnValleyAOT::OwnValleyAOT(int steps, int done)
    : AbstractActiveObjectTask(steps, done), m_ReservedEnergy(static_cast<std::size_t>(m_Steps), 0) {}

bool OwnValleyAOT::Supertool() const {
    return Tool().IsSupertool();
}

int OwnValleyAOT::ReservedEnergy(int step) const {
    if (step < m_Count || step >= m_Scheduled) return 0;
    return m_ReservedEnergy[static_cast<std::size_t>(step)];
}

bool OwnValleyAOT::Schedule() {
    if (m_Scheduled >= m_Steps) return false;
    ActiveObject* object = AssignedTo();
    if (!object) return false;
    // The tool is chosen once, so that a task begun with a supertool is finished with it; unless the
    // supertool was given back unused and the player has none left to give.
    const bool supertoolGone = ChosenTool() && Supertool() && !m_SupertoolReserved &&
                               Player::Instance()->GetStorage().GetValue(Tool().Kind()) < 1;
    if (!ChosenTool() || supertoolGone) SetTool(&object->GetTool());

    if (Supertool()) {
        ScheduleWithSupertool();
    } else if (!ScheduleWithTool()) {
        return false;
    }
    object->NoteStepScheduled();
    if (const auto& queue = Port<WorkQueue>::Get()) queue->AddAction(*object);
    return true;
}

void OwnValleyAOT::ScheduleWithSupertool() {
    m_Scheduled = m_Steps;
    // One item does the whole job. It is reserved once, and spent by the first step that runs with it.
    if (!m_SupertoolReserved) {
        Player::Instance()->GetStorage().Reserve(Tool().Kind(), -1);
        m_SupertoolReserved = true;
        if (FadeAway* floating = FadeAway::Instance().Get()) floating->Resource(Tool().Kind(), -1);
    }
}

bool OwnValleyAOT::ScheduleWithTool() {
    Player& player = *Player::Instance();
    ActiveObject& object = *AssignedTo();
    const int energy = player.IsEnergyInfiniteActive() ? 0 : EnergyPerAction();
    if (energy > 0 && !player.TakeEnergy(energy, Charge::Reserve, &object.GetNode())) return false;

    m_ReservedEnergy[static_cast<std::size_t>(m_Scheduled)] = energy;
    ++m_Scheduled;
    int steps = 1;

    HandTool& tool = *ChosenTool();
    if (tool.DoubleNextAction()) {
        // The free step. When the job has none left, the bonus waits for the next step of any task.
        if (m_Scheduled < m_Steps) {
            ShowToolEffect();
            m_ReservedEnergy[static_cast<std::size_t>(m_Scheduled)] = 0;
            ++m_Scheduled;
            ++steps;
            tool.IncrementUsageCount();
        }
    } else {
        tool.IncrementUsageCount();
    }

    // Each step commits one point when it runs, so each scheduled step holds one.
    player.Experience().Reserve(steps);
    if (DropManager* drops = DropManager::Instance().Get())
        drops->CreateDropIcon(Kinds::kExp, object.GetNode());
    return true;
}

bool OwnValleyAOT::Execute() {
    if (m_Count >= m_Scheduled) return false;
    if (!ImplExecute()) return false;

    Player& player = *Player::Instance();
    if (Supertool()) {
        if (m_SupertoolReserved) {
            player.GetStorage().Commit(Tool().Kind(), -1);
            m_SupertoolReserved = false;
        }
    } else {
        player.Energy().Commit(-m_ReservedEnergy[static_cast<std::size_t>(m_Count)]);
        player.Experience().Commit(1);
    }
    ++m_Count;
    if (m_Count >= m_Steps) FireTaskCompleteEvent();
    return true;
}

bool OwnValleyAOT::TryCancel() {
    const int unexecuted = m_Scheduled - m_Count;
    if (unexecuted <= 0) return true;

    Player& player = *Player::Instance();
    if (Supertool()) {
        // Once a step has spent the item the job cannot be taken back.
        if (!m_SupertoolReserved) return false;
        player.GetStorage().Reserve(Tool().Kind(), 1);
        m_SupertoolReserved = false;
        m_Scheduled = m_Count;
        return true;
    }
    for (int step = m_Count; step < m_Scheduled; ++step) {
        player.Energy().Reserve(m_ReservedEnergy[static_cast<std::size_t>(step)]);
        m_ReservedEnergy[static_cast<std::size_t>(step)] = 0;
    }
    m_Scheduled = m_Count;
    player.Experience().Reserve(-unexecuted);
    return true;
}

}  // namespace quoffles
