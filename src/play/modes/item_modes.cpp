// The modes of an item in hand: a seed or a fertiliser.

#include "core/data/items/supplies.h"
#include "play/camera/area_manager.h"
#include "play/modes/mode_panel.h"
#include "play/modes/modes.h"

namespace quoffles {

using namespace ModeSupport;

void ModePlant::Enter() {
    if (ModePanel* panel = m_Manager.Panel()) {
        panel->SetIcon(m_Plant->kind);
        // The panel shows the count while it is above zero, and otherwise the price, if the plant
        // has one.
        panel->UpdateAvailableAmount(StorageCount(m_Plant->kind), m_Plant->price);
        panel->Show();
    }
}

void ModePlant::Exit() {
    if (ModePanel* panel = m_Manager.Panel()) panel->Hide();
}

void ModePlant::OnStorageChange(std::string_view kind, int /*vold*/, int /*vnew*/) {
    // The manager also passes on coin changes under their own kind, so this drops those as well as
    // other items.
    if (kind != m_Plant->kind) return;
    const int count = StorageCount(kind);
    // With no seeds left and none to buy, the mode ends. The return matters: Leave has already run
    // Exit, and the panel is on its way out.
    if (count == 0 && !m_Plant->canBuy) {
        Leave();
        return;
    }
    if (ModePanel* panel = m_Manager.Panel()) panel->UpdateAvailableAmount(count, m_Plant->price);
}

void ModeFertilize::Enter() {
    // Only the garbage variant lights the area, and Exit tests the same flag so that the two calls
    // stay paired.
    if (m_Garbage && AreaManager::HasInstance()) AreaManager::Instance()->SetFertilizingAreaEnabled(true);
    if (ModePanel* panel = m_Manager.Panel()) {
        panel->SetIcon(m_Fertilizer->kind);
        panel->UpdateCount(StorageCount(m_Fertilizer->kind));
        panel->Show();
    }
}

void ModeFertilize::Exit() {
    if (ModePanel* panel = m_Manager.Panel()) panel->Hide();
    if (m_Garbage && AreaManager::HasInstance()) AreaManager::Instance()->SetFertilizingAreaEnabled(false);
}

void ModeFertilize::OnStorageChange(std::string_view kind, int /*vold*/, int /*vnew*/) {
    if (kind != m_Fertilizer->kind) return;
    if (ModePanel* panel = m_Manager.Panel()) panel->UpdateCount(StorageCount(kind));
}

}  // namespace quoffles
