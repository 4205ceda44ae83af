/*
 * Feeds the map's labels and buttons from the player and the backpack, unloads the backpack into
 * the player's stores after a trip, and starts the next journey. Start looks up both services and
 * connects to their values, so that a change redraws the controls it concerns, while a change in
 * either storage raises a dirty flag that LateUpdate turns into one save per frame. Unloading runs
 * as a delayed routine that credits experience first and moves the goods once no level-up dialog
 * is open. The widget handles have to be bound before Start runs, because most of this code uses
 * them unchecked.
 */
#include "features/travel_map/travel_scene.h"

#include <any>
#include <exception>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/storage/istorage.h"
#include "core/storage/save_path.h"
#include "core/values/kinds.h"
#include "core/values/not_enough_resources.h"
#include "economy/drops/drop_icon.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player.h"
#include "economy/player/player_requests.h"
#include "economy/storage/backpack.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/data/random.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "features/backpack/backpack_requests.h"
#include "features/kcal/kcal_requests.h"
#include "features/travel/travelling.h"
#include "features/travel_map/travel_learn_arrow.h"
#include "save/container/transaction.h"
#include "save/game_state/game_state_service.h"
#include "sdk/admin/admin_service.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/screen_lock_dialog.h"
#include "ui/images/images.h"
#include "ui/kit/theme.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

/// The backpack's keys of the trader's three offers, in order.
constexpr const char* kOfferPositions[] = {Backpack::FIRST_OFFER_POS, Backpack::SECOND_OFFER_POS,
                                           Backpack::THIRD_OFFER_POS};

// The centre is taken in the node's own coordinates and then carried to the screen by its
// transform. A node without a box is placed by its local origin instead.
Vec2 CenterOnScreen(const Node& node) {
    const Box* box = node.Get<Box>();
    return WidgetToScreen(node).Apply(box ? box->LocalRect().Center() : Vec2{});
}

// A lock dialog that does not exist counts as unlocked, just like one that is closed.
bool IsScreenLocked() {
    const auto lock = DialogManager::GetDialog<ScreenLockDialog>();
    return lock && lock->IsOpen();
}

// Does nothing when no lock is open, so a caller need not know whether one was shown.
void DismissScreenLock() {
    if (IsScreenLocked()) DialogManager::GetDialog<ScreenLockDialog>()->Dismiss();
}

}  // namespace

void TravelScene::Construct(Travelling& travelling) {
    m_Travelling = &travelling;
}

void TravelScene::OnAwake() {
    Port<MapSaving>::Provide(*this);
}

void TravelScene::Start() {
    Corvane::SendEvent("Scene Start", {{"name", "travel"}});
    if (const auto& admin = AdminService::Instance()) {
        admin->WatchAdminFeatures(*this, [this](bool on) { OnAdminFeaturesChanged(on); });
    } else {
        // With no admin service there is no callback that could switch this line on or off, so it
        // is hidden here once.
        m_AdminTravelOfferIndexes->GetNode().SetActive(false);
    }
    m_Player = Player::Instance();
    m_Backpack = Backpack::Instance();
    if (!m_Player || !m_Backpack) {
        Log::Error("[TravelScene] The map needs the player and the backpack");
        return;
    }
    // Everything is filled once by hand, and the connections below then keep capacity, energy and
    // kcal in step. Today's journeys and the price have no connection of their own and change only
    // when SyncUI runs again.
    SyncUI();
    m_Backpack->MaxCapacity().evValueChanged.Connect(*this, [this](int, int) { SyncBackpackCapacity(); });
    m_Backpack->MaxEnergy().evValueChanged.Connect(*this, [this](int, int) { SyncBackpackEnergy(); });
    m_Player->Kcal().evValueChanged.Connect(*this, [this](int, int) { SyncKCal(); });
    // What the map's dialogs change, it saves once the frame is over, as the valley does.
    m_Player->GetStorage().evValueChanged.Connect(*this,
                                                  [this](std::string_view, int, int) { m_Dirty = true; });
    m_Backpack->GetStorage().evValueChanged.Connect(*this,
                                                    [this](std::string_view, int, int) { m_Dirty = true; });
    // Experience is asked for separately, so a backpack that counts as empty but still carries
    // experience is unloaded too.
    if (!m_Backpack->IsEmpty() || m_Backpack->Experience() > 0) StartRoutine(PurgeAfterDelay());
    if (const auto& director = SceneDirector::Instance()) {
        // The pointer form of any_cast gives null when the parameters are empty or of another
        // type, so an ordinary switch to this scene shows no arrow.
        if (const auto* learn = std::any_cast<TravelLearn>(&director->sceneLoadParams);
            learn && learn->type != TravelLearn::Type::NONE) {
            ShowLearnArrow(*learn);
        }
    }
}

void TravelScene::OnDestroy() {
    // The routines work on this scene's members, so they are stopped before the base class takes
    // the scene down.
    StopAllRoutines();
    Singleton::OnDestroy();
}

void TravelScene::LateUpdate() {
    if (!m_Dirty) return;
    // Cleared before the save, so that a change raised while saving is kept for the next frame
    // instead of being wiped.
    m_Dirty = false;
    SaveGame(false);
}

void TravelScene::OnPause(bool paused) {
    // Saves on the way into a pause, whether or not the dirty flag is set, and does nothing on the
    // way back.
    if (paused) SaveGame(false);
}

// ---- What it shows

void TravelScene::SyncUI() {
    SyncBackpackEnergy();
    SyncBackpackCapacity();
    SyncKCal();
    // The travelling service comes through Construct and not with the player and the backpack, so
    // its two labels are filled only if it was given.
    if (m_Travelling) {
        m_TodayTravelsLabel->SetText(Lang::GetReplaceString("tm_journeys_today", "__COUNT__",
                                                            std::to_string(m_Travelling->Travels().Value())));
        m_TravelButtonKCalLabel->SetText(std::to_string(m_Travelling->KCalsRequiredForTraveling()));
    }
    if (m_Backpack) m_AdminTravelOfferIndexes->SetText(AdminTravelOfferIndexes(m_Backpack->GetStorage()));
}

void TravelScene::SyncBackpackCapacity() {
    if (!m_Backpack) return;
    m_ItemsBackpackCapacityLabel->SetText(std::to_string(m_Backpack->MaxCapacity().Value()));
    m_ItemsBackpackButton->GetNode().SetActive(m_Backpack->CanUpgradeCapacityLevel());
}

void TravelScene::SyncBackpackEnergy() {
    if (!m_Backpack) return;
    m_EnergyBackpackCapacityLabel->SetText(std::to_string(m_Backpack->MaxEnergy().Value()));
    m_EnergyBackpackButton->GetNode().SetActive(m_Backpack->CanUpgradeEnergyLevel());
}

void TravelScene::SyncKCal() {
    if (m_Player) m_KCalCountLabel->SetText(std::to_string(m_Player->Kcal().Value()));
}

// With 12 valleys visited and offers at 14, 0 and 19, the 0 is left out and the line reads "ADMIN:
// Travel Offers 2,7". An offer at 10 would show as -2, since positions already passed are not
// filtered.
std::string TravelScene::AdminTravelOfferIndexes(const IStorage& backpack) {
    const int visited = backpack.GetValue(Backpack::BOARDS_VISITED);
    std::vector<std::string> ahead;
    for (const char* key : kOfferPositions) {
        if (const int position = backpack.GetValue(key); position > 0)
            ahead.push_back(std::to_string(position - visited));
    }
    return "ADMIN: Travel Offers " +
           (ahead.empty() ? std::string("not found") : fmt::format("{}", fmt::join(ahead, ",")));
}

void TravelScene::OnAdminFeaturesChanged(bool on) {
    if (!IsLive()) {
        Log::Error("TravelScene.OnAdminFeaturesChanged: stop because this is null or destroyed");
        return;
    }
    if (!m_AdminTravelOfferIndexes) {
        Log::Error(
            "TravelScene.OnAdminFeaturesChanged: stop because m_AdminTravelOfferIndexes is null or "
            "destroyed");
        return;
    }
    m_AdminTravelOfferIndexes->GetNode().SetActive(on);
}

// ---- Back from a trip

Routine TravelScene::PurgeAfterDelay() {
    // Nothing is read before the wait, so the unloading works with what the backpack holds once
    // the delay is over.
    co_await Seconds(kPurgeDelay);
    AddExperienceAndPurgeBackpack();
}

void TravelScene::AddExperienceAndPurgeBackpack() {
    if (!m_Player || !m_Backpack) return;
    // The experience leaves the backpack in the step that credits it, so that a quit before the purge
    // cannot credit it again.
    if (const int experience = m_Backpack->Experience(); experience > 0) {
        m_Backpack->GetStorage().SetValue(Kinds::kExp, 0);
        m_Player->AddResources(NKind{Kinds::kExp, experience});
        // A level-up dialog may stay open for as long as the player likes, so the experience is
        // saved now and does not wait for the goods.
        SaveGame(false);
    }
    const Handle<BaseDialog> levelUp = DialogManager::GetDialogFor<ShowLevelUp>();
    if (!levelUp || !levelUp->IsOpen()) {
        PurgeBackpack();
        return;
    }
    // The handler needs the connection that Connect returns only after the handler has been built,
    // so both share it through a pointer. Disconnecting on the first close makes it run once;
    // otherwise a later close of the same dialog would purge again.
    auto connection = std::make_shared<Connection>();
    *connection = levelUp->evDialogDidClose.Connect(*this, [this, connection](BaseDialog&) {
        connection->Disconnect();
        PurgeBackpack();
    });
}

void TravelScene::PurgeBackpack() {
    // Checked again because this may run from the dialog's close event, long after the caller's
    // own check.
    if (!m_Player || !m_Backpack) return;
    // The contents are copied out first, because both the icons and the credits below need them
    // and Clear empties the backpack.
    const int energy = m_Backpack->Energy().Value();
    const std::vector<NKind> items = m_Backpack->GetItems();
    const std::vector<NKind> goods = m_Backpack->GetOfferItems();
    // One running number orders the icons across the three groups. With energy, two items and one
    // offer they get 0, 1, 2 and 3, one icon per entry however large its count.
    int thrown = 0;
    if (energy > 0) ThrowDrop(Kinds::kEnergy, thrown++);
    for (const NKind& item : items) ThrowDrop(item.kind, thrown++);
    for (const NKind& item : goods) ThrowDrop(item.kind, thrown++);

    if (energy > 0) m_Player->AddResources(NKind{Kinds::kEnergy, energy});
    m_Player->AddResources(items);
    m_Player->AddResources(goods);
    m_Backpack->Clear();
    // Both stores reach the disk in one transaction: the goods are never in both, nor in neither.
    SaveGame(false);
}

void TravelScene::ThrowDrop(const std::string& kind, int index) {
    Node& node = m_DropCanvas->AddChild(kind);
    // Keeps the canvas from arranging the icon, whose position is set by hand below.
    node.Add<Box>().SetIgnoresLayout(true);
    // Neither the group nor the picture takes taps, so the buttons underneath stay usable while
    // icons fly over them.
    node.Add<WidgetGroup>().SetBlocksTaps(false);
    Image& picture = AddWidget<Image>(node, "Picture");
    picture.SetKeepsAspect(true);
    picture.SetTapTarget(false);
    picture.GetBox().SetSize({ui::kSlotSize * 0.6f, ui::kSlotSize * 0.6f});
    Images::GetImage(picture, kind);
    DropIcon& icon = node.Add<DropIcon>();
    icon.image = picture;
    // The flight starts at the price on the travel button and ends at the node bound as the drops'
    // target. Both points are in screen coordinates, since the icons live on a canvas apart from
    // the controls.
    icon.SetScreenPosition(CenterOnScreen(m_TravelButtonKCalLabel->GetNode()));
    icon.targetPosition = CenterOnScreen(*m_DropsTarget);
    // They spread to either side before they fly, one after another.
    icon.xbias = Service<Random>().Range(-kDropSpread, kDropSpread) / 10;
    // Number 0 leaves at once and number 3 after three intervals.
    icon.delay = static_cast<float>(index) * DropManager::kIconInterval;
    icon.executeOnStart = true;
    icon.destroyOnHide = true;
    ++m_ThrownDrops;
}

// ---- The learn arrow

void TravelScene::ShowLearnArrow(const TravelLearn& learn) {
    using enum TravelLearn::Type;
    // NONE returns before the timer is touched, so an arrow already showing keeps its place and
    // its remaining time.
    switch (learn.type) {
        case TRAVEL:
            m_LearnArrow->Show(m_TravelButton->GetNode(), TravelLearnArrow::Side::Above, kArrowOffsetUp);
            break;
        case PROVISION:
            m_LearnArrow->Show(m_AddKCalButton->GetNode(), TravelLearnArrow::Side::Below, kArrowOffsetDown);
            // Kept until the kcal button is pressed, which hands it to the dialog.
            m_KCalOpenKind = learn.kind;
            break;
        case BACKPACK:
            m_LearnArrow->Show(m_ItemsBackpackButton->GetNode(), TravelLearnArrow::Side::Below,
                               kArrowOffsetDown);
            break;
        case ENERGY:
            m_LearnArrow->Show(m_EnergyBackpackButton->GetNode(), TravelLearnArrow::Side::Below,
                               kArrowOffsetDown);
            break;
        case NONE:
            return;
    }
    // The earlier timer must go first, or it would hide the newly placed arrow too soon: pointed
    // at second 0 and again at second 2, the arrow would vanish at 3 instead of 5.
    m_LearnArrowHiding.Cancel();
    m_LearnArrowHiding = StartRoutine(HideLearnArrowLater());
}

void TravelScene::HideLearnArrow() {
    m_LearnArrowHiding.Cancel();
    m_LearnArrow->Hide();
}

Routine TravelScene::HideLearnArrowLater() {
    // Its time counts from when the map is in sight, not from while it still fades in.
    co_await Until([] { return SceneDirector::IsUncovered(); });
    co_await Seconds(kLearnArrowSeconds);
    // Hides the arrow directly, because HideLearnArrow would cancel the very task that is running
    // this routine.
    m_LearnArrow->Hide();
}

// ---- The buttons

void TravelScene::OnTravelButtonClick() {
    // Further taps are ignored until the running journey has ended, its messages included.
    if (m_Journey.IsRunning()) return;
    m_Journey = StartRoutine(Journey());
}

Routine TravelScene::Journey() {
    if (!m_Travelling) {
        Log::Error("[TravelScene] No travelling service");
        co_return;
    }
    if (!IsScreenLocked()) DialogManager::Open(ShowScreenLockDialog{});
    // The catch blocks only record what happened, so the lock is taken down in one place before a
    // message opens.
    enum class Outcome { Travelling, NoKCal, Failed } outcome = Outcome::Travelling;
    try {
        co_await m_Travelling->BeginJourney();
    } catch (const NotEnoughResourcesException&) {
        // Too little kcal is an ordinary answer and is not logged as an error; it leads to a
        // message that offers help.
        outcome = Outcome::NoKCal;
    } catch (const std::exception& error) {
        Log::Error("[TravelScene] The journey failed: {}", error.what());
        outcome = Outcome::Failed;
    }
    DismissScreenLock();
    if (outcome == Outcome::NoKCal) {
        ShowNoKCalMessage();
    } else if (outcome == Outcome::Failed) {
        const auto dialog =
            DialogManager::CreateMessageDialog(std::nullopt, Lang::GetString("bad_server_answer"));
        if (dialog) dialog->AddOKButton().Show();
    }
}

void TravelScene::ShowNoKCalMessage() {
    const auto dialog = DialogManager::CreateMessageDialog(std::string(), Lang::GetString("no_kcal"));
    if (!dialog) return;
    dialog->AddOKButton();
    dialog->AddCustomButton(Lang::GetString("bt_help"), MessageRetval::RT_CUSTOM_1);
    // The dialog may still be open when the scene is gone, so the handler holds a Handle that it
    // can test rather than a bare pointer.
    dialog->Show([self = Handle<TravelScene>(this)](const MessageRetval& answer) {
        if (self && answer == MessageRetval::RT_CUSTOM_1) self->ShowLearnArrow(TravelLearn::Provision({}));
        return true;
    });
}

void TravelScene::OnBackpackButtonClick() {
    DialogManager::Open(ShowBackpackUpgradeDialog{});
}

void TravelScene::OnKCalButtonClick() {
    // The exchange empties the stored dish, so the hint works for one opening and the next press
    // opens the dialog without it.
    DialogManager::Open(ShowKCalDialog{.openKind = std::exchange(m_KCalOpenKind, {})});
}

void TravelScene::OnBackToGameButtonClick() {
    // A second tap while the switch is under way is dropped.
    if (const auto& director = SceneDirector::Instance(); director && !director->IsSwitching())
        director->SwitchToScene(SceneDirector::SCENE_GAME, false);
}

// ---- Saving

void TravelScene::SaveGame(bool quit) {
    Log::Info("[TravelScene] Saving level: {}", Utils::ToSavePath(""));
    // Without a state service nothing is stored here, yet a requested quit still goes through.
    if (const auto& state = GameStateService::Instance()) state->SaveGameLocal(kSaveFlags);
    if (!quit) return;
    // End needs a transaction to close, so one is begun if none is open.
    if (!FS::Transaction::IsOpen()) FS::Transaction::Begin(false);
    FS::Transaction::End();
    // Whatever the hooks of the coming pause stage must find a transaction open.
    FS::Transaction::Begin(false);
    Engine::Current().Quit();
}

}  // namespace quoffles
