/*
 * Carries out the single steps of the work on a seedbed, in the player's own valley and in a
 * friend's. The stepwise tasks reach the bed through a handle and return false once it is gone.
 * Each step marks the bed modified and gives its yield, and the last one moves the status on and
 * redraws the bed for it.
 */
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/data/items/supplies.h"
#include "economy/player/player.h"
#include "objects/crops/seedbed.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {

bool Seedbed::SeedbedCutWeedsTask::ImplExecute() {
    Seedbed* bed = Bed();
    if (!bed) return false;
    // On the last step the status leaves Weeds before the counter is looked at, so over three
    // steps it goes 1, 2 and stays at 2.
    if (LastIteration()) {
        ActionBus::Report(QuestAction::AC_CUT_WEED);
        bed->SetStatus(Status::ReadyForPlant);
    }
    bed->ShowParticleFX("dog_a_bed");
    if (bed->m_Status == Status::Weeds) ++bed->m_CutWeedsStepsPerformed;
    bed->SetModified();
    bed->UpdateFrame();
    return true;
}

Seedbed::SeedbedHarvestTask::SeedbedHarvestTask(Seedbed& seedbed, const Data::PlantItem& plant, int done)
    : SeedbedTask(seedbed, plant.harvest, done), m_Plant(plant) {}

int Seedbed::SeedbedHarvestTask::EnergyPerAction() const {
    // A crop that takes no energy is also the one that IsSupertoolApplicable refuses the supertool
    // for once ripe.
    return m_Plant.useEnergy ? 1 : 0;
}

bool Seedbed::SeedbedHarvestTask::ImplExecute() {
    Seedbed* bed = Bed();
    const auto& player = Player::Instance();
    if (!bed || !player) return false;
    bed->SetModified();
    player->GetStorage().AddValue(m_Plant.fruit, 1);
    ActionBus::Report(QuestAction::AC_HARVEST_PLANT, m_Plant.kind);
    bed->CreateDrop(m_Plant.fruit, 1, 0);
    bed->RollDrop(QuestAction::AC_HARVEST_PLANT, m_Plant.kind);
    if (!LastIteration()) return true;

    // The supertool does the weeding along with the harvest: it reports the cut weeds too and
    // leaves the bed free, whatever usePreSteps says.
    if (Supertool()) {
        ActionBus::Report(QuestAction::AC_CUT_WEED);
        bed->SetStatus(Status::ReadyForPlant);
        bed->RollDrop(QuestAction::AC_SUPER_FINISH_HARVEST_PLANT, m_Plant.kind);
    } else {
        bed->SetStatus(m_Plant.usePreSteps ? Status::Weeds : Status::ReadyForPlant);
    }
    // Emptying the bed keeps the status just set. It must come before UpdateFrame, which would
    // otherwise return early and leave the harvested plant on show.
    bed->SetPlant(nullptr);
    bed->UpdateFrame();
    bed->ShowParticleFX("harvest");
    return true;
}

void Seedbed::SeedbedPlantTask::ImplExecute() {
    auto* bed = dynamic_cast<Seedbed*>(AssignedTo());
    if (!bed) return;
    // Growth must have begun before the redraw, which takes the plant's clip from the status and
    // the elapsed time.
    bed->PrepareForGrowth(m_Plant);
    ActionBus::Report(QuestAction::AC_PLANT_PLANT, m_Plant.kind);
    bed->UpdateFrame();
    bed->SetModified();
    if (const auto& sound = SoundProxy::Instance()) sound->PlaySFX("plant", 1);
    bed->ShowParticleFX("plant");
}

bool Seedbed::FriendFarmSeedbedCutWeedsTask::ImplExecute() {
    Seedbed* bed = m_Seedbed.Get();
    if (!bed) return false;
    bed->SetModified();
    bed->RollDrop(QuestAction::AC_FR_CUT_WEED, {});
    if (LastIteration()) {
        bed->SetStatus(Status::ReadyForPlant);
        bed->UpdateFrame();
        // A free bed cannot be selected in a friend's valley, so the selection is dropped with the
        // last weeds.
        if (bed->Selected()) bed->ClearSelection();
    }
    return true;
}

bool Seedbed::FriendFarmSeedbedHarvestTask::ImplExecute() {
    Seedbed* bed = m_Seedbed.Get();
    if (!bed) return false;
    bed->SetModified();
    bed->RollDrop(QuestAction::AC_FR_FINISH_HARVEST_PLANT, {});
    if (LastIteration()) {
        // A friend's bed goes to weeds whatever the crop, which leaves it selectable for further
        // help.
        bed->SetStatus(Status::Weeds);
        bed->SetPlant(nullptr);
        bed->UpdateFrame();
        bed->ShowParticleFX("harvest");
    }
    return true;
}

}  // namespace quoffles
