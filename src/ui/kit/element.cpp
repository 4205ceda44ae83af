/*
 * Keeps changes to a node as an ordered list of steps and replays them whenever the element is
 * built. A modifier copies the element and appends a step through Then, so the element it was
 * called on stays as it was, and a later step can override an earlier one. Container modifiers
 * look up the layout or content slot when their step runs, so they must follow the step that adds
 * it. Sizes and gaps that differ by orientation go through OnTurn, which leaves an
 * OrientationAdjuster on the node to apply them again.
 */
#include "ui/kit/element.h"

#include <memory>
#include <stdexcept>

#include "engine/widgets/controls/button.h"
#include "ui/kit/holder.h"
#include "ui/kit/layouts.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_observer.h"

namespace quoffles::ui {

// ---- Finding one's way

Node& ContentOf(Node& node) {
    // Follows one slot and no further: a slot on the target itself is not looked at.
    const auto* slot = node.Get<ContentSlot>();
    return slot ? slot->Target() : node;
}

// Called from within steps, so Gap, Padded or Align on an element without a layout throws when the
// element is built, not when the recipe is written.
Layout& LayoutOf(Node& node) {
    Node& content = ContentOf(node);
    if (Layout* layout = Layout::Of(content)) return *layout;
    throw std::logic_error(fmt::format("'{}' arranges no children", content.Path()));
}

// Moving a child changes the children again, so m_Sorting keeps the moves made here from starting
// another sort.
void OrnamentKeeper::OnChildrenChanged() {
    if (m_Sorting) return;
    m_Sorting = true;
    Node& node = GetNode();
    // Walks from the end, so that each ornament moved to the back keeps the order of those before it.
    std::vector<Node*> ornaments;
    for (Node* child : node.Children()) {
        if (child->Get<Ornament>()) ornaments.push_back(child);
    }
    // The index where the ornaments should begin. With children A, o1, B, o2 it is 2: o1 stands at
    // 1 and goes to the back, which leaves o2 at 2 instead of 3, so it follows, giving A, B, o1,
    // o2.
    const std::size_t first = node.ChildCount() - ornaments.size();
    for (std::size_t i = 0; i < ornaments.size(); ++i) {
        if (ornaments[i]->SiblingIndex() != first + i) ornaments[i]->SetSiblingIndex(node.ChildCount());
    }
    m_Sorting = false;
}

// ---- Building

Node& Element::AddTo(Node& parent) const {
    // The element is its own template here, so its steps have run before the check below asks
    // which sizes they gave.
    Node& node = parent.AddChild(m_Name, *this);
    // Where no layout places it, it is still as large as its content.
    if (Layout::Of(parent)) return node;
    Box& box = node.Require<Box>();
    for (const Axis axis : kAxes) {
        if (!box.HasGivenSize(axis)) box.FitContent(axis);
    }
    return node;
}

void Element::operator()(Node& node) const {
    // Comes before the steps, since many of them require a box and do not add one.
    node.GetOrAdd<Box>();
    for (const Step& step : m_Steps) step(node);
}

Element Element::Then(Step step) const {
    Element element = *this;
    element.m_Steps.push_back(std::move(step));
    return element;
}

Element Element::Named(std::string name) const {
    Element element = *this;
    element.m_Name = std::move(name);
    return element;
}

// The step keeps a reference to the handle, so building the element twice leaves the handle at the
// node built last.
Element Element::Bind(Handle<Node>& handle) const {
    return Then([&handle](Node& node) { handle = node; });
}

// The owner is held by address and must still exist at every build. The button is looked up when
// the step runs, so an earlier step has to have made it.
Element Element::OnClick(const Object& owner, std::function<void()> handler) const {
    const Object* connectedTo = &owner;
    return Then([connectedTo, handler = std::move(handler)](Node& node) {
        Part<Button>(node).evClicked.Connect(*connectedTo, handler);
    });
}

// ---- Room

Element Element::Suit(ByOrientation<float> value, std::function<void(Node&, float)> apply) const {
    // Equal values are applied once, at building, and a view may change them afterwards. Unequal
    // ones, such as 40 upright and 24 sideways, are applied again at each turn and overwrite such
    // a change.
    if (value.vertical == value.horizontal) {
        return Then([value, apply = std::move(apply)](Node& node) { apply(node, value.vertical); });
    }
    return OnTurn([value, apply = std::move(apply)](Node& node, bool isVertical) {
        apply(node, value.For(isVertical));
    });
}

Element Element::Width(ByOrientation<float> width) const {
    return Suit(width, [](Node& node, float value) {
        // Ends fitting on this axis alone, so that content and given width do not both decide it.
        // The height keeps its own rule.
        node.Require<Box>().FitContent(kHorizontal, false).SetWidth(value);
    });
}

Element Element::Height(ByOrientation<float> height) const {
    return Suit(height, [](Node& node, float value) {
        node.Require<Box>().FitContent(kVertical, false).SetHeight(value);
    });
}

namespace {

Element::Step Flexible(Axis axis, float weight) {
    return [axis, weight](Node& node) {
        Box& box = node.Require<Box>();
        // Reads the hint and writes it back, so that the minimum and preferred size set earlier
        // survive the new weight.
        SizeHint hint = box.Hint(axis);
        hint.flexible = weight;
        box.SetHint(axis, hint);
    };
}

}  // namespace

Element Element::Wide() const {
    return Then(Flexible(kHorizontal, 1));
}

Element Element::Tall() const {
    return Then(Flexible(kVertical, 1));
}

Element Element::Share(float weight) const {
    return Then(Flexible(kHorizontal, weight)).Then([weight](Node& node) {
        node.GetOrAdd<ShareWeight>().SetWeight(weight);
    });
}

// ---- For containers

namespace {

// A layout of another kind, such as LayersLayout, has no gap and is passed over without an error.
void SetGap(Layout& layout, float gap) {
    if (auto* line = dynamic_cast<StackLayout*>(&layout)) line->SetSpacing(gap);
    if (auto* grid = dynamic_cast<CellGrid*>(&layout)) grid->SetGap(gap);
}

}  // namespace

Element Element::Gap(ByOrientation<float> gap) const {
    return Suit(gap, [](Node& node, float value) { SetGap(LayoutOf(node), value); });
}

Element Element::Padded(Padding padding) const {
    return Then([padding](Node& node) { LayoutOf(node).SetPadding(padding); });
}

Element Element::Align(Vec2 spot) const {
    return Then([spot](Node& node) { LayoutOf(node).SetAlignment(spot); });
}

Element Element::Holding(std::vector<Element> children) const {
    // Shared, since every modifier copies the steps: a copy of the whole tree below each time would make
    // building a large dialog's recipe cost more than building the dialog.
    return Then([children = std::make_shared<const std::vector<Element>>(std::move(children))](Node& node) {
        // The layout must be there before this step: AddTo looks for one on the content node, and
        // without it makes the child fit its content.
        Node& content = ContentOf(node);
        for (const Element& child : *children) child.AddTo(content);
    });
}

// ---- Showing

Element Element::Hidden() const {
    return Then([](Node& node) { node.SetActive(false); });
}

Element Element::Only(Orientation orientation) const {
    // The node's own adjuster would stop hearing of turns while the node is off, so its parent listens.
    return Then([orientation](Node& node) {
        // The adjuster lives on the parent and can outlast this node, so it holds a handle and
        // tests it before use.
        const Handle<Node> shown = node;
        const bool upright = orientation == Orientation::Portrait;
        // Needs the node to be under its parent already.
        node.Parent()->Add<OrientationAdjuster>([shown, upright](const OrientationObserver& screen) {
            if (shown) shown->SetActive(screen.IsVertical() == upright);
        });
    });
}

// The ornament goes on the node itself, not into its content slot. Its offset points from the spot
// to the centre: for a spot of {1, 0} it is {-0.5, 0.5} * 2 * 14, or {-14, 14}.
Element Element::Corner(Vec2 spot, Element ornament) const {
    return Then([spot, ornament = std::make_shared<const Element>(std::move(ornament))](Node& node) {
        node.GetOrAdd<OrnamentKeeper>();
        Node& added = ornament->AddTo(node);
        // The child is marked after AddTo has put it there, so the keeper could not yet tell it
        // from the others. The last line of this step therefore moves it to the back itself.
        added.Add<Ornament>();
        // Astride the edge, drawn a little inward so that it does not leave the card.
        added.Require<Box>()
            .SetIgnoresLayout(true)
            .SetAnchors(spot, spot)
            .SetPivot(Spot::kCenter)
            .SetAnchoredPosition((Spot::kCenter - spot) * 2.0f * kCornerInward);
        // As large as its content, unless it has a size of its own, as a round button has.
        Box& box = added.Require<Box>();
        // Needed although AddTo does the same, because AddTo leaves the fitting out when the node
        // has a layout, and that layout ignores the ornament.
        for (const Axis axis : kAxes) {
            if (!box.HasGivenSize(axis)) box.FitContent(axis);
        }
        added.SetSiblingIndex(node.ChildCount());
    });
}

// ---- Anything else

Element Element::OnTurn(std::function<void(Node& node, bool isVertical)> step) const {
    return Then([step = std::move(step)](Node& node) {
        // A plain pointer will do here, unlike in Only, because the adjuster sits on the very node
        // that it points to.
        Node* target = &node;
        node.Add<OrientationAdjuster>(
            [target, step](const OrientationObserver& screen) { step(*target, screen.IsVertical()); });
    });
}

// Goes depth first and does not test the node itself: a match deep in the first child wins over
// the second child. In a Switch, "Knob" gives the one of the off state, which comes before "On".
Node* Element::FindBelow(const Node& node, std::string_view name) {
    for (Node* child : node.Children()) {
        if (child->Name() == name) return child;
        if (Node* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

Node& Element::Below(const Node& node, std::string_view name) {
    if (Node* found = FindBelow(node, name)) return *found;
    throw std::logic_error(fmt::format("{} holds no {}", node.Path(), name));
}

}  // namespace quoffles::ui
