#pragma once

#include <span>
#include <string_view>

#include "board/ground/valley_land.h"
#include "core/clock/game_clock.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "play/growth/garbage_growth.h"

namespace quoffles {

class GarbageGrowth;

namespace Data {
struct FertilizerItem;
}

/// Brings garbage back to the own valley: after every absence (from the last pause, or from the first
/// start on the device) and whenever the clock is fast-forwarded, and where a fertiliser is spread. Each
/// area stops at its maxima, so repeated runs do not pile garbage up. A service of the own valley's scene.
class GarbageGrowService final : public Singleton<GarbageGrowService> {
public:
    static constexpr std::string_view MY_FARM_LAST_VISIT_SERVER_TIME = Utils::kMyFarmLastVisitServerTime;

    /// How many objects the fertiliser grew near the cell; 0 when nothing could grow.
    int GrowGarbage(const Data::FertilizerItem& fertilizer, Cell cell, std::span<const int> events);
    /// What the time since the last visit brings.
    void GrowDailyGarbage();
    void GrowDailyGarbage(int timePassed);
    /// Now, also in the device's preferences.
    void SyncLastVisitTime();
    /// The stored state is about to be wiped: the visit is then not written when the service ends.
    void Clear() { m_IsClear = true; }
    /// The level loader is there and has finished.
    static bool LevelLoaded();

    /// None while the clock has not been read.
    std::optional<int> LastVisitTime() const { return m_LasVisitTime; }

private:
    void OnAwake() override;
    void Start() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    Routine GrowWhenLoaded();
    /// Null while there is no own valley to grow on.
    std::optional<GarbageGrowth> Growth() const;

    /// Where the valley's water lies.
    std::optional<ValleyLand> m_Land;
    std::optional<int> m_LasVisitTime;
    bool m_WasInBackground = false;
    bool m_IsClear = false;
};

}  // namespace quoffles
