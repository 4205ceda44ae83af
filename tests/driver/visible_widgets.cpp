/*
 * Builds a flat list of what the interface shows, and finds points where a press reaches an entry.
 * The listing takes the canvases' visuals in order, clips each to the screen and has WidgetList
 * put the boxes around it in front of it. A search filters that list and reverses it, and a tap
 * point counts once the hit testers confirm what lies in front there.
 */
#include "tests/driver/visible_widgets.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/text.h"
#include "engine/input/hit_testing.h"
#include "engine/input/pointer.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/canvases.h"

namespace quoffles {
namespace {

// The vector keeps the order and the map finds a node's entry in it. The map holds indices, since
// the vector's elements move as it grows.
class WidgetList {
public:
    void AddVisual(Visual& visual, const Rect& rect) {
        Node& node = visual.GetNode();
        // The reference is taken after AddBoxes returns, because its insertions could leave an
        // earlier one dangling.
        VisibleWidget& widget = m_Widgets[AddBoxes(node, rect)];
        widget.rect = rect;
        if (const auto* label = dynamic_cast<Label*>(&visual)) widget.text = label->PlainText();
    }

    std::vector<VisibleWidget> Take() { return std::move(m_Widgets); }

private:
    /// Lists `node` after the boxes above it. One that shows nothing itself spans what shows below it.
    std::size_t AddBoxes(Node& node, const Rect& rect) {
        Node* parent = node.Parent();
        // The climb ends at a parent without a Box. Three nested boxes get the depths 0, 1 and 2,
        // whichever visual lists them first.
        const int depth = parent && parent->Get<Box>() ? m_Widgets[AddBoxes(*parent, rect)].depth + 1 : 0;
        const auto [entry, isNew] = m_Indices.emplace(&node, m_Widgets.size());
        if (isNew) m_Widgets.push_back({.node = node, .name = node.Name(), .rect = rect, .depth = depth});

        Rect& span = m_Widgets[entry->second].rect;
        // Visuals below at (0,0)-(10,10) and (20,0)-(30,10) give such a node the span
        // (0,0)-(30,10).
        if (!node.Get<Visual>()) span = {glm::min(span.min, rect.min), glm::max(span.max, rect.max)};
        return entry->second;
    }

    std::vector<VisibleWidget> m_Widgets;
    std::unordered_map<const Node*, std::size_t> m_Indices;
};

/// The middle first, then eight points around it.
std::optional<Vec2> FindPoint(const Rect& rect, const std::function<bool(Node& hit)>& isGood) {
    // In a box of 100 by 40 at the origin the tries begin with (50,20), (10,20) and (90,20).
    for (const float y : {0.5f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.1f, 0.9f}) {
            Vec2 point = rect.min + rect.Size() * Vec2(x, y);
            const PointerHit hit = Service<HitTesters>().Front(point);
            if (hit.node && hit.layer == HitLayer::Interface && isGood(*hit.node)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<VisibleWidget> ListVisibleWidgets() {
    WidgetList list;
    for (const ShownVisual& shown : Service<Canvases>().Shown()) {
        const Rect rect = shown.ScreenRect().Intersection(Service<Screen>().Bounds());
        // A clear tap target, such as the backdrop of a dialog, is there for the player all the same.
        const float alpha = shown.visual->IsTapTarget() ? shown.inherited.tint.a : shown.FinalColor().a;
        if (alpha > 0 && !rect.IsEmpty()) list.AddVisual(*shown.visual, rect);
    }
    return list.Take();
}

std::vector<VisibleWidget> FindVisibleWidgets(std::string_view nameOrText) {
    // The slash makes the name match from the start of a path step, so "Add" does not find
    // "BtAdd".
    const std::string pathEnd = "/" + std::string(nameOrText);
    std::vector<VisibleWidget> widgets = ListVisibleWidgets();
    std::erase_if(widgets, [&](const VisibleWidget& widget) {
        const bool hasText = !widget.text.empty() && Trim(widget.text) == nameOrText;
        return !hasText && !widget.node->Path().ends_with(pathEnd);
    });
    std::ranges::reverse(widgets);
    return widgets;
}

std::optional<Vec2> FindTapPoint(const VisibleWidget& widget) {
    const Node* clickable = FindHandler<ClickHandler>(widget.node.Get());
    // A row is tapped beside the buttons on it if it can be, and a caption through its button.
    const auto clicksTheSame = [&](Node& hit) {
        return clickable ? FindHandler<ClickHandler>(&hit) == clickable : widget.node->IsWithin(hit);
    };
    if (const auto point = FindPoint(widget.rect, clicksTheSame)) return point;
    // A widget covered by its own children still gets a point, on one of them.
    return FindPoint(widget.rect, [&](Node& hit) { return hit.IsWithin(*widget.node); });
}

std::string DescribeObstacle(const VisibleWidget& widget) {
    // Probes just the centre, though FindTapPoint tries more points.
    const PointerHit hit = Service<HitTesters>().Front(widget.rect.Center());
    return hit.node ? "a tap there hits " + hit.node->Path() : "a tap there hits nothing";
}

}  // namespace quoffles
