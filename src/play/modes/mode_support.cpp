#include "board/grid/board.h"
#include "economy/player/player.h"
#include "engine/base/port.h"
#include "play/camera/area_manager.h"
#include "play/modes/mode_ports.h"
#include "play/modes/modes.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles::ModeSupport {

int StorageCount(std::string_view kind) {
    return Player::HasInstance() ? Player::Instance()->GetStorage().GetValue(kind) : 0;
}

void HideBubbles() {
    if (BubbleTextManager::HasInstance()) BubbleTextManager::Instance()->HideAllBubble();
}

void ShowHiddenBubbles() {
    if (BubbleTextManager::HasInstance()) BubbleTextManager::Instance()->ShowAllHiddenBubble();
}

void SetQuestListShown(bool shown) {
    if (const auto& hud = Port<ModeHud>::Get()) hud->SetQuestListShown(shown);
    // A mode that puts the columns away has the board to itself: the panel of what was tapped last goes too.
    if (!shown && AreaManager::HasInstance()) AreaManager::Instance()->ResetHintPanel();
}

void SetTopHudShown(bool shown) {
    if (const auto& hud = Port<ModeHud>::Get()) hud->SetTopHudShown(shown);
}

void PlayVoiceDecor() {
    if (SoundProxy::HasInstance()) SoundProxy::Instance()->PlayRandomVoice("v_decor", 3);
}

void Unplace(BoardObject& obj) {
    if (Board* board = obj.GetBoard(); board && board->IsObjectRegistered(obj)) board->RemoveBoardObject(obj);
    // The camera destroys what leaves the board; without one it is done here.
    if (!AreaManager::HasInstance()) obj.GetNode().Destroy();
}

}  // namespace quoffles::ModeSupport
