#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/signal.h"

namespace quoffles {

class Box;
class Node;

/// Runs, in Phase::Layout, the layouts whose inputs have changed, and no others. A Service.
class LayoutSystem : public Object {
public:
    LayoutSystem();

    /// Raised every frame once the layouts have run. What a handler changes is laid out before drawing.
    Signal<> evSettled;

    /// How many boxes have been fitted or arranged since the start: a frame that changes nothing adds none.
    std::uint64_t LayoutsRun() const { return m_LayoutsRun; }

private:
    friend class Box;

    struct Job {
        Handle<Box> box;
        int depth;
    };

    /// Forgets the measures of `box` and of the layouts that depend on them, and schedules those.
    void Invalidate(Box& box);
    /// Has `box` fitted and its children arranged, if it does either.
    void Schedule(Box& box);
    static void Rebuild(Box& box);

    void RunScheduled();
    static void Run(Box& box);
    static void ForgetTree(const Node& node);
    static void RunTree(const Node& node);
    /// The box whose layout places `box`, or null.
    static Box* PlacerOf(const Box& box);

    std::vector<Job> m_Scheduled;
    std::uint64_t m_LayoutsRun = 0;
};

}  // namespace quoffles
