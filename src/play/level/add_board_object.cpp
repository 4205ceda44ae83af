// A single new object that the player buys or takes out of storage: made where there is room, then
// lifted for the player to place it.

#include "board/animation/import_level_data.h"
#include "board/grid/isometric.h"
#include "board/level/level.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "play/camera/area_manager.h"
#include "play/camera/board_taps.h"
#include "play/level/import_level.h"
#include "play/level/object_lift.h"
#include "play/modes/mode_manager.h"

namespace quoffles {

BoardObject& ImportLevel::AddBoardObject(std::string_view kind, std::string param) {
    if (!m_Level) throw std::logic_error("No level to add an object to");
    const std::optional<Vec2i> size = m_Art.GetSize(kind);
    if (!size) throw std::invalid_argument(fmt::format("bad kind='{}': it has no size", kind));

    const Cell cell = PlaceForNewObject(kind, *size);
    auto record = std::make_shared<LevelObject>(
        LevelObject::Create(kind, cell, param.empty() ? std::nullopt : std::optional(std::move(param))));
    BoardObject* obj = CreateObject(record, ValleyMode::SELF);
    if (!obj) throw std::invalid_argument(fmt::format("bad kind='{}': no class makes it", kind));
    obj->Restore();

    CancelPendingAdd();
    m_NewBoardObject = *obj;
    m_LastAddObject = *obj;
    m_PendingLift = StartRoutine(LiftNewObject(*obj));
    return *obj;
}

// Beside the last one of the same kind when there is room, so that a row of benches lines up; otherwise
// the free place nearest the view point.
Cell ImportLevel::PlaceForNewObject(std::string_view kind, Vec2i size) {
    const AreaManager* view = AreaManager::Instance().Get();
    const Vec3 focus = view ? view->PointPosition() : Vec3(0);
    const Cell centre = Isometric::ScreenToPos(Vec2(focus));
    if (m_LastAddObject && m_LastAddObject->Kind() != kind) m_LastAddObject = nullptr;

    Cell found;
    if (const BoardObject* last = m_LastAddObject.Get()) {
        const Cell p = last->Position();
        const Vec2i s = last->Size();
        for (const Cell& beside : {Cell(p.x + s.x, p.y), Cell(p.x, p.y + s.y)}) {
            if (!view || !view->GetFreePlace(beside, size, found, kFreePlaceRings) || found == beside)
                return beside;
        }
    }
    if (view && view->GetFreePlace(centre, size, found, kFreePlaceRings)) return found;
    return centre;
}

BoardObject* ImportLevel::AddBoardObject(std::string_view kind, std::string_view param) {
    try {
        return &AddBoardObject(kind, std::string(param));
    } catch (const std::exception& error) {
        Log::Error("ImportLevel: cannot add {}: {}", kind, error.what());
        return nullptr;
    }
}

void ImportLevel::CancelAddBoardObject(BoardObject& obj) {
    if (m_NewBoardObject == &obj) CancelPendingAdd();
}

bool ImportLevel::CancelPendingAdd() {
    m_PendingLift.Cancel();
    return DropNewObject();
}

bool ImportLevel::DropNewObject() {
    BoardObject* obj = m_NewBoardObject.Get();
    m_NewBoardObject = nullptr;
    if (!obj) return false;
    if (m_LastAddObject == obj) m_LastAddObject = nullptr;
    obj->GetNode().Destroy();
    return true;
}

// The mode that added the object pays for it when it is placed, so once that mode is left the object
// must never be placed: it is dropped instead of lifted.
Routine ImportLevel::LiftNewObject(Handle<BoardObject> object) {
    const auto current = [] {
        const auto modes = ModeManager::Instance();
        return modes ? modes->mode() : ModeManager::Mode::NONE;
    };
    ModeManager::Mode mode = current();
    const auto abandoned = [object, &mode, current] { return !object || current() != mode; };
    co_await EndOfFrame();
    // Made while its mode was being entered, which counts as entered once the call that made it returned.
    if (mode == ModeManager::Mode::NONE) mode = current();
    co_await EndOfFrame();
    if (abandoned()) {
        DropNewObject();
        co_return;
    }
    LiftVisualLayer(*object);
    // The view may call back after this routine has gone.
    const auto glided = std::make_shared<bool>(false);
    if (AreaManager* view = AreaManager::Instance().Get()) {
        view->ShowTarget(object->VisualLayer(), false, [glided](bool) { *glided = true; });
        co_await Until([&] { return *glided || abandoned(); });
    }
    if (abandoned()) {
        DropNewObject();
        co_return;
    }
    m_NewBoardObject = nullptr;
    if (const auto& taps = Port<BoardTaps>::Get()) taps->SelectObject(object.Get(), true);
    if (const auto& moves = Port<BoardMoves>::Get()) moves->BeginMove(*object);
}

}  // namespace quoffles
