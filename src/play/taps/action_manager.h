#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/objects/board_object.h"
#include "engine/base/geometry.h"
#include "engine/input/pointer.h"
#include "engine/scene/singleton.h"
#include "objects/active/board_ports.h"
#include "objects/crops/garden_ports.h"
#include "play/camera/board_taps.h"
#include "play/modes/mode_manager.h"
#include "ui/dialogs/board_lock.h"

namespace quoffles {

class ActiveObject;
class Board;
class IFertile;
class Npc;
class ObjectGrid;

namespace Data {
struct FertilizerItem;
struct PlantItem;
}  // namespace Data

/// What a tap on the board does. The camera turns touches into board positions and hands them here: a
/// press or a change of the pointed cell updates the selection, a click is dispatched by the current
/// interaction mode, mostly to the selected object's action. It also dims what hides the selection, moves
/// the selection on to the nearest like object once the player has acted, and repeats the tap while a
/// finger is held.
///
/// It runs the move protocol too: while the player carries an object the placement grid shows where it
/// fits, and the board's camera holds still.
///
/// A service of the board scenes, on the camera's node, whose pointers it hears as well. It provides
/// BoardTaps, BoardMoves, TapDispatch and GardenTaps.
class ActionManager final : public Singleton<ActionManager>,
                            public BoardTaps,
                            public BoardMoves,
                            public TapDispatch,
                            public GardenTaps,
                            public PressHandler,
                            public ClickHandler,
                            public DragHandler {
public:
    static constexpr Color kCollisionColor{1, 0.5f, 0.5f, 0.75f};
    /// What is carried is drawn over all else, and nearly solid: through a paler one what lies beneath showed
    /// as if it stood in front.
    static constexpr Color kMoveColor{1, 1, 1, 0.85f};
    static constexpr Color kTransparentColor{1, 1, 1, 0.25f};
    /// The rim of the selection in the modes whose tap lifts it or puts it away: green, where it is
    /// otherwise pale gold (Board::kSelectionRim).
    static constexpr Color kMovableRim = Color::Hex(0x7be05a);
    /// Seconds between the taps of a held finger.
    static constexpr float AutoClickTime = 0.2f;
    /// The nearest-next selection looks no further, in cells.
    static constexpr float kNearestDistance = 10;

    explicit ActionManager(ValleyMode valleyMode) : m_ValleyMode(valleyMode) {}

    // ---- BoardTaps
    void UpdateChangePosition(Vec2 pos, bool blockChangeSelected) override;
    bool UpdateClick(Vec2 pos) override;
    void BeginAutoClick(Vec2 pos) override;
    bool StopAutoClick() override;
    void SelectObject(BoardObject* obj, bool transparentTop = true) override;
    BoardObject* LastSelectObject() const override { return m_LastSelectObject.Get(); }

    // ---- BoardMoves
    void BeginMove(BoardObject& obj) override;
    bool EndMove(bool cancel = false) override;
    void RotateObject() override;
    BoardObject* MovingObject() const override { return m_MovingObject.Get(); }

    // ---- TapDispatch
    void ContinueAutoClick() override;
    void FindNearestObject(ActiveObject& obj) override;

    // ---- GardenTaps
    const Data::PlantItem* PlantModePayload() const override;
    void ApplyFastGrowFertilizer(IFertile& target) override;
    void ClearSelection() override;

    /// The fast-grow fertiliser on `obj`, or the offer of a speed-up. False without an object.
    bool ApplyFastGrowFertilizerTo(BoardObject* obj);

    // ---- Pointers, for the move
    void OnPointerDown(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    bool SoundsOnClick() const override { return false; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    Npc* LastSelectNpc() const { return m_LastSelectNpc.Get(); }
    /// The newly selected animal character, or null.
    Signal<Npc*> evSelectNpc;

    /// The selectable objects whose outlines hold the position's world point, the one drawn furthest back
    /// first. Nothing while a speech bubble covers that point.
    static std::vector<BoardObject*> GetObjects(Vec2 pos);

private:
    void OnAwake() override;
    void Start() override;
    void Update() override;

    Routine RunStart();
    void OnModeChanged(ModeManager::Mode mode);
    ModeManager::Mode CurrentMode() const;
    bool UpdateChangePositionInMode(Vec2 pos);
    /// The selection update, but for the info panel.
    void ChangeSelection(Vec2 pos, bool blockChangeSelected);
    bool GrowGarbageFertilize(Vec2 pos);
    static bool CanApplyFertilizer(const IFertile& fertile, std::string_view kind);
    BoardObject* FertileAt(Vec2 pos) const;
    void LeavePlantModeUnlessReady() const;
    static std::vector<ActiveObject*> SeedbedsReadyForPlant(const Board& board);
    void ApplyFertilizer(const Data::FertilizerItem& fertilizer, BoardObject& obj, IFertile& fertile);
    void FindNearestFertile(BoardObject& obj, IFertile& fertile);
    ObjectGrid& Grid();
    void UpdateMoveDrag();
    /// The first object at the position that passes `filter`, as the hit test reports them.
    static BoardObject* GetObject(Vec2 pos, const std::function<bool(BoardObject&)>& filter);
    void SetLastSelectObject(BoardObject* value);
    void SetLastSelectNpc(Npc* value);
    void ReplaceSelectedObject(BoardObject* obj);
    void Dim(BoardObject& obj);
    void Undim(BoardObject& obj);
    bool IsOnUnlockedArea(const BoardObject& obj) const;
    bool IsMoving() const;
    bool GeneralClick();
    bool SelectNearestObject(ActiveObject& base, const std::vector<ActiveObject*>& candidates,
                             const std::function<bool(ActiveObject&)>& filter);
    void UpdateAutoClick();
    void UpdateNpcUnderSelection();

    ValleyMode m_ValleyMode;
    Vec2 m_LastSelectPosition{0, 0};
    Handle<BoardObject> m_LastSelectObject;
    Handle<Npc> m_LastSelectNpc;
    std::vector<Handle<BoardObject>> m_SelectObjectArray;
    bool m_BusySearching = false;

    Handle<BoardObject> m_MovingObject;
    Handle<ObjectGrid> m_ObjectGrid;
    BoardLock m_MoveLock;
    bool m_IsDragging = false;
    bool m_AllowClickAfterPress = false;
    Vec3 m_MoveOffset{0};
    Vec3 m_DragStartPosition{0};
    Vec3 m_DragPosition{0};
    Cell m_StartTilePosition{0, 0};
    bool m_StartFlipped = false;

    float m_AutoClickTimer = 0;
    bool m_AutoClick = false;
    bool m_AutoClickMode = false;
    /// The held finger has tapped again by itself.
    bool m_AutoClicked = false;
    Vec2 m_AutoClickLastPosition{0, 0};
    /// What the held finger last acted on, the work that the object offered then, and whether that work
    /// was under way.
    Handle<BoardObject> m_AutoClickObject;
    std::string m_AutoClickAction;
    bool m_AutoClickBusy = false;
};

}  // namespace quoffles
