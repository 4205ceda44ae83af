/*
 * Shifts the button's children on a press and puts them back on release. Both handlers set
 * m_Shifted before they call MoveChildren, which reads it to choose between moving and restoring.
 */
#include "ui/controls/offset_button.h"

namespace quoffles {

void OffsetButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (m_Shifted || !IsUsable()) return;
    m_Shifted = true;
    MoveChildren(-m_Offset);
}

void OffsetButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (!m_Shifted) return;
    m_Shifted = false;
    MoveChildren(m_Offset);
}

void OffsetButton::MoveChildren(Vec2 by) {
    if (m_Shifted) {
        m_Moved.clear();
        for (Node* child : GetNode().Children()) {
            // With an offset of (0, 6), a press sends a child from (10, 20) to (10, 14).
            const Vec2 to = Vec2(child->Position()) + by;
            child->SetPosition(to);
            m_Moved.push_back({*child, to});
        }
        return;
    }
    for (const Moved& moved : std::exchange(m_Moved, {})) {
        if (moved.child && Vec2(moved.child->Position()) == moved.to) moved.child->SetPosition(moved.to + by);
    }
}

}  // namespace quoffles
