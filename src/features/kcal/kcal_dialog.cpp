/*
 * Lists the cooked dishes that give kcal as cards in a scrolling list, and closes with the row of
 * the dish whose button is clicked. UpdateContext connects to the list's visibility events before
 * it fills the list, because the arrow of help is placed by the event that reports the wanted dish
 * on screen. A card knows its dialog only by searching its parents at the click. The wanted kind
 * is kept from Open until DialogDidClose, and steers both the scrolling and the arrow.
 */
#include "features/kcal/kcal_dialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/data_registry.h"
#include "core/data/items/goods.h"
#include "core/values/current_event.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "features/kcal/kcal_result_handler.h"
#include "sdk/lang/lang.h"
#include "ui/controls/property_driven_text_label.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/kit/learn_arrow.h"

namespace quoffles {
namespace {

/// As many cards abreast as the width holds, two upright and three on its side, sharing it up to their
/// preferred width.
constexpr Vec2 kCardSize{540, 560};
constexpr float kNarrowestCard = 420;
constexpr float kCardPicture = 200;
/// What dims a dish that the player does not hold.
constexpr Color kVeil = Color::Hex(0xfffaf0, 0.6f);

// Without a player this is 0, so the cards are then drawn as not held.
int Held(std::string_view kind) {
    const auto& player = Player::Instance();
    return player ? player->GetStorage().GetValue(kind) : 0;
}

}  // namespace

// ---- A card

ui::Element KCalDialogElement::Template() {
    using namespace ui;
    // FindParts looks the parts up by the names given here, so a name has to change in both
    // places.
    const Element card =
        // How many are held stands beside what one gives, clear of the picture, however many digits it has.
        Tile(Text(kNameText.OnOneLine()).Named("Title").Wide(), Slot(kCardPicture).Named("Icon"),
             Row(Plate(Picture(Kinds::kKcal), Verbatim("", kNameText).Named("Kcal")).Named("KcalPlate"),
                 Verbatim("", kNameText).Named("Held"))
                 .Gap(kGap),
             Spacer(), TextButton("bt_to_kcal").Named("ToKcal").Wide())
            .Gap(kSmallGap)
            .Fill();
    const Element veil = Element("Veil", [](Node& node) { node.Add<Image>(kVeil); }).Fill().Hidden();
    return Layers(card, veil).Fill().Then([](Node& node) { node.Add<KCalDialogElement>(); });
}

void KCalDialogElement::Wake() {
    FindParts();
}

void KCalDialogElement::FindParts() {
    // The button is the last part to be found, so once it is set the others have been looked up
    // and the click is connected. Running the rest again would connect the click a second time,
    // and one click would reach the dialog twice.
    if (exchangeButton) return;
    Node& node = GetNode();
    veil = ui::Element::Below(node, "Veil");
    title = ui::Element::Part<Label>(ui::Element::Below(node, "Title"));
    icon = ui::Element::Part<Image>(ui::Element::Below(node, "Icon"));
    availableCount = ui::Element::Part<Label>(ui::Element::Below(node, "Held"));
    kcal = ui::Element::Part<Label>(ui::Element::Below(node, "Kcal"));
    exchangeButton = ui::Element::Part<ui::ButtonView>(ui::Element::Below(node, "ToKcal"));
    exchangeButton->evClicked.Connect(*this, [this] {
        // Outside a KCalDialog the search finds nothing and the click does nothing.
        if (auto* dialog = GetNode().FindInParents<KCalDialog>()) dialog->OnExchangeButtonClick(*this);
    });
}

const std::string& KCalDialogElement::Kind() const {
    return Data()->kind;
}

void KCalDialogElement::AssignData(const Data::RareItem* const& data) {
    FindParts();
    SetData(data);
    GetNode().SetName(data->kind);
    title->SetText(Lang::GetString(data->kind));
    kcal->SetText(fmt::format("+{0}", data->kcals));
    Images::GetImage(icon, data->kind);
    exchangeButton->SetCaption(Lang::GetString("bt_to_kcal"));
    // The veil, the button and the count are switched both ways, since a refresh may turn a held
    // dish into one that is not. With 3 held the card reads "x3" and has its button; with 0 it is
    // veiled, and button and count are gone.
    const int count = Held(data->kind);
    const bool held = count > 0;
    veil->SetActive(!held);
    exchangeButton->GetNode().SetActive(held);
    availableCount->GetNode().SetActive(held);
    if (held) availableCount->SetText(fmt::format("x{0}", count));
}

// ---- The dialog

void KCalDialog::Open(const ShowKCalDialog& request) {
    // A request that comes while the dialog is open is dropped whole, its kind included.
    if (IsOpen()) return;
    // An empty kind leaves one that SetOpenKind stored beforehand in place.
    if (!request.openKind.empty()) m_OpenKind = request.openKind;
    Show(&KCalDialogResultHandler::HandleDialogResult);
}

void KCalDialog::BuildCard(ui::Card& card) {
    using namespace ui;
    const Element total = Plate(Text("kcal_total", kNameText), Picture(Kinds::kKcal),
                                Verbatim("0", kHeadingText).Named("KcalsTotal").Bind(m_KcalsTotal))
                              .Named("Total");
    const Element list =
        Element("List", [this](Node& node) {
            node.Add<ScrollView>(kVertical).AddContent();
            m_List = node.Add<List>(ElementTemplate{KCalDialogElement::Template(), kCardSize, "Dish"});
            m_List->SetSpacing({kGap, kGap});
            m_List->FitToViewport(kNarrowestCard);
            m_List->SetLeading(kSmallGap);
        }).Fill();
    // The empty note shares its place with the list and starts hidden; UpdateItems shows it when
    // no dish passes the filter.
    card.Title("kcal_title")
        .Body(Column(Row(Spacer().Wide(), total),
                     Layers(list, EmptyNote("kcal_empty").Bind(m_Empty).Hidden()).Fill(),
                     LearnArrow().Bind(m_LearnArrow))
                  .Gap(kSmallGap));
}

const std::vector<const Data::RareItem*>& KCalDialog::Items() const {
    return m_List->Items();
}

KCalDialogElement* KCalDialog::FindElement(std::string_view kind) const {
    auto* found = m_List->FindElement([&](const auto& element) { return element.Data()->kind == kind; });
    // When no element matches, the cast of a null pointer stays null, which is what callers have
    // to check for.
    return dynamic_cast<KCalDialogElement*>(found);
}

void KCalDialog::UpdateContext() {
    // The callbacks come first: filling the list and scrolling it may bring the wanted dish into
    // view, and an event raised before connecting would be missed.
    AttachCallbacks();
    UpdateItems();
    // This runs at each refresh, so the driver is reused where it exists instead of adding a
    // second one to the same label.
    auto& driven = m_KcalsTotal->GetNode().GetOrAdd<PropertyDrivenTextLabel>();
    const auto& player = Player::Instance();
    driven.SetObservableProperty(player ? &player->Kcal() : nullptr);
}

void KCalDialog::UpdateItems() {
    // The refill may move or reuse the card that the arrow points at, so the arrow goes until the
    // visibility event places it again.
    m_LearnArrow->Hide();
    struct Dish {
        int held;
        std::size_t order;  ///< In the table.
        const Data::RareItem* item;
    };
    std::vector<Dish> found;
    const IGameEvent* event = CurrentEvent();
    for (const Data::RareItem& item : DataRegistry::Get<Data::RareItems>().Items()) {
        // The size of `found` is read before the dish is added, so it numbers the accepted dishes
        // 0, 1, 2 and so on.
        if (item.kcals > 0 && item.type == Data::ItemType::Cook && item.IsItemAvailable(event, true))
            found.push_back({Held(item.kind), found.size(), &item});
    }
    // Held dishes first; those held alike keep the table's order.
    std::ranges::sort(found, [](const Dish& a, const Dish& b) {
        // The order is unique, so no two dishes compare equal and a sort that is not stable still
        // gives one fixed result. Held counts of 0, 2, 5, 2 come out as 5, the first 2, the second
        // 2, 0.
        return a.held != b.held ? a.held > b.held : a.order < b.order;
    });
    std::vector<const Data::RareItem*> dishes;
    for (const Dish& dish : found) dishes.push_back(dish.item);
    m_Empty->SetActive(dishes.empty());
    m_List->UpdateItems(std::move(dishes), true);
    // Scrolling has to follow the update, as the dish is looked for among the new items.
    if (!m_OpenKind.empty())
        m_List->ScrollToItem([this](const Data::RareItem* item) { return item->kind == m_OpenKind; });
}

void KCalDialog::AttachCallbacks() {
    // Refreshes come here repeatedly, so the earlier connections are cut before new ones are made.
    DetachCallbacks();
    m_Visible = m_List->evItemDidBecomeVisible.Connect(
        *this, [this](const Data::RareItem* const& item, IBaseElement<const Data::RareItem*>& element) {
            if (!m_OpenKind.empty() && item->kind == m_OpenKind)
                m_LearnArrow->Show(ui::Element::Below(element.ElementNode(), "Icon"), kLearnArrowOffset);
        });
    m_Invisible = m_List->evItemDidBecomeInvisible.Connect(*this, [this](const Data::RareItem* const& item) {
        if (!m_OpenKind.empty() && item->kind == m_OpenKind) m_LearnArrow->Hide();
    });
}

void KCalDialog::DetachCallbacks() {
    m_Visible.Disconnect();
    m_Invisible.Disconnect();
}

void KCalDialog::OnExchangeButtonClick(const KCalDialogElement& card) {
    Close(card.Data());
}

void KCalDialog::DialogDidClose(bool dismissed) {
    // Forgetting the kind here keeps the next opening without one from scrolling to the old dish.
    m_OpenKind.clear();
    m_LearnArrow->Hide();
    DetachCallbacks();
    ResultDialog::DialogDidClose(dismissed);
}

}  // namespace quoffles
