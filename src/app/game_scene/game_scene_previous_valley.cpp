// Another farm of the player's found on the game server: the player keeps one of the two.

#include "app/game_scene/game_scene.h"
#include "core/identity/auth_info.h"
#include "economy/player/player.h"
#include "sdk/facade/corvane.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/screen_lock_dialog.h"

namespace quoffles {
namespace {

RemoteFarmSerializationData::Descriptor LocalFarm() {
    RemoteFarmSerializationData::Descriptor local;
    local.farmId = AuthInfo::Load().farmId;
    if (Player* player = Player::Instance().Get()) {
        local.level = player->Level();
        local.exp = player->Experience().Value();
        local.golds = player->Gold().Value();
        local.coins = player->Coins().Value();
    }
    return local;
}

/// Covers the screen while `operation` runs, and uncovers it however that ends.
Task<> UnderScreenLock(Task<> operation) {
    const auto shown = [] {
        const auto lock = DialogManager::GetDialog<ScreenLockDialog>();
        return lock && lock->IsOpen();
    };
    if (!shown()) DialogManager::Open(ShowScreenLockDialog{});
    std::exception_ptr failure;
    try {
        co_await operation;
    } catch (...) {
        failure = std::current_exception();
    }
    if (shown()) DialogManager::GetDialog<ScreenLockDialog>()->Dismiss();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void GameScene::CheckRemoteFarm() const {
    const auto& check = Port<FarmCheck>::Get();
    if (!check) return;
    const int level = Player::HasInstance() ? Player::Instance()->Level() : 0;
    check->AuthentificateSocialAndThenCheckFarm(level, true);
}

void GameScene::OnPreviousValleyFound(const PreviousValley& valley) {
    if (m_ValleyMode != ValleyMode::SELF) return;
    const RemoteFarmSerializationData::Descriptor local = LocalFarm();
    Corvane::SendEvent("ProgressFoundDialogOpen", {{"Remote", valley.farmId}, {"Local", local.farmId}});
    DialogManager::Open(ShowPreviousValleyDialog{
        .local = local,
        .remote = valley.farm.desc,
        .onResult =
            [this, self = Handle<GameScene>(this), valley,
             localId = local.farmId](const PreviousValleyAnswer& answer) {
                if (!self) return true;
                if (answer == PreviousValleyAnswer::Switch) {
                    Corvane::SendEvent("ProgressFoundSwitch",
                                       {{"Remote", valley.farmId}, {"Local", localId}});
                    StartTask(SwitchToValley(valley));
                } else if (answer == PreviousValleyAnswer::Keep) {
                    Corvane::SendEvent("ProgressFoundKeep", {{"userId", localId}});
                    StartTask(KeepCurrentValley());
                }
                return true;
            },
    });
}

Task<> GameScene::KeepCurrentValley() {
    const auto& check = Port<FarmCheck>::Get();
    if (!check) co_return;
    co_await UnderScreenLock(check->KeepCurrentValley());
}

Task<> GameScene::SwitchToValley(PreviousValley valley) {
    const auto& check = Port<FarmCheck>::Get();
    if (!check) co_return;
    co_await UnderScreenLock(check->SwitchToValley(std::move(valley)));
}

}  // namespace quoffles
