#pragma once

#include "engine/widgets/controls/toggle.h"
#include "ui/kit/element.h"

namespace quoffles::ui {

/// Tabs of which one is chosen, at first the first. They take a second line when one is too short.
class TabsView final : public Component {
public:
    /// For tabs that are not known beforehand.
    void Add(const Element& tab);

    int Count() const { return static_cast<int>(m_Tabs.size()); }
    /// To hide a tab, switch its node off: the others keep their numbers. Throws for a wrong index.
    Toggle& At(int index) const;

    /// -1 while there is no tab.
    int Selected() const;
    /// Raises nothing.
    void Select(int index) { At(index).SetOnSilently(true); }

    /// The player has chosen another tab.
    Signal<int> evSelected;

private:
    std::vector<Handle<Toggle>> m_Tabs;
};

/// The text of a key, a picture, or both. Bind a Label or an Image to change them.
Element Tab(std::string_view key, std::string_view sprite = {});

/// Bind it to a TabsView.
Element Tabs(std::vector<Element> tabs = {});
Element Tabs(Element first, auto... others) {
    return Tabs(std::vector<Element>(Children(std::move(first), std::move(others)...)));
}

}  // namespace quoffles::ui
