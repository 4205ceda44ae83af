#pragma once

#include "engine/base/object.h"
#include "objects/tasks/friend_valley_task.h"
#include "objects/tasks/own_valley_task.h"

namespace quoffles {

class Garbage;

/// Clearing garbage in the own valley: each hit reports a kick and drops; the last reports the cut, drops
/// what clearing drops and takes the garbage off the board. A hit costs energy when the garbage says so.
class GarbageTask final : public OwnValleyAOT {
public:
    GarbageTask(Garbage& garbage, int steps, int done);

    std::string Animation() const override;

protected:
    int EnergyPerAction() const override;
    bool ImplExecute() override;

private:
    Handle<Garbage> m_Garbage;
};

/// Clearing a friend's garbage: each hit drops, and the last takes it off the board.
class FriendFarmGarbageTask final : public FriendValleyAOT {
public:
    FriendFarmGarbageTask(Garbage& garbage, int steps, int done);

    std::string Animation() const override;

protected:
    bool ImplExecute() override;

private:
    Handle<Garbage> m_Garbage;
};

}  // namespace quoffles
