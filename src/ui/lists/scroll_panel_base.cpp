/*
 * Does the geometry of a recycling list: how many elements stand on a line, how large they are,
 * how long the content is and which lines are in view. The derived class binds items to elements
 * and runs an arrangement on each report of the scroll view. There FitGrid comes first,
 * FollowTarget places the target on the fitted grid, and PrepareContent reads the window from the
 * position that results. All three work on m_Grid, so another order would mix old slots with new
 * ones.
 */
#include "ui/lists/scroll_panel_base.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/display/fps.h"

namespace quoffles {
namespace {

/// Of the element that the end of a fitted view cuts, at least this much shows, and at least this much is
/// out of sight.
constexpr float kLeastPart = 0.25f;

}  // namespace

// m_Grid is declared before m_Template, so it copies the size before the template is moved from.
ScrollPanelBase::ScrollPanelBase(Axis axis, ElementTemplate element, int perLine, Handle<ScrollView> view)
    : m_Grid{.axis = axis, .perLine = std::max(perLine, 1), .cell = element.size},
      m_Template(std::move(element)),
      m_View(std::move(view)) {
    if (!m_Template.build) throw std::invalid_argument("A list needs a template for its elements");
}

// Keeps the view it finds on the panel's node, and looks again whenever the handle is empty.
ScrollView& ScrollPanelBase::ScrollRect() const {
    if (!m_View && HasNode()) m_View = GetNode().Get<ScrollView>();
    if (!m_View) throw std::logic_error("A list has no scroll view: " + ToString());
    return *m_View;
}

void ScrollPanelBase::Attach() {
    // Start and a refill both come here, in either order; the later one must not connect a second
    // time.
    if (m_Scrolled.IsConnected()) return;
    m_Scrolled = ScrollRect().evScrolled.Connect(*this, [this](Vec2) { RearrangeItems(); });
}

void ScrollPanelBase::SetPerLine(int perLine) {
    perLine = std::max(perLine, 1);
    if (std::exchange(m_Grid.perLine, perLine) == perLine) return;
    m_TargetView = -1;
    // An arrangement places only newly bound elements and leaves kept ones where they stand, so
    // all must go back to the reserve to reach their new slots.
    ReleaseAll();
    if (m_View) RearrangeItems();
}

void ScrollPanelBase::SetCellSize(Vec2 size) {
    if (std::exchange(m_Grid.cell, size) == size) return;
    // FitGrid starts from the template's size, so a fitted list needs the new size here too.
    m_Template.size = size;
    m_TargetView = -1;
    ReleaseAll();
    if (m_View) RearrangeItems();
}

float ScrollPanelBase::CentredPivot(int count, float contentLength, float viewLength) const {
    const float items = static_cast<float>(count);
    // Without leading or spacing, four items of 50 in a view of 400 give 0.5 - 0.25 + 0.5 = 0.75.
    // Eight such items in two columns have the same content length but count as 400, and 1.25 is
    // clamped to 1.
    const float pivot =
        0.5f - 0.5f * contentLength / viewLength +
        (m_ContainerSizeDeltaY + m_Grid.leading + m_Grid.cell.y * items + m_Grid.spacing.y * (items - 1)) /
            viewLength;
    return std::clamp(pivot, 0.0f, 1.0f);
}

void ScrollPanelBase::ResetPosition() {
    Box& content = Container();
    Vec2 position = content.AnchoredPosition();
    position[m_Grid.axis] = 0;
    content.SetAnchoredPosition(position);
}

bool ScrollPanelBase::FitGrid(int count) {
    if (!(m_FitShortest > 0)) return false;
    const Axis along = m_Grid.axis, across = Across(along);
    const Vec2 view = Viewport().Size();
    if (!(view.x > 0 && view.y > 0)) return false;
    const Vec2 preferred = m_Template.size;
    const Vec2 gap = m_Grid.spacing;

    ListGrid fitted = m_Grid;
    // n elements have n - 1 gaps, so one gap is added to the breadth and one to each element. A
    // view of 320 with gaps of 10, a shortest of 100 and a preferred 150 gives 330 / 110 = 3 per
    // line, each 100 wide.
    const float breadth = view[across] + gap[across];
    // The floor of 1 keeps the divisor positive under a negative gap, and the cap below keeps the
    // quotient within int.
    const float shortest = std::max(std::min(m_FitShortest, preferred[across]) + gap[across], 1.0f);
    fitted.perLine = std::max(1, static_cast<int>(std::min(std::floor(breadth / shortest), 1e4f)));
    fitted.cell[across] =
        std::min(preferred[across], breadth / static_cast<float>(fitted.perLine) - gap[across]);

    // Whole lines of the preferred length and part of the next fill the view. Too small or too large a part
    // is brought to the nearest bound by lengthening or shortening every line a little.
    fitted.cell[along] = preferred[along];
    const float length = view[along] - m_Grid.leading;
    const float step = preferred[along] + gap[along];
    // A list that fits whole has no cut element, so its lines keep the preferred length.
    if (fitted.ContentLength(count) - m_Grid.leading > length && step > 0) {
        const float whole = std::floor((length + gap[along]) / step);
        // Negative when the view ends inside a gap. With lines of 100, no gap and a length of 410,
        // part is 0.1, wanted is 0.25 and the cell becomes 410 / 4.25, about 96.5.
        const float part = (length - whole * step) / preferred[along];
        const float wanted = std::clamp(part, kLeastPart, 1 - kLeastPart);
        if (wanted != part) {
            const float cell = (length - whole * gap[along]) / (whole + wanted);
            fitted.cell[along] = std::clamp(cell, preferred[along] * 0.7f, preferred[along] * 1.4f);
        }
    }

    // Unchanged slots let the visible elements stay bound.
    if (fitted.perLine == m_Grid.perLine && fitted.cell == m_Grid.cell) return false;
    // The item scrolled to stays in view, or else the one at the leading edge.
    Box& content = Container();
    Vec2 position = content.AnchoredPosition();
    if (m_ScrollTarget) {
        m_TargetView = -1;
    } else if (const float scrolled = m_Grid.Scrolled(position); scrolled > 0 && m_Grid.Step() > 0) {
        const int line = m_Grid.FirstLine(scrolled);
        const float into = (scrolled - m_Grid.LineStart(line)) / m_Grid.Step();
        const int first = line * m_Grid.perLine;
        position[along] =
            fitted.AnchoredAlong(fitted.LineStart(first / fitted.perLine) + into * fitted.Step());
        content.SetAnchoredPosition(position);
    }
    m_Grid = fitted;
    return true;
}

// Runs in every arrangement. While a target is set, a move other than a drag is put back here.
void ScrollPanelBase::FollowTarget(int count) {
    if (!m_ScrollTarget) return;
    // The player takes over.
    if (ScrollRect().IsDragging()) {
        m_ScrollTarget.reset();
        return;
    }
    const float view = Viewport().Size()[m_Grid.axis];
    Box& content = Container();
    Vec2 position = content.AnchoredPosition();
    // The scroll view may also have pulled the content back within the length that it had before the grid
    // changed.
    if (view == m_TargetView && position[m_Grid.axis] == m_TargetPlace) return;
    m_TargetView = view;
    position[m_Grid.axis] =
        m_Grid.AnchoredAlong(WithinReach(m_Grid.ScrollDistanceTo(*m_ScrollTarget), count));
    m_TargetPlace = position[m_Grid.axis];
    content.SetAnchoredPosition(position);
}

float ScrollPanelBase::WithinReach(float distance, int count) const {
    float length = m_Grid.ContentLength(count);
    if (m_Grid.axis == kVertical) length += m_ContainerSizeDeltaY;
    const float view = Viewport().Size()[m_Grid.axis];
    // The inner max keeps the upper bound from falling below 0 when the content is shorter than
    // the view. Content of 1000 in a view of 400 scrolls at most 600.
    return std::clamp(distance, 0.0f, std::max(length - view, 0.0f));
}

ScrollPanelBase::Window ScrollPanelBase::PrepareContent(int count) {
    const Axis axis = m_Grid.axis;
    Box& content = Container();
    const float viewLength = Viewport().Size()[axis];

    float length = m_Grid.ContentLength(count);
    if (axis == kVertical) length += m_ContainerSizeDeltaY;
    Vec2 delta = content.SizeDelta();
    delta[axis] = length;
    content.SetSizeDelta(delta);
    if (m_IsFitsContent) {
        // One line at least, or the length of an empty grid when there are no items.
        const float line = m_Grid.ContentLength(std::min(count, 1));
        Viewport().SetHint(axis, {.min = std::min(line, length), .preferred = length, .flexible = 0});
    }

    if (axis == kVertical) {
        const float height = content.Size().y;
        const bool centred = m_IsCenterIfFewItems && count > 0 && height < viewLength;
        const float pivot = centred ? CentredPivot(count, height, viewLength) : 1;
        if (content.Pivot().y != pivot) content.SetPivot({content.Pivot().x, pivot});
    }

    // Read only after the size and pivot are set, so the window matches the content as it now
    // lies.
    const float scrolled = m_Grid.Scrolled(content.AnchoredPosition());
    Window window{.first = m_Grid.FirstLine(scrolled), .end = m_Grid.FirstLine(scrolled)};
    const int lines = m_Grid.Lines(count);
    while (window.end < lines && ListGrid::Reaches(m_Grid.LineStart(window.end), scrolled, viewLength)) {
        ++window.end;
    }
    window.end = std::max(window.end, window.first);
    return window;
}

Node& ScrollPanelBase::MakeElementNode() {
    Node& node = Container().GetNode().AddChild(m_Template.name, m_Template.build);
    // Anchors and pivot share one spot, so an anchored position is the plain offset between those
    // points.
    const Vec2 spot = m_Grid.ElementSpot();
    node.GetOrAdd<Box>().SetAnchors(spot, spot).SetPivot(spot).SetSizeDelta(m_Template.size);
    return node;
}

void ScrollPanelBase::Place(Node& element, int line, int slot) const {
    // Elements made before a change of the cell's size take the new one as they come back.
    element.Require<Box>().SetSizeDelta(m_Grid.cell).SetAnchoredPosition(m_Grid.SlotPosition(line, slot));
}

void ScrollPanelBase::LateUpdate() {
    if (!m_View) return;
    SetFastFrameRate(glm::length(m_View->Velocity()) >= kFastSpeed);
}

void ScrollPanelBase::SetFastFrameRate(bool fast) {
    // Only a flip reaches FPS, so each request is matched by one release, even when OnDisable and
    // OnDestroy both run.
    if (std::exchange(m_FastFPS, fast) == fast) return;
    if (fast) {
        FPS::UseMaxFPS();
    } else {
        FPS::UseMinFPS();
    }
}

}  // namespace quoffles
