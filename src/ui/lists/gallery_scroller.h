#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/widgets/controls/scroll_view.h"

namespace quoffles {

/// The part of a gallery's element that does not know its item.
class GalleryElementBase {
public:
    bool Selected() const { return m_Selected; }
    void SetSelected(bool selected) { ImplSetSelected(selected); }
    /// Signed, in the viewport's units: positive right of the centre, or below it.
    void SetDistanceFromCenter(float distance) { ImplSetDistanceFromCenter(distance); }
    virtual Node& GalleryNode() const = 0;

    /// The player tapped the element.
    Signal<GalleryElementBase&> evGalleryElementClicked;

protected:
    ~GalleryElementBase() = default;

    /// An override restyles the element, and calls this one.
    virtual void ImplSetSelected(bool selected) { m_Selected = selected; }
    virtual void ImplSetDistanceFromCenter(float /*distance*/) {}

private:
    bool m_Selected = false;
};

/// A scroll view of one line whose items snap to its middle: the element nearest the middle is the selected
/// one, the line glides to centre it when the player lets go, and every element hears its distance from
/// the middle. There is one element for each item, placed by the content's layout.
///
/// States: not ready (after each new list, until the layout is done; a ScrollToItem is only remembered),
/// ready, dragging, coasting (too fast to glide) and gliding. A glide ends with the element exactly centred.
class GalleryScroller : public ScrollView {
public:
    /// Below this offset a glide has arrived.
    static constexpr float kArrived = 5;
    /// Slower than this along the line, a coasting gallery starts to glide.
    static constexpr float kGlideSpeed = 1000;
    /// Slower than this, a released gallery glides at once.
    static constexpr float kRestSpeed = 1;
    /// The glide's starting speed, for each unit of the offset.
    static constexpr float kGlideRate = 10;

    /// Adds the content, with a line layout of `spacing` between the elements.
    explicit GalleryScroller(Axis axis, float spacing = 0);

    Axis GetAxis() const { return m_Axis; }
    bool IsHorizontal() const { return m_Axis == kHorizontal; }
    bool IsVertical() const { return m_Axis == kVertical; }
    bool IsReady() const { return m_Ready; }
    bool IsDragging() const { return m_Dragging; }
    bool IsGliding() const { return m_AdjustingSelectedItemPosition; }
    /// -1 for none.
    int SelectedIndex() const { return m_SelectedElementIndex; }
    int ElementCount() const { return static_cast<int>(m_Elements.size()); }

    /// Centres element `index` at once, and selects it. Before the layout is done it is remembered for then.
    /// Throws once ready for an index outside the list.
    void ScrollToItem(int index);
    void ScrollToBeginning() { ScrollToItem(0); }
    void ScrollToElement(GalleryElementBase& element);

    /// How far `element` is from the middle of the viewport: the way the content must move to centre it.
    float CalcDelta(const Node& element) const;

    void OnUserInteractionBegin();
    void OnUserInteractionEnd();

protected:
    void OnLayoutDone() override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    /// For a new list: nothing is selected, and the gallery waits for its layout. Makes the content the
    /// first time.
    void BeginItems();
    /// Element `index`, reused or new, is to show an item.
    void KeepElement(std::size_t index, GalleryElementBase& element);
    /// Destroys the elements from `count` on, and has the layout run.
    void EndItems(std::size_t count, Vec2 elementSize);
    GalleryElementBase* ElementAt(std::size_t index) const {
        return index < m_Elements.size() ? m_Elements[index].Get() : nullptr;
    }

    /// Another element is now the selected one.
    virtual void AnnounceSelected(int index) = 0;

private:
    void OnContentScroll();
    void AdjustSelectedItemPosition();
    /// Moves the content so that an element `delta` away is centred, and keeps that from counting as speed.
    void MoveBy(float delta);
    void SpreadDistances();
    float AlongVelocity() const { return Velocity()[m_Axis]; }
    void Select(int index, bool selected);

    Axis m_Axis;
    float m_Spacing;
    Vec2 m_ElementSize{100, 100};
    std::vector<Handle<GalleryElementBase>> m_Elements;
    int m_SelectedElementIndex = -1;
    int m_TargetItemDeltaSign = 0;
    bool m_Dragging = false;
    bool m_AdjustingSelectedItemPosition = false;
    bool m_Ready = false;
};

}  // namespace quoffles
