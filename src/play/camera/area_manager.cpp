/*
 * Ties the loaded valley's board to its camera, pointer, hint panel and dialogs. OnAwake sets up
 * the ports, culling and camera size and leaves the frame update off; SetBoard supplies the board
 * and grid; Start subscribes to the services that exist; Init turns the view on. Registered
 * objects are attached to the culling nodes and marked on the grid, and unregistered ones are
 * detached and destroyed here. Dragging is governed by a counter of disables, and the control mode
 * decides whether the pointer and the help button show.
 */
#include "play/camera/area_manager.h"

#include <cmath>
#include <limits>

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "board/objects/object_pictures.h"
#include "core/data/data_registry.h"
#include "core/display/fps.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/hit_shapes.h"
#include "engine/input/hit_testing.h"
#include "engine/platform/device.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "objects/active/active_object.h"
#include "play/camera/board_taps.h"
#include "play/camera/camera_ports.h"
#include "play/camera/centre_pointer.h"
#include "play/camera/free_place.h"
#include "play/modes/mode_manager.h"
#include "save/game_state/game_state_service.h"
#include "sdk/admin/admin_service.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {

AreaManager::AreaManager(Handle<Camera> camera, const Rect& map)
    : m_Camera(std::move(camera)), m_MapSize(map) {}

// The reference lets a caller store a zoom as well as read it. OnAwake prefers a stored value to
// the size it would otherwise compute.
std::optional<float>& AreaManager::LastCamZoom() {
    // Lives for the run, as the zoom does, and starts empty with each launch.
    struct Zoom {
        std::optional<float> size;
    };
    return Service<Zoom>().size;
}

void AreaManager::OnAwake() {
    Port<BoardInteraction>::Provide(*this);
    Port<BubbleBoard>::Provide(*this);
    Port<CellVisibility>::Provide(*this);
    GetNode().Add<ScreenCatcher>();
    m_Vertical = OrientationService::HasInstance()
                     ? OrientationService::Instance()->IsVertical()
                     : Service<Screen>().GetOrientation() == Orientation::Portrait;
    m_Culling.emplace(GetNode(), m_MapSize);
    Camera& camera = GetCamera();
    if (const auto& zoom = LastCamZoom()) {
        camera.SetSize(*zoom);
    } else {
        const Vec2 screen = Service<Screen>().Size();
        // Landscape scales the scene by height over width, so a 2000 by 1000 screen starts from
        // half of kSceneSize. Above 100 dpi the result is scaled again in proportion to dpi / 485:
        // 485 dpi leaves it unchanged and 970 doubles it.
        float size = m_Vertical ? kSceneSize : kSceneSize * screen.y / screen.x;
        if (const float dpi = Service<Device>().Dpi(); dpi > 100) size = size * dpi / 485;
        camera.SetSize(size);
    }
    m_Pointer = CentrePointer::AddTo(GetNode());
    // The pointer has to exist before this call, since SetCursorEnabled does nothing without one.
    SetCursorEnabled(false);
    m_DesiredCameraPosition = CameraPosition();
    // The frame update waits for Init.
    SetEnabled(false);
}

void AreaManager::Start() {
    m_DesiredCameraPosition = CameraPosition();
    // The grid is present here only if SetBoard has already run; Init goes over the unlocked areas
    // again on its first call.
    if (m_Grid) {
        for (const int area : m_Grid->GetUnlockedAreas()) RebuildColliders(area);
    }
    if (DialogManager::HasInstance()) {
        DialogManager::Instance()->evDialogDidOpen.Connect(*this, [this](BaseDialog&) { OnDialogDidOpen(); });
        DialogManager::Instance()->evDialogDidClose.Connect(*this,
                                                            [this](BaseDialog&) { OnDialogDidClose(); });
    }
    if (Player::HasInstance()) {
        Player& player = *Player::Instance();
        // Pictures are reloaded object by object, and objects without a visual layer are passed
        // over. The board is checked when the event arrives, because this subscription does not
        // depend on SetBoard.
        player.evQualityLevelChanged.Connect(*this, [this](int) {
            if (!m_Board) return;
            const auto& pictures = Port<ObjectPictures>::Get();
            if (!pictures) return;
            for (BoardObject& obj : m_Board->GetBoardObjects()) {
                if (Node* layer = obj.VisualLayer()) pictures->Reload(*layer);
            }
        });
        player.evControlModeChanged.Connect(*this, &AreaManager::UpdateControlMode);
        // The event reports only later changes, so the mode already in force is applied by hand.
        UpdateControlMode(player.GetControlMode());
    }
    if (ModeManager::HasInstance())
        ModeManager::Instance()->evChangeMode.Connect(*this, [this](ModeManager::Mode) { OnModeChanged(); });
    // The screen's resize event stands in when there is no orientation service, matching the
    // fallback that OnAwake uses for m_Vertical.
    if (OrientationService::HasInstance()) {
        OrientationService::Instance()->evOrientationChanged.Connect(*this,
                                                                     &AreaManager::OnOrientationChanged);
    } else {
        Service<Screen>().evResized.Connect(*this, &AreaManager::OnOrientationChanged);
    }
    m_Culling->UpdateVisibility(GetCamera(), false, false);
}

void AreaManager::OnDestroy() {
    // Gives up a raised frame rate before the view goes, as the flag that remembers it goes too.
    SkipFPS();
    Singleton<AreaManager>::OnDestroy();
}

Camera& AreaManager::GetCamera() const {
    return *m_Camera;
}

// The result is above zero even when the device reports 0, so it can serve as a divisor.
float AreaManager::DpiOf() const {
    const float dpi = Service<Device>().Dpi();
    return dpi > 0 ? dpi : 100;
}

ControlMode AreaManager::GetControlMode() const {
    // Without a player the mode is FingerTouch, which also keeps the centre pointer hidden.
    return Player::HasInstance() ? Player::Instance()->GetControlMode() : ControlMode::FingerTouch;
}

bool AreaManager::IsFingerTouch() const {
    return GetControlMode() == ControlMode::FingerTouch;
}

Vec2 AreaManager::ScreenToWorld(Vec2 screen) const {
    return GetCamera().ScreenToWorld(screen);
}

Cell AreaManager::CellAt(Vec2 world) const {
    return Isometric::ScreenToPos(world);
}

bool AreaManager::IsCellOpen(Cell cell) const {
    // The bounds test comes first, so the area is looked up only for cells inside the grid. Until
    // a board is set, no cell is open.
    return m_Grid && m_Grid->IsInGrid(cell) && m_Grid->IsAreaUnlocked(cell);
}

// ---- The board

void AreaManager::SetBoard(Board& board) {
    // Both pointers are set before the subscriptions, because the registration handler leads to
    // UpdateGrid, which skips marking cells while m_Board is null.
    m_Board = &board;
    m_Grid = &board.Grid();
    board.ConnectIncludingOld(*this, [this](BoardObject& obj) { OnBoardObjectRegistered(obj); });
    board.evObjectUnregistered.Connect(*this, &AreaManager::OnBoardObjectUnregistered);
    m_Grid->evAreaUnlocked.Connect(*this, &AreaManager::RebuildColliders);
}

void AreaManager::Init() {
    SetEnabled(true);
    SetCursorEnabled(true);
    // A repeated call turns the frame update and pointer back on but stops here. Going further
    // would take back a disable that belongs to someone else and subscribe to the admin switch
    // again.
    if (std::exchange(m_Initialised, true)) return;
    EnableInteraction("Init");
    if (m_Grid) {
        for (const int area : m_Grid->GetUnlockedAreas()) RebuildColliders(area);
    }
    // The admin's switch opens areas, so it waits for the level's own.
    if (const Handle<AdminService> admin = AdminService::Instance()) {
        admin->WatchAdminFeatures(*this, [this](bool on) { OnAdminFeatures(on); });
    }
}

void AreaManager::ShowHome() {
    const Vec3 home = Isometric::PosToScreen(Vec2(kHomeCell));
    // Shifts the camera by the gap between the home cell and the point now looked at. With home at
    // (10, 4) and the point at (7, 5), the camera moves by (3, -1) and keeps its depth.
    SetCameraPosition(CameraPosition() + Vec3(Vec2(home) - Vec2(PointPosition()), 0));
}

void AreaManager::UpdateGrid(BoardObject& obj) {
    // Attaching does not depend on registration, but only a registered object may occupy cells.
    if (m_Culling) m_Culling->Attach(obj.GetNode());
    if (m_Board && m_Board->IsObjectRegistered(obj)) m_Board->SetBusy(obj);
}

void AreaManager::Clear() {
    if (m_Culling) m_Culling->Clear();
}

bool AreaManager::GetFreePlace(Cell start, Vec2i size, Cell& result, int depth) const {
    // On failure the caller finds its own start cell in the result, so the return value is what
    // tells the two cases apart.
    result = start;
    if (!m_Board) return false;
    const std::optional<Cell> found = FindFreePlace(*m_Board, start, size, depth);
    if (found) result = *found;
    return found.has_value();
}

void AreaManager::OnBoardObjectRegistered(BoardObject& obj) {
    UpdateGrid(obj);
    if (auto* active = dynamic_cast<ActiveObject*>(&obj)) {
        active->evObjectSelected.Connect(*this, [](ActiveObject& selected) {
            const auto& hints = Port<BoardHintPanel>::Get();
            // The panel is left alone if it already shows this object, and a deselection, which
            // raises the same event, does not change it.
            if (hints && selected.Selected() && hints->HintObject() != &selected)
                hints->SetHintObject(&selected);
        });
    }
}

void AreaManager::OnBoardObjectUnregistered(BoardObject& obj) {
    // The board's objects hang under the culling nodes: what leaves the board is taken out and destroyed.
    if (Node* top = GetNode().Parent()) obj.GetNode().SetParent(*top, Keep::WorldPosition);
    if (auto* active = dynamic_cast<ActiveObject*>(&obj)) active->evObjectSelected.Disconnect(*this);
    // The panel has to let go before the node is destroyed below, or it would go on pointing at an
    // object that is gone.
    if (const auto& hints = Port<BoardHintPanel>::Get(); hints && hints->HintObject() == &obj) {
        hints->SetHintObject(nullptr);
    }
    obj.GetNode().Destroy();
}

void AreaManager::RebuildColliders(int area) {
    if (!m_Board || !m_Grid) return;
    for (BoardObject& obj : m_Board->GetBoardObjects()) {
        // Only marks the colliders as dirty. An object belongs to the area of its Position(), even
        // if its other cells reach into a neighbouring one.
        if (m_Grid->GetAreaID(obj.Position()) == area) obj.SetDirty(DirtyFlags::COLLIDER);
    }
}

void AreaManager::OnAdminFeatures(bool on) {
    // Only while an admin looks at a player's valley.
    if (!m_Grid || !GameStateService::HasInstance() || GameStateService::Instance()->AdminLogin().empty())
        return;
    if (on) {
        for (const Data::ExpansionItem& expansion : DataRegistry::Expansions().Items()) {
            // Areas that are already open are not recorded, so switching off closes just those
            // opened here. With 1 and 2 open out of 1 to 4, switching on opens and records 3 and
            // 4, and switching off locks 3 and 4 again.
            if (m_Grid->IsAreaUnlocked(expansion.id)) continue;
            m_Grid->SetAreaUnlocked(expansion.id, true, false);
            m_AreasOpenedByAdminFeatures.insert(expansion.id);
        }
    } else {
        // The exchange empties the set, so switching off twice locks nothing the second time.
        for (const int area : std::exchange(m_AreasOpenedByAdminFeatures, {})) {
            m_Grid->SetAreaUnlocked(area, false, false);
        }
    }
}

// ---- Interaction

void AreaManager::DisableInteraction(std::string_view /*reason*/) {
    m_IsDragging = false;
    // Disables nest: after two of them, two enables are needed before the counter is back where it
    // was. A drag in progress ends at once.
    ++m_DisableDragCounter;
}

void AreaManager::EnableInteraction(std::string_view reason) {
    Log::Info("DD: {} - enable", reason);
    // An enable without a matching disable is logged and ignored, which keeps the counter from
    // going below zero.
    if (m_DisableDragCounter == 0) {
        Log::Error("Drag mode is already enabled!!!");
        return;
    }
    --m_DisableDragCounter;
    m_IsDragging = false;
}

bool AreaManager::CursorEnabled() const {
    return m_Pointer && m_Pointer->IsActiveSelf();
}

void AreaManager::SetCursorEnabled(bool enabled) {
    // Asking for the pointer in FingerTouch mode hides it, so callers such as Init need not check
    // the mode.
    if (Node* pointer = m_Pointer.Get()) pointer->SetActive(enabled && !IsFingerTouch());
}

void AreaManager::SetFertilizingAreaEnabled(bool enabled) {
    if (Node* pointer = m_Pointer.Get()) pointer->Get<CentrePointer>()->SetFertilizingArea(enabled);
}

void AreaManager::SetCursorIcon(CursorIcon icon) {
    if (Node* pointer = m_Pointer.Get()) pointer->Get<CentrePointer>()->SetIcon(static_cast<int>(icon));
}

// The pointer and help button calls read the mode from the player, not from this argument, so the
// player must already hold the new mode when this runs.
void AreaManager::UpdateControlMode(ControlMode mode) {
    switch (mode) {
        case ControlMode::FingerTouch:
            SetCursorEnabled(false);
            HideHelpActionButton();
            break;
        case ControlMode::IconTouch:
            SetCursorEnabled(true);
            HideHelpActionButton();
            break;
        case ControlMode::HelpAction:
            SetCursorEnabled(true);
            // The previous selection is dropped before the button appears, so that it does not
            // come up for an old object.
            ResetHelpActionButton();
            ShowHelpActionButton();
            break;
    }
}

void AreaManager::ShowHelpActionButton() {
    // The mode is checked here, so OnDialogDidClose can call this even if the mode changed under
    // the dialog.
    if (m_EvShowTarget || GetControlMode() != ControlMode::HelpAction) return;
    if (const auto& help = Port<HelpActionPointer>::Get()) help->ShowHelp();
}

void AreaManager::HideHelpActionButton() {
    if (const auto& help = Port<HelpActionPointer>::Get()) help->HideHelp();
}

void AreaManager::ResetHelpActionButton() {
    if (const auto& help = Port<HelpActionPointer>::Get()) help->ResetSelectObject();
}

void AreaManager::ResetHintPanel() {
    if (const auto& hints = Port<BoardHintPanel>::Get()) hints->SetHintObject(nullptr);
}

void AreaManager::OnHelpActionClick() {
    StartClickAnimation();
    // A selected NPC takes the click first. Only if it did not act is the click passed on as a tap
    // at the position of the last selected object.
    if (const auto& help = Port<HelpActionPointer>::Get(); help && help->ActOnSelectedNpc()) return;
    const auto& taps = Port<BoardTaps>::Get();
    if (!taps) return;
    if (BoardObject* selected = taps->LastSelectObject()) taps->UpdateClick(Vec2(selected->Position()));
}

void AreaManager::OnModeChanged() {
    m_ModeChanged.Raise();
    // Runs after the listeners, so the arrow ends up hidden even if one of them has just shown it.
    if (ModeManager::Instance()->mode() == ModeManager::Mode::MOVE_OBJECT) SetArrowShown(false);
}

bool AreaManager::IsFishing() const {
    return ModeManager::HasInstance() && ModeManager::Instance()->mode() == ModeManager::Mode::FISHING;
}

bool AreaManager::IsCellVisible(Cell cell) {
    // A small circle on the cell's middle, against what lies between the camera and the cell.
    constexpr float kProbeRadius = 0.25f;
    const Vec3 middle = Isometric::PosToScreen(Vec2(cell));
    // The far limit is the largest float below the cell's own depth, so a shape lying exactly at
    // that depth does not count as covering the cell.
    const HitQuery query{.point = Vec2(middle),
                         .radius = kProbeRadius,
                         .minDepth = GetCamera().GetNode().WorldPosition().z,
                         .maxDepth = std::nextafter(middle.z, -std::numeric_limits<float>::infinity())};
    return Service<HitShapes>().Nearest(query) == nullptr;
}

void AreaManager::SetArrowShown(bool shown) {
    if (const auto& arrow = Port<HedgehogArrow>::Get()) arrow->SetArrowShown(shown);
}

void AreaManager::RaiseFPS() {
    // The flag makes repeated calls harmless and lets SkipFPS lower the rate only if it was raised
    // here.
    if (std::exchange(m_DropFPS, true)) return;
    FPS::UseMaxFPS();
}

void AreaManager::SkipFPS() {
    if (std::exchange(m_DropFPS, false)) FPS::UseMinFPS();
}

void AreaManager::StartClickAnimation() {
    // The previous click's sequence is handed in and the new one kept for the next click.
    if (Node* pointer = m_Pointer.Get())
        m_ClickSequence = pointer->Get<CentrePointer>()->PlayClick(m_ClickSequence);
}

// ---- Dialogs

void AreaManager::OnDialogDidOpen() {
    // Only the first dialog saves the help button's state. By the second the button is already
    // hidden, and saving again would record false and lose it.
    if (DialogManager::Instance()->NumberOfOpenedDialogs() == 1) {
        const auto& hints = Port<BoardHintPanel>::Get();
        const auto& help = Port<HelpActionPointer>::Get();
        m_SavedHelpShown = help && help->IsHelpShown();
        if (hints) hints->SetHintShown(false);
        if (help) help->HideHelp();
    }
    // Fishing goes on under its own dialogs; every other mode ends.
    if (ModeManager::HasInstance() && ModeManager::Instance()->mode() != ModeManager::Mode::FISHING) {
        ModeManager::Instance()->ExitCurrentMode();
    }
}

void AreaManager::OnDialogDidClose() {
    if (DialogManager::Instance()->HasOpenedDialogs()) return;
    // Only the dialogs hide the panel, so with the last gone it is shown again; also after one that opened
    // while the valley was loading, before this view listened.
    if (const auto& hints = Port<BoardHintPanel>::Get()) hints->SetHintShown(true);
    if (m_SavedHelpShown) ShowHelpActionButton();
}

}  // namespace quoffles
