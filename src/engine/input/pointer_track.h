#pragma once

#include <vector>

#include "engine/input/audience.h"
#include "engine/input/hit_testing.h"
#include "engine/input/pointer.h"

namespace quoffles {

/// Follows one pointer and tells the handlers what it does. Internal to the input system.
///
/// Any handler may cancel the pointer from inside its call, so state changes before handlers hear of it.
class PointerTrack {
public:
    /// How far a press may move, in screen pixels, without becoming a drag.
    static constexpr float kDragThreshold = 10;

    const PointerEvent& Event() const { return m_Event; }
    bool IsDown() const { return m_Down; }
    /// Whether what is under the pointer belongs to the interface.
    bool IsOverInterface() const { return m_OverInterface; }
    /// The node that this pointer drags, or null.
    const Node* Dragged() const { return m_Draggers.GetNode(); }

    /// Puts the pointer at `position` and finds what is under it.
    void Place(int pointer, Vec2 position);
    void Press();
    /// Carries a press on after Place. It does not begin to drag `taken`, which may be null.
    void Pull(Vec2 delta, const Node* taken);
    /// The node that a release would click now, or null.
    Node* ClickTarget() const;
    void Release();

    /// The press will be no click, but may still drag.
    void GiveUpPress();
    /// Ends whatever the pointer does and takes it off the screen.
    void Cancel();

private:
    void BeginDrag(const Node* taken);
    void EndDrag(bool cancelled);
    void Hover(Node* over);
    PointerEvent Ending(bool cancelled) const;

    PointerEvent m_Event;
    bool m_Down = false;
    bool m_OverInterface = false;
    Handle<Node> m_Clickable;
    Audience<PressHandler> m_Pressers;
    Audience<DragHandler> m_Draggers;
    std::vector<Audience<HoverHandler>> m_Hovered;  ///< Outermost first.
};

}  // namespace quoffles
