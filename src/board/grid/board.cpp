/*
 * Keeps a level's objects, the two cell layers, the records and the grid's blocked cells and path
 * costs in step. AddBoardObject lists an object, marks it through SetBusy and announces it;
 * RemoveBoardObject takes back listing, record and cells; Forget detaches one silently. Part of
 * this state lives in the object itself, as list iterators, marked rectangles and a waiting flag,
 * so both sides have to change together. Changed objects gather in m_Dirty until the Refresh phase
 * runs the pass over them.
 */
#include "board/grid/board.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/runtime/engine.h"

namespace quoffles {

Board::Board(std::unique_ptr<GameGrid> grid, std::vector<LevelObjectPtr> levelObjects)
    : m_Grid(std::move(grid)),
      m_TilesGrid(m_Grid->CellCount(), nullptr),
      m_BoardObjectsGrid(m_Grid->CellCount(), nullptr) {
    for (LevelObjectPtr& record : levelObjects) {
        if (!record) continue;
        const LevelObject* address = record.get();
        m_LevelObjects.push_back(std::move(record));
        // List iterators stay valid while other records come and go, so the index can erase a
        // record without walking the list.
        m_RecordIndex.try_emplace(address, std::prev(m_LevelObjects.end()));
    }
    Engine::Current().On(Phase::Refresh).Connect(*this, [this] { RunDirtyPass(); });
}

Board::~Board() {
    evClosing.Raise();
    // Objects may outlive their board; they must not reach back.
    for (BoardObject* obj : m_Attached) {
        obj->m_BoardEntries.clear();
        obj->m_Marked.clear();
        obj->m_AwaitsPass = false;
        obj->m_Board = nullptr;
    }
}

void Board::Attach(BoardObject& obj) {
    if (obj.m_Board == this) return;
    if (obj.m_Board) obj.m_Board->Forget(obj);
    obj.m_Board = this;
    m_Attached.insert(&obj);
}

// ---- Objects

void Board::AddBoardObject(BoardObject& bo, bool forceAdd) {
    if (forceAdd || bo.m_BoardEntries.empty()) {
        bo.m_BoardEntries.push_back(m_BoardObjects.insert(m_BoardObjects.end(), &bo));
    } else {
        Log::Warning("RegObject: Dublicate object!!!!");
    }
    Attach(bo);
    SetBusy(bo, true);
    bo.OnAddedToBoard();
    evObjectRegistered.Raise(bo);
    if (!IsObjectRegistered(bo)) {
        // A new record enters only here, after the event, so the handlers above still find
        // IsObjectRegistered false for its object.
        m_LevelObjects.push_back(bo.RecordPtr());
        m_RecordIndex.try_emplace(bo.RecordPtr().get(), std::prev(m_LevelObjects.end()));
        if (bo.Persistent()) bo.SetModified(true);
    }
}

void Board::RemoveBoardObject(BoardObject& obj) {
    if (!obj.m_BoardEntries.empty()) {
        m_BoardObjects.erase(obj.m_BoardEntries.front());
        obj.m_BoardEntries.erase(obj.m_BoardEntries.begin());
    }
    if (const auto found = m_RecordIndex.find(obj.RecordPtr().get()); found != m_RecordIndex.end()) {
        // The list entry goes first, because its iterator is stored in the index entry that is
        // erased next.
        m_LevelObjects.erase(found->second);
        m_RecordIndex.erase(found);
    }
    SetFree(obj);
    obj.OnRemovedFromBoard();
    evObjectUnregistered.Raise(obj);
}

// Every listing goes, forced repeats included, but no event is raised and the record stays in
// m_LevelObjects, so the level keeps the data of an object that is gone.
void Board::Forget(BoardObject& obj) {
    for (const auto& entry : obj.m_BoardEntries) m_BoardObjects.erase(entry);
    if (!obj.m_Marked.empty()) ClearLayers(obj);
    obj.m_BoardEntries.clear();
    if (obj.m_AwaitsPass) std::erase(m_Dirty, &obj);
    obj.m_AwaitsPass = false;
    m_Attached.erase(&obj);
    obj.m_Board = nullptr;
}

BoardObject* Board::GetBoardObject(Cell cell, bool boardObject, bool tileObject) const {
    if (!IsInGrid(cell)) return nullptr;
    const std::size_t index = ToGridIndex(cell);
    BoardObject* found = boardObject ? m_BoardObjectsGrid[index] : nullptr;
    if (!found && tileObject) found = m_TilesGrid[index];
    return found;
}

bool Board::CellOccupiedByObject(Cell cell) const {
    if (!IsInGrid(cell)) return true;
    const std::size_t index = ToGridIndex(cell);
    return m_BoardObjectsGrid[index] || m_TilesGrid[index];
}

Connection Board::ConnectIncludingOld(const Object& owner, const std::function<void(BoardObject&)>& handler) {
    Connection connection = evObjectRegistered.Connect(owner, handler);
    for (BoardObject& obj : GetRegisteredObjects()) handler(obj);
    return connection;
}

// ---- Cells

void Board::SetBusy(const BoardObject& obj, bool notify) {
    std::vector<BoardObject*>& layer = obj.IsTile() ? m_TilesGrid : m_BoardObjectsGrid;
    // Remembered, so that no cell keeps pointing at the object after it has moved on or gone.
    std::vector<CellRect>& marked = const_cast<BoardObject&>(obj).m_Marked;
    // Marking again in place, as UpdateNearObject does, adds no second rectangle. After a move
    // without SetFree both rectangles are listed, and ClearLayers goes through both.
    if (std::ranges::find(marked, obj.Footprint()) == marked.end()) marked.push_back(obj.Footprint());
    m_Grid->ForEachCell(obj.Footprint(), [&](Cell cell) {
        layer[ToGridIndex(cell)] = const_cast<BoardObject*>(&obj);
        m_Grid->Block(cell);
    });

    KindWalkCosts* table = Port<KindWalkCosts>::Get().Get();
    if (!(table && table->WriteWalkCosts(obj, *m_Grid))) {
        ForEachCostRect(obj, [&](Cell pos, Vec2i size) { SetBusy(obj, pos, size); });
    }
    if (notify) evBusyGridUpdate.Raise();
}

template <class Visitor>
void Board::ForEachCostRect(const BoardObject& obj, Visitor visit) const {
    if (const auto& parts = obj.SubObjects()) {
        // Offsets are subtracted: for an object at (10, 8), a part with offset (2, 1) has its
        // front corner at (8, 7).
        for (const BoardObject::SubObject& part : *parts) visit(obj.Position() - part.offset, part.size);
    } else {
        visit(obj.Position(), obj.Size());
    }
}

void Board::SetBusy(const BoardObject& obj, Cell pos, Vec2i size) {
    if (obj.IsTile()) return;
    const float edge = obj.WalkCost(true);
    const float inner = obj.WalkCost(false);
    m_Grid->ForEachCell(CellRect::Footprint(pos, size), [&](Cell cell) {
        // Cells in line with the front corner on either axis get the edge cost. A 3 by 3 rectangle
        // has 5 of them and 4 inner cells; one that is a single cell wide is all edge.
        m_Grid->SetPathLevel(cell, cell.x == pos.x || cell.y == pos.y ? edge : inner);
    });
}

void Board::ClearLayers(const BoardObject& obj) {
    std::vector<CellRect> cells = std::exchange(const_cast<BoardObject&>(obj).m_Marked, {});
    if (std::ranges::find(cells, obj.Footprint()) == cells.end()) cells.push_back(obj.Footprint());
    for (const CellRect& rect : cells) {
        m_Grid->ForEachCell(rect, [&](Cell cell) {
            const std::size_t index = ToGridIndex(cell);
            // Only cells that still point at this object are emptied, so an object that has since
            // taken one over keeps its entry there.
            if (m_TilesGrid[index] == &obj) m_TilesGrid[index] = nullptr;
            if (m_BoardObjectsGrid[index] == &obj) {
                m_BoardObjectsGrid[index] = nullptr;
                m_Grid->SetPathLevel(cell, 0);
            }
            m_Grid->Unblock(cell);
        });
    }
    // The rectangles of its parts may reach beyond the footprint, where nobody else would ever reset them.
    if (obj.IsTile() || !obj.SubObjects()) return;
    // Unlike the footprints, these rectangles are not remembered but worked out from the present
    // position, so an object with parts has to be freed before it moves.
    ForEachCostRect(obj, [&](Cell pos, Vec2i size) {
        m_Grid->ForEachCell(CellRect::Footprint(pos, size), [&](Cell cell) {
            const BoardObject* standing = m_BoardObjectsGrid[ToGridIndex(cell)];
            if (!standing || standing == &obj) m_Grid->SetPathLevel(cell, 0);
        });
    });
}

void Board::SetFree(const BoardObject& obj) {
    ClearLayers(obj);
    evBusyGridUpdate.Raise();
}

void Board::UpdateNearObject(const BoardObject& obj) {
    std::vector<BoardObject*> near;
    constexpr std::array<Vec2i, 4> kSides{Vec2i(-1, 0), Vec2i(0, 1), Vec2i(1, 0), Vec2i(0, -1)};
    m_Grid->ForEachCell(obj.Footprint(), [&](Cell cell) {
        for (const Vec2i& side : kSides) {
            const Cell beside = cell + side;
            if (!IsInGrid(beside)) continue;
            BoardObject* found = m_BoardObjectsGrid[ToGridIndex(beside)];
            // A neighbour along a whole side of a 2 by 2 object is met twice but collected once.
            // Diagonal neighbours and tiles are left out.
            if (found && found != &obj && std::ranges::find(near, found) == near.end()) near.push_back(found);
        }
    });
    if (near.empty()) return;
    for (const BoardObject* found : near) SetBusy(*found, false);
    evBusyGridUpdate.Raise();
}

// ---- Changes

void Board::QueueDirty(BoardObject& obj) {
    if (obj.m_AwaitsPass) return;
    obj.m_AwaitsPass = true;
    m_Dirty.push_back(&obj);
}

void Board::RunDirtyPass() {
    if (m_Dirty.empty()) return;
    // Handlers may make objects dirty again, which then wait for the next frame.
    std::vector<BoardObject*> due = std::exchange(m_Dirty, {});
    // Cleared for the whole batch before a handler runs: with its flag still set, an object made
    // dirty again would be turned away by QueueDirty and miss the next pass.
    for (BoardObject* obj : due) obj->m_AwaitsPass = false;
    const Pulse alive = GetPulse();
    for (std::size_t i = 0; i < due.size(); ++i) {
        BoardObject* obj = due[i];
        if (!obj || obj->IsDestroyed()) continue;
        Guarded([&] { obj->RunDirtyPass(obj->GetNode().IsActive()); });
        // A handler may have brought down this board. The pulse is held in a local, so it is asked
        // before QueueDirty below touches any member.
        if (!*alive) return;
        // An object that is not shown keeps its other flags until it is; OnEnable brings it back.
        if (obj->Dirty() != DirtyFlags::NONE && obj->GetNode().IsActive()) QueueDirty(*obj);
    }
}

}  // namespace quoffles
