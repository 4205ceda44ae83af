#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Passes the pointer's events on its node to whoever listens. The click event always exists; the others
/// only where the layout has made them, so a relay for clicks keeps no presses or drags from the nodes above.
class UIEventsHandler final : public Component,
                              public PressHandler,
                              public ClickHandler,
                              public HoverHandler,
                              public DragHandler {
public:
    using Event = Signal<const PointerEvent&>;

    std::optional<Event> evPointerDown;
    std::optional<Event> evPointerUp;
    std::optional<Event> evPointerEnter;
    Event evPointerClick;
    std::optional<Event> evPointerExit;
    std::optional<Event> evBeginDrag;
    std::optional<Event> evDrag;
    std::optional<Event> evEndDrag;

    void OnPointerDown(const PointerEvent& event) override { Raise(evPointerDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(evPointerUp, event); }
    void OnPointerEnter(const PointerEvent& event) override { Raise(evPointerEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(evPointerExit, event); }
    bool AcceptsDrag(const PointerEvent&) const override { return evBeginDrag || evDrag || evEndDrag; }
    void OnDragBegin(const PointerEvent& event) override { Raise(evBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Raise(evDrag, event); }
    void OnDragEnd(const PointerEvent& event) override { Raise(evEndDrag, event); }
    void OnClick(const PointerEvent& event) override { evPointerClick.Raise(event); }

private:
    static void Raise(const std::optional<Event>& signal, const PointerEvent& event) {
        if (signal) signal->Raise(event);
    }
};

}  // namespace quoffles
