// Another farm of the player's found on the game server: the player keeps one of the two.

#include "app/game_scene/game_scene.h"
#include "board/grid/board.h"
#include "board/grid/game_grid.h"
#include "core/identity/auth_info.h"
#include "economy/player/player.h"
#include "features/remote_save/previous_valley_dialog.h"
#include "play/level/import_level.h"
#include "sdk/facade/corvane.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/screen_lock_dialog.h"

namespace quoffles {
namespace {

/// The level from which a valley can be visited by friends, once its third area is open.
constexpr int kFriendlyLevel = 6;
constexpr int kFriendlyArea = 3;

/// Covers the screen while `operation` runs, and uncovers it however that ends.
Task<bool> UnderScreenLock(Task<bool> operation) {
    // Looks the dialog up again on each call, because the await below gives it time to close or go
    // away. A pointer kept from before the wait could no longer be relied on.
    const auto shown = [] {
        const auto lock = DialogManager::GetDialog<ScreenLockDialog>();
        return lock && lock->IsOpen();
    };
    // A lock that is already open is reused, so nested or back-to-back operations do not ask for a
    // second one.
    if (!shown()) DialogManager::Open(ShowScreenLockDialog{});
    // The exception is held until the lock has been dismissed and is then rethrown. The catch-all
    // takes in cancellation too, so a cancelled operation also uncovers the screen before the
    // caller hears of it.
    std::exception_ptr failure;
    bool done = false;
    try {
        done = co_await operation;
    } catch (...) {
        failure = std::current_exception();
    }
    if (shown()) DialogManager::GetDialog<ScreenLockDialog>()->Dismiss();
    if (failure) std::rethrow_exception(failure);
    co_return done;
}

/// Runs the player's answer, and tells them when it did not work: the valley on this device goes on.
Task<> TellWhenFailed(PreviousValleyAnswer answer, Task<bool> operation) {
    bool done = false;
    try {
        done = co_await operation;
    } catch (const TaskCancelled&) {
        // A cancellation is no failed answer: it passes straight through, with no error report and
        // no failure dialog.
        throw;
    } catch (const std::exception&) {
        // The error stops here, with `done` still false. An operation that throws and one that
        // answers false therefore end in the same failure dialog, but only the first is reported.
        Corvane::ReportError(std::current_exception(), "GameScene -> PreviousValley");
    }
    if (!done) PreviousValleyDialog::ShowFailure(answer);
}

}  // namespace

bool GameScene::IsHomeValleyLoaded() const {
    return m_ValleyMode == ValleyMode::SELF && ImportLevel::HasInstance() &&
           ImportLevel::Instance()->IsLevelLoaded();
}

void GameScene::DescribeFarm(RemoteFarmSerializationData::Descriptor& desc) const {
    // Without a player these fields keep what the caller put there, and the level test below runs
    // on that value.
    if (Player* player = Player::Instance().Get()) {
        desc.level = player->Level();
        desc.exp = player->Experience().Value();
        desc.golds = player->Gold().Value();
        desc.coins = player->Coins().Value();
        desc.comfort = player->Comfort().Value();
    }
    const Board* board = ImportLevel::HasInstance() && ImportLevel::Instance()->IsLevelLoaded()
                             ? ImportLevel::Instance()->GetBoard()
                             : nullptr;
    // Both conditions are needed: level 6 with area 3 open gives true, while level 5, or level 6
    // with area 3 still locked, gives false. With no loaded level the board is null and the answer
    // is false.
    desc.friendly = desc.level >= kFriendlyLevel && board && board->Grid().IsAreaUnlocked(kFriendlyArea);
    if (const auto& doubleGold = Port<DoubleGoldFacts>::Get())
        desc.x2packnum = doubleGold->GetDoubleGoldPackNumber();
}

void GameScene::CheckRemoteFarm() const {
    const auto& check = Port<FarmCheck>::Get();
    if (!check) return;
    // With no player yet, the check is sent level 0.
    const int level = Player::HasInstance() ? Player::Instance()->Level() : 0;
    check->AuthentificateSocialAndThenCheckFarm(level, true);
}

void GameScene::OnPreviousValleyFound(const PreviousValley& valley) {
    if (m_ValleyMode != ValleyMode::SELF) return;
    // The id comes from the stored sign-in; DescribeFarm fills in the progress and leaves `farmId`
    // alone.
    RemoteFarmSerializationData::Descriptor local{.farmId = AuthInfo::Load().farmId};
    DescribeFarm(local);
    Corvane::SendEvent("ProgressFoundDialogOpen", {{"Remote", valley.farmId}, {"Local", local.farmId}});
    DialogManager::Open(ShowPreviousValleyDialog{
        .local = local,
        .remote = valley.farm.desc,
        .onResult =
            [this, self = Handle<GameScene>(this), valley,
             localId = local.farmId](const PreviousValleyAnswer& answer) {
                // The dialog may answer after the scene is gone. `self` must be tested before any
                // member is called through the captured `this`.
                if (!self) return true;
                if (answer == PreviousValleyAnswer::Switch) {
                    Corvane::SendEvent("ProgressFoundSwitch",
                                       {{"Remote", valley.farmId}, {"Local", localId}});
                    // SwitchToValley takes the valley by value, so its task owns a copy and does
                    // not depend on this callback, which may be destroyed while the switch still
                    // runs.
                    StartTask(TellWhenFailed(answer, SwitchToValley(valley)));
                } else if (answer == PreviousValleyAnswer::Keep) {
                    Corvane::SendEvent("ProgressFoundKeep", {{"userId", localId}});
                    StartTask(TellWhenFailed(answer, KeepCurrentValley()));
                }
                return true;
            },
    });
}

Task<bool> GameScene::KeepCurrentValley() {
    const auto& check = Port<FarmCheck>::Get();
    // Without the port nothing is attempted, and the false answer makes TellWhenFailed show the
    // failure.
    if (!check) co_return false;
    co_return co_await UnderScreenLock(check->KeepCurrentValley());
}

Task<bool> GameScene::SwitchToValley(PreviousValley valley) {
    const auto& check = Port<FarmCheck>::Get();
    if (!check) co_return false;
    co_return co_await UnderScreenLock(check->SwitchToValley(std::move(valley)));
}

}  // namespace quoffles
