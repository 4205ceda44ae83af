/*
 * Builds the rows of the admin dialog's lists and the scrolling panel that holds them. Template
 * describes a row by its Look; when the node is made, it adds a FilteredItem, finds its widgets by
 * name and connects the button. AssignData then fills the row with a kind, and Make gives the
 * template to the panel as the pattern for its rows.
 */
#include "features/system_dialog/filtered_item.h"

#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/text/text_input.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {

ui::Element FilteredItem::Template(const Look& look, std::function<void(FilteredItem&)> onButton) {
    using namespace ui;
    // FindParts looks the widgets up by the names given here, so a name has to change in both
    // places.
    std::vector<Element> parts;
    if (look.withIcon) parts.push_back(Picture(kIconSize).Named("KindIcon"));
    parts.push_back(Verbatim("", kNameText.Left()).Named("KindText").Wide());
    if (look.withCount) {
        parts.push_back(TextField().Named("InputCount").Width(200).Then([](Node& node) {
            node.Require<TextInput>().SetPlaceholder("0");
        }));
    }
    parts.push_back(TextButton(Hue::Green).Named("BtAdd").Then([caption = look.button](Node& node) {
        Element::Part<ButtonView>(node).SetCaption(EscapeMarkup(caption));
    }));
    return ListRow()
        .Holding(std::move(parts))
        .Gap(kSmallGap)
        .Then([hideLang = look.hideLang, onButton = std::move(onButton)](Node& node) {
            FilteredItem& item = node.Add<FilteredItem>();
            item.HideLang = hideLang;
            // Has to run before the connection below, which goes through `m_BtAdd`.
            item.FindParts();
            if (onButton) item.m_BtAdd->evClicked.Connect(item, [&item, onButton] { onButton(item); });
        });
}

void FilteredItem::FindParts() {
    // The text is in every row, so a set handle means that the search has been done. The icon and
    // the count are optional and are looked up with a test for null.
    if (m_KindText) return;
    Node& node = GetNode();
    if (Node* icon = ui::Element::FindBelow(node, "KindIcon")) m_KindIcon = ui::Element::Part<Image>(*icon);
    m_KindText = ui::Element::Part<Label>(ui::Element::Below(node, "KindText"));
    if (Node* count = ui::Element::FindBelow(node, "InputCount")) m_InputCount = count->Require<TextInput>();
    m_BtAdd = ui::Element::Part<Button>(ui::Element::Below(node, "BtAdd"));
}

void FilteredItem::AssignData(const std::string& kind) {
    FindParts();
    SetData(kind);
    m_Kind = kind;
    const std::string shown = EscapeMarkup(kind);
    m_KindText->SetText(HideLang ? shown : shown + "\n" + EscapeMarkup(Lang::GetString(kind)));
    if (m_KindIcon) {
        const bool present = Images::IsImagePresent(kind);
        if (present) Images::GetImage(m_KindIcon, kind);
        // Set both ways, so a row that hid its picture for one kind shows it again when it is
        // given another.
        m_KindIcon->GetNode().SetActive(present);
    }
}

ui::Element AdminDialogScrollPanel::Make(std::string name, FilteredItem::Look look,
                                         std::function<void(FilteredItem&)> onButton,
                                         Handle<AdminDialogScrollPanel>& bound) {
    // `bound` is captured by reference and written only when the node is built, so it must outlive
    // the returned element and is not to be used before then.
    return ui::Element(std::move(name),
                       [look = std::move(look), onButton = std::move(onButton), &bound](Node& node) {
                           node.Add<ScrollView>(kVertical).AddContent();
                           bound = node.Add<AdminDialogScrollPanel>(ElementTemplate{
                               FilteredItem::Template(look, onButton), {900, kRowHeight}, "Row"});
                           bound->SetSpacing({0, ui::kSmallGap});
                       })
        .Fill();
}

}  // namespace quoffles
