#include "ui/kit/layouts.h"

#include <algorithm>
#include <cmath>

namespace quoffles::ui {
namespace {

/// Rounding in the sums must not leave a text a hair short of the width that it asked for: it would wrap.
float Granted(const SizeRange& range, float offer) {
    constexpr float kRounding = 0.01f;
    return std::abs(offer - range.preferred) < kRounding ? range.preferred : std::max(offer, range.min);
}

/// The most that any one range gets above its minimum, when `room` is handed out in equal parts and none
/// takes more than it prefers.
float EqualShare(std::vector<SizeRange> ranges, float room) {
    const auto want = [](const SizeRange& range) { return range.preferred - range.min; };
    std::ranges::sort(ranges, {}, want);
    float share = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        share = room / static_cast<float>(ranges.size() - i);
        if (share < want(ranges[i])) break;
        room -= want(ranges[i]);
    }
    return share;
}

float WeightOf(const Box& box) {
    const auto* share = box.GetNode().Get<ShareWeight>();
    return share ? share->Weight() : 0;
}

}  // namespace

// ---- LineLayout

void LineLayout::SetAxis(Axis axis) {
    if (axis == m_Axis) return;
    m_Axis = axis;
    InvalidateLayout();
    for (Box* child : Children()) {
        if (auto* spacer = child->GetNode().Get<SpacerWidget>()) spacer->Refresh();
    }
}

SizeRange LineLayout::MeasureWidth() {
    return Total(kHorizontal, Widths(Children()));
}

SizeRange LineLayout::MeasureHeight(float width) {
    const std::vector<Box*> children = Children();
    return Total(kVertical, Heights(children, Divide(kHorizontal, Widths(children), width)));
}

void LineLayout::Arrange() {
    const std::vector<Box*> children = Children();
    const std::vector<Span> x = Divide(kHorizontal, Widths(children), GetBox().Width());
    const std::vector<Span> y = Divide(kVertical, Heights(children, x), GetBox().Height());
    for (std::size_t i = 0; i < children.size(); ++i) {
        PlaceChild(*children[i], {x[i].start, y[i].start}, {x[i].length, y[i].length});
    }
}

LineLayout::Ranges LineLayout::Widths(const std::vector<Box*>& children) const {
    Ranges widths(children.size());
    std::ranges::transform(children, widths.begin(), &Box::MeasureWidth);
    if (m_Axis != kHorizontal) return widths;

    // Those that share ask for as much per weight as the neediest of them.
    float min = 0;
    float preferred = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (const float weight = WeightOf(*children[i]); weight > 0) {
            min = std::max(min, widths[i].min / weight);
            preferred = std::max(preferred, widths[i].preferred / weight);
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (const float weight = WeightOf(*children[i]); weight > 0) {
            widths[i] = {min * weight, preferred * weight, weight};
        }
    }
    return widths;
}

LineLayout::Ranges LineLayout::Heights(const std::vector<Box*>& children, const std::vector<Span>& columns) {
    Ranges heights(children.size());
    for (std::size_t i = 0; i < children.size(); ++i)
        heights[i] = children[i]->MeasureHeight(columns[i].length);
    return heights;
}

SizeRange LineLayout::Total(Axis axis, const Ranges& ranges) const {
    const bool along = axis == m_Axis;
    const auto combine = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    SizeRange total;
    for (const SizeRange& range : ranges) {
        total = {combine(total.min, range.min), combine(total.preferred, range.preferred),
                 combine(total.flexible, range.flexible)};
    }
    float fixed = GetPadding().Sum(axis);
    if (along && !ranges.empty()) fixed += m_Gap * static_cast<float>(ranges.size() - 1);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

std::vector<LineLayout::Span> LineLayout::Divide(Axis axis, const Ranges& ranges, float length) const {
    if (axis == m_Axis) return DivideAlong(ranges, length);
    const float room = length - GetPadding().Sum(axis);
    std::vector<Span> spans;
    spans.reserve(ranges.size());
    for (const SizeRange& range : ranges) {
        const float share = Granted(range, range.flexible > 0 ? room : std::min(room, range.preferred));
        spans.push_back({AlignedStart(axis, room - share), share});
    }
    return spans;
}

std::vector<LineLayout::Span> LineLayout::DivideAlong(const Ranges& ranges, float length) const {
    const SizeRange total = Total(m_Axis, ranges);
    const float aboveMin = EqualShare(ranges, std::max(length - total.min, 0.0f));
    const float surplus = std::max(length - total.preferred, 0.0f);
    const float perFlex = total.flexible > 0 ? surplus / total.flexible : 0;

    std::vector<Span> spans;
    spans.reserve(ranges.size());
    float start = AlignedStart(m_Axis, total.flexible > 0 ? 0 : surplus);
    for (const SizeRange& range : ranges) {
        const float share =
            Granted(range, std::min(range.min + aboveMin, range.preferred) + range.flexible * perFlex);
        spans.push_back({start, share});
        start += share + m_Gap;
    }
    return spans;
}

// ---- CellGrid

float CellGrid::CellWidth(float width, int columns) const {
    const float room = width - GetPadding().Sum(kHorizontal) - m_Gap * static_cast<float>(columns - 1);
    return std::max(room / static_cast<float>(columns), 0.0f);
}

int CellGrid::ColumnsAt(float width) {
    const std::vector<Box*> children = Children();
    float widest = 0;
    for (Box* child : children) widest = std::max(widest, child->MeasureWidth().min);
    int columns = std::clamp(static_cast<int>(children.size()), 1, m_Columns);
    // The hundredth forgives rounding in a width that was measured for that many cells.
    while (columns > 1 && CellWidth(width, columns) + 0.01f < widest) --columns;
    return columns;
}

float CellGrid::CellHeight(const std::vector<Box*>& children, float cellWidth) const {
    float height = 0;
    for (Box* child : children) height = std::max(height, child->MeasureHeight(cellWidth).preferred);
    return height;
}

SizeRange CellGrid::MeasureWidth() {
    const std::vector<Box*> children = Children();
    float min = 0;
    float preferred = 0;
    for (Box* child : children) {
        const SizeRange range = child->MeasureWidth();
        min = std::max(min, range.min);
        preferred = std::max(preferred, range.preferred);
    }
    const int columns = std::clamp(static_cast<int>(children.size()), 1, m_Columns);
    const float padding = GetPadding().Sum(kHorizontal);
    return {min + padding,
            preferred * static_cast<float>(columns) + m_Gap * static_cast<float>(columns - 1) + padding, 1};
}

SizeRange CellGrid::MeasureHeight(float width) {
    const std::vector<Box*> children = Children();
    const float padding = GetPadding().Sum(kVertical);
    if (children.empty()) return {padding, padding};
    const int columns = ColumnsAt(width);
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    const float height = CellHeight(children, CellWidth(width, columns)) * static_cast<float>(rows) +
                         m_Gap * static_cast<float>(rows - 1) + padding;
    return {height, height};
}

void CellGrid::Arrange() {
    const std::vector<Box*> children = Children();
    if (children.empty()) return;
    const float width = GetBox().Width();
    const int columns = ColumnsAt(width);
    const Vec2 cell{CellWidth(width, columns), CellHeight(children, CellWidth(width, columns))};
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    const float used = cell.y * static_cast<float>(rows) + m_Gap * static_cast<float>(rows - 1);
    const float top =
        AlignedStart(kVertical, std::max(GetBox().Height() - GetPadding().Sum(kVertical) - used, 0.0f));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const Vec2 offset{GetPadding().left + static_cast<float>(column) * (cell.x + m_Gap),
                          top + static_cast<float>(row) * (cell.y + m_Gap)};
        PlaceChild(*children[i], offset, cell);
    }
}

// ---- LayersLayout

SizeRange LayersLayout::MeasureWidth() {
    SizeRange most;
    for (Box* child : Children()) {
        const SizeRange range = child->MeasureWidth();
        most = {std::max(most.min, range.min), std::max(most.preferred, range.preferred),
                std::max(most.flexible, range.flexible)};
    }
    const float padding = GetPadding().Sum(kHorizontal);
    return {most.min + padding, most.preferred + padding, most.flexible};
}

SizeRange LayersLayout::MeasureHeight(float width) {
    SizeRange most;
    const float inner = width - GetPadding().Sum(kHorizontal);
    for (Box* child : Children()) {
        const SizeRange range = child->MeasureHeight(inner);
        most = {std::max(most.min, range.min), std::max(most.preferred, range.preferred),
                std::max(most.flexible, range.flexible)};
    }
    const float padding = GetPadding().Sum(kVertical);
    return {most.min + padding, most.preferred + padding, most.flexible};
}

void LayersLayout::Arrange() {
    const Padding& padding = GetPadding();
    const Vec2 size =
        glm::max(GetBox().Size() - Vec2(padding.Sum(kHorizontal), padding.Sum(kVertical)), Vec2(0));
    for (Box* child : Children()) PlaceChild(*child, {padding.left, padding.top}, size);
}

// ---- SpacerWidget

SizeRange SpacerWidget::Along(Axis axis) const {
    const Node* parent = GetNode().Parent();
    const auto* line = parent ? dynamic_cast<const LineLayout*>(Layout::Of(*parent)) : nullptr;
    return {.flexible = line && line->GetAxis() == axis ? 1.0f : 0.0f};
}

}  // namespace quoffles::ui
