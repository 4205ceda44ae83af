/*
 * Queues boxes whose measures may be stale and works the queue off in Phase::Layout, shallowest
 * nodes first. Invalidate clears the cached measures up the chain of placing layouts and queues
 * each box through Schedule. RunScheduled then fits or arranges them through Run, pass after pass,
 * until nothing is queued or the passes run out. Rebuild goes round the queue and does a whole
 * tree at once.
 */
#include "engine/widgets/layout/layout_system.h"

#include <algorithm>

#include "engine/runtime/engine.h"
#include "engine/widgets/layout/layout.h"

namespace quoffles {
namespace {

/// A pass settles at least one level of nesting. Widgets that never settle go on in the next frame.
constexpr int kMaxPasses = 32;

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

}  // namespace

LayoutSystem::LayoutSystem() {
    Engine::Current().On(Phase::Layout).Connect(*this, [this] {
        RunScheduled();
        evSettled.RaiseGuarded();
        RunScheduled();
    });
}

void LayoutSystem::Invalidate(Box& box) {
    for (Box* affected = &box; affected; affected = PlacerOf(*affected)) {
        for (Box::Need& need : affected->m_Needs) need.measured.reset();
        Schedule(*affected);
        // Children() leaves out a child that is itself switched off, so its measures have no
        // bearing on the layouts above.
        if (!affected->GetNode().IsActiveSelf()) break;
    }
}

void LayoutSystem::Schedule(Box& box) {
    // An inactive box invalidates itself when it is enabled.
    const Node& node = box.GetNode();
    if (box.m_LayoutPending || !node.IsActive()) return;
    if (!box.FitsContent(kHorizontal) && !box.FitsContent(kVertical) && !Layout::Of(node)) return;
    box.m_LayoutPending = true;
    m_Scheduled.push_back({box, DepthOf(node)});
}

void LayoutSystem::RunScheduled() {
    for (int pass = 0; pass < kMaxPasses && !m_Scheduled.empty(); ++pass) {
        // Jobs queued during this pass land in the emptied list and wait for the next one, where
        // they are sorted afresh.
        std::vector<Job> jobs = std::exchange(m_Scheduled, {});
        // A parent's layout sets the sizes within which its children arrange their own, so it has
        // to run first.
        std::ranges::sort(jobs, {}, &Job::depth);
        for (const Job& job : jobs) {
            // A job can be out of date by now: Rebuild, for one, runs boxes and clears their flag
            // without taking them off the queue.
            if (!job.box || !job.box->m_LayoutPending) continue;
            ++m_LayoutsRun;
            Guarded([&] { Run(*job.box); });
        }
    }
}

void LayoutSystem::Run(Box& box) {
    // Cleared before the work, so that a change made during the run can queue the box again.
    box.m_LayoutPending = false;
    // A box placed by a layout gets its size from there; fitting it here too would overwrite that
    // size.
    if (!PlacerOf(box)) {
        // Width comes first in kAxes, because the height is measured at the width just applied.
        for (const Axis axis : kAxes) {
            if (!box.FitsContent(axis)) continue;
            const SizeRange wanted =
                axis == kHorizontal ? box.MeasureWidth() : box.MeasureHeight(box.Width());
            Box::Frame frame = box.m_Frame;
            // sizeDelta is what the box has beyond its anchor span: a preferred 300 over a span of
            // 200 gives 100.
            frame.sizeDelta[axis] = wanted.preferred - box.AnchorSpan()[axis];
            box.Apply(frame, box.AnchoredPosition());
        }
    }
    if (Layout* layout = Layout::Of(box.GetNode())) layout->Arrange();
}

void LayoutSystem::Rebuild(Box& box) {
    // The size of this box may depend on the layouts that place it, so the work starts at the
    // topmost of them.
    Box* top = &box;
    while (Box* placer = PlacerOf(*top)) top = placer;
    ForgetTree(top->GetNode());
    RunTree(top->GetNode());
}

void LayoutSystem::ForgetTree(const Node& node) {
    // Widgets that have never been active may lack their box yet.
    const Widget* widget = node.Get<Widget>();
    if (Box* box = widget ? &widget->GetBox() : node.Get<Box>()) {
        for (Box::Need& need : box->m_Needs) need.measured.reset();
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) ForgetTree(node.Child(i));
}

void LayoutSystem::RunTree(const Node& node) {
    if (Box* box = node.Get<Box>()) {
        box->Place();
        Run(*box);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) RunTree(node.Child(i));
}

Box* LayoutSystem::PlacerOf(const Box& box) {
    const Node* parent = box.GetNode().Parent();
    const Layout* layout = parent && !box.IgnoresLayout() ? Layout::Of(*parent) : nullptr;
    return layout ? &layout->GetBox() : nullptr;
}

}  // namespace quoffles
