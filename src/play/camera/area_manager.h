#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string_view>

#include "board/path/walk_ports.h"
#include "core/level/cell.h"
#include "engine/animation/tween.h"
#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/singleton.h"
#include "play/camera/culling_grid.h"
#include "ui/bubbles/bubble_board.h"
#include "ui/dialogs/board_lock.h"

namespace quoffles {

class Board;
class BoardObject;
class Camera;
class GameGrid;
enum class ControlMode;

/// The view of the board: it keeps the camera over the map, pans it by drags with inertia, zooms it by
/// pinches and the wheel, glides it to targets, turns touches into cells for the tap dispatch (BoardTaps),
/// switches off what lies off screen, and counts the reasons that block the board's input (it provides
/// BoardInteraction). It also tells the speech bubbles of taps and mode changes (BubbleBoard) and the path
/// finder which cells the camera sees unhidden (CellVisibility). A service of the game scene, on a node of
/// its own that also catches the board's pointers; the camera is another node's.
///
/// The level's loader hands it the board (SetBoard), places the view (ShowHome or SetCameraPosition), and
/// calls Init once the first objects stand. Until then the board takes no input.
class AreaManager final : public Singleton<AreaManager>,
                          public BoardInteraction,
                          public BubbleBoard,
                          public CellVisibility,
                          public PressHandler,
                          public ClickHandler,
                          public DragHandler,
                          public Interfaces::IPinchGestureHandler {
public:
    enum class CursorIcon { IconNone, IconMove, IconStorage };

    /// The cell that the view opens over: the house.
    static constexpr Cell kHomeCell{110, 88};
    /// The camera's size upright before any zoom; on its side the long side spans as much.
    static constexpr float kSceneSize = 5;
    static constexpr float kOffsetCameraZ = 25;

    /// `map` is the world rectangle that the view may show.
    AreaManager(Handle<Camera> camera, const Rect& map);

    // ---- Set up by the level's loader

    /// Places and watches the board's objects, those there already too.
    void SetBoard(Board& board);
    Board* GetBoard() const { return m_Board; }
    /// The player has let go of the board after dragging it.
    Signal<> evDragEnded;
    /// Turns the view on and lets the board take input.
    void Init();
    /// Puts the view point over the house.
    void ShowHome();

    // ---- The camera

    /// Clamped into the map when `lockBoard`; otherwise the camera goes there, and springs back later.
    void SetCameraPosition(Vec3 position, bool lockBoard = true);
    Vec3 CameraPosition() const;
    /// A point kept 2 units inside the map, with the depth of its cell.
    Vec3 CropPosition(Vec3 position) const;
    /// The view point minus `position`, in x and y.
    Vec3 GetOffset(Vec3 position) const;
    /// The point nearest to `target` that the view point can be brought over at the present zoom, the camera
    /// keeping over the map: `target` itself away from the map's edges.
    Vec3 ReachablePoint(Vec3 target) const;
    /// Where the view acts in the control modes with a pointer: the centre pointer, or a point near the
    /// camera's.
    Vec3 PointPosition() const;
    float MinZoom() const;
    float MaxZoom() const;
    float Zoom() const;

    /// Glides the view point to `target`, or jumps there when `fast`. `arrived` hears true on arrival and
    /// false when the glide is cut short. Replaces a running glide, whose callback hears false.
    void ShowTarget(Vec3 target, bool fast, std::function<void(bool)> arrived = {});
    /// Glides to the node's position; a missing node only stops the running glide.
    void ShowTarget(Node* target, bool fast, std::function<void(bool)> arrived = {});
    bool IsGliding() const { return m_ShowTargetPosition.has_value(); }

    /// Hangs an object under the culling node where it stands, and marks its cells.
    void UpdateGrid(BoardObject& obj);
    const CullingGrid* Culling() const { return m_Culling ? &*m_Culling : nullptr; }
    /// Forgets the culling nodes.
    void Clear();

    /// A free anchor near `start` for a footprint of `size`; false, and `start`, when none fits within
    /// `depth` rings.
    bool GetFreePlace(Cell start, Vec2i size, Cell& result, int depth) const;

    // ---- Interaction

    void DisableInteraction(std::string_view reason) override;
    void EnableInteraction(std::string_view reason) override;
    bool InteractionEnabled() const { return m_DisableDragCounter == 0; }
    bool IsDragging() const { return m_IsDragging; }

    bool CursorEnabled() const;
    /// Shows the centre pointer only when asked to and the control mode is not finger touch.
    void SetCursorEnabled(bool enabled);
    void SetFertilizingAreaEnabled(bool enabled);
    void SetCursorIcon(CursorIcon icon);

    void UpdateControlMode(ControlMode mode);
    void ShowHelpActionButton();
    void HideHelpActionButton();
    void ResetHelpActionButton();
    void ResetHintPanel();
    void OnHelpActionClick();
    /// Releases the raised frame rate, if this view holds it.
    void SkipFPS();
    void StartClickAnimation();

    /// The screen point that finger-touch control acts at: that of the last press or drag.
    Vec2 LastPointerPosition() const { return m_LastPointerPosition; }

    /// The last size of the camera, kept for the run so that the zoom survives a change of scenes.
    static std::optional<float>& LastCamZoom();

    // ---- Pointers on the board

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    bool SoundsOnClick() const override { return false; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnPinchBegin() override;
    void OnPinch(float factor) override;
    void OnPinchEnd() override;

    // ---- BubbleBoard
    Signal<>& BoardTapped() override { return m_BoardTapped; }
    Signal<>& ModeChanged() override { return m_ModeChanged; }
    bool IsFishing() const override;

    // ---- CellVisibility
    /// Whether nothing drawn nearer the camera covers the cell's middle.
    bool IsCellVisible(Cell cell) override;

private:
    void OnAwake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Camera& GetCamera() const;
    float DpiOf() const;
    bool IsFingerTouch() const;
    ControlMode GetControlMode() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Cell CellAt(Vec2 world) const;
    bool IsCellOpen(Cell cell) const;

    // Motion (camera_motion.cpp)
    void UpdateSpeedScrollMove(float dt);
    void FinishGlide();
    void ArriveAt(Vec3 target);
    void CropCameraSizeWithLerp(float dt);
    void EndGlide(bool arrived);
    void RaiseFPS();
    bool IsOutside() const;
    Routine GlideTo(Vec3 target, bool fast, std::function<void(bool)> arrived);
    void OnOrientationChanged();

    // Gestures (camera_gestures.cpp)
    void UpdateTilePosition();
    void UpdateDragSpeed(Vec2 delta);
    void HandleFirstTap(Vec2 world);
    void ClickAt(Vec2 world);

    // Reactions (area_manager.cpp)
    void OnBoardObjectRegistered(BoardObject& obj);
    void OnBoardObjectUnregistered(BoardObject& obj);
    void OnDialogDidOpen();
    void OnDialogDidClose();
    void RebuildColliders(int area);
    void OnAdminFeatures(bool on);
    void SetArrowShown(bool shown);
    void OnModeChanged();

    Handle<Camera> m_Camera;
    Rect m_MapSize;
    std::optional<CullingGrid> m_Culling;
    Signal<> m_BoardTapped;
    Signal<> m_ModeChanged;
    Board* m_Board = nullptr;
    GameGrid* m_Grid = nullptr;

    Vec3 m_DesiredCameraPosition{};
    std::function<void(bool)> m_EvShowTarget;
    bool m_BlockChangeSelected = false;
    /// The finger just let go had been held until its taps repeated.
    bool m_HeldFingerActed = false;
    bool m_Zooming = false;
    float m_InitialCameraSize = kSceneSize;
    Vec2 m_LastPointerPosition{};
    Vec3 m_ScrollSpeed{};
    std::optional<Vec3> m_ShowTargetPosition;
    bool m_ShowTargetPositionFast = false;
    float m_AccelerateShowTarget = 10;
    Vec2 m_DragSpeed{};
    int m_DisableDragCounter = 1;  ///< Blocked until Init.
    bool m_IsDragging = false;
    float m_DragTimer = 0;
    bool m_DropFPS = false;
    Vec2 m_PrevTilePosition{};
    bool m_Vertical = true;
    bool m_Initialised = false;

    Handle<Node> m_Pointer;  ///< The centre pointer.
    Tween m_ClickSequence;

    std::set<int> m_AreasOpenedByAdminFeatures;
    bool m_SavedHelpShown = false;
};

}  // namespace quoffles
