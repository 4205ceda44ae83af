/*
 * Builds a group of toggles of which one is on, numbered in the order they were added. Tabs makes
 * the grid and its TabsView, then passes each element to Add, which builds the tab, joins its
 * toggle to the group on the view's node and reports its switching on through evSelected. The
 * choice is stored nowhere else: Selected searches for the toggle that is on.
 */
#include "ui/kit/tabs.h"

#include <memory>
#include <stdexcept>

#include "sdk/lang/lang.h"
#include "ui/kit/art.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/layouts.h"
#include "ui/kit/pictures.h"
#include "ui/kit/texts.h"

namespace quoffles::ui {
namespace {

constexpr float kTabHeight = 100;
/// As many columns as there are tabs; the grid takes fewer when they would not fit.
constexpr int kAnyNumber = 1000;

}  // namespace

void TabsView::Add(const Element& tab) {
    Node& node = tab.AddTo(GetNode());
    Toggle& toggle = Element::Part<Toggle>(node);
    // The count before the tab is appended becomes its index. The handler below captures it, so
    // the entries of m_Tabs must keep their places.
    const int index = Count();
    m_Tabs.emplace_back(toggle);
    toggle.SetGroup(&GetNode().GetOrAdd<ToggleGroup>());
    // The first tab is switched on silently and before the handler is connected, so building the
    // tabs raises no evSelected.
    if (index == 0) toggle.SetOnSilently(true);
    toggle.evChanged.Connect(*this, [this, index](bool on) {
        // A toggle that goes off is passed over, so a change from one tab to another is reported
        // once, with the new index.
        if (on) evSelected.RaiseGuarded(index);
    });
}

Toggle& TabsView::At(int index) const {
    // An empty handle, left by a toggle that is gone, is treated like an index out of range.
    if (index < 0 || index >= Count() || !m_Tabs[static_cast<std::size_t>(index)]) {
        throw std::out_of_range(fmt::format("There is no tab {} of {}", index, Count()));
    }
    return *m_Tabs[static_cast<std::size_t>(index)];
}

int TabsView::Selected() const {
    for (int i = 0; i < Count(); ++i) {
        if (m_Tabs[static_cast<std::size_t>(i)] && m_Tabs[static_cast<std::size_t>(i)]->IsOn()) return i;
    }
    // Reached also when there are tabs but none of them is on.
    return -1;
}

Element Tab(std::string_view key, std::string_view sprite) {
    const TextStyle style = kNameText.Sized(40).OnOneLine();
    Element tab("Tab", [](Node& node) {
        node.Add<Backdrop>(KitSprite("tab"));
        Node& chosen = node.AddChild("Chosen");
        chosen.Add<Box>().Stretch();
        chosen.Add<Backdrop>(KitSprite("tab_chosen"));
        // The face is marked by the chosen look; the tab's content lies above both.
        node.Add<StackLayout>(kHorizontal, kSmallGap).SetPadding(Padding::Symmetric(kGap, 10));
        // Otherwise the stack would place the chosen look in line with the icon and the caption
        // instead of leaving it stretched over the whole tab.
        chosen.Require<Box>().SetIgnoresLayout(true);
        node.Require<Box>().SetHint(kVertical, {.atLeast = kTabHeight});
        node.Require<Box>().SetHint(kHorizontal, {.atLeast = kTapSize});
    });
    if (!sprite.empty()) tab = tab.Holding({Picture(sprite, kIconSize).Named("Icon")});
    if (!key.empty()) tab = tab.Holding({Text(key, style).Named("Caption")});
    return tab.Then([](Node& node) {
        Toggle& toggle = node.Add<Toggle>();
        toggle.SetMark(*node.Find("Chosen"));
    });
}

Element Tabs(std::vector<Element> tabs) {
    // A shared pointer lets copies of the build step share one list instead of copying every tab.
    return Element("Tabs",
                   [tabs = std::make_shared<const std::vector<Element>>(std::move(tabs))](Node& node) {
                       node.Add<CellGrid>(kAnyNumber, kSmallGap + 4);
                       TabsView& view = node.Add<TabsView>();
                       node.Require<Box>().SetHint(kHorizontal, {.flexible = 1});
                       for (const Element& tab : *tabs) view.Add(tab);
                   });
}

}  // namespace quoffles::ui
