#pragma once

#include "engine/base/port.h"

namespace quoffles {

class ActiveObject;

/// Whoever does the work in the loaded valley: the hedgehog. Provided by him; without him a scheduled step
/// waits.
class WorkQueue {
public:
    virtual ~WorkQueue() = default;

    /// Queues an object whose task has a newly scheduled step.
    virtual void AddAction(ActiveObject& object) = 0;
};

}  // namespace quoffles
