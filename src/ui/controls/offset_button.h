#pragma once

#include <vector>

#include "engine/widgets/controls/button.h"

namespace quoffles {

/// A button whose children sink by `offset` while it is held.
class OffsetButton : public Button {
public:
    explicit OffsetButton(Vec2 offset) : m_Offset(offset) {}

    Vec2 Offset() const { return m_Offset; }
    bool IsShifted() const { return m_Shifted; }

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    struct Moved {
        Handle<Node> child;
        Vec2 to;
    };

    void MoveChildren(Vec2 by);

    Vec2 m_Offset;
    bool m_Shifted = false;
    /// Where each child was sent, so that one that a layout has placed anew meanwhile is left there.
    std::vector<Moved> m_Moved;
};

}  // namespace quoffles
