// The modes that rearrange the valley: moving objects and putting them into storage.

#include "board/objects/board_object.h"
#include "engine/base/port.h"
#include "play/camera/area_manager.h"
#include "play/camera/board_taps.h"
#include "play/modes/edit_mode_menu.h"
#include "play/modes/modes.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

using namespace ModeSupport;
using Icon = AreaManager::CursorIcon;

void SetCursorIcon(Icon icon) {
    if (AreaManager::HasInstance()) AreaManager::Instance()->SetCursorIcon(icon);
}

}  // namespace

void ModeMoveObject::Enter() {
    if (EditModeMenu* menu = m_Manager.Menu()) {
        // Showing comes first and the look second; false, false means that nothing is carried yet.
        menu->Show();
        menu->SetMoveMode(false, false);
    }
    SetQuestListShown(false);
    SetTopHudShown(false);
    SetCursorIcon(Icon::IconMove);
    HideBubbles();
}

void ModeMoveObject::OnObjectBeginMove(BoardObject& o) {
    if (EditModeMenu* menu = m_Manager.Menu()) menu->SetMoveMode(true, o.CanRotate());
    // Remembered so that Exit knows whether a move is still open.
    m_Moving = true;
}

void ModeMoveObject::OnObjectEndMove(BoardObject& /*o*/) {
    if (SoundProxy::HasInstance()) SoundProxy::Instance()->PlaySFX("place");
    m_Moving = false;
    if (EditModeMenu* menu = m_Manager.Menu()) menu->SetMoveMode(false, false);
}

void ModeMoveObject::Exit() {
    // ExitCurrentMode has already emptied the current mode, so an end-of-move signal raised from
    // here does not reach OnObjectEndMove. The flag is therefore cleared on the spot, and the
    // place sound is not played for a cancelled move.
    if (std::exchange(m_Moving, false)) {
        if (const auto& moves = Port<BoardMoves>::Get()) moves->EndMove(true);
    }
    if (EditModeMenu* menu = m_Manager.Menu()) menu->Hide();
    SetQuestListShown(true);
    SetTopHudShown(true);
    ShowHiddenBubbles();
    SetCursorIcon(Icon::IconNone);
}

void ModePutToStorage::Enter() {
    if (EditModeMenu* menu = m_Manager.Menu()) {
        menu->Show();
        menu->SetPutToStorageMode();
    }
    SetCursorIcon(Icon::IconStorage);
    HideBubbles();
    SetQuestListShown(false);
    SetTopHudShown(false);
}

// Undoes each step of Enter. Unlike the move mode it tracks no carried object, so there is no move
// to end here.
void ModePutToStorage::Exit() {
    if (EditModeMenu* menu = m_Manager.Menu()) menu->Hide();
    SetCursorIcon(Icon::IconNone);
    ShowHiddenBubbles();
    SetQuestListShown(true);
    SetTopHudShown(true);
}

}  // namespace quoffles
