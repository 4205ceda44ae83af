#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace quoffles {

class Image;
class Label;

namespace Fishing {

class Order;

/// Beside the speed-up of a trap: the crab it waits for, or its two, with "or" between them.
class CrabCatchView final : public Component {
public:
    /// A new view below `parent`, to be handed to the speed-up dialog, which takes it over.
    static CrabCatchView& Create(Node& parent);

    /// The surprise crab or the one crab alone; two in the order's list order.
    void SetOrder(const Order& order);

    Handle<Image> m_Fish_1;
    Handle<Image> m_Fish_2;
    /// The frame of the second crab, which goes with it.
    Handle<Node> m_Fish_2_Slot;
    Handle<Label> m_OR_Text;
};

}  // namespace Fishing
}  // namespace quoffles
