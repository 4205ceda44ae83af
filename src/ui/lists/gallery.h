#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/input/pointer.h"
#include "ui/lists/gallery_scroller.h"
#include "ui/lists/list_element.h"

namespace quoffles {

/// An element of a gallery. A subclass shows its item in AssignData, and may restyle itself by its
/// selection and its distance from the middle. A tap on it centres it; it needs a tap target for that.
template <class T>
class GalleryElement : public BaseElement<T>, public GalleryElementBase, public ClickHandler {
public:
    Node& GalleryNode() const final { return this->GetNode(); }

protected:
    void OnClick(const PointerEvent& /*event*/) override { evGalleryElementClicked.RaiseGuarded(*this); }
};

/// A gallery of `T`s, whose elements are GalleryElement<T>s made from a template.
///
///     gallery.UpdateItems(recipes);
///     gallery.ScrollToItem([&](const Recipe& recipe) { return recipe.kind == wanted; });
template <class T>
class GalleryScrollController : public GalleryScroller {
public:
    using Element = GalleryElement<T>;

    GalleryScrollController(Axis axis, ElementTemplate element, float spacing = 0)
        : GalleryScroller(axis, spacing), m_Template(std::move(element)) {}

    /// Replaces the items. Elements are reused by index, and the surplus destroyed. Nothing is selected
    /// until the layout is done and something is scrolled to, or comes to the middle.
    template <std::ranges::input_range Items>
    void UpdateItems(Items&& items) {
        BeginItems();
        m_Items.clear();
        for (auto&& item : items) m_Items.emplace_back(item);
        for (std::size_t i = 0; i < m_Items.size(); ++i) {
            Element& element = ObtainElement(i);
            Node& node = element.GetNode();
            node.template Require<Box>().SetPivot(Spot::kCenter).SetSize(m_Template.size);
            Guarded([&] { element.AssignData(m_Items[i]); });
            node.SetActive(true);
            element.SetSelected(false);
        }
        EndItems(m_Items.size(), m_Template.size);
    }

    using GalleryScroller::ScrollToItem;
    /// The first item of which `match` holds; nothing when none does.
    void ScrollToItem(const std::function<bool(const T&)>& match) {
        const auto found = std::ranges::find_if(m_Items, match);
        if (found != m_Items.end()) ScrollToItem(static_cast<int>(found - m_Items.begin()));
    }

    const std::vector<T>& Items() const { return m_Items; }
    /// Null past the end.
    Element* ElementAt(std::size_t index) const {
        return dynamic_cast<Element*>(GalleryScroller::ElementAt(index));
    }

    /// Another element has become the selected one, or one was scrolled to.
    Signal<const T&> evItemSelected;

private:
    Element& ObtainElement(std::size_t index) {
        if (Element* element = ElementAt(index)) return *element;
        Node& node = Content().GetNode().AddChild(m_Template.name, m_Template.build);
        Element* element = node.Get<Element>();
        if (!element) {
            node.Destroy();
            throw std::logic_error("The template of a gallery made no element for its items: " + ToString());
        }
        KeepElement(index, *element);
        return *element;
    }

    void AnnounceSelected(int index) override { evItemSelected.RaiseGuarded(m_Items.at(index)); }

    ElementTemplate m_Template;
    std::vector<T> m_Items;
};

}  // namespace quoffles
