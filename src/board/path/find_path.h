#pragma once

#include <atomic>
#include <deque>
#include <optional>
#include <vector>

#include "board/grid/board.h"
#include "board/path/path_search.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace quoffles {

/// How a character finds its way over the board: it searches on a worker thread of its own while the
/// frames go on, and says where to stand near a point or to work at an object.
///
///     if (finder.CreatePath(from.x, from.y, to.x, to.y)) ...  // then, once a frame:
///     if (finder.IsReady()) walk(finder.GetPath());
///
/// At most one worker runs for each finder. A request made while it runs is parked, the worker drops its
/// search at the next step, and the newest request is searched next. A walk is taken over from the worker
/// on the main thread in a later frame, so that with a fixed step a run repeats however quick the worker
/// is. The worker ends before the finder goes.
/// A board that goes while it is searched stops the search first, which then fails.
class FindPath final : public Component {
public:
    /// How far around a point a free cell is looked for.
    static constexpr int kFreePlaceRings = 14;

    ~FindPath() override;

    /// Whether cells of areas that are still locked stop a walker, as they do unless a scene says not.
    void SetControlLockedAreas(bool control) { m_ControlLockedAreas = control; }

    /// From and to the cells nearest to two board points, halves going to the even neighbour, on the
    /// loaded level's board (see LoadedBoard). False without one.
    bool CreatePath(float fromX, float fromY, float toX, float toY);
    /// True when a result follows: IsReady or IsError becomes true in a later frame. False when nobody
    /// may stand on `from`, or no level has been searched yet, and then nothing changes.
    bool CreatePath(Cell from, Cell to);

    bool IsReady() const { return m_Ready.load() && !m_Error.load(); }
    /// The last search found no way, or its parked start could not be stood on.
    bool IsError() const { return m_Error.load(); }

    /// The last walk found, start first. Only meaningful while IsReady.
    std::deque<Cell> GetPath() const;
    /// Of the last walk: one for each straight step, the root of two for each diagonal one.
    float GetRealLength() const;

    /// The nearest cell around a board point that is in the grid, open, free of objects and tiles and,
    /// with `visibilityCheck`, not hidden behind anything drawn; looked for in square rings around it. With
    /// none within kFreePlaceRings, the last cell tried, which may be none of these.
    Cell GetFreePlace(float x, float y, bool visibilityCheck) const;
    /// Where one stands beside any object: before its middle, or beside a seedbed.
    Cell GetFreePlace(const BoardObject& obj) const;
    /// Where the hedgehog stands to work at an object: buildings have places of their own (see
    /// BuildingSite and HedgehogTaskPosition), others that of GetFreePlace.
    Cell GetWorkPlace(const BoardObject& obj) const;

    /// GetFreePlace and GetWorkPlace on a given board, with no visibility check.
    static Cell FreePlaceOn(const Board& board, float x, float y);
    static Cell WorkPlaceOn(const Board& board, const BoardObject& obj);
    /// Where he works at a plain object of this footprint while the cells around it are free: before its
    /// middle, or, for an object one cell deep, the first cell beside it that the search of GetFreePlace
    /// tries. What stands there sends him farther off, to work across it.
    static Cell PlainWorkPlace(Cell position, Vec2i size);

protected:
    void OnDestroy() override;

private:
    struct Request {
        const GameGrid* grid;
        Cell from;
        Cell to;
    };

    static Cell PlaceBeside(const Board& board, const BoardObject& obj);
    /// The board of the loaded level, which becomes the one searched. Logs `where` without one.
    Board* LoadedLevel(const char* where) const;
    /// Makes `board` the one searched, and stops any search of it before it goes.
    void SetLevel(Board* board);
    /// Ends the search of `grid`, running or parked, and waits for the worker to leave it.
    void LetGoOf(const GameGrid& grid);
    /// Starts a search; `ready` and the error are cleared when it could.
    bool PrepareForFind(const Request& request);
    /// Starts a worker on the request, unless it cannot be searched.
    bool Search(const Request& request);
    /// Searches on a worker, and takes up parked requests until none is left.
    Routine RunWorker();
    void StopWorker();

    bool m_ControlLockedAreas = true;
    Handle<Board> m_Level;

    // The main thread's; the worker reads only `m_Interrupt`, at every step, and the search.
    bool m_ThreadBusy = false;
    std::optional<Request> m_Parked;
    std::atomic<bool> m_Interrupt = false;
    std::atomic<bool> m_Stopping = false;
    std::atomic<bool> m_Ready = true;
    std::atomic<bool> m_Error = false;
    std::vector<Cell> m_Path;
    /// Used by the worker while it is busy, and by the main thread otherwise.
    PathSearch m_Search;

    /// Last, so that it goes first: the worker ends before what it uses.
    TaskGroup m_Worker;
};

}  // namespace quoffles
