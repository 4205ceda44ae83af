#include "board/path/find_path.h"

#include "board/path/hedgehog_task_position.h"
#include "board/path/walk_ports.h"
#include "core/values/kinds.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/base/rounding.h"
#include "engine/tasks/background.h"

namespace quoffles {
namespace {

Cell RoundToCell(float x, float y) {
    return {RoundToInt(x), RoundToInt(y)};
}

}  // namespace

FindPath::~FindPath() {
    StopWorker();
}

void FindPath::OnDestroy() {
    StopWorker();
}

void FindPath::StopWorker() {
    m_Stopping = true;
    m_Interrupt = true;
    // Cancelling waits for a worker that has begun, and drops one that has not.
    m_Worker.CancelAll();
}

Board* FindPath::LoadedLevel(const char* where) const {
    const auto& level = Port<LoadedBoard>::Get();
    Board* board = level ? level->GetLoadedBoard() : nullptr;
    if (!board) Log::Info("{}", where);
    return board;
}

void FindPath::SetLevel(Board* board) {
    if (!board || board == m_Level.Get()) return;
    m_Level = board;
    // Kept when the finder moves on: its worker may still be on this board's grid for a step.
    board->evClosing.Connect(*this, [this, grid = &board->Grid()] { LetGoOf(*grid); });
}

void FindPath::LetGoOf(const GameGrid& grid) {
    if (!m_ThreadBusy) return;
    const bool parkedThere = m_Parked && m_Parked->grid == &grid;
    const bool searchingThere = m_Search.Grid() == &grid;
    if (!parkedThere && !searchingThere) return;
    if (parkedThere) m_Parked.reset();
    if (searchingThere) m_Interrupt = true;
    // Waits for a worker that has begun; one that has not is dropped.
    m_Worker.CancelAll();
    m_ThreadBusy = false;
    m_Interrupt = false;
    // A request parked for another board is still taken up.
    if (const std::optional<Request> parked = std::exchange(m_Parked, std::nullopt);
        parked && Search(*parked))
        return;
    if (!m_Ready) m_Error = true;
}

bool FindPath::CreatePath(float fromX, float fromY, float toX, float toY) {
    Board* board = LoadedLevel("FindPath:CreatePath : ImportLevel not founded");
    if (!board) return false;
    SetLevel(board);
    return CreatePath(RoundToCell(fromX, fromY), RoundToCell(toX, toY));
}

bool FindPath::CreatePath(Cell from, Cell to) {
    if (!m_Level.Get()) SetLevel(LoadedLevel("FindPath:CreatePath : ImportLevel not founded"));
    const Board* board = m_Level.Get();
    if (!board || m_Stopping) return false;
    const Request request{&board->Grid(), from, to};
    if (m_ThreadBusy) {
        // The running search is left alone: it only hears that another request waits.
        if (!PathSearch::IsOpen(*request.grid, from, m_ControlLockedAreas)) return false;
        m_Parked = request;
        m_Interrupt = true;
        m_Ready = false;
        return true;
    }
    return Search(request);
}

bool FindPath::Search(const Request& request) {
    // No worker runs, so the search is the main thread's until the next one starts.
    m_Interrupt = false;
    if (!PrepareForFind(request)) return false;
    m_ThreadBusy = true;
    m_Worker.Start(RunWorker());
    return true;
}

bool FindPath::PrepareForFind(const Request& request) {
    if (!m_Search.Prepare(*request.grid, request.from, request.to, m_ControlLockedAreas)) return false;
    m_Error = false;
    m_Ready = false;
    return true;
}

Routine FindPath::RunWorker() {
    // The worker only searches. What it found is taken over here, on the main thread and never in the frame
    // of the request, so that the frame in which a walk begins does not hang on how quick the worker was.
    for (;;) {
        const PathSearch::Outcome outcome =
            co_await InBackground([this] { return m_Search.Run(m_Interrupt); });
        if (!m_Parked) {
            if (outcome == PathSearch::Outcome::Found) {
                m_Path = m_Search.Path();
                m_Ready = true;
            } else {
                m_Error = true;
            }
            break;
        }
        // A newer request waits: what was found is stale.
        const Request request = *std::exchange(m_Parked, std::nullopt);
        m_Interrupt = false;
        if (!PrepareForFind(request)) {
            m_Error = true;
            break;
        }
    }
    m_ThreadBusy = false;
}

std::deque<Cell> FindPath::GetPath() const {
    return {m_Path.begin(), m_Path.end()};
}

float FindPath::GetRealLength() const {
    return PathSearch::RealLength(m_Path);
}

// ---- Where to stand

namespace {

/// The free cell nearest to `center` in the search order of GetFreePlace.
template <class Free>
Cell NearestFree(const GameGrid& grid, Cell center, Free free) {
    if (free(center)) return center;
    // Each ring goes right, up, left and down from its corner, and tests after every step. So it runs
    // one cell further right and up than it began, and the three cells there beside the centre are skipped.
    constexpr Vec2i kSides[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    Cell tested = center;
    for (int ring = 1; ring <= FindPath::kFreePlaceRings; ++ring) {
        Vec2i offset{-ring, ring};
        for (const Vec2i& side : kSides) {
            for (int step = 0; step < 2 * ring + 1; ++step) {
                offset += side;
                tested = center + offset;
                if (grid.IsInGrid(tested) && free(tested)) return tested;
            }
        }
    }
    return tested;
}

bool IsFreeToStand(const Board& board, Cell cell) {
    if (board.CellOccupiedByObject(cell) || !board.Grid().IsAreaUnlocked(cell)) return false;
    const auto& water = Port<GroundWater>::Get();
    return !water || !water->IsWater(cell);
}

/// Before the middle of a footprint, where the search for a place beside it starts.
Cell BeforeMiddle(Cell pos, Vec2i size) {
    return {pos.x - size.x / 2, pos.y + size.y / 2};
}

}  // namespace

Cell FindPath::GetFreePlace(float x, float y, bool visibilityCheck) const {
    const Board* board = LoadedLevel("FindPath: ImportLevel not founded");
    if (!board) return {0, 0};
    if (!visibilityCheck) return FreePlaceOn(*board, x, y);
    const auto& visibility = Port<CellVisibility>::Get();
    return NearestFree(board->Grid(), RoundToCell(x, y), [&](Cell cell) {
        return IsFreeToStand(*board, cell) && (!visibility || visibility->IsCellVisible(cell));
    });
}

Cell FindPath::FreePlaceOn(const Board& board, float x, float y) {
    return NearestFree(board.Grid(), RoundToCell(x, y),
                       [&](Cell cell) { return IsFreeToStand(board, cell); });
}

Cell FindPath::GetFreePlace(const BoardObject& obj) const {
    const Board* board = LoadedLevel("FindPath: ImportLevel not founded");
    if (!board) return {0, 0};
    return PlaceBeside(*board, obj);
}

Cell FindPath::GetWorkPlace(const BoardObject& obj) const {
    const Board* board = LoadedLevel("FindPath: ImportLevel not founded");
    if (!board) return {0, 0};
    return WorkPlaceOn(*board, obj);
}

Cell FindPath::WorkPlaceOn(const Board& board, const BoardObject& obj) {
    const Cell pos = obj.Position();
    if (const auto* building = dynamic_cast<const BuildingSite*>(&obj)) {
        if (building->IsUnderConstruction())
            return FreePlaceOn(board, static_cast<float>(pos.x - 4), static_cast<float>(pos.y + 4));
        if (const std::optional<Cell> offset = HedgehogTaskPosition::GetOffset(obj.Kind()))
            return pos - *offset;
    }
    return PlaceBeside(board, obj);
}

Cell FindPath::PlaceBeside(const Board& board, const BoardObject& obj) {
    const Cell pos = obj.Position();
    if (Kinds::IsSeedbed(obj.Kind())) return {pos.x - 3, pos.y};
    const Cell before = BeforeMiddle(pos, obj.Size());
    return FreePlaceOn(board, static_cast<float>(before.x), static_cast<float>(before.y));
}

Cell FindPath::PlainWorkPlace(Cell position, Vec2i size) {
    const Cell before = BeforeMiddle(position, size);
    // Inside the footprint when it is one cell deep: then the ring's first cell, one further along y.
    const bool inside = size.x > 0 && size.y > 0 && before.y <= position.y;
    return inside ? before + Cell(0, 1) : before;
}

}  // namespace quoffles
