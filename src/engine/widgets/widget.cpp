/*
 * Finds or adds the box on a widget's node, remembers it, and passes layout invalidations on to
 * it.
 */
#include "engine/widgets/widget.h"

namespace quoffles {

Box& Widget::GetBox() const {
    if (Box* known = m_Box.Get()) return *known;
    Box& box = GetNode().GetOrAdd<Box>();
    m_Box = box;
    return box;
}

void Widget::InvalidateLayout() {
    if (HasNode()) GetBox().InvalidateLayout();
}

}  // namespace quoffles
