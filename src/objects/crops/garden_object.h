#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "objects/active/active_object.h"
#include "objects/crops/fertile.h"

namespace quoffles {

/// What seedbeds, fruit trees and flowerbeds share: growth on the game clock from a start time, which the
/// object checks on every 15th frame and fertilisers move back, and a hint that counts down once a second
/// while it grows.
class GardenObject : public ActiveObject, public IFertile {
public:
    /// Frames between two looks at the clock.
    static constexpr int kGrowthCheckFrames = 15;
    /// Seconds of real time between two refreshes of the hint.
    static constexpr double kHintRefreshSeconds = 1;

    /// Whole seconds of the game clock since the growth began, truncated toward zero.
    int ElapsedSinceGrowStart() const;

    /// The start moves back by the whole part of `percent` of the time left.
    void SpeedupGrowth(int percent) override;
    int SpeedupsCount() const override { return m_SpeedupsCount; }

    /// Whether the hint's countdown runs, for tests.
    bool HintRefreshRunning() const { return m_HintRefresh.IsRunning(); }

protected:
    /// Called on every 15th frame while it grows.
    virtual void CheckGrowth() = 0;
    /// Once a second while it grows. By default the hint is rebuilt.
    virtual void RefreshWhileGrowing() { SetDirty(DirtyFlags::HINT); }

    /// Starts the hint's countdown afresh; it runs only while the node is active.
    void StartHintRefresh();
    void StopHintRefresh();

    /// On restore: the task for the action, with the saved steps done.
    void AssignRestoredTask(const std::string& action, int done);
    /// A tap on it while it grows: the fertiliser flow of tap dispatch.
    void HandOverToFertilizerFlow();
    /// Rolls the drop row for the action and kind, and throws what it yields out of the object.
    void RollDrop(std::string_view action, std::string_view kind);
    /// The bee garden's extra drop for the action and kind, if one is due.
    void RollSpecialDrop(std::string_view action, std::string_view kind, float delay = 0);
    /// The kinds that the reserve drops of the row for the action and kind may yield, for the hints in a
    /// friend's valley; none without a row.
    std::vector<std::string> ReserveDropKinds(std::string_view action, std::string_view kind) const;
    /// A particle effect that the hedgehog shows on the object.
    void ShowParticleFX(std::string_view name);
    /// Takes it off the selection, as tap dispatch knows it.
    void ClearSelection();

    void Update() override;
    void OnEnable() override;

    double m_GrowStartTime = 0;
    int m_SpeedupsCount = 0;

private:
    Routine RefreshHint();

    Task<> m_HintRefresh;
};

}  // namespace quoffles
