#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/widgets/controls/scroll_view.h"
#include "ui/lists/list_element.h"
#include "ui/lists/list_grid.h"

namespace quoffles {

/// Lets a dialog reach the scroll view of each list in it without knowing what the list holds.
class IScrollPanel {
public:
    /// Throws while the panel has none.
    virtual ScrollView& ScrollRect() const = 0;

protected:
    ~IScrollPanel() = default;
};

/// What every scroll panel does, whatever its items: it sizes the content for them, works out which lines
/// the viewport shows, and asks for the high frame rate while the list moves fast.
///
/// It sits on the node of its scroll view, or is given one. Every report of the scroll view (a drag, a
/// glide, a move by code, a change of size) runs RearrangeItems.
class ScrollPanelBase : public Component, public IScrollPanel {
public:
    /// Content units a second, at and above which the list asks for the high frame rate.
    static constexpr float kFastSpeed = 5;

    ScrollView& ScrollRect() const override;
    Box& Container() const { return ScrollRect().Content(); }
    Box& Viewport() const { return ScrollRect().Viewport(); }

    // ---- The grid. Changes take effect at the next arrangement.

    /// The rows of a horizontal list, the columns of a vertical one; at least 1. A change lays every
    /// visible element out anew.
    void SetPerLine(int perLine);
    int PerLine() const { return m_Grid.perLine; }
    /// The size of every element, the template's at first. A change lays every visible element out anew.
    void SetCellSize(Vec2 size);
    /// The space before the first line.
    void SetLeading(float leading) { m_Grid.leading = leading; }
    /// Between columns (x) and rows (y). May be negative.
    void SetSpacing(Vec2 spacing) { m_Grid.spacing = spacing; }
    const ListGrid& Grid() const { return m_Grid; }
    /// Fits the grid to the viewport at every arrangement from then on. Across, as many lines as hold
    /// elements of `shortest` at least, which share the breadth evenly up to the template's own. Along,
    /// elements a little longer or shorter than the template's, so that a list longer than its view ends it
    /// halfway through an element: one that ends just past the edge of an element reads as a list with
    /// nothing more, and one that ends just short of it cuts what stands on that edge. 0 keeps the grid as
    /// it is set.
    void FitToViewport(float shortest) { m_FitShortest = shortest; }

    /// The content of a vertical list hangs from the top: its pivot's y is 1. With this set, one whose items
    /// all fit into the viewport sits lower, by the pivot of CentredPivot.
    void SetCenterIfFewItems(bool center) { m_IsCenterIfFewItems = center; }
    /// With this set the viewport asks its layout for the content's length along the axis, and for one line
    /// at least: in a card as high as its body the list is then no longer than its items, up to the room.
    void SetFitsContent(bool fits) { m_IsFitsContent = fits; }

    /// The pivot's y for a vertical content of `contentLength` whose `count` items are all in a view of
    /// `viewLength`. It counts items, not rows.
    float CentredPivot(int count, float contentLength, float viewLength) const;

    /// Back to the leading edge: the content's position along the axis becomes 0.
    void ResetPosition();

    /// Binds the elements to the items now in view and gives back the rest.
    virtual void RearrangeItems() = 0;

    /// Whether the panel holds a request for the high frame rate now.
    bool HoldsFastFrameRate() const { return m_FastFPS; }

protected:
    /// Without a `view`, the panel takes the one on its own node.
    ScrollPanelBase(Axis axis, ElementTemplate element, int perLine, Handle<ScrollView> view);

    /// The lines to lay out, from `first` to before `end`.
    struct Window {
        int first = 0;
        int end = 0;
    };

    /// Sizes the content for `count` items and answers the lines that the viewport shows.
    Window PrepareContent(int count);
    /// Fits the grid to the viewport for `count` items, when it is to be fitted. True when the slots moved;
    /// the content then keeps in view the item that was scrolled to (FollowTarget), or else the one that was
    /// at the leading edge.
    bool FitGrid(int count);
    /// `distance` along the axis, kept between the start and the farthest that `count` items scroll.
    float WithinReach(float distance, int count) const;
    /// Scrolls the item that the list was last scrolled to back near the leading edge after the grid or the
    /// length of the view changed, until the player drags the list or it is refilled.
    void FollowTarget(int count);
    std::optional<int> m_ScrollTarget;
    /// The length of the view for which the content was last placed for the target; -1 asks for a new place.
    float m_TargetView = -1;
    /// Where the content was placed for the target, along the axis.
    float m_TargetPlace = 0;
    /// A new copy of the template under the content. Throws when the copy has no `Element`.
    Node& MakeElementNode();
    /// Places an element in a slot.
    void Place(Node& element, int line, int slot) const;

    /// For a change of the grid that moves the slots.
    virtual void ReleaseAll() = 0;

    void Start() override { Attach(); }
    void LateUpdate() override;
    void OnDisable() override { SetFastFrameRate(false); }
    void OnDestroy() override { SetFastFrameRate(false); }

    /// Finds the scroll view and follows it. Throws when there is none.
    void Attach();

private:
    void SetFastFrameRate(bool fast);

    ListGrid m_Grid;
    ElementTemplate m_Template;
    mutable Handle<ScrollView> m_View;
    Connection m_Scrolled;
    float m_ContainerSizeDeltaY = 0;
    float m_FitShortest = 0;
    bool m_IsCenterIfFewItems = false;
    bool m_IsFitsContent = false;
    bool m_FastFPS = false;
};

}  // namespace quoffles
