/*
 * Measures how long the player was away and turns that time into garbage on the own valley. The
 * last visit is read when the service wakes and written on pause and at the end; growing does not
 * move a visit already known, so runs between two pauses measure from the same moment. A run
 * follows the loading of the level, a return from the background or a fast-forwarded clock. Each
 * builds a fresh GarbageGrowth over the current board and does nothing while there is no valley to
 * grow on.
 */
#include "play/growth/garbage_grow_service.h"

#include <stdexcept>

#include "board/animation/import_level_data.h"
#include "core/data/board/expansions.h"
#include "core/data/board/garbage.h"
#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/level/shipped_level.h"
#include "core/values/current_event.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/data/random.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/scene/game_scene_port.h"
#include "play/level/import_level.h"
#include "ui/images/images.h"

namespace quoffles {
namespace {

/// The running event's id, when one runs and is not finished.
std::vector<int> RunningEvents() {
    const IGameEvent* event = CurrentEvent();
    if (!event || event->TimeUntilFinish() <= 0) return {};
    return {event->Item().id};
}

/// The game clock, or nothing while it cannot be read, as after the device rebooted and before the clock
/// is anchored again. The visit is then neither stored nor measured.
std::optional<int> Now() {
    if (Utils::ServerTimeRequiresInitialization()) return std::nullopt;
    try {
        return Utils::ServerTime(true);
    } catch (const std::exception& error) {
        Log::Warning("The garbage growth cannot read the clock: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void GarbageGrowService::OnAwake() {
    m_Land = ValleyLand::Shipped(ShippedLevel::kValley);
    // The forwarded amount is ignored, since the absence is measured anew from the last visit.
    // Before the level has loaded this grows nothing, and GrowWhenLoaded catches up later.
    Utils::evTimeFastForwarded().Connect(*this, [this](int) { GrowDailyGarbage(); });
    const Preferences& preferences = Service<Preferences>();
    if (preferences.Has(MY_FARM_LAST_VISIT_SERVER_TIME)) {
        m_LasVisitTime = preferences.GetInt(MY_FARM_LAST_VISIT_SERVER_TIME);
    } else {
        // With no stored visit the absence begins now, so a first start brings no growth for
        // earlier time.
        m_LasVisitTime = Now();
    }
}

void GarbageGrowService::Start() {
    StartRoutine(GrowWhenLoaded());
}

Routine GarbageGrowService::GrowWhenLoaded() {
    // Growth needs the loaded board; a run before that would find none and return without growing.
    co_await Until([] { return LevelLoaded(); });
    const auto& scene = Port<IGameScene>::Get();
    if (!scene || !scene->IsOwnValley()) {
        throw std::logic_error("GarbageGrowService works only withing valley mode SELF");
    }
    GrowDailyGarbage();
}

void GarbageGrowService::OnPause(bool paused) {
    if (paused) {
        m_WasInBackground = true;
        SyncLastVisitTime();
    } else if (LevelLoaded() && m_WasInBackground) {
        // The flag is cleared only when the level is there. A return during loading leaves the
        // growth to GrowWhenLoaded.
        m_WasInBackground = false;
        GrowDailyGarbage();
    }
}

void GarbageGrowService::OnDestroy() {
    // After Clear nothing may be written, or the wiped preferences would get a visit again. The
    // instance test has to come before the base class ends the singleton.
    if (IsInstance() && !m_IsClear) SyncLastVisitTime();
    Singleton::OnDestroy();
}

bool GarbageGrowService::LevelLoaded() {
    return ImportLevel::HasInstance() && ImportLevel::Instance()->IsLevelLoaded();
}

void GarbageGrowService::SyncLastVisitTime() {
    const std::optional<int> now = Now();
    // An unreadable clock leaves the earlier visit in place, both in memory and in the
    // preferences.
    if (!now) return;
    m_LasVisitTime = *now;
    Service<Preferences>().SetInt(MY_FARM_LAST_VISIT_SERVER_TIME, *now);
}

std::optional<GarbageGrowth> GarbageGrowService::Growth() const {
    if (!LevelLoaded()) return std::nullopt;
    const auto& scene = Port<IGameScene>::Get();
    if (!scene || !scene->IsOwnValley()) return std::nullopt;
    ImportLevel& import = *ImportLevel::Instance();
    Board* board = import.GetBoard();
    if (!board) return std::nullopt;
    const ImportLevelData& art = import.GetImportLevelData();
    // The callbacks hold references to the level loader and its art, so the result must not
    // outlive them. A kind whose size the art does not know counts as 1 by 1.
    GarbageGrowth growth(
        *board, DataRegistry::Get<Data::Expansions>().Items(), DataRegistry::Get<Data::Garbages>().Items(),
        [&art](std::string_view kind) { return art.GetSize(kind).value_or(Vec2i(1, 1)); },
        [&import](LevelObjectPtr record) { return import.CreateObject(record, ValleyMode::SELF); },
        // Growth has a stream of its own, so that it draws alike however much garbage the valley holds.
        Service<Random>().Stream("garbage growth"));
    // Water is asked for at the cell's centre: cell (3, 4) tests the point (3.5, 4.5). The pointer
    // leads into m_Land, which OnAwake fills, so the growth must not outlive this service either.
    growth.SetWater([land = &*m_Land](Cell cell) { return land->IsWater(Vec2(cell) + 0.5f); });
    // Nothing may grow on the cell where the hedgehog stands.
    if (const auto hedgehog = Hedgehog::Instance()) growth.KeepFree(hedgehog->CurrentPosition());
    return growth;
}

void GarbageGrowService::GrowDailyGarbage() {
    const std::optional<int> now = Now();
    if (!now) return;
    // A clock that could not be read when the service woke starts the absence now.
    if (!m_LasVisitTime) m_LasVisitTime = now;
    // A last visit at 1000 and a clock at 4600 give 3600 as the time passed.
    GrowDailyGarbage(*now - *m_LasVisitTime);
}

void GarbageGrowService::GrowDailyGarbage(int timePassed) {
    if (std::optional<GarbageGrowth> growth = Growth()) growth->GrowDailyGarbage(timePassed, RunningEvents());
}

int GarbageGrowService::GrowGarbage(const Data::FertilizerItem& fertilizer, Cell cell,
                                    std::span<const int> events) {
    std::optional<GarbageGrowth> growth = Growth();
    return growth ? growth->GrowGarbage(fertilizer, cell, events) : 0;
}

}  // namespace quoffles
