/*
 * Tests energy that comes back with time, one point for 60 seconds up to a maximum of 100, and the
 * spells of infinite energy. Both keep their times in storage, so a test writes storage before the
 * player is added, or moves the clock afterwards, and then runs frames for the game to notice.
 */
#include "economy/energy/energy_infinite.h"
#include "economy/energy/energy_restore.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

class EnergyTest : public PlayerTest {
protected:
    /// The player as the last run left it: `energy` of 100, restoring since `secondsAgo`.
    Player& StartWith(int energy, int secondsAgo) {
        // Both values have to be in storage before AddPlayer, which credits the time away when the
        // player starts.
        m_Storage->SetValue("Energy", energy);
        m_Storage->SetValue(EnergyRestore::K_RESTORE_ENERGY_START_TIME, Now() - secondsAgo);
        return AddPlayer();
    }

    int StartTime() const { return m_Storage->GetValue(EnergyRestore::K_RESTORE_ENERGY_START_TIME); }
};

TEST_F(EnergyTest, WhatWasEarnedWhileAwayIsCreditedAtStart) {
    // 150 seconds make 2 whole points, 95 to 97, and the 30 seconds left over still count towards
    // the next one. A whole day would make 1440 points, but the energy stops at 100 and the start
    // time is cleared.
    const struct {
        int energy;
        int secondsAgo;
        int restored;
        int startTimeAgo;  ///< Or -1 for none.
    } cases[] = {
        {95, 150, 97, 30},
        {10, 86'400, 100, -1},
        {50, -120, 50, -120},  // A start in the future restores nothing until the clock passes it.
    };
    for (const auto& [energy, secondsAgo, restored, startTimeAgo] : cases) {
        SCOPED_TRACE(secondsAgo);
        Player& player = StartWith(energy, secondsAgo);
        EXPECT_EQ(player.Energy().Value(), restored);
        // The sign alone does not mean "none", since the start in the future is negative as well;
        // only the case that reached 100 expects a stored 0.
        EXPECT_EQ(StartTime(), startTimeAgo < 0 && restored == 100 ? 0 : Now() - startTimeAgo);
        // Each case adds its own player, so the nodes of this one have to be gone first.
        for (const char* name : {"Player", "Backpack"}) Root().Find(name)->Destroy();
        RunFrames();
    }
}

TEST_F(EnergyTest, PointsComeWhileTheGameRunsAndStopAtTheMaximum) {
    Player& player = AddPlayer();
    player.Energy().Set(98);
    RunFrames();
    EXPECT_EQ(StartTime(), Now());
    EXPECT_EQ(player.EnergyRestoreTimeLeft(), 60);

    Pass(61);
    RunFrames(15);
    EXPECT_EQ(player.Energy().Value(), 99);
    // An hour is worth 60 points, but only one is missing; the rest is not saved up.
    Pass(3600);
    RunFrames(15);
    EXPECT_EQ(player.Energy().Value(), 100);
    EXPECT_EQ(StartTime(), 0);
    EXPECT_EQ(player.EnergyRestoreTimeLeft(), 0);

    // Above the maximum, after a level-up or a meal, nothing restores.
    player.Energy().Set(140);
    Pass(600);
    RunFrames(15);
    EXPECT_EQ(player.Energy().Value(), 140);
    EXPECT_EQ(StartTime(), 0);
}

TEST_F(EnergyTest, InfiniteEnergyAddsUpAndEndsByItself) {
    Player& player = AddPlayer();
    std::vector<bool> states;
    player.evEnergyInfiniteStateChanged.Connect(*this, [&](bool active) { states.push_back(active); });
    EXPECT_FALSE(player.IsEnergyInfiniteActive());

    player.ActivateEnergyInfinite(600, Visualize::No);
    Pass(10);
    player.ActivateEnergyInfinite(3600, Visualize::No);
    // Time left is added to: 600 - 10 + 3600 = 4190.
    EXPECT_EQ(m_Storage->GetValue(EnergyInfinite::K_INFINITE_ENERGY_END_TIME), Now() + 4190);
    // With true as the second argument the new time replaces the old one, so 3600 remain and not
    // 7790.
    player.GetNode().Require<EnergyInfinite>().Activate(3600, true);
    EXPECT_EQ(player.GetEnergyInfiniteRemainingTime(), 3600);
    // A negative duration logs one error and leaves the remaining time as it was.
    player.ActivateEnergyInfinite(-5, Visualize::No);
    EXPECT_EQ(player.GetEnergyInfiniteRemainingTime(), 3600);
    EXPECT_EQ(TakeLog(LogType::Error).size(), 1);

    m_Device.Skip(3600);
    RunSeconds(1.2);
    EXPECT_FALSE(player.IsEnergyInfiniteActive());
    EXPECT_EQ(m_Storage->GetValue(EnergyInfinite::K_INFINITE_ENERGY_END_TIME), 0);
    // Three more seconds show that the end is announced once: a single false and a single event.
    RunSeconds(3);
    EXPECT_THAT(states, ElementsAre(true, true, true, true, false));
    EXPECT_EQ(TakeEvents("InfiniteEnergyDeactivated").size(), 1);
}

}  // namespace
}  // namespace quoffles
