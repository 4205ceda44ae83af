#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/layout/layout.h"

// How the kit's elements find their way around what they have built.

namespace quoffles::ui {

/// Says where the children of an element go, when that is not its own node: a card's body, a scroll's
/// content.
class ContentSlot final : public Component {
public:
    explicit ContentSlot(Node& target) : m_Target(target) {}
    Node& Target() const { return *m_Target; }

private:
    Handle<Node> m_Target;
};

/// The node that takes an element's children.
Node& ContentOf(Node& node);

/// The layout that arranges an element's children. Throws for an element that has none.
Layout& LayoutOf(Node& node);

/// Marks an ornament set astride an edge, which stays in front of its siblings.
class Ornament final : public Component {};

/// Keeps the ornaments of its node last among the children, whatever comes after them.
class OrnamentKeeper final : public Component {
private:
    void OnChildrenChanged() override;

    bool m_Sorting = false;
};

}  // namespace quoffles::ui
