#pragma once

#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

// A component hears of pointers by deriving from the interfaces below. An event goes to the nearest node,
// from the one that was hit upward, that has a live handler of its kind, and there to all of them.

namespace quoffles {

/// A finger, or the mouse with its left button. Positions are screen pixels.
struct PointerEvent {
    static constexpr int kMouse = -1;

    int pointer = kMouse;  ///< A finger's Touch::slot.
    Vec2 position;
    Vec2 delta;  ///< The movement since the last frame.
    Vec2 pressPosition;
    Handle<Node> pressed;  ///< What the press hit.
    Handle<Node> over;     ///< What is under the pointer now.
    bool dragging = false;
    /// The press or drag ends although the player did not let go here: a drag or a pinch took it over,
    /// or the application paused or lost the focus.
    bool cancelled = false;
};

/// Every down is followed by one up, even for a handler that was disabled meanwhile. A node that only
/// handles clicks does not keep presses from the nodes above it.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

/// A click is a press and a release on the same handler that became neither a drag nor a pinch. It
/// comes after OnPointerUp.
class ClickHandler {
public:
    virtual void OnClick(const PointerEvent& event) = 0;
    /// Asked before OnClick. A control that is switched off answers false.
    virtual bool SoundsOnClick() const { return true; }

protected:
    ~ClickHandler() = default;
};

/// Clicks on a node with a component of this kind make no sound, whatever its handlers say.
class SilentSurface {
protected:
    ~SilentSurface() = default;
};

/// Every begin is followed by one end, even for a handler that was disabled meanwhile. A node is dragged
/// by one pointer at a time.
class DragHandler {
public:
    /// A press landed on this node or below it, and may yet become a drag. A gliding list stops here.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    /// Asked when the press has moved far enough. False passes the drag to the next handler above.
    virtual bool AcceptsDrag(const PointerEvent& /*event*/) const { return true; }
    /// OnDrag follows in the same frame.
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

/// The mouse, or a finger that is down, comes over the node or leaves it.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

/// Takes the mouse wheel, which elsewhere is a pinch.
class WheelHandler {
public:
    /// `notches` are positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

namespace Interfaces {

/// Two fingers, the first of which pressed this node or one below it; or the mouse wheel over it.
class IPinchGestureHandler {
public:
    virtual void OnPinchBegin() = 0;
    /// `factor` is the fingers' distance over their distance at the beginning: above 1 they move apart.
    virtual void OnPinch(float factor) = 0;
    virtual void OnPinchEnd() = 0;

protected:
    ~IPinchGestureHandler() = default;
};

}  // namespace Interfaces

/// The nearest node, from `node` upward, with a live `Handler`, or null. `node` may be null.
template <class Handler>
Node* FindHandler(Node* node) {
    for (; node; node = node->Parent()) {
        for (Handler* handler : node->GetAll<Handler>()) {
            if (dynamic_cast<Component*>(handler)->IsLive()) return node;
        }
    }
    return nullptr;
}

/// Calls `method` of each live `Handler` on `node`, as a failure boundary. `node` may be null. With
/// FindHandler it passes an event on:
///
///     SendToHandlers(FindHandler<ClickHandler>(below), &ClickHandler::OnClick, event);
template <class Handler, class... Parameters, class... Args>
void SendToHandlers(Node* node, void (Handler::*method)(Parameters...), const Args&... args) {
    if (!node) return;
    for (Handler* handler : node->GetAll<Handler>()) {
        if (dynamic_cast<Component*>(handler)->IsLive()) Guarded([&] { (handler->*method)(args...); });
    }
}

}  // namespace quoffles
