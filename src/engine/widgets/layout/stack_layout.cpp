/*
 * Measures and arranges children in a line, always settling widths before heights. Widths and
 * Heights collect what the children ask for, Total sums that up for the layout above, and Share
 * turns the requests and a length into spans. MeasureHeight and Arrange both pass the widths
 * through Share first, so at equal widths the heights measured are those arranged. ShareAlong
 * hands out the length along the line, while Share itself deals with the other axis.
 */
#include "engine/widgets/layout/stack_layout.h"

#include <algorithm>
#include <cmath>

namespace quoffles {
namespace {

/// Rounding in the sums must not leave a text a hair short of the width that it asked for: it would wrap.
float Granted(const SizeRange& range, float offer) {
    constexpr float kRounding = 0.01f;
    // With a preferred size of 80, an offer of 79.995 becomes 80. An offer below the minimum is
    // raised to it, even if the children then overflow the box.
    return std::abs(offer - range.preferred) < kRounding ? range.preferred : std::max(offer, range.min);
}

/// The most that any one range gets above its minimum, when `room` is handed out in equal parts and none
/// takes more than it prefers.
float EqualShare(std::vector<SizeRange> ranges, float room) {
    const auto want = [](const SizeRange& range) { return range.preferred - range.min; };
    // Going from the smallest want up, each range that is satisfied leaves its unused part to the
    // rest. Wants of 10, 50 and 80 with room for 100: 100 / 3 covers the 10, then 90 / 2 = 45
    // falls short of 50, so the share is 45 and the children get 10, 45 and 45. If all wants are
    // met, the result may exceed them, and the caller has to cap it. The ranges come by value, so
    // sorting does not disturb the caller's order.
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

void StackLayout::SetAxis(Axis axis) {
    if (axis == m_Axis) return;
    m_Axis = axis;
    InvalidateLayout();
    for (Box* child : Children()) child->InvalidateLayout();
}

SizeRange StackLayout::MeasureWidth() {
    return Total(kHorizontal, Widths(Children()));
}

SizeRange StackLayout::MeasureHeight(float width) {
    const std::vector<Box*> children = Children();
    return Total(kVertical, Heights(children, Share(kHorizontal, Widths(children), width)));
}

void StackLayout::Arrange() {
    const std::vector<Box*> children = Children();
    const std::vector<Span> x = Share(kHorizontal, Widths(children), GetBox().Width());
    const std::vector<Span> y = Share(kVertical, Heights(children, x), GetBox().Height());
    for (std::size_t i = 0; i < children.size(); ++i) {
        PlaceChild(*children[i], {x[i].start, y[i].start}, {x[i].length, y[i].length});
    }
}

StackLayout::Ranges StackLayout::Widths(const std::vector<Box*>& children) const {
    Ranges widths(children.size());
    std::ranges::transform(children, widths.begin(), &Box::MeasureWidth);
    // Weights count only in a row; in a column each child keeps the width range it measured.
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
    // Weights 1 and 2 with preferred widths 60 and 80 need 60 and 40 per weight. The larger, 60,
    // counts for both, so they ask for 60 and 120. As the weight is also the flexible part, any
    // surplus is split 1 : 2 as well.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (const float weight = WeightOf(*children[i]); weight > 0) {
            widths[i] = {min * weight, preferred * weight, weight};
        }
    }
    return widths;
}

StackLayout::Ranges StackLayout::Heights(const std::vector<Box*>& children,
                                         const std::vector<Span>& columns) {
    Ranges heights(children.size());
    // Each child is measured at the width it will really get, since a narrower column may make its
    // content taller.
    std::ranges::transform(children, columns, heights.begin(), &Box::MeasureHeight, {}, &Span::length);
    return heights;
}

SizeRange StackLayout::Total(Axis axis, const Ranges& ranges) const {
    const bool along = axis == m_Axis;
    // Along the line the requests add up; across it the neediest child decides.
    const auto combine = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    SizeRange total;
    for (const SizeRange& range : ranges) {
        total = {combine(total.min, range.min), combine(total.preferred, range.preferred),
                 combine(total.flexible, range.flexible)};
    }

    float fixed = GetPadding().Sum(axis);
    // There is one gap fewer than there are children. The test for none also keeps the unsigned
    // size() - 1 from wrapping round.
    if (along && !ranges.empty()) fixed += m_Spacing * static_cast<float>(ranges.size() - 1);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

std::vector<StackLayout::Span> StackLayout::Share(Axis axis, const Ranges& ranges, float length) const {
    if (axis == m_Axis) return ShareAlong(ranges, length);
    const float room = length - GetPadding().Sum(axis);
    std::vector<Span> spans;
    spans.reserve(ranges.size());
    for (const SizeRange& range : ranges) {
        const bool fills = m_FillsAcross || range.flexible > 0;
        // A child that does not fill takes no more than it prefers, and the room it leaves is what
        // alignment distributes: 60 of 100 leaves 40, so a centred child starts 20 in from the
        // padding.
        const float share = Granted(range, fills ? room : std::min(room, range.preferred));
        spans.push_back({AlignedStart(axis, room - share), share});
    }
    return spans;
}

std::vector<StackLayout::Span> StackLayout::ShareAlong(const Ranges& ranges, float length) const {
    const SizeRange total = Total(m_Axis, ranges);
    // The totals already hold padding and gaps. If the length is below the total minimum, the room
    // is 0 and each child gets its minimum.
    const float aboveMin = EqualShare(ranges, std::max(length - total.min, 0.0f));
    const float surplus = std::max(length - total.preferred, 0.0f);
    const float perFlex = total.flexible > 0 ? surplus / total.flexible : 0;

    std::vector<Span> spans;
    spans.reserve(ranges.size());
    // Flexible children use up the surplus themselves, so there is nothing left to align.
    float start = AlignedStart(m_Axis, total.flexible > 0 ? 0 : surplus);
    for (const SizeRange& range : ranges) {
        // Take {20, 50, 0} and {20, 80, 1} without padding or gaps. A length of 100 leaves 60
        // above the minimums, 30 each, giving 50 and 50. A length of 160 covers both preferred
        // sizes, and the surplus of 30 goes to the flexible one: 50 and 110.
        const float share =
            Granted(range, std::min(range.min + aboveMin, range.preferred) + range.flexible * perFlex);
        spans.push_back({start, share});
        start += share + m_Spacing;
    }
    return spans;
}

}  // namespace quoffles
