#pragma once

#include "engine/base/object.h"
#include "objects/tasks/own_valley_task.h"

namespace quoffles {

class Mine;

/// A step of the mine's cycle, done on its trolley.
class MineTask : public OwnValleyAOT {
public:
    MineTask(Mine& mine, int steps, int done) : OwnValleyAOT(steps, done), m_Mine(mine) {}

protected:
    Handle<Mine> m_Mine;
};

/// Loading the trolley with hammer blows; the last one sends it away.
class PrepareTrolleyTask final : public MineTask {
public:
    PrepareTrolleyTask(Mine& mine, int done);

    std::string Animation() const override { return "hammer"; }

protected:
    bool ImplExecute() override;
};

/// Emptying the trolley with pickaxe blows, each throwing the mine's goods.
class UnloadTrolleyTask final : public MineTask {
public:
    UnloadTrolleyTask(Mine& mine, int done);

    std::string Animation() const override { return "pickaxe"; }

protected:
    bool ImplExecute() override;
};

}  // namespace quoffles
