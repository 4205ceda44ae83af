/*
 * Growth is kept as a start time on the server clock: Update looks at it at intervals and leaves
 * ripening to the subclass's CheckGrowth, while SpeedupGrowth shortens the wait by moving the
 * start back. Beside that runs a single routine that refreshes the hint, begun and cancelled
 * through StartHintRefresh and StopHintRefresh. The drop, effect and tap helpers reach shared
 * services and skip the call when the service is absent.
 */
#include "objects/crops/garden_object.h"

#include <cmath>
#include <cstdint>

#include "core/clock/game_clock.h"
#include "economy/drops/drop_manager.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "objects/crops/garden_ports.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/tasks/task.h"

namespace quoffles {

int GardenObject::ElapsedSinceGrowStart() const {
    return static_cast<int>(static_cast<double>(Utils::ServerTime()) - m_GrowStartTime);
}

void GardenObject::SpeedupGrowth(int percent) {
    const int left = GetGrowthTimeLeft();
    // In 64 bits, so that a long wait cannot overflow; the share is taken in single precision.
    const auto share = static_cast<float>(static_cast<std::int64_t>(percent) * left) / 100.0f;
    // With 61 seconds left, 50 percent gives 30.5, so the start moves back by 30 and 31 seconds
    // remain.
    m_GrowStartTime -= std::floor(share);
    ++m_SpeedupsCount;
    SetModified();
    SetDirty(DirtyFlags::HINT);
}

void GardenObject::Update() {
    ActiveObject::Update();
    if (IsGrowing() && Time::FrameCount() % kGrowthCheckFrames == 0) CheckGrowth();
}

void GardenObject::OnEnable() {
    ActiveObject::OnEnable();
    // Its routines stopped with the node; the countdown goes on where it grows.
    if (IsGrowing()) StartHintRefresh();
}

void GardenObject::StartHintRefresh() {
    // Cancelling first keeps two loops from running side by side when the countdown is started
    // again.
    StopHintRefresh();
    m_HintRefresh = StartRoutine(RefreshHint());
}

void GardenObject::StopHintRefresh() {
    m_HintRefresh.Cancel();
    m_HintRefresh = {};
}

Routine GardenObject::RefreshHint() {
    while (true) {
        // The wait comes first, so the first refresh follows a second after the start. The loop
        // has no end of its own and relies on being cancelled or stopped with the node.
        co_await RealSeconds(kHintRefreshSeconds);
        RefreshWhileGrowing();
    }
}

void GardenObject::AssignRestoredTask(const std::string& action, int done) {
    // CreateTask may give null or a task of another type; the cast then yields null and nothing is
    // assigned.
    if (auto task = std::dynamic_pointer_cast<IAssignableTask<ActiveObject>>(CreateTask(action, done)))
        AssignTask(task);
}

void GardenObject::HandOverToFertilizerFlow() {
    if (const auto& taps = Port<GardenTaps>::Get()) taps->ApplyFastGrowFertilizer(*this);
}

void GardenObject::RollDrop(std::string_view action, std::string_view kind) {
    if (const auto& drops = DropManager::Instance()) CreateDrop(drops->GetDropItem(action, kind));
}

void GardenObject::RollSpecialDrop(std::string_view action, std::string_view kind, float delay) {
    if (const auto& drops = DropManager::Instance())
        drops->CreateSpecialDropIcons(action, kind, GetNode(), delay);
}

std::vector<std::string> GardenObject::ReserveDropKinds(std::string_view action,
                                                        std::string_view kind) const {
    std::vector<std::string> kinds;
    const auto& drops = DropManager::Instance();
    if (!drops) return kinds;
    const PlayerDrop drop = drops->GetDropItem(action, kind);
    if (!drop.drop) return kinds;
    for (const Data::Drop& reserve : drop.drop->dropReserve) kinds.push_back(reserve.kind);
    return kinds;
}

void GardenObject::ShowParticleFX(std::string_view name) {
    if (const auto& hedgehog = Hedgehog::Instance()) hedgehog->ShowParticleFX(name, &GetNode());
}

void GardenObject::ClearSelection() {
    SetSelected(false);
    if (const auto& taps = Port<GardenTaps>::Get()) taps->ClearSelection();
}

}  // namespace quoffles
