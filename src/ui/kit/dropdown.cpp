/*
 * Shows the chosen option in a button-like field and opens a list of all options over the canvas.
 * Dropdown builds the field and its DropdownView; a click calls Open, which creates the list anew
 * from the options and places it beside the field. A click on an entry goes through Choose, which
 * closes the list, selects and reports a change. The list node exists only while it is open, and
 * m_List is what tells the two states apart.
 */
#include "ui/kit/dropdown.h"

#include <algorithm>

#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/button.h"
#include "ui/controls/list_panel.h"
#include "ui/images/images.h"
#include "ui/kit/art.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/layouts.h"
#include "ui/kit/pictures.h"
#include "ui/kit/texts.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles::ui {
namespace {

/// What the list's paper adds around its entries, as ListPanel sizes it.
constexpr Vec2 kPanelMargins{90, 70};
constexpr float kBelowField = 8;

void ShowIcon(Image& icon, std::string_view name) {
    // A hidden icon takes no part in the row, and no picture is looked up for an empty name.
    icon.GetNode().SetActive(!name.empty());
    if (!name.empty()) Images::GetImage(icon, name);
}

}  // namespace

void DropdownView::SetOptions(std::vector<Option> options) {
    // The entries of an open list refer to options by index, so the list has to go before the
    // options are replaced.
    Close();
    m_Options = std::move(options);
    m_Selected = -1;
    Select(0);
}

// Updates the field without raising evSelected, so code can set a choice without hearing about it.
// The index is clamped: with five options 9 selects index 4, and -3 selects 0. Without options the
// selection is 0 and the field is blank, so m_Selected is no proof that an option exists.
void DropdownView::Select(int index) {
    if (m_Options.empty()) {
        m_Selected = 0;
        m_Caption->SetText("");
        ShowIcon(*m_Icon, "");
        return;
    }
    m_Selected = std::clamp(index, 0, static_cast<int>(m_Options.size()) - 1);
    const Option& option = m_Options[static_cast<std::size_t>(m_Selected)];
    m_Caption->SetText(option.text);
    ShowIcon(*m_Icon, option.icon);
}

Element DropdownView::Entry(int index) {
    const Option& option = m_Options[static_cast<std::size_t>(index)];
    return Row(Picture(option.icon, kIconSize).Named("Icon"), Verbatim(option.text, kNameText.Left()).Wide())
        .Named(fmt::format("Option {}", index + 1))
        .Padded(Padding::Symmetric(kGap, 8))
        .Then([](Node& node) {
            node.Require<Box>().SetHint(kVertical, {.atLeast = kTapSize});
            node.Require<Box>().SetHint(kHorizontal, {.flexible = 1});
            Node& active = node.AddChild("Active");
            // Covers the entry without taking a place in its row. Moved to the first place among
            // the children below, it lies behind the icon and the text.
            active.Add<Box>().SetIgnoresLayout(true).Stretch();
            active.Add<Backdrop>(KitSprite("list_active")).SetTapTarget(false);
            active.SetSiblingIndex(0);
            node.Add<TapArea>();
            node.Add<Button>();
        });
}

void DropdownView::Open() {
    // A second call while the list is open does nothing, and there is no list without options.
    if (m_List || m_Options.empty()) return;
    const Canvas* canvas = GetNode().FindInParents<Canvas>();
    // Hangs the list from the canvas, so that it can cover the screen and is not laid out within
    // the field's row. Without a canvas the field's parent has to do.
    Node& host = canvas ? canvas->GetNode() : *GetNode().Parent();

    // Covers everything, so that a tap beside the list closes it.
    Node& list = host.AddChild("DropdownList");
    m_List = list;
    const Box& cover = list.Add<Box>().Stretch();
    // It lies where the field was, so it goes when the screen turns.
    if (OrientationService::HasInstance()) {
        OrientationService::Instance()->evOrientationChanged.Connect(cover, [this] { Close(); });
    }
    list.Add<TapArea>();
    list.Add<Button>().evClicked.Connect(*this, [this] { Close(); });

    Node& panel = list.AddChild("Panel");
    Box& background = panel.Add<Box>();
    panel.Add<Backdrop>(KitSprite("list_panel"));
    Node& arrow = panel.AddChild("Arrow");
    Box& arrowBox = arrow.Add<Box>().SetSize({52, 40});
    arrow.Add<Backdrop>(KitSprite("list_arrow")).SetTapTarget(false);
    // ListPanel's constructor takes an arrow box, so there is one, but it is switched off.
    arrow.SetActive(false);
    Node& content = panel.AddChild("Content");
    Box& contentBox = content.Add<Box>().FitContent();
    content.Add<StackLayout>(kVertical, 4);
    auto& panelView = panel.Add<BaseInterface::ListPanel>(background, arrowBox, contentBox, NodeTemplate{});

    const Box& field = GetNode().Require<Box>();
    const float fieldWidth = field.Width();
    // With the paper's margins added back the panel is at least as wide as the field: a field of
    // 400 asks for 310 of content. A field narrower than the margins asks for 0.
    contentBox.SetHint(kHorizontal, {.atLeast = std::max(fieldWidth - kPanelMargins.x, 0.0f)});
    for (int i = 0; i < static_cast<int>(m_Options.size()); ++i) {
        Node& entry = Entry(i).AddTo(panel);
        // The entry shows its icon through Images, which knows every picture by name.
        auto& element = entry.Add<BaseInterface::ListPanelElement>(
            Element::Part<Label>(entry), *entry.Find("Active"), entry.Require<Button>(), false, nullptr, "");
        element.AssignData(m_Options[static_cast<std::size_t>(i)].text, i == m_Selected, "");
        // AssignData is given an empty icon name, so whether the icon shows is settled here, from
        // the option itself.
        entry.Find("Icon")->SetActive(!m_Options[static_cast<std::size_t>(i)].icon.empty());
        element.button().evClicked.Connect(*this, [this, i] { Choose(i); });
        panelView.AddItem(entry);
    }

    // Below the field, or above it where the screen ends first.
    const Affine toList = list.LocalToWorld().Inverse() * field.GetNode().LocalToWorld();
    // The field and the list have different parents, so the field's rectangle is first brought
    // into the list's coordinates.
    const Rect rect = toList.Bounds(field.LocalRect());
    const Rect within = list.Require<Box>().LocalRect();
    // y grows upwards. With the screen's foot at 0 and a panel 250 high, a field whose lower edge
    // is at 300 leaves 42 and the list goes below; at 200 it would reach -58, so it goes above.
    // The panel's height depends on its entries, so this has to follow the loop.
    const bool below = rect.min.y - background.Height() - kBelowField >= within.min.y;
    background.SetAnchors(Spot::kBottomLeft, Spot::kBottomLeft).SetPivot(below ? Spot::kTop : Spot::kBottom);
    // The anchor is the list's bottom left corner, so subtracting within.min turns list
    // coordinates into an offset from it.
    background.SetAnchoredPosition(
        Vec2(rect.Center().x, below ? rect.min.y - kBelowField : rect.max.y + kBelowField) - within.min);
}

void DropdownView::Close() {
    if (m_List) m_List->Destroy();
    // Clearing the handle lets Open build a new list at once, whenever the old node actually goes.
    m_List = nullptr;
}

// The path of a player's choice, and the one that raises evSelected. The list is closed and the
// field updated before listeners run, so they see the finished state and may set new options.
// Picking the current option again only closes the list.
void DropdownView::Choose(int index) {
    const int before = m_Selected;
    Close();
    Select(index);
    if (m_Selected != before) evSelected.RaiseGuarded(m_Selected);
}

Element Dropdown() {
    return ButtonOf(Hue::Cream, Picture(kIconSize).Named("Icon"),
                    Text(kNameText.Left().In(kInkLook)).Named("Caption").Wide(),
                    Picture("glyph_chevron_down", 48).Named("Arrow"))
        .Named("Dropdown")
        .Wide()
        .Then([](Node& node) {
            auto& view = node.Add<DropdownView>(node.Find("Caption")->Require<Label>(),
                                                node.Find("Icon")->Require<Image>());
            // Blanks the caption and hides the icon until real options are set; a click before
            // then opens nothing.
            view.SetOptions({});
            node.Require<Button>().evClicked.Connect(view, [&view] { view.Open(); });
        });
}

}  // namespace quoffles::ui
