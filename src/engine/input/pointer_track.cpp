/*
 * Keeps the state of one pointer and turns it into press, click, drag and hover calls. Place comes
 * first, since Press, Pull and Release work from the position and hit that it stores. Press picks
 * the audience for OnPointerUp, so that call does not depend on where the pointer is later. When a
 * drag takes over, the press ends as cancelled before OnDragBegin.
 */
#include "engine/input/pointer_track.h"

#include <algorithm>

#include "engine/runtime/service.h"

namespace quoffles {
namespace {

Node* FindDragTaker(const PointerEvent& event) {
    // A node whose live handlers all refuse is left behind, and the search goes on from its
    // parent.
    for (Node* node = event.pressed.Get(); (node = FindHandler<DragHandler>(node)); node = node->Parent()) {
        for (const DragHandler* handler : node->GetAll<DragHandler>()) {
            if (dynamic_cast<const Component*>(handler)->IsLive() && handler->AcceptsDrag(event)) return node;
        }
    }
    return nullptr;
}

}  // namespace

void PointerTrack::Place(int pointer, Vec2 position) {
    const PointerHit hit = Service<HitTesters>().Front(position);
    m_Event.pointer = pointer;
    m_Event.position = position;
    m_Event.delta = {};
    m_Event.over = hit.node;
    m_OverInterface = hit.layer == HitLayer::Interface;
    Hover(hit.node.Get());
}

void PointerTrack::Press() {
    m_Down = true;
    m_Event.pressPosition = m_Event.position;
    m_Event.pressed = m_Event.over;

    Node* pressed = m_Event.pressed.Get();
    m_Clickable = FindHandler<ClickHandler>(pressed);
    m_Pressers = Audience<PressHandler>(FindHandler<PressHandler>(pressed));
    m_Pressers.Tell(&PressHandler::OnPointerDown, m_Event);
    // The handle is read again because OnPointerDown may have destroyed the pressed node.
    SendToHandlers(FindHandler<DragHandler>(m_Event.pressed.Get()), &DragHandler::OnDragPossible, m_Event);
}

void PointerTrack::Pull(Vec2 delta, const Node* taken) {
    if (!m_Down) return;
    m_Event.delta = delta;
    // Measured from the press, not added up: a pointer that wanders but stays within 10 pixels can
    // still click. After two moves of 6 in one direction the drag begins at 12, and OnDrag gets
    // only the last 6.
    if (!m_Event.dragging && glm::distance(m_Event.position, m_Event.pressPosition) > kDragThreshold) {
        BeginDrag(taken);
    }
    m_Draggers.Tell(&DragHandler::OnDrag, m_Event);
}

Node* PointerTrack::ClickTarget() const {
    Node* target = FindHandler<ClickHandler>(m_Event.over.Get());
    // The pointer may leave the node and come back, as only the press and the present position
    // count.
    return m_Clickable == target ? target : nullptr;
}

void PointerTrack::Release() {
    m_Down = false;
    // Settled before OnPointerUp goes out. If a handler cancels the pointer there, GiveUpPress
    // empties it and no click follows.
    m_Clickable = ClickTarget();
    m_Pressers.Dismiss(&PressHandler::OnPointerUp, Ending(false));
    SendToHandlers(std::exchange(m_Clickable, {}).Get(), &ClickHandler::OnClick, Ending(false));
    EndDrag(false);
}

void PointerTrack::GiveUpPress() {
    m_Clickable = nullptr;
    m_Pressers.Dismiss(&PressHandler::OnPointerUp, Ending(true));
}

void PointerTrack::Cancel() {
    m_Down = false;
    GiveUpPress();
    EndDrag(true);
    Hover(nullptr);
}

void PointerTrack::BeginDrag(const Node* taken) {
    const Handle<Node> taker = FindDragTaker(m_Event);
    // Without a taker the press stays as it is, so it can still click however far it has moved.
    if (!taker || taker == taken) return;

    GiveUpPress();
    // An OnPointerUp handler may have cancelled the pointer, and no drag may begin after that.
    if (!m_Down) return;
    m_Event.dragging = true;
    m_Draggers = Audience<DragHandler>(taker.Get());
    m_Draggers.Tell(&DragHandler::OnDragBegin, m_Event);
}

void PointerTrack::EndDrag(bool cancelled) {
    // Copied before the flag is cleared, so OnDragEnd still sees `dragging` as true.
    const PointerEvent event = Ending(cancelled);
    m_Event.dragging = false;
    m_Draggers.Dismiss(&DragHandler::OnDragEnd, event);
}

void PointerTrack::Hover(Node* over) {
    std::vector<Handle<Node>> entered;
    for (Node* node = over; (node = FindHandler<HoverHandler>(node)); node = node->Parent()) {
        entered.emplace(entered.begin(), node);
    }

    // The common outer part of both chains hears nothing. Going from A > B > C to A > D keeps A,
    // leaves C and then B, and enters D.
    std::size_t kept = 0;
    while (kept < std::min(m_Hovered.size(), entered.size()) && entered[kept] == m_Hovered[kept].GetNode()) {
        ++kept;
    }
    while (m_Hovered.size() > kept) {
        // Taken off the list before the call, because OnPointerExit may cancel the pointer, which
        // runs Hover again on the same list.
        Audience<HoverHandler> left = std::move(m_Hovered.back());
        m_Hovered.pop_back();
        left.Dismiss(&HoverHandler::OnPointerExit, m_Event);
    }
    for (; kept < entered.size(); ++kept) {
        m_Hovered.emplace_back(entered[kept].Get()).Tell(&HoverHandler::OnPointerEnter, m_Event);
    }
}

PointerEvent PointerTrack::Ending(bool cancelled) const {
    PointerEvent event = m_Event;
    event.cancelled = cancelled;
    return event;
}

}  // namespace quoffles
