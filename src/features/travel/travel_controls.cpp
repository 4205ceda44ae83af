/*
 * Runs the player's side of a trip between valleys: it reacts to changes in the backpack and the
 * action points, shows the matching pop-up with the board locked, and turns button clicks into
 * journeys or scene changes. Where the trip stands is read from Travelling, and who lives in the
 * guest houses from the GuestHouseVisits port, afresh at each use, so either may be absent. In a
 * friend's valley OnAwake builds the controls, and OnFriendValleyLoaded later connects the
 * handlers that raise the pop-ups. In the own valley those controls are never built, and the work
 * is emptying the backpack into the player's stores.
 */
#include "features/travel/travel_controls.h"

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/properties/reservable_int_property.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "economy/storage/backpack.h"
#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "features/travel/travelling.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "objects/scene/game_scene_port.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "quests/engine/quest_engine.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/screen_lock_dialog.h"
#include "ui/floating/fade_away.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

// Gives null while nothing provides the port, which the callers treat like having no guest houses.
GuestHouseVisits* Houses() {
    const auto& houses = Port<GuestHouseVisits>::Get();
    return houses ? &*houses : nullptr;
}

void SetCursor(bool enabled) {
    if (const auto view = AreaManager::Instance()) view->SetCursorEnabled(enabled);
}

void SaveGame() {
    if (const auto& scene = Port<IGameScene>::Get()) scene->SaveGame();
}

}  // namespace

// The three ports are provided in both modes, before the early return, because the own valley
// needs them too. The controls and the deed handler belong to a friend's valley alone, so in the
// own valley the view handles stay empty and code that uses them has to test them first.
void TravelControls::OnAwake() {
    Port<ValleyTravel>::Provide(*this);
    Port<TravelMap>::Provide(*this);
    Port<TravelShortcut>::Provide(*this);
    if (m_Mode != ValleyMode::FRIEND) return;
    Build();
    // Work in a valley that a journey reached helps a friend met on the way; a guest's is not one.
    Service<ActionBus>().evDeed.Connect(*this, [this](const Deed& deed) {
        // The extra report carries a different action, so if it comes round to this same handler
        // the test no longer matches and it is not reported again.
        if (deed.action == QuestAction::AC_HELP_ANY_FRIEND && !IsGuestVisit())
            ActionBus::Report(QuestAction::AC_HELP_TRAVEL_FRIEND, deed.kind, deed.amount);
    });
}

// The scene can end with a pop-up open or the camera still on its way to a house, so both locks
// are given back here, whether held or not.
void TravelControls::OnDestroy() {
    m_PopupLock.Release();
    m_ReturnLock.Release();
    Singleton::OnDestroy();
}

// ---- The trip's state

Level* TravelControls::FriendLevel() {
    const auto travelling = Travelling::Instance();
    return travelling ? travelling->FriendLevel() : nullptr;
}

bool TravelControls::IsGuestVisit() const {
    const auto travelling = Travelling::Instance();
    return travelling && travelling->Guest().has_value();
}

// Null without a trip, a loaded level or an owner. The pointer belongs to the level, so code that
// runs later, such as a dialog's answer, must copy what it needs instead of keeping it.
const LevelOwner* TravelControls::Owner() const {
    const auto travelling = Travelling::Instance();
    Level* level = travelling ? travelling->FriendLevel() : nullptr;
    return level ? level->Owner().get() : nullptr;
}

// Clears the pop-up state first, so that the new valley starts with the board unlocked and the
// cursor on. The handlers are connected only here, after loading, not in OnAwake.
void TravelControls::OnFriendValleyLoaded() {
    if (m_Mode != ValleyMode::FRIEND) return;
    HidePopups();
    if (Player* player = Player::Instance().Get()) {
        player->FriendFarmActionPoints().evValueChanged.Connect(
            *this, [this](int, int) { OnFFActionPointsChange(); });
        player->GetBackpack().GetStorage().evValueChanged.Connect(
            *this, [this](std::string_view, int, int) { OnBackpackContentsChange(); });
    }
    UpdateBackpackSize();
    UpdateGuestHouseControlButton();
}

// ---- The backpack

void TravelControls::UpdateBackpackSize() {
    // The size is the filled share of the backpack: 6 items with room for 24 give 0.25. The casts
    // keep that from being cut to 0 by integer division, and a capacity of 0 counts as full
    // instead of dividing by it.
    const auto hedgehog = Hedgehog::Instance();
    const auto backpack = Backpack::Instance();
    if (!hedgehog || !backpack) return;
    const int capacity = backpack->MaxCapacity().Value();
    const float fill =
        capacity > 0 ? static_cast<float>(backpack->GetItemsCount()) / static_cast<float>(capacity) : 1;
    hedgehog->Clothes().SetBackpackSize(fill);
}

// Runs on each change in the backpack's storage but acts only once the backpack is full. Then it
// replaces whatever pop-up is up, including the one about spent points.
void TravelControls::OnBackpackContentsChange() {
    if (m_Mode != ValleyMode::FRIEND) return;
    UpdateBackpackSize();
    const auto backpack = Backpack::Instance();
    if (!backpack || !backpack->IsFull()) return;
    const Popup popup = IsGuestVisit() ? Popup::GoBackHomeFromGuest : Popup::GoBackHome;
    // Further changes while the backpack stays full end here; otherwise each would rebuild the
    // pop-up and pull the camera back to the hedgehog.
    if (m_Shown == popup) return;
    ShowPopup(popup, true);
    if (const auto view = AreaManager::Instance()) {
        if (const auto hedgehog = Hedgehog::Instance()) view->ShowTarget(&hedgehog->GetNode(), false);
    }
}

// Two counts matter here: Value() is what can still be promised to new work, Commited() also
// includes points promised but not yet spent. With the last point in use they are 0 and 1, and the
// pop-up appears with its button off; once that point is spent both are 0, and it is shown again
// with the button on. While Value() is above 0 no pop-up is raised.
void TravelControls::OnFFActionPointsChange() {
    if (m_Mode != ValleyMode::FRIEND) return;
    const auto backpack = Backpack::Instance();
    // A full backpack has its own pop-up, which the one about points must not replace.
    if (backpack && backpack->IsFull()) return;
    Player* player = Player::Instance().Get();
    if (!player) return;
    ReservableIntProperty& points = player->FriendFarmActionPoints();
    Popup popup = Popup::NextFarm;
    if (const auto travelling = Travelling::Instance(); travelling && travelling->Guest()) {
        const UserId guest = travelling->Guest()->id;
        if (GuestHouseVisits* houses = Houses()) {
            if (houses->SlotActionPoints(guest)) {
                // A spent guest gets a full set of points again at once, but with a time from
                // which they count, one day ahead: at server time 1,000 that is 87,400. Unspent
                // points are stored without a time, and the committed count is used so that points
                // still promised to running work are not lost from the slot.
                if (points.Commited() == 0) {
                    houses->SetSlotActionPoints(guest, kGuestActionPoints,
                                                static_cast<double>(Utils::ServerTime()) + kGuestVisitPause);
                } else {
                    houses->SetSlotActionPoints(guest, points.Commited(), std::nullopt);
                }
            }
            // Searched after the slot was written, so that the answer rests on this guest's new
            // state. When no other visit is possible, the pop-up offers the way home instead of
            // the next valley.
            if (!houses->FindGuestWithAvailableActionPoints(guest)) popup = Popup::GoBackHomeFromGuest;
        } else {
            popup = Popup::GoBackHomeFromGuest;
        }
    }
    if (points.Commited() == 0) {
        ShowPopup(popup, true);
    } else if (points.Value() == 0) {
        // Every point is promised to work still under way: the button waits for the last one.
        ShowPopup(popup, false);
    }
}

// The hedgehog only decides where the icons start. Without one they start at the zero point, and
// the goods are credited all the same.
void TravelControls::PurgeBackpack() {
    if (m_Mode != ValleyMode::SELF) return;
    const auto hedgehog = Hedgehog::Instance();
    if (hedgehog) {
        PurgeBackpack(DropOrigin(hedgehog->GetNode()));
    } else {
        PurgeBackpack(DropOrigin(Vec2(0)));
    }
}

void TravelControls::PurgeBackpack(const DropOrigin& source) {
    Player* player = Player::Instance().Get();
    const auto backpack = Backpack::Instance();
    if (!player || !backpack) return;
    // What was earned away counts the moment it is home, in the same step that takes it out of the bag, so a
    // quit on either side of it neither loses it nor credits it twice.
    if (const int experience = backpack->Experience(); experience > 0) {
        backpack->GetStorage().SetValue(Kinds::kExp, 0);
        player->AddResources(NKind(Kinds::kExp, experience));
    }
    DropManager* drops = DropManager::Instance().Get();
    float delay = 0;
    if (const int energy = backpack->Energy().Value(); energy > 0) {
        if (drops) drops->CreateDropIcon(Kinds::kEnergy, source, 0);
        player->AddResources(NKind(Kinds::kEnergy, energy));
    }
    // Only the icons are spread over time; each item is credited at once. Energy flies at 0
    // seconds, the first item at 0.15, the second at 0.30, and the goods from the trader carry on
    // the same count. Without a DropManager the icons are skipped and the crediting still happens.
    const auto fly = [&](const NKind& item) {
        delay += kPurgeInterval;
        if (drops) drops->CreateDropIcon(item.kind, source, delay);
        player->ConsumeDrop(item);
    };
    for (const NKind& item : backpack->GetItems()) fly(item);
    for (const NKind& item : backpack->GetOfferItems()) fly(item);
    // Comes last, since the loops above read their items out of the backpack.
    backpack->Clear();
}

// Back home, moves the camera to the house of the guest just visited and empties the backpack from
// there. The house falls back to "bl_house" when none is recorded for the guest, and the first
// board object of that kind is taken.
void TravelControls::ReturnFromGuest(const UserId& guest) {
    if (m_Mode != ValleyMode::SELF) return;
    std::string house = "bl_house";
    if (GuestHouseVisits* houses = Houses()) house = houses->HouseOfGuest(guest).value_or(house);
    Board* board = ImportLevel::HasInstance() ? ImportLevel::Instance()->GetBoard() : nullptr;
    BoardObject* building = nullptr;
    if (board) {
        for (BoardObject& object : board->GetBoardObjects(std::string_view(house))) {
            building = &object;
            break;
        }
    }
    const auto view = AreaManager::Instance();
    // With no such building on the board, or no view to move, the goods must still reach the
    // player, so the backpack is emptied at once from the hedgehog.
    if (!building || !view) {
        PurgeBackpack();
        return;
    }
    SetCursor(false);
    // Board and cursor stay off until the camera has finished; the callback below turns both back
    // on, so every path through it has to reach those two lines.
    m_ReturnLock = BoardLock(std::string(kReturnLockReason));
    // The building may be gone by the time the camera is done. The handle then tests false and the
    // icons start from the hedgehog.
    Handle<BoardObject> target(*building);
    view->ShowTarget(&building->GetNode(), false, [this, target](bool) {
        if (target) {
            PurgeBackpack(DropOrigin(target->GetNode()));
        } else {
            PurgeBackpack();
        }
        SetCursor(true);
        m_ReturnLock.Release();
    });
}

// ---- Going on

void TravelControls::VisitGuest(const Guest& guest) {
    // Saves before the trip starts, because the journey leads away from the current valley.
    const auto travelling = Travelling::Instance();
    if (!travelling) return;
    SaveGame();
    StartTask(ExecuteTravelTask(travelling->VisitGuest(guest)));
}

// On a guest visit the next stop is another guest with points left, and home when there is none;
// ExitFromFriendFarm asks no question in that case. On an ordinary journey Travelling picks the
// next valley.
void TravelControls::OnTravelNextFarmButtonClick() {
    const auto travelling = Travelling::Instance();
    if (!travelling) return;
    if (travelling->Guest()) {
        GuestHouseVisits* houses = Houses();
        if (const auto next =
                houses ? houses->FindGuestWithAvailableActionPoints(travelling->Guest()->id) : std::nullopt) {
            VisitGuest(*next);
        } else {
            ExitFromFriendFarm();
        }
        return;
    }
    StartTask(ExecuteTravelTask(travelling->ContinueJourney()));
}

// Keeps the screen locked while the trip's task runs. The task is taken by value, so the coroutine
// owns it for as long as it waits.
Task<> TravelControls::ExecuteTravelTask(Task<> task) {
    const auto shown = [] {
        const auto lock = DialogManager::GetDialog<ScreenLockDialog>();
        return lock && lock->IsOpen();
    };
    // A lock dialog that is already open is reused, not opened twice. It is looked up again
    // afterwards, because it may have been closed during the wait.
    if (!shown()) DialogManager::Open(ShowScreenLockDialog{});
    bool failed = false;
    try {
        co_await task;
    } catch (const std::exception& error) {
        Log::Error("The trip failed: {}", error.what());
        // Only noted here, so that the lock dialog is dismissed before the message is shown.
        failed = true;
    }
    if (shown()) DialogManager::GetDialog<ScreenLockDialog>()->Dismiss();
    if (failed) {
        const auto dialog =
            DialogManager::CreateMessageDialog(std::nullopt, Lang::GetString("bad_server_answer"));
        dialog->AddOKButton();
        dialog->Show();
    }
}

// Three ways out: a guest visit saves and returns to the home scene, even with a full backpack; a
// full backpack in a friend's valley goes straight to the travel map; with room left, the player
// is asked first. The pop-ups for a full backpack and a finished guest visit use this too and
// therefore never bring up the question.
void TravelControls::ExitFromFriendFarm() {
    const auto backpack = Backpack::Instance();
    if ((backpack && backpack->IsFull()) || IsGuestVisit()) {
        if (!IsGuestVisit()) {
            SwitchToTravelScene(TravelLearn{});
            return;
        }
        SaveGame();
        SceneDirector::Instance()->SwitchToScene(SceneDirector::SCENE_GAME, true);
        return;
    }
    const auto dialog = DialogManager::CreateMessageDialog(Lang::GetString("message"),
                                                           Lang::GetString("confirm_travel_map_exit"));
    dialog->AddNOButton();
    dialog->AddOKButton(Lang::GetString("bt_yes"));
    dialog->Show([this](const MessageRetval& answer) {
        if (answer == MessageRetval::RT_YES) SwitchToTravelScene(TravelLearn{});
        return true;
    });
}

int TravelControls::JourneyKcal() const {
    const auto travelling = Travelling::Instance();
    return travelling ? travelling->KCalsRequiredForTraveling() : 0;
}

// The flag is set before saving and never cleared in this class, so one controls object starts
// this switch at most once. A second call, such as a double click, is logged and its `learn`
// dropped.
void TravelControls::SwitchToTravelScene(const TravelLearn& learn) {
    if (m_SwitchingToTravelScene) {
        Log::Error("TRAVEL double scene load");
        return;
    }
    m_SwitchingToTravelScene = true;
    SaveGame();
    SceneDirector::Instance()->SwitchToScene(SceneDirector::SCENE_TRAVEL, true, learn);
}

// Travelling is open from the moment the quest engine holds the quest, and stays open once the
// quest is complete.
bool TravelControls::IsTravelOpen() const {
    const auto quests = QuestEngine::Instance();
    return quests && (quests->GetQuest(kTravelQuest) || quests->IsQuestComplete(kTravelQuest));
}

// ---- The guest houses

void TravelControls::UpdateGuestHouseControlButton() {
    Node* button = m_GuestHouseButton.Get();
    if (!button) return;
    GuestHouseVisits* houses = Houses();
    const LevelOwner* owner = Owner();
    // The button stays hidden until at least one house is repaired and the valley's owner is
    // known. After that its label and heart show whether the owner already lives in a house.
    if (!houses || !houses->HasRepairedHouses() || !owner) {
        button->SetActive(false);
        return;
    }
    const bool lives = houses->HouseOfGuest(owner->ID()).has_value();
    button->SetActive(true);
    if (Node* heart = m_GuestHouseHeartIcon.Get()) heart->SetActive(lives);
    if (Label* label = m_GuestHouseControlButtonLabel.Get())
        label->SetText(Lang::GetString(lives ? "bt_evict" : "bt_invite"));
}

// Decides between moving out and moving in by the same HouseOfGuest test that chose the button's
// label. Moving out asks first; moving in happens at once.
void TravelControls::OnGuestHouseControlButtonClick() {
    GuestHouseVisits* houses = Houses();
    const LevelOwner* owner = Owner();
    if (!houses || !owner) return;
    // The nickname is another player's text and goes into messages that may read markup, so its
    // special characters are escaped.
    const std::string name = EscapeMarkup(owner->Nickname());
    if (houses->HouseOfGuest(owner->ID())) {
        const auto dialog = DialogManager::CreateMessageDialog(
            Lang::GetString("message"), Lang::GetReplaceString("guest_house_moveout", "__NAME__", name));
        dialog->AddOKButton();
        dialog->AddNOButton();
        const UserId id = owner->ID();
        dialog->Show([this, id, name](const MessageRetval& answer) {
            if (answer != MessageRetval::RT_YES) return true;
            // The answer comes later than the click, so the port is asked again instead of keeping
            // the earlier pointer, and the id was copied for the same reason.
            if (GuestHouseVisits* now = Houses()) now->MoveOut(id);
            FadeAway::Instance()->Message(Lang::GetReplaceString("guest_house_moved_out", "__NAME__", name),
                                          FadeAway::FontColor::RED, FadeAway::FontSize::MEDIUM);
            UpdateGuestHouseControlButton();
            return true;
        });
        return;
    }
    if (houses->MoveIn(*owner)) {
        FadeAway::Instance()->Message(Lang::GetReplaceString("guest_house_moved_in", "__NAME__", name),
                                      FadeAway::FontColor::GREEN, FadeAway::FontSize::MEDIUM);
        UpdateGuestHouseControlButton();
    } else {
        FadeAway::Instance()->Message(Lang::GetString("guest_house_no_space"), FadeAway::FontColor::RED,
                                      FadeAway::FontSize::MEDIUM);
    }
}

// ---- The pop-ups

TravelControls::Popup TravelControls::ShownPopup() const {
    return m_Shown;
}

bool TravelControls::IsPopupButtonInteractable() const {
    // Must come before the array access: Index(Popup::None) is -1.
    if (m_Shown == Popup::None) return false;
    const Button* button = m_PopupButtons[Index(m_Shown)].Get();
    return button && button->IsInteractableSelf();
}

// Hiding first keeps at most one pop-up visible, but it also releases the board and turns the
// cursor on, so LockBoard has to come after it.
void TravelControls::ShowPopup(Popup popup, bool buttonUsable) {
    HidePopups();
    m_Shown = popup;
    if (Node* node = m_Popups[Index(popup)].Get()) node->SetActive(true);
    if (Button* button = m_PopupButtons[Index(popup)].Get()) button->SetInteractable(buttonUsable);
    LockBoard();
}

void TravelControls::HidePopups() {
    for (const Handle<Node>& node : m_Popups) {
        if (Node* shown = node.Get()) shown->SetActive(false);
    }
    m_Shown = Popup::None;
    m_PopupLock.Release();
    SetCursor(true);
}

void TravelControls::LockBoard() {
    SetCursor(false);
    // The pop-up is what there is to read now; the hint of what was last tapped would lie over it.
    if (const auto view = AreaManager::Instance()) view->ResetHintPanel();
    if (!m_PopupLock.IsHeld()) m_PopupLock = BoardLock(std::string(kBackpackLockReason));
}

}  // namespace quoffles
