#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "ui/lists/scroll_panel_base.h"

namespace quoffles {

/// A list of any length that keeps elements only for the lines in view, about a screen of them and one
/// line more, and rebinds those that scroll out of sight to the items that come in. This one scrolls
/// sideways, in columns of `rows` items from the top down; ScrollPanelVertical scrolls down, in rows.
///
/// An item's index is its key. The events tell a dialog when an item gets an element and loses it; their
/// handlers must not refill the list.
template <class T>
class ScrollPanel : public ScrollPanelBase {
public:
    using Element = IBaseElement<T>;

    explicit ScrollPanel(ElementTemplate element, int rows = 1, Handle<ScrollView> view = {})
        : ScrollPanelBase(kHorizontal, std::move(element), rows, std::move(view)) {}

    /// Replaces the list: stops the scroll view, discards every element, and lays the new items out from
    /// where the content is, or from the leading edge.
    template <std::ranges::input_range Items>
    void UpdateItems(Items&& items, bool resetPosition = false) {
        if (m_InPass) throw std::logic_error("A list cannot be refilled while it arranges its elements");
        Attach();
        ScrollRect().StopMovement();
        Clear();
        m_ScrollTarget.reset();
        for (auto&& item : items) m_Items.emplace_back(item);
        if (resetPosition) ResetPosition();
        RearrangeItems();
    }

    /// Has every visible element show its own item afresh, after the items changed in place. `force` also
    /// runs an arrangement.
    void ReloadVisibleElements(bool force) {
        for (const Bound& bound : std::vector(m_Visible)) {
            if (bound.element) Guarded([&] { bound.element->AssignData(bound.element->Data()); });
        }
        if (force) RearrangeItems();
    }

    /// The first visible element, in the order of the items, of which `match` holds; or null.
    Element* FindElement(const std::function<bool(const Element&)>& match) const {
        for (const Bound& bound : m_Visible) {
            if (bound.element && match(*bound.element)) return bound.element.Get();
        }
        return nullptr;
    }

    /// Scrolls the first item of which `match` holds near the leading edge, or as near as the ends of the
    /// content let it come. False, and nothing moves, when none does.
    bool ScrollToItem(const std::function<bool(const T&)>& match) {
        const auto found = std::ranges::find_if(m_Items, match);
        if (found == m_Items.end()) return false;
        m_ScrollTarget = static_cast<int>(found - m_Items.begin());
        m_TargetView = -1;
        FollowTarget(static_cast<int>(m_Items.size()));
        return true;
    }

    const std::vector<T>& Items() const { return m_Items; }
    int VisibleCount() const { return static_cast<int>(m_Visible.size()); }

    void RearrangeItems() final {
        if (std::exchange(m_InPass, true)) return;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } const done{m_InPass};

        const int count = static_cast<int>(m_Items.size());
        if (FitGrid(count)) ReleaseAll();
        FollowTarget(count);
        const Window window = PrepareContent(count);
        const int perLine = PerLine();
        m_Temp.clear();
        std::size_t kept = 0;  // The visible ones are in the order of their keys, as the pass goes.
        for (int line = window.first; line < window.end; ++line) {
            for (int slot = 0, key = line * perLine; slot < perLine && key < count; ++slot, ++key) {
                while (kept < m_Visible.size() && m_Visible[kept].key < key) ++kept;
                if (kept < m_Visible.size() && m_Visible[kept].key == key && m_Visible[kept].element) {
                    m_Temp.push_back(m_Visible[kept]);
                    continue;
                }
                Element& element = GetElement();
                Node& node = element.ElementNode();
                node.SetActive(true);
                Guarded([&] { element.AssignData(m_Items[key]); });
                Place(node, line, slot);
                m_Temp.push_back({key, Hold(element)});
                evItemDidBecomeVisible.RaiseGuarded(m_Items[key], element);
            }
        }
        for (const Bound& bound : m_Visible) {
            const auto stays = std::ranges::lower_bound(m_Temp, bound.key, {}, &Bound::key);
            if (stays == m_Temp.end() || stays->key != bound.key) ReturnToReserve(bound.element);
        }
        std::swap(m_Visible, m_Temp);
        m_Temp.clear();
    }

    Signal<const T&, Element&> evItemDidBecomeVisible;
    /// Comes with the item that the element showed.
    Signal<const T&> evItemDidBecomeInvisible;

protected:
    ScrollPanel(Axis axis, ElementTemplate element, int perLine, Handle<ScrollView> view)
        : ScrollPanelBase(axis, std::move(element), perLine, std::move(view)) {}

private:
    struct Bound {
        int key;
        Handle<Element> element;
    };

    static Handle<Element> Hold(Element& element) { return {element, dynamic_cast<const Object&>(element)}; }

    /// One of the reserve, or else a new copy of the template.
    Element& GetElement() {
        while (!m_Reserved.empty()) {
            const Handle<Element> reserved = m_Reserved.back();
            m_Reserved.pop_back();
            if (reserved) return *reserved;
        }
        Node& node = MakeElementNode();
        if (auto* element = node.Get<Element>()) return *element;
        node.Destroy();
        throw std::logic_error("The template of a list made no element for its items: " + ToString());
    }

    void ReturnToReserve(const Handle<Element>& element) {
        if (!element) return;
        Guarded([&] {
            const T& data = element->Data();
            evItemDidBecomeInvisible.RaiseGuarded(data);
        });
        if (!element) return;
        element->ElementNode().SetActive(false);
        m_Reserved.push_back(element);
    }

    void ReleaseAll() override {
        for (const Bound& bound : std::exchange(m_Visible, {})) ReturnToReserve(bound.element);
    }

    /// Destroys every element, so that a new list starts from fresh copies.
    void Clear() {
        const auto discard = [](const Handle<Element>& element) {
            if (!element) return;
            Node& node = element->ElementNode();
            node.SetActive(false);
            node.Destroy();
        };
        for (const Bound& bound : m_Visible) discard(bound.element);
        for (const Handle<Element>& element : m_Reserved) discard(element);
        m_Visible.clear();
        m_Reserved.clear();
        m_Items.clear();
    }

    std::vector<T> m_Items;
    std::vector<Bound> m_Visible;  ///< By key.
    std::vector<Bound> m_Temp;
    std::vector<Handle<Element>> m_Reserved;
    bool m_InPass = false;
};

/// A ScrollPanel that scrolls down, in rows of `cols` items from left to right.
template <class T>
class ScrollPanelVertical : public ScrollPanel<T> {
public:
    explicit ScrollPanelVertical(ElementTemplate element, int cols = 1, Handle<ScrollView> view = {})
        : ScrollPanel<T>(kVertical, std::move(element), cols, std::move(view)) {}
};

}  // namespace quoffles
