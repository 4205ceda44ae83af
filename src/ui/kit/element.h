#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/screen.h"
#include "engine/widgets/box.h"
#include "ui/kit/theme.h"
#include "ui/orientation/by_orientation.h"

namespace quoffles::ui {

/// A recipe for a piece of interface: one node with a box, and all below it. Nothing exists until AddTo,
/// which may be called any number of times. Each modifier gives a new element.
///
/// What is built stays. When the screen turns, the same nodes are arranged anew, so handles, connections
/// and whatever the player has chosen or typed are kept.
class [[nodiscard]] Element {
public:
    using Step = std::function<void(Node&)>;

    explicit Element(std::string name) : m_Name(std::move(name)) {}
    Element(std::string name, Step build) : m_Name(std::move(name)), m_Steps{std::move(build)} {}

    Node& AddTo(Node& parent) const;
    /// Builds on a fresh node instead, which makes an element a NodeTemplate.
    void operator()(Node& node) const;

    // ---- Reaching what is built

    /// The node's name, by which tests and the tutorial's arrows find it.
    Element Named(std::string name) const;

    /// Points `handle` at the node, or at the first T on or below it. The handle must be there at AddTo.
    Element Bind(Handle<Node>& handle) const;
    template <class T>
    Element Bind(Handle<T>& handle) const {
        return Then([&handle](Node& node) { handle = Part<T>(node); });
    }

    /// For an element that is, or holds, a button. The connection dies with `owner`.
    Element OnClick(const Object& owner, std::function<void()> handler) const;

    // ---- Room. Without any of these an element is as large as its content.

    Element Width(ByOrientation<float> width) const;
    Element Height(ByOrientation<float> height) const;
    /// Takes the width, the height or both that its neighbours leave over.
    Element Wide() const;
    Element Tall() const;
    Element Fill() const { return Wide().Tall(); }
    /// Divides a row's width with its like by `weight`, whatever each holds. In a column it takes it all.
    Element Share(float weight = 1) const;

    // ---- For containers

    Element Gap(ByOrientation<float> gap) const;
    Element Padded(Padding padding) const;
    /// The Spot toward which the children gather.
    Element Align(Vec2 spot) const;
    /// Adds children after those that it has.
    Element Holding(std::vector<Element> children) const;

    // ---- Showing

    /// Starts switched off, and takes no room while it is.
    Element Hidden() const;
    /// Is there in that orientation alone. It decides whether the node is switched on, so code that hides it
    /// for other reasons hides a child of it instead.
    Element Only(Orientation orientation) const;
    /// Sets `ornament` astride a Spot of the edge, where it takes no room: a badge, a count, a help button.
    /// Its middle is kCornerInward inside the edge.
    Element Corner(Vec2 spot, Element ornament) const;
    static constexpr float kCornerInward = 14;

    // ---- Anything else

    /// Runs `step` on the node, after all that came before.
    Element Then(Step step) const;
    template <std::derived_from<Component> T, class... Args>
    Element With(Args... args) const {
        return Then([args...](Node& node) { node.Add<T>(args...); });
    }
    /// Runs `step` whenever the node is shown, and whenever the screen changes while it is.
    Element OnTurn(std::function<void(Node& node, bool isVertical)> step) const;

    /// The first T on or below `node`, shown or not. Throws when there is none.
    template <class T>
    static T& Part(const Node& node) {
        T* part = node.FindInChildren<T>(Search::All);
        return part ? *part : node.Require<T>();
    }

    /// The first node of that name below `node`, at any depth and shown or not, by which a view finds the
    /// parts that it fills; or null. The one that throws when there is none names `node`'s path.
    static Node* FindBelow(const Node& node, std::string_view name);
    static Node& Below(const Node& node, std::string_view name);

private:
    Element Suit(ByOrientation<float> value, std::function<void(Node&, float)> apply) const;

    std::string m_Name;
    std::vector<Step> m_Steps;
};

/// The children of a container: elements, and vectors of them, in any mix.
class Children {
public:
    template <class... Parts>
    explicit Children(Parts... parts) {
        (Append(std::move(parts)), ...);
    }

    operator std::vector<Element>() && { return std::move(m_Elements); }

private:
    void Append(Element element) { m_Elements.push_back(std::move(element)); }
    void Append(const std::vector<Element>& all) {
        m_Elements.insert(m_Elements.end(), all.begin(), all.end());
    }

    std::vector<Element> m_Elements;
};

}  // namespace quoffles::ui
