#pragma once

#include "objects/tasks/instant_task.h"

namespace quoffles {

namespace Data {
struct CraftItem;
}

/// Makes lures or crab traps at once, as many as ordered, out of the ingredients of that many.
class CreateLuresOrCrabTrapsTask final : public InstantTask {
public:
    /// The row outlives the task, as all rows do.
    CreateLuresOrCrabTrapsTask(const Data::CraftItem& item, int count) : m_Count(count), m_CraftItem(item) {}

protected:
    void ImplExecute() override;

private:
    int m_Count;
    const Data::CraftItem& m_CraftItem;
};

}  // namespace quoffles
