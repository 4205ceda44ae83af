#pragma once

#include "engine/widgets/controls/button.h"

namespace quoffles {

/// A button whose children sink by `offset` while it is held.
class OffsetButton : public Button {
public:
    explicit OffsetButton(Vec2 offset) : m_Offset(offset) {}

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void MoveChildren(Vec2 by);

    Vec2 m_Offset;
    bool m_Shifted = false;
};

}  // namespace quoffles
