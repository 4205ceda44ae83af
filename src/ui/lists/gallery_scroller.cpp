#include "ui/lists/gallery_scroller.h"

#include <cmath>
#include <stdexcept>

#include "engine/widgets/layout/stack_layout.h"

namespace quoffles {
namespace {

/// Closer than this an element counts as centred, so that rounding moves nothing.
constexpr float kCentred = 0.01f;

int SignOf(float value) {
    return (value > 0) - (value < 0);
}

}  // namespace

GalleryScroller::GalleryScroller(Axis axis, float spacing)
    : ScrollView(axis), m_Axis(axis), m_Spacing(spacing) {
    evScrolled.Connect(*this, [this](Vec2) { OnContentScroll(); });
}

void GalleryScroller::BeginItems() {
    if (!HasContent()) {
        Box& content = AddContent();
        content.FitContent(m_Axis);
        auto& layout = content.GetNode().Add<StackLayout>(m_Axis, m_Spacing);
        layout.SetAlignment(Spot::kCenter);
    }
    m_Ready = false;
    m_SelectedElementIndex = -1;
    m_AdjustingSelectedItemPosition = false;
}

void GalleryScroller::KeepElement(std::size_t index, GalleryElementBase& element) {
    Handle<GalleryElementBase> held(element, dynamic_cast<const Object&>(element));
    if (index < m_Elements.size()) {
        if (m_Elements[index] == &element) return;
        m_Elements[index] = held;
    } else {
        m_Elements.push_back(held);
    }
    element.evGalleryElementClicked.Connect(
        *this, [this](GalleryElementBase& clicked) { ScrollToElement(clicked); });
}

void GalleryScroller::EndItems(std::size_t count, Vec2 elementSize) {
    m_ElementSize = elementSize;
    while (m_Elements.size() > count) {
        if (const auto surplus = m_Elements.back()) {
            surplus->evGalleryElementClicked.Disconnect(*this);
            Node& node = surplus->GalleryNode();
            node.SetActive(false);
            node.Destroy();
        }
        m_Elements.pop_back();
    }
    Content().InvalidateLayout();
    RequestLayoutDone();
}

void GalleryScroller::OnLayoutDone() {
    ScrollView::OnLayoutDone();
    if (m_Elements.empty()) return;
    // The first and the last element can then be brought to the middle, and no further.
    const float inset = (Viewport().Size()[m_Axis] - m_ElementSize[m_Axis]) * 0.5f;
    const Padding padding = m_Axis == kHorizontal ? Padding{inset, inset, 0, 0} : Padding{0, 0, inset, inset};
    Layout& layout = Content().GetNode().Require<StackLayout>();
    if (m_Ready) {
        // A viewport of another size, as when the screen turns: the selected element stays in the middle.
        if (layout.GetPadding() == padding) return;
        layout.SetPadding(padding);
        Content().RebuildLayout();
        if (m_SelectedElementIndex >= 0) ScrollToItem(m_SelectedElementIndex);
        return;
    }
    layout.SetPadding(padding);
    Content().RebuildLayout();
    m_Ready = true;
    if (const int pending = std::exchange(m_SelectedElementIndex, -1); pending >= 0) ScrollToItem(pending);
}

float GalleryScroller::CalcDelta(const Node& element) const {
    const Node& viewport = Viewport().GetNode();
    const Vec2 at = viewport.LocalToWorld().Inverse().Apply(element.LocalToWorld().origin);
    const Vec2 middle = Viewport().LocalRect().Center();
    return m_Axis == kHorizontal ? at.x - middle.x : middle.y - at.y;
}

void GalleryScroller::MoveBy(float delta) {
    Box& content = Content();
    Vec2 position = content.AnchoredPosition();
    position[m_Axis] += m_Axis == kHorizontal ? -delta : delta;
    content.SetAnchoredPosition(position);
    RecordPosition();
}

void GalleryScroller::Select(int index, bool selected) {
    if (GalleryElementBase* element = ElementAt(static_cast<std::size_t>(index))) {
        Guarded([&] { element->SetSelected(selected); });
    }
}

void GalleryScroller::ScrollToItem(int index) {
    if (m_SelectedElementIndex >= 0) Select(m_SelectedElementIndex, false);
    m_SelectedElementIndex = -1;
    m_AdjustingSelectedItemPosition = false;
    if (!m_Ready) {
        m_SelectedElementIndex = index;
        return;
    }
    GalleryElementBase* element = index >= 0 ? ElementAt(static_cast<std::size_t>(index)) : nullptr;
    if (!element) throw std::out_of_range("A gallery has no element " + std::to_string(index));
    const float delta = CalcDelta(element->GalleryNode());
    if (delta == 0) {
        OnContentScroll();
    } else {
        MoveBy(delta);
    }
}

void GalleryScroller::ScrollToElement(GalleryElementBase& element) {
    for (std::size_t i = 0; i < m_Elements.size(); ++i) {
        if (m_Elements[i] == &element) return ScrollToItem(static_cast<int>(i));
    }
}

void GalleryScroller::OnContentScroll() {
    if (!m_Ready) return;
    if (m_AdjustingSelectedItemPosition) {
        const GalleryElementBase* selected = ElementAt(static_cast<std::size_t>(m_SelectedElementIndex));
        const float delta = selected ? CalcDelta(selected->GalleryNode()) : 0;
        SpreadDistances();
        // A glide that the inertia has given up on has arrived as well: it never stops short of the middle.
        const bool moving = AlongVelocity() != 0;
        if (std::abs(delta) >= kArrived && SignOf(delta) == m_TargetItemDeltaSign && moving) return;
        m_AdjustingSelectedItemPosition = false;
        StopMovement();
        if (std::abs(delta) >= kCentred) MoveBy(delta);
        return;
    }

    for (std::size_t i = 0; i < m_Elements.size(); ++i) {
        const GalleryElementBase* element = m_Elements[i].Get();
        if (!element) continue;
        const float delta = CalcDelta(element->GalleryNode());
        const int index = static_cast<int>(i);
        if (std::abs(delta) < m_ElementSize[m_Axis] * 0.5f && index != m_SelectedElementIndex) {
            if (m_SelectedElementIndex >= 0) Select(m_SelectedElementIndex, false);
            m_SelectedElementIndex = index;
            Select(index, true);
            Guarded([&] { AnnounceSelected(index); });
        }
    }

    if (!m_Dragging && std::abs(AlongVelocity()) < kGlideSpeed) {
        StopMovement();
        AdjustSelectedItemPosition();
    }
    SpreadDistances();
}

void GalleryScroller::AdjustSelectedItemPosition() {
    const GalleryElementBase* selected = ElementAt(static_cast<std::size_t>(m_SelectedElementIndex));
    if (!selected) return;
    const float delta = CalcDelta(selected->GalleryNode());
    if (std::abs(delta) < kCentred) return;
    m_AdjustingSelectedItemPosition = true;
    m_TargetItemDeltaSign = SignOf(delta);
    Vec2 velocity;
    velocity[m_Axis] = m_Axis == kHorizontal ? -kGlideRate * delta : kGlideRate * delta;
    SetVelocity(velocity);
}

void GalleryScroller::SpreadDistances() {
    for (const Handle<GalleryElementBase>& element : m_Elements) {
        if (element) Guarded([&] { element->SetDistanceFromCenter(CalcDelta(element->GalleryNode())); });
    }
}

void GalleryScroller::OnUserInteractionBegin() {
    m_Dragging = true;
    m_AdjustingSelectedItemPosition = false;
}

void GalleryScroller::OnUserInteractionEnd() {
    m_Dragging = false;
    if (std::abs(AlongVelocity()) < kRestSpeed) {
        StopMovement();
        AdjustSelectedItemPosition();
    }
}

void GalleryScroller::OnDragBegin(const PointerEvent& event) {
    ScrollView::OnDragBegin(event);
    OnUserInteractionBegin();
}

void GalleryScroller::OnDragEnd(const PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    OnUserInteractionEnd();
}

}  // namespace quoffles
