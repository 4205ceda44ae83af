#pragma once

#include <concepts>
#include <list>
#include <memory>
#include <ranges>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/grid/game_grid.h"
#include "board/objects/board_object.h"
#include "engine/base/port.h"

namespace quoffles {

/// Walking costs that some kinds bring along, such as the rooms of a building, in place of the usual
/// ones. A Port; without a provider every object has the usual costs.
class KindWalkCosts {
public:
    /// Writes the costs of `obj`'s footprint and gives true, or gives false for a kind that it does not know.
    virtual bool WriteWalkCosts(const BoardObject& obj, GameGrid& grid) = 0;

protected:
    ~KindWalkCosts() = default;
};

/// The objects of one level on its grid: the list of all, in order of addition, two layers of them by
/// cell (tiles, and all others), and the level's records. It owns its grid and the records, never the
/// objects, which their loader creates and destroys.
///
/// After each frame's updates it handles the changes of its objects (see BoardObject::RunDirtyPass). That
/// costs as much as there are changed objects, however many stand on the board.
class Board final : public Object {
public:
    using Records = std::list<LevelObjectPtr>;

    /// `levelObjects` are the level's records. An object whose record is not among them adds it when it
    /// joins.
    Board(std::unique_ptr<GameGrid> grid, std::vector<LevelObjectPtr> levelObjects);
    ~Board() override;

    GameGrid& Grid() const { return *m_Grid; }
    const Records& LevelObjects() const { return m_LevelObjects; }

    bool IsInGrid(Cell cell) const { return m_Grid->IsInGrid(cell); }
    std::size_t ToGridIndex(Cell cell) const { return m_Grid->ToGridIndex(cell); }

    // ---- Objects

    /// Marks its cells and announces it, and when its record is new to the level adds that and reports a
    /// persistent object as changed. An object that is there already is listed once more only with
    /// `forceAdd`, and otherwise logged.
    void AddBoardObject(BoardObject& bo, bool forceAdd = false);
    /// Takes it off, record and cells, and announces that. Whoever made it destroys it.
    void RemoveBoardObject(BoardObject& obj);
    /// Whether the level's records hold obj's own record.
    bool IsObjectRegistered(const BoardObject& obj) const {
        return m_RecordIndex.contains(obj.RecordPtr().get());
    }

    /// All objects in order of addition. Valid while none comes or goes.
    auto GetBoardObjects() const { return m_BoardObjects | std::views::transform(Deref); }
    /// Those whose record is registered, lazily.
    auto GetRegisteredObjects() const {
        return GetBoardObjects() |
               std::views::filter([this](BoardObject& o) { return IsObjectRegistered(o); });
    }
    template <class Filter>
    auto GetBoardObjects(Filter filter) const {
        return GetBoardObjects() | std::views::filter(std::move(filter));
    }
    auto GetBoardObjects(std::string_view kind) const {
        return GetBoardObjects([kind](const BoardObject& o) { return o.Kind() == kind; });
    }
    /// Those of class T that pass `predicate`, lazily.
    template <class T, std::predicate<T&> Predicate>
    auto GetBoardObjectsOf(Predicate predicate) const {
        return m_BoardObjects | std::views::transform([](BoardObject* o) { return dynamic_cast<T*>(o); }) |
               std::views::filter([predicate](T* o) { return o && predicate(*o); }) |
               std::views::transform([](T* o) -> T& { return *o; });
    }
    template <class T>
    auto GetBoardObjectsOf() const {
        return GetBoardObjectsOf<T>([](const T&) { return true; });
    }
    template <class T, std::predicate<T&> Predicate>
    T* GetBoardObjectOf(Predicate predicate) const {
        for (T& found : GetBoardObjectsOf<T>(std::move(predicate))) return &found;
        return nullptr;
    }
    template <class T>
    T* GetBoardObjectOf(std::string_view kind) const {
        return GetBoardObjectOf<T>([kind](const T& o) { return o.Kind() == kind; });
    }
    /// The first of class T with that record id. It costs as much as there are objects before it.
    template <class T = BoardObject>
    T* GetBoardObjectById(std::string_view id) const {
        return GetBoardObjectOf<T>([id](const T& o) { return o.Id() == id; });
    }

    /// Null outside the grid. The object layer first, then the tiles.
    BoardObject* GetBoardObject(Cell cell, bool boardObject = true, bool tileObject = true) const;
    /// True outside the grid.
    bool CellOccupiedByObject(Cell cell) const;

    // ---- Cells

    /// Marks the object's cells busy, puts it into its layer, writes its walking costs and announces it.
    void SetBusy(const BoardObject& obj) { SetBusy(obj, true); }
    /// The walking costs of one rectangle whose front corner is `pos`. Nothing for a tile.
    void SetBusy(const BoardObject& obj, Cell pos, Vec2i size);
    /// Frees its cells and resets the walking costs that it wrote, those of its parts too, but not where
    /// another object now stands.
    void SetFree(const BoardObject& obj);
    /// Marks again the objects beside it, which the cells that it leaves may have hidden.
    void UpdateNearObject(const BoardObject& obj);

    /// The rim of a selected object, pale gold, while a tap acts on it as usual.
    static constexpr Color kSelectionRim = Color::Hex(0xfff4c2);
    /// The rim that a selected object lights up with from now on, which tells what a tap will do to it.
    Color SelectionRim() const { return m_SelectionRim; }
    void SetSelectionRim(Color rim) { m_SelectionRim = rim; }

    // ---- Events

    Signal<> evBusyGridUpdate;
    /// Raised as the board goes, while its grid is still whole: whatever reads the grid on another thread
    /// lets go of it before returning.
    Signal<> evClosing;
    Signal<BoardObject&> evObjectRegistered;
    Signal<BoardObject&> evObjectUnregistered;
    /// Calls `handler` with every registered object at once, and then with every one that comes.
    Connection ConnectIncludingOld(const Object& owner, const std::function<void(BoardObject&)>& handler);

private:
    friend class BoardObject;
    friend class BoardObjectFactory;

    static BoardObject& Deref(BoardObject* o) { return *o; }

    void SetBusy(const BoardObject& obj, bool notify);
    /// What it wrote: the rectangles of its parts, else its footprint.
    template <class Visitor>
    void ForEachCostRect(const BoardObject& obj, Visitor visit) const;
    /// The object belongs to this board from now on, on it or not.
    void Attach(BoardObject& obj);
    /// An object that is destroyed leaves its board without a word.
    void Forget(BoardObject& obj);
    void ClearLayers(const BoardObject& obj);

    void QueueDirty(BoardObject& obj);
    void RunDirtyPass();

    std::unique_ptr<GameGrid> m_Grid;
    Records m_LevelObjects;
    std::unordered_map<const LevelObject*, Records::iterator> m_RecordIndex;
    std::vector<BoardObject*> m_TilesGrid;
    std::vector<BoardObject*> m_BoardObjectsGrid;
    std::list<BoardObject*> m_BoardObjects;
    std::vector<BoardObject*> m_Dirty;  ///< Those that wait for the next pass.
    std::unordered_set<BoardObject*>
        m_Attached;                     ///< All whose board this is, so that each can forget the other.
    Handle<BoardObject> m_LastPunched;  ///< Which jumped when it was last selected.
    Color m_SelectionRim = kSelectionRim;
};

}  // namespace quoffles
