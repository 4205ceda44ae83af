// The game scene's life: from waking through the start of its valley to its destruction.

#include "app/game_scene/game_scene.h"

#include "board/level/default_level_manager.h"
#include "core/identity/user_id.h"
#include "core/identity/user_profile.h"
#include "economy/player/player.h"
#include "economy/researches/researches_service.h"
#include "economy/storage/backpack.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "features/daily_gifts/daily_gifts_service.h"
#include "features/mailbox/mailbox_service.h"
#include "objects/scene/scene_start_ports.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "sdk/admin/admin_service.h"
#include "sdk/facade/corvane.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {

// In a friend's valley the provider is dropped even if one is passed in, so m_OwnLevelProvider is
// null there.
GameScene::GameScene(ValleyMode valleyMode, IOwnLevelProvider* ownLevel)
    : m_ValleyMode(valleyMode), m_OwnLevelProvider(valleyMode == ValleyMode::SELF ? ownLevel : nullptr) {}

// The ports are provided on waking, before Start begins the load, so others can find this scene
// while m_Started is still false.
void GameScene::OnAwake() {
    Port<IGameScene>::Provide(*this);
    Port<Whereabouts>::Provide(*this);
    Port<HomeValley>::Provide(*this);
    Port<FarmDescriber>::Provide(*this);
    WatchSaveTriggers();
}

bool GameScene::HasBoardCamera() const {
    return AreaManager::HasInstance();
}

void GameScene::Start() {
    StartRoutine(RunStart());
}

Routine GameScene::RunStart() {
    if (const auto admin = AdminService::Instance())
        admin->WatchAdminFeatures(*this, [this](bool on) { OnAdminFeaturesChanged(on); });

    // Hidden means a count of -1 and a scale of 0, and the two are set together. From there the
    // first show makes it 0 and brings the button in, a second makes it 1, one hide returns it to
    // 0, and the next hide takes the button away and sets -1.
    m_CancelButtonVisibilityMonitor = -1;
    if (Node* button = m_CancelActionsButton.Get()) button->SetScale(Vec2(0));

    const bool own = m_ValleyMode == ValleyMode::SELF;
    Corvane::SendEvent("Scene Start", {{"name", own ? "own valley" : "friend valley"}});
    if (const auto view = AreaManager::Instance()) view->SetCursorEnabled(true);

    // A friend's valley takes none of the steps further down: no search for another farm, no
    // repairs, no offers. What has to be saved from there is connected in LoadFriendValley.
    if (!own) {
        co_await LoadFriendValley();
        co_return;
    }
    co_await LoadOwnValley();
    // Still false when the load was cancelled. Going on would mark and repair a valley that is not
    // on the board.
    if (!m_Started) co_return;

    // Connected ahead of CheckRemoteFarm, so that a find which follows from that check meets a
    // listener.
    if (const auto& check = Port<FarmCheck>::Get()) {
        check->evPreviousValleyFound().Connect(
            *this, [this](const PreviousValley& found) { OnPreviousValleyFound(found); });
    }
    CheckRemoteFarm();
    // These handlers are connected after the load, so values that change during it do not mark the
    // game dirty through them. The mark itself is cheap: many changes in one frame lead to one
    // save.
    if (Player* player = Player::Instance().Get()) {
        const auto mark = [this](int, int) { SetDirty(); };
        player->Coins().evValueChanged.Connect(*this, mark);
        player->Gold().evValueChanged.Connect(*this, mark);
        player->Experience().evValueChanged.Connect(*this, mark);
    }
    if (ResearchesService* researches = ResearchesService::Instance().Get()) {
        const auto mark = [this](const std::string&) { SetDirty(); };
        researches->evResearchStarted.Connect(*this, mark);
        researches->evResearchFinished.Connect(*this, mark);
        researches->evResearchSpedUp.Connect(*this, mark);
    }
    if (const auto& gifts = DailyGiftsService::Instance())
        gifts->evGiftChanged.Connect(*this, [this] { SetDirty(); });
    if (const auto& mailbox = MailboxService::Instance()) {
        mailbox->evMailboxChanged.Connect(*this, [this](MailboxService::ChangeType) { SetDirty(); });
        mailbox->evWishlistChanged.Connect(*this, [this] { SetDirty(); });
    }
    // ImportLevel needs no test here, because m_Started is set only past the test in
    // LoadOwnValley. The board's signals are connected by now, so a repair that they report is
    // saved like any other change.
    if (Board* board = ImportLevel::Instance()->GetBoard()) FixBuildingsAndBridges(*board);
    if (const auto& offers = Port<StartupOffers>::Get()) offers->StartPendingOffers();

    const auto& travel = Port<ValleyTravel>::Get();
    // The pointer form of any_cast gives null, and does not throw, when the parameters are empty
    // or hold another type. An ordinary start therefore falls through to the purge, and a return
    // from a guest's valley ends here without it.
    if (const auto* guest = std::any_cast<UserId>(&SceneDirector::Instance()->sceneLoadParams)) {
        if (travel) travel->ReturnFromGuest(*guest);
        co_return;
    }
    co_await Seconds(kPurgeBackpackDelay);
    // The port is asked again, because what provided it before the wait may be gone by now.
    if (const auto& later = Port<ValleyTravel>::Get()) later->PurgeBackpack();
}

Task<> GameScene::LoadOwnValley() {
    if (!m_OwnLevelProvider || !ImportLevel::HasInstance()) {
        Log::Error("Level loading cancelled");
        co_return;
    }
    Level& level = m_OwnLevelProvider->GetOwnLevel();
    co_await ImportLevel::Instance()->LoadOwnLevelAsync(&level);
    // Set only once the load is over; both early exits leave it false, which is how RunStart
    // learns of a cancelled load.
    m_Started = true;
    // Whatever changes on the board is saved with the level after that frame.
    Board& board = level.Board();
    board.ConnectIncludingOld(*this, [this](BoardObject& obj) {
        obj.evObjectModified.Connect(*this, [this](BoardObject&) { SetDirty(); });
    });
    // Connected after the load, so the objects that it registers do not count as changes.
    board.evObjectRegistered.Connect(*this, [this](BoardObject&) { SetDirty(); });
    board.evObjectUnregistered.Connect(*this, [this](BoardObject&) { SetDirty(); });
}

Task<> GameScene::LoadFriendValley() {
    const auto& travel = Port<ValleyTravel>::Get();
    // Null both without a ValleyTravel and when that has no level ready, so one test covers the
    // two.
    Level* level = travel ? travel->FriendLevel() : nullptr;
    if (!level || !ImportLevel::HasInstance()) {
        Log::Error("Level loading cancelled: there is no friend's valley to show");
        co_return;
    }
    co_await ImportLevel::Instance()->LoadFriendLevelAsync(level);
    m_Started = true;
    // What the player earns here waits in the backpack. It is saved as it comes, as the work at home is,
    // so that a kill before the way home loses none of it.
    if (Player* player = Player::Instance().Get()) {
        player->GetBackpack().GetStorage().evValueChanged.Connect(
            *this, [this](std::string_view, int, int) { SetDirty(); });
    }
    // Looked up again after the awaited load instead of relying on `travel` from before it.
    if (const auto& later = Port<ValleyTravel>::Get()) later->OnFriendValleyLoaded();
}

void GameScene::OnAdminFeaturesChanged(bool on) {
    const std::string& initial = Utils::InitialClipboardValue();
    // Gives back the text that SwapClipboard found at boot and replaced with the player's id.
    // Switching the features off leaves the clipboard alone.
    if (on && !initial.empty()) Service<Device>().SetClipboard(initial);
}

void GameScene::OnDestroy() {
    // Stopped first, so that the animation does not go on moving a button whose scene is being
    // destroyed.
    m_CancelButtonTween.Kill();
    Singleton::OnDestroy();
}

}  // namespace quoffles
