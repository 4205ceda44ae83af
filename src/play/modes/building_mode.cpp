// Placing a building bought in the workshop.

#include "board/grid/board.h"
#include "engine/base/port.h"
#include "objects/buildings/building.h"
#include "play/camera/area_manager.h"
#include "play/camera/board_taps.h"
#include "play/modes/edit_mode_menu.h"
#include "play/modes/mode_ports.h"
#include "play/modes/modes.h"

namespace quoffles {
namespace {

void SetCursorIcon(AreaManager::CursorIcon icon) {
    if (AreaManager::HasInstance()) AreaManager::Instance()->SetCursorIcon(icon);
}

}  // namespace

// The building made here is not on the board yet: ImportLevel lifts it some frames later and then
// begins its move, unless this mode has been left by then.
void ModeAddBuilding::Enter() {
    SetCursorIcon(AreaManager::CursorIcon::IconMove);
    const auto& objects = Port<NewBoardObjects>::Get();
    BoardObject* made = objects ? objects->AddBoardObject(m_BuildingKind, kRuinsParam) : nullptr;
    m_Building = made;
}

void ModeAddBuilding::OnObjectBeginMove(BoardObject& o) {
    if (EditModeMenu* menu = m_Manager.Menu()) {
        menu->Show();
        menu->SetMoveMode(true, o.CanRotate());
    }
    // From here on Exit has a move to end, not a pending object to cancel.
    m_Moving = true;
}

void ModeAddBuilding::OnObjectEndMove(BoardObject& /*o*/) {
    // Without a begun move there is nothing to finish, so a second call repairs nothing.
    if (!std::exchange(m_Moving, false)) return;
    if (auto* building = dynamic_cast<Building*>(m_Building.Get())) building->Repair();
    ModeSupport::PlayVoiceDecor();
    // Forgotten before leaving, so that Exit finds no unplaced building to cancel.
    m_Building = nullptr;
    Leave();
}

void ModeAddBuilding::Exit() {
    BoardObject* unplaced = m_Building.Get();
    m_Building = nullptr;
    // The flag falls before EndMove, so that an OnObjectEndMove called from there returns at once,
    // without repairing the building or leaving again.
    if (std::exchange(m_Moving, false)) {
        if (const auto& moves = Port<BoardMoves>::Get()) moves->EndMove(true);
    } else if (unplaced && unplaced->GetBoard() && !unplaced->GetBoard()->IsObjectRegistered(*unplaced)) {
        // Its move has not begun yet, and now never will.
        if (const auto& objects = Port<NewBoardObjects>::Get()) objects->CancelAddBoardObject(*unplaced);
    }
    SetCursorIcon(AreaManager::CursorIcon::IconNone);
    if (EditModeMenu* menu = m_Manager.Menu()) menu->Hide();
}

}  // namespace quoffles
