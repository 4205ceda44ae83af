/*
 * Lists what the player holds as cards on tabbed pages and closes with the record of the card
 * whose button was pressed. Open stores the wanted page and the kind to point at, and
 * UpdateContext turns them into a chosen tab. From there OnTabChanged and OnDrop work out the
 * page, and UpdateItems fills one of two lists, small cards or big ones. m_List is the list in
 * use, and the arrow of help follows the visibility signals of that list, so its connections must
 * move whenever m_List changes. A card finds its dialog through its parents when it is clicked.
 */
#include "features/storage/storage_dialog.h"

#include <fmt/format.h>

#include "core/data/items/decorations.h"
#include "core/values/current_event.h"
#include "economy/player/player.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "features/storage/storage_result_handler.h"
#include "sdk/lang/lang.h"
#include "ui/controls/property_driven_text_label.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/kit/learn_arrow.h"

namespace quoffles {
namespace {

using Action = StorageDialogElementAction;

/// Where the arrow of help stands from the middle of the picture on the card that it points at.
constexpr Vec2 kLearnArrowOffset{150, 0};

/// As many cards stand abreast as the width holds, sharing it up to their preferred width: most two upright
/// and three on its side. Those of decor and tiles, which have two buttons, are larger: one upright and two
/// on its side.
constexpr Vec2 kCardSize{540, 440};
constexpr float kNarrowestCard = 420;
constexpr Vec2 kBigCardSize{940, 330};
constexpr float kNarrowestBigCard = 720;
constexpr float kCardPicture = 200;
/// The count at the foot of a smaller one would not fit.
constexpr float kBigCardPicture = 180;
/// Between the picture and the buttons of a big card there is room for the arrow of help through its whole
/// swing, so that it covers no button.
constexpr float kBigCardGap =
    kLearnArrowOffset.x + ui::kLearnArrowSize / 2 + ui::kLearnArrowBob - kBigCardPicture / 2 + ui::kSmallGap;

std::string_view CaptionOf(Action action) {
    switch (action) {
        case Action::PLANT:
            return "bt_plant";
        case Action::PLACE:
            return "unit_place";
        case Action::SELL:
            return "bt_sell";
        case Action::FERTILIZE:
        case Action::ENERGIZE:
            return "bt_use";
    }
    // Reached for a value outside the cases above. AssignData asks for a caption only after
    // checking that the action is below 5.
    return {};
}

}  // namespace

// ---- A card

ui::Element StorageDialogElement::Template(bool big) {
    using namespace ui;
    // The comfort of decor stands under its picture, as in the shop, where it hides none of a tall one. Both
    // cards have the same parts.
    const Element name = Text(kNameText.OnOneLine()).Named("Name").Wide();
    // The comfort plate starts hidden, and AssignData shows it for items that have comfort.
    // FindParts looks the parts up by the names given here, so the names must agree in both card
    // layouts.
    const Element picture = Column(Slot(big ? kBigCardPicture : kCardPicture).Named("Icon"),
                                   Plate(Verbatim("", kNameText)).Named("Comfort").Hidden())
                                .Gap(kSmallGap / 2);
    const Element main = TextButton().Named("Main").Wide();
    const Element sell = TextButton(Hue::Gold).Named("Sell").Wide();
    // On a card of decor the two buttons stand one above the other, beside the picture.
    const Element card =
        big ? ListRow(picture, Column(name, main, sell).Named("Buttons").Gap(kSmallGap).Fill())
                  .Gap(kBigCardGap)
            : Tile(name, picture, Spacer(), Row(main, sell).Named("Buttons").Gap(kSmallGap).Wide())
                  .Gap(kSmallGap);
    return card.Fill().Then([](Node& node) { node.Add<StorageDialogElement>(); });
}

void StorageDialogElement::Wake() {
    FindParts();
}

void StorageDialogElement::FindParts() {
    // A set button marks the parts as found. Wake and each AssignData come through here, and
    // without this return every call would connect the clicks again, so that one press would be
    // handled several times.
    if (button) return;
    Node& node = GetNode();
    nameText = ui::Element::Part<Label>(ui::Element::Below(node, "Name"));
    icon = ui::Element::Part<Image>(ui::Element::Below(node, "Icon"));
    numberText = ui::Element::Below(node, "Count").Require<Label>();
    m_ComfortPlate = ui::Element::Below(node, "Comfort");
    comfortPointsText = ui::Element::Part<Label>(*m_ComfortPlate);
    button = ui::Element::Part<ui::ButtonView>(ui::Element::Below(node, "Main"));
    auxSellButton = ui::Element::Part<ui::ButtonView>(ui::Element::Below(node, "Sell"));
    button->evClicked.Connect(*this, [this] {
        // The dialog is looked up at the click, so a card that stands outside a StorageDialog does
        // nothing when pressed.
        if (auto* dialog = GetNode().FindInParents<StorageDialog>()) dialog->OnMainButtonClick(*this);
    });
    auxSellButton->evClicked.Connect(*this, [this] {
        if (auto* dialog = GetNode().FindInParents<StorageDialog>()) dialog->OnAuxSellButtonClick(*this);
    });
}

void StorageDialogElement::AssignData(const StorageDialogElementData& data) {
    FindParts();
    GetNode().SetName(data.Kind());
    SetData(data);
    Images::GetImage(icon, data.Kind());
    nameText->SetText(Lang::GetString(data.Kind()));
    numberText->SetText(fmt::format("x{}", data.count));
    auxSellButton->SetCaption(Lang::GetString("bt_sell"));
    // A record without an action, or with one of 5 or more, gets no main button, and its caption
    // is then left alone.
    const bool hasMain = data.action.has_value() && static_cast<int>(*data.action) < 5;
    button->GetNode().SetActive(hasMain);
    if (hasMain) button->SetCaption(Lang::GetString(CaptionOf(*data.action)));
    const bool placeable = dynamic_cast<const Data::DecorItem*>(data.storageItem) != nullptr ||
                           dynamic_cast<const Data::TileItem*>(data.storageItem) != nullptr;
    // Decor and tiles can be sold besides their main action, so they show both buttons. An item
    // that is neither, with the action SELL, shows the main button alone, captioned as a sale.
    auxSellButton->GetNode().SetActive(placeable);
    // Comfort is asked of the item itself, not of the tab it is on. A comfort of 12 reads "+12"
    // behind the sprite. Cards are filled more than once, so the plate is switched off again for
    // an item without it.
    const auto* comfort = dynamic_cast<const Data::IComfort*>(data.storageItem);
    m_ComfortPlate->SetActive(comfort != nullptr);
    if (comfort) comfortPointsText->SetText(fmt::format("<sprite name=\"comfort\">+{}", comfort->comfort));
}

// ---- The dialog

void StorageDialog::Open(const ShowStorage& request) {
    // While the storage is open a further request changes neither its page nor its help.
    if (IsOpen()) return;
    m_InitialTab = request.tab;
    m_HelpKind = request.helpKind;
    Show(&StorageDialogResultHandler::HandleDialogResult);
}

void StorageDialog::BuildCard(ui::Card& card) {
    using namespace ui;
    std::vector<Element> tabs;
    // The order of kMainCaptions is the order of the tabs, and the index of a tab is what
    // OnTabChanged receives.
    for (std::string_view caption : StorageTabs::kMainCaptions) tabs.push_back(ui::Tab(caption));
    Element coins = Plate(Picture("coins", kIconSize), Verbatim("0", kNameText).Named("Coins").Bind(m_Coins))
                        .Named("CoinsPlate");
    // `panel` is captured by reference and set when the node is built, so it has to be one of the
    // dialog's own handles.
    const auto list = [](const char* name, Handle<List>& panel, bool big) {
        return Element(name,
                       [&panel, big](Node& node) {
                           node.Add<ScrollView>(kVertical).AddContent();
                           panel = node.Add<List>(ElementTemplate{StorageDialogElement::Template(big),
                                                                  big ? kBigCardSize : kCardSize, "Card"});
                           panel->SetSpacing({kGap, kGap});
                           panel->FitToViewport(big ? kNarrowestBigCard : kNarrowestCard);
                           panel->SetLeading(kSmallGap);
                       })
            .Fill();
    };
    card.Title("storage_title")
        .Body(Stack(Tabs(tabs).Named("MainTabs").Bind(m_Tabs).Wide(),
                    Row(Dropdown().Named("Subtabs").Bind(m_Dropdown), Spacer().Wide(), coins).Gap(kGap))
                  .Gap(kSmallGap)
                  .Wide(),
              Layers(list("List", m_SmallList, false), list("BigList", m_BigList, true).Hidden(),
                     EmptyNote("storage_empty").Named("Empty").Bind(m_Empty).Hidden())
                  .Fill(),
              LearnArrow().Bind(m_LearnArrow));
    // Matches the layout above, where the big list starts hidden. UseBigTemplate does nothing when
    // the wanted list is already m_List, so the two must agree from the start.
    m_List = m_SmallList;
    m_Tabs->evSelected.Connect(*this, [this](int index) { OnTabChanged(index); });
    m_Dropdown->evSelected.Connect(*this, [this](int index) { OnDrop(index); });
}

void StorageDialog::UpdateContext() {
    for (int i = 0; i < m_Tabs->Count(); ++i) {
        if (Node* caption = m_Tabs->At(i).GetNode().Find("Caption"))
            caption->Require<Label>().SetText(Lang::GetString(StorageTabs::kMainCaptions[i]));
    }
    if (Node* coins = m_Coins ? &m_Coins->GetNode() : nullptr) {
        auto& driven = coins->GetOrAdd<PropertyDrivenTextLabel>();
        const auto& player = Player::Instance();
        // Without a player the label is given no property to follow.
        driven.SetObservableProperty(player ? &player->Coins() : nullptr);
    }
    if (!m_HelpKind.empty()) {
        m_LearnArrow->Hide();
        // Connected before the page is listed below, so that a card which comes into view during
        // the listing can already bring up the arrow.
        AttachHelpCallbacks();
    }
    if (m_InitialTab) {
        // The requested tab is taken out as it is used, so a later call, such as after a turn of
        // the screen, keeps the page the player has since moved to.
        m_CurrentTab = *std::exchange(m_InitialTab, std::nullopt);
        m_CurrentSubtab = StorageTabs::SubtabOfTab(m_CurrentTab);
        m_TabChosen = false;
    }
    if (!m_TabChosen) {
        // As a toggle that is switched on: the page is chosen afresh at each showing.
        m_TabChosen = true;
        m_Tabs->Select(StorageTabs::IndexOfTab(m_CurrentTab));
        // m_CurrentSubtab still holds the sub-tab of the request at this point; OnTabChanged uses
        // it and then clears it.
        OnTabChanged(StorageTabs::IndexOfTab(m_CurrentTab));
    } else {
        // A turn of the screen keeps the page and the place in it, or the card that help points at, which
        // may now stand on another row.
        RefreshCurrentTab(false);
        // UpdateItems scrolls to the help card only when it resets the position, which the refresh
        // above does not, so the scroll is asked for separately.
        ScrollToHelp();
    }
}

void StorageDialog::OnTabChanged(int mainIndex) {
    if (mainIndex < 0 || mainIndex >= StorageTabs::MainTabs) return;
    m_CurrentTab = StorageTabs::MakeTab(mainIndex, m_CurrentSubtab);
    // The options have to be in the dropdown before one of them can be selected.
    LoadOptions(mainIndex);
    m_Dropdown->Select(m_CurrentSubtab);
    UpdateItems(m_CurrentTab, true);
    // The stored sub-tab serves once. Opened at sub-tab 2, the dialog shows 2 on the first page,
    // and a tab pressed afterwards starts at its sub-tab 0.
    m_CurrentSubtab = 0;
}

void StorageDialog::OnDrop(int subtab) {
    // Keeps the main tab and replaces just the sub-tab. m_CurrentSubtab stays 0, so the choice
    // does not carry over to the next main tab.
    m_CurrentTab = StorageTabs::MakeTab(StorageTabs::IndexOfTab(m_CurrentTab), subtab);
    UpdateItems(m_CurrentTab, true);
}

void StorageDialog::LoadOptions(int mainIndex) {
    std::vector<ui::DropdownView::Option> options;
    for (const StorageTabs::Option& option : StorageTabs::OptionsOf(mainIndex))
        options.push_back({Lang::GetString(option.caption), std::string(option.icon)});
    // Read before the move, after which the vector's content is unspecified. A main tab without
    // options hides the dropdown.
    const bool any = !options.empty();
    m_Dropdown->SetOptions(std::move(options));
    m_Dropdown->GetNode().SetActive(any);
}

void StorageDialog::OnMainButtonClick(const StorageDialogElement& element) {
    Close(element.Data());
}

void StorageDialog::OnAuxSellButtonClick(const StorageDialogElement& element) {
    const StorageDialogElementData& data = element.Data();
    // The sale is a copy, so the card's own record keeps its action: a card with PLACE closes with
    // SELL and the same item and count.
    StorageDialogElementData sale = data;
    sale.action = Action::SELL;
    Close(sale);
}

void StorageDialog::RefreshCurrentTab(bool resetPosition) {
    UpdateItems(m_CurrentTab, resetPosition);
}

StorageDialogElement* StorageDialog::FindElement(const std::string& kind) const {
    // Searches the list in use; the other one is emptied when the template changes. A search
    // without a result passes through the cast as null.
    auto* found = m_List->FindElement([&](const auto& element) { return element.Data().Kind() == kind; });
    return dynamic_cast<StorageDialogElement*>(found);
}

void StorageDialog::RefreshElement(const std::string& kind) {
    StorageDialogElement* element = FindElement(kind);
    if (!element) return;
    StorageDialogElementData data = element->Data();
    const auto& player = Player::Instance();
    // At a count of 0 the card stays and reads "x0", since nothing is removed here;
    // RefreshCurrentTab lists the page anew.
    data.count = player ? player->GetStorage().GetValue(kind) : 0;
    element->AssignData(data);
}

void StorageDialog::UpdateItems(Tab tab, bool resetPosition) {
    // Hidden before the list changes, because the card it points at may go. If that card is shown
    // again, its signal brings the arrow back, and hiding later would undo that.
    m_LearnArrow->Hide();
    std::vector<StorageDialogElementData> items = StorageTabs::ListItems(tab, CurrentEvent());
    m_Empty->SetActive(items.empty());
    // The list must be chosen before it is filled, or the records would go to the one about to be
    // emptied and hidden.
    UseBigTemplate(StorageTabs::IsDecorTab(tab));
    m_List->UpdateItems(items, resetPosition);
    if (resetPosition) ScrollToHelp();
}

void StorageDialog::ScrollToHelp() {
    if (m_HelpKind.empty()) return;
    m_List->ScrollToItem([this](const StorageDialogElementData& item) { return item.Kind() == m_HelpKind; });
}

void StorageDialog::UseBigTemplate(bool big) {
    const Handle<List> shown = big ? m_BigList : m_SmallList;
    if (m_List == shown) return;
    // Emptied while m_List still names the old list, so that no cards of the former page remain in
    // the hidden one.
    if (m_List) m_List->UpdateItems(std::vector<StorageDialogElementData>{});
    m_List = shown;
    m_SmallList->GetNode().SetActive(!big);
    m_BigList->GetNode().SetActive(big);
    // The signals belong to one list, so the connections are made again once m_List names the new
    // one.
    if (!m_HelpKind.empty()) AttachHelpCallbacks();
}

void StorageDialog::AttachHelpCallbacks() {
    // Dropping the old pair first makes repeated calls harmless: one connection of each kind
    // remains.
    DetachHelpCallbacks();
    if (!m_List) return;
    m_Visible = m_List->evItemDidBecomeVisible.Connect(
        *this, [this](const StorageDialogElementData& item, IBaseElement<StorageDialogElementData>& element) {
            // Cards come and go as the list scrolls, so the arrow is placed afresh whenever the
            // wanted kind appears, on the picture of the card that now shows it.
            if (!m_HelpKind.empty() && item.Kind() == m_HelpKind)
                m_LearnArrow->Show(ui::Element::Below(element.ElementNode(), "Icon"), kLearnArrowOffset);
        });
    m_Invisible =
        m_List->evItemDidBecomeInvisible.Connect(*this, [this](const StorageDialogElementData& item) {
            if (!m_HelpKind.empty() && item.Kind() == m_HelpKind) m_LearnArrow->Hide();
        });
}

void StorageDialog::DetachHelpCallbacks() {
    m_Visible.Disconnect();
    m_Invisible.Disconnect();
}

void StorageDialog::DialogDidClose(bool dismissed) {
    m_HelpKind.clear();
    m_LearnArrow->Hide();
    // Makes the next showing choose its page anew; m_CurrentTab itself is kept.
    m_TabChosen = false;
    DetachHelpCallbacks();
    // The base class's part comes last, so whatever it sets off finds the help and the tab state
    // already cleared.
    ResultDialog::DialogDidClose(dismissed);
}

}  // namespace quoffles
