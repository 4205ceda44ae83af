// The game scene's saving: after every frame in which something marked the game dirty, and at a pause.

#include "app/game_scene/game_scene.h"
#include "board/grid/z_keeper.h"
#include "engine/base/log.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "play/level/import_level.h"
#include "save/container/transaction.h"
#include "save/game_state/game_state_service.h"

namespace quoffles {

// In a friend's valley the save holds what the player carries and has earned there, never its board.
void GameScene::SetDirty() {
    m_SaveMark = true;
}

void GameScene::SaveGame(bool quit) {
    try {
        GameStateService::Instance()->SaveGameLocal(
            m_ValleyMode == ValleyMode::SELF ? SaveFlags::ALL : kFriendValleySaveFlags);
    } catch (const std::exception& error) {
        Log::Error("Local saving failed: {}", error.what());
        throw;
    }
    if (quit) Engine::Current().Quit();
}

void GameScene::SaveGameIfDirty() {
    if (!m_SaveMark) return;
    m_SaveMark = false;
    SaveGame(false);
}

void GameScene::WatchSaveTriggers() {
    // What a local save holds has changed. The cancel of a transaction loses what it staged, which some
    // features hold only as a whole text, so everything is saved again.
    FS::Transaction::evCancelled().Connect(*this, [this] { SetDirty(); });
}

// After the updates and the board's pass, so that grounds and shadows stay where they lie. A failed save
// ends the frame's work here; the mark is cleared all the same, so the next change saves again.
void GameScene::LateUpdate() {
    SaveGameIfDirty();
    Service<ZKeeper>().KeepZ();
}

// Stages only: the director ends the transaction after the last hook of a pause, and opens one before the
// first hook of a resume.
void GameScene::OnPause(bool paused) {
    if (paused) {
        if (ImportLevel::HasInstance() && ImportLevel::Instance()->IsLevelLoaded()) {
            m_SaveMark = false;
            SaveGame(false);
        }
        return;
    }
    if (m_ValleyMode == ValleyMode::SELF) CheckRemoteFarm();
}

}  // namespace quoffles
