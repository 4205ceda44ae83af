#pragma once

#include <vector>

#include "objects/tasks/abstract_active_object_task.h"

namespace quoffles {

/// Work in the player's own valley. Each tap reserves the energy and the experience of the steps that it
/// schedules, and each executed step commits them; every period-th use of a tool brings a step free of
/// energy. A supertool schedules all remaining steps at once for one item of its kind.
class OwnValleyAOT : public AbstractActiveObjectTask {
public:
    OwnValleyAOT(int steps, int done);

    bool WrapToAssignedObject() const override { return Supertool(); }
    bool Schedule() override;
    bool Execute() override;
    bool TryCancel() override;

    /// The task works with a supertool.
    bool Supertool() const;
    /// The energy that the step of that index holds in reserve; 0 for one not scheduled.
    int ReservedEnergy(int step) const;

protected:
    /// What one step costs.
    virtual int EnergyPerAction() const { return 1; }
    /// The effect of one step. False when it did not happen: nothing is then committed.
    virtual bool ImplExecute() = 0;

private:
    void ScheduleWithSupertool();
    bool ScheduleWithTool();

    std::vector<int> m_ReservedEnergy;  ///< By step.
    /// The supertool item is reserved, not yet spent: no step has run with it.
    bool m_SupertoolReserved = false;
};

}  // namespace quoffles
