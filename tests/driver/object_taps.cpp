#include "tests/driver/object_taps.h"

#include <limits>
#include <optional>

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "engine/graphics/camera.h"
#include "objects/active/active_object.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "play/taps/action_manager.h"
#include "tests/driver/driver.h"

namespace quoffles {
namespace {

/// Pictures stand up from their footprints, so the spots worth trying reach this far behind them.
constexpr int kPictureReach = 6;

Board& TheLoadedBoard() {
    Board* board = ImportLevel::HasInstance() ? ImportLevel::Instance()->GetLoadedBoard() : nullptr;
    if (!board) throw DriveError("No valley is loaded");
    return *board;
}

/// Whether a tap on the cell selects `obj` whatever the mode: it is the only object there, or, for an
/// active one, the active object furthest back at the cell's point.
bool Selects(Cell cell, const BoardObject& obj) {
    const std::vector<BoardObject*> found = ActionManager::GetObjects(Vec2(cell));
    if (found.size() == 1) return found.front() == &obj;
    if (!dynamic_cast<const ActiveObject*>(&obj)) return false;
    for (BoardObject* o : found) {
        if (dynamic_cast<ActiveObject*>(o)) return o == &obj;
    }
    return false;
}

/// The cell nearest the middle of the footprint whose tap selects `obj`. An object that stands on parts
/// away from its front corner, as a thicket along a slope does, is looked for around each of them too.
std::optional<Cell> SpotOf(const BoardObject& obj) {
    std::vector<CellRect> rects{obj.Footprint()};
    if (const auto& parts = obj.SubObjects()) {
        for (const BoardObject::SubObject& part : *parts)
            rects.push_back(CellRect::Footprint(obj.Position() - part.offset, part.size));
    }
    std::optional<Cell> best;
    for (const CellRect& footprint : rects) {
        const Vec2 middle = (Vec2(footprint.min) + Vec2(footprint.max)) / 2.0f;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (int y = footprint.min.y - kPictureReach; y <= footprint.max.y + 1; ++y) {
            for (int x = footprint.min.x - kPictureReach; x <= footprint.max.x + 1; ++x) {
                const Cell cell(x, y);
                const float distance = glm::distance(Vec2(cell), middle);
                if (distance >= bestDistance || !Selects(cell, obj)) continue;
                best = cell;
                bestDistance = distance;
            }
        }
        if (best) return best;
    }
    return best;
}

}  // namespace

BoardObject& FindTappableObject(std::string_view kind) {
    Board& board = TheLoadedBoard();
    bool any = false;
    for (BoardObject& obj : board.GetBoardObjects(kind)) {
        any = true;
        if (board.Grid().IsAreaUnlocked(obj.Position()) && obj.CanSelect()) return obj;
    }
    throw DriveError(any ? "No " + std::string(kind) + " stands in an open area"
                         : "There is no " + std::string(kind) + " on the board");
}

BoardObject& FindObjectById(std::string_view id) {
    BoardObject* found = TheLoadedBoard().GetBoardObjectById(id);
    if (!found) throw DriveError("There is no object " + std::string(id) + " on the board");
    return *found;
}

void TapObject(Driver& driver, std::string_view kind) {
    TapObject(driver, FindTappableObject(kind));
}

void TapObject(Driver& driver, BoardObject& object) {
    driver.TapAt(ShowObjectSpot(driver, object));
}

Vec2 ShowObjectSpot(Driver& driver, BoardObject& object) {
    const Handle<BoardObject> target = object;
    const std::string kind = object.Kind().ToString();
    AreaManager& view = *AreaManager::Instance();
    // What lies off the screen has no outline to find it by until it is shown.
    view.ShowTarget(target->CursorPoint(), true);
    std::optional<Cell> spot;
    driver.WaitUntil([&] { return !target || (spot = SpotOf(*target)).has_value(); }, 5);
    if (!target) throw DriveError("The " + std::string(kind) + " went while the view moved to it");
    const Vec3 point = Isometric::PosToScreen(Vec2(*spot));
    view.ShowTarget(point, true);
    driver.RunFrames(2);
    const Camera* camera = Camera::Main();
    if (!camera) throw DriveError("Nothing shows the board");
    return camera->WorldToScreen(Vec2(point));
}

}  // namespace quoffles
