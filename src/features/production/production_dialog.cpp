/*
 * Holds what the production dialogs share: the way out when a resource is short, the row of costs,
 * and the card and list that offers are shown in. A CostPanel compares each price entry with what
 * the player has and passes on clicks on its aux buttons; OnUnavailablePriceClick then offers the
 * missing amount for gold or sends the player to help. OfferCard builds a card from named nodes,
 * and OfferCardView finds them again by those names, so the two must change together.
 */
#include "features/production/production_dialog.h"

#include <stdexcept>

#include "core/values/kinds.h"
#include "economy/admin/admin_resource_list.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "economy/shops/shop_locator.h"
#include "economy/views/amount_views.h"
#include "economy/views/view_elements.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "features/production/gold_shop_popup.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"
#include "ui/kit/learn_arrow.h"
#include "ui/lists/scroll_panel_base.h"

namespace quoffles {
namespace {

using namespace ui;

/// The size of a cost widget's picture on a card.
constexpr float kCostSlotSize = 110;

void AskCostHelp(std::string_view kind, bool isCheckBuy) {
    if (const auto& help = Port<QuestHelpRoute>::Get()) help->CostHelp(kind, isCheckBuy);
}

}  // namespace

// ---- The dialog

void ProductionDialog::OnUnavailablePriceClick(const Views::NKindAvailabilityView& view) {
    const std::string kind = view.GetKind();
    // Only the shortfall is offered: 10 required and 4 available asks the shop for 6. With nothing
    // missing the click has no effect.
    const int missing = view.required() - view.available();
    if (missing <= 0) return;
    IShop& shop = ShopLocator::Instance()->FindShop(ShopLocator::GoldShop);
    std::optional<ItemForSale> offer = shop.FindItemForSale(kind, missing);
    if (!offer) {
        Dismiss();
        AskCostHelp(kind, false);
        return;
    }
    // The answer comes later, so the callback holds copies of the kind and the amount and checks
    // the handle before using the dialog.
    const Handle<ProductionDialog> self = *this;
    DialogManager::Open(ShowGoldShopPopup{
        std::move(*offer), [self, kind, missing](const GoldShopPopupReturnValue& answer) {
            if (answer == GoldShopPopupReturnValue::Buy) {
                // A failed payment shows the out-of-resources dialog, and the list stays as it is.
                const bool bought =
                    ShopLocator::Instance()->FindShop(ShopLocator::GoldShop).PurchaseItem(kind, missing);
                if (bought && self) self->RefreshOffers();
            } else {
                AskCostHelp(kind, false);
                if (self) self->Dismiss();
            }
            return true;
        }});
}

void ProductionDialog::OnHelpRequired(const std::string& kind) {
    Dismiss();
    AskCostHelp(kind, true);
}

void ProductionDialog::OnRequirementHelp(const Requirement& requirement) {
    if (const auto& help = Port<QuestHelpRoute>::Get()) help->RequirementHelp(requirement, this);
}

void ProductionDialog::DialogDidClose(bool dismissed) {
    // The help kind lasts for one opening; left in place, it would still direct the next one to
    // the old target.
    m_HelpKind.clear();
    SwipePanelDialog::DialogDidClose(dismissed);
}

void ThrowAdminTarget(std::string_view prefix, std::string_view element) {
    // An empty element name means that no target was given; otherwise the target lacks that
    // component. Both ways throw, so control does not return to the caller.
    if (element.empty()) throw std::invalid_argument(fmt::format("{0}: target expected", prefix));
    throw std::invalid_argument(fmt::format("{0}: target have no {1} component", prefix, element));
}

// ---- Costs

int AvailableAmount(std::string_view kind) {
    const Handle<Player> player = Player::Instance();
    return player ? player->GetAvailableAmount(kind) : 0;
}

void CostPanel::Show(std::span<const NKind> cost) {
    std::vector<int> available;
    available.reserve(cost.size());
    for (const NKind& entry : cost) available.push_back(AvailableAmount(entry.kind));
    Show(cost, available);
}

// Widgets are kept and reused. After a cost of three entries, a cost of one fills widget 0 and
// hides 1 and 2. An entry without a matching amount counts as having 0, and an empty cost shows
// the "Free" label if the node has one.
void CostPanel::Show(std::span<const NKind> cost, std::span<const int> available) {
    for (std::size_t i = 0; i < cost.size(); ++i) {
        Views::NKindAvailabilityView& widget = Widget(i);
        widget.GetNode().SetActive(true);
        widget.SetData(cost[i].kind, cost[i].count, i < available.size() ? available[i] : 0);
    }
    m_InUse = cost.size();
    for (std::size_t i = m_InUse; i < m_Widgets.size(); ++i) {
        if (m_Widgets[i]) m_Widgets[i]->GetNode().SetActive(false);
    }
    if (Node* free = GetNode().Find("Free")) free->SetActive(cost.empty());
}

// Makes the widget at its first use. The click is connected here and not in Show, so a widget gets
// it once, however often it is refilled.
Views::NKindAvailabilityView& CostPanel::Widget(std::size_t index) {
    if (index < m_Widgets.size() && m_Widgets[index]) return *m_Widgets[index];
    Node& node = Views::AvailabilitySlot(kCostSlotSize).Named(fmt::format("Cost{0}", index)).AddTo(GetNode());
    auto& widget = node.Require<Views::NKindAvailabilityView>();
    if (m_OnUnavailableClick) {
        if (Button* more =
                widget.auxButton() ? widget.auxButton()->FindInChildren<Button>(Search::All) : nullptr) {
            const Handle<Views::NKindAvailabilityView> held = widget;
            more->evClicked.Connect(*this, [this, held] {
                if (held) m_OnUnavailableClick(*held);
            });
        }
    } else {
        // Without a click handler the aux button would lead nowhere, so it is kept hidden.
        widget.m_AuxButtonVisibility = Views::AuxButtonVisibility::Hidden;
    }
    if (index >= m_Widgets.size()) m_Widgets.resize(index + 1);
    m_Widgets[index] = widget;
    return widget;
}

// Goes through the whole cost rather than stopping at the first short entry, so all short ones
// react together; false means that the amounts last shown cover the cost.
bool CostPanel::PlayUnavailableEffects() {
    bool any = false;
    for (Views::NKindAvailabilityView* widget : Shown()) {
        if (widget->available() >= widget->required()) continue;
        widget->PlayUnavailableEffect();
        any = true;
    }
    return any;
}

Views::NKindAvailabilityView* CostPanel::Find(std::string_view kind) const {
    for (Views::NKindAvailabilityView* widget : Shown()) {
        if (widget->GetKind() == kind) return widget;
    }
    return nullptr;
}

void PointAtStep(ui::LearnArrowView& arrow, Node& step, bool isShortCost) {
    arrow.ShowBeside(step, isShortCost, kSmallGap);
}

// Follows the order of the cost. The step is the aux button when that is switched on, else the
// widget itself; null tells the caller that nothing is short.
Node* CostPanel::FirstShortStep() const {
    for (Views::NKindAvailabilityView* widget : Shown()) {
        if (widget->available() >= widget->required()) continue;
        Node* button = widget->auxButton();
        return button && button->IsActiveSelf() ? button : &widget->GetNode();
    }
    return nullptr;
}

// Hidden widgets past m_InUse stay in the list after a longer cost, so they must be left out of
// searches and effects.
std::vector<Views::NKindAvailabilityView*> CostPanel::Shown() const {
    std::vector<Views::NKindAvailabilityView*> shown;
    for (std::size_t i = 0; i < m_InUse && i < m_Widgets.size(); ++i) {
        if (m_Widgets[i]) shown.push_back(m_Widgets[i].Get());
    }
    return shown;
}

// ---- Cards

OfferCardView OfferCardView::Of(const Node& card) {
    OfferCardView view;
    view.icon = Element::Part<Image>(Element::Below(card, "Icon"));
    view.name = Element::Part<Label>(Element::Below(card, "Name"));
    view.description = Element::Part<Label>(Element::Below(card, "Description"));
    view.count = Element::Part<Label>(Element::Below(card, "PackCount"));
    view.note = Element::Part<Label>(Element::Below(card, "Note"));
    view.costs = Element::Below(card, "Costs").Require<CostPanel>();
    view.button = Element::Part<ButtonView>(Element::Below(card, "Action"));
    view.lock = Element::Below(card, "Locked");
    view.requirement = Element::Part<Label>(*view.lock);
    view.help = Element::Below(card, "Help");
    view.arrowRoom = Element::Below(card, "ArrowRoom");
    return view;
}

// The lock note and the costs with their button exclude each other. The text is used only when
// locking; unlocking leaves the old text in the hidden note.
void OfferCardView::SetLocked(bool locked, std::string_view requirementText) const {
    lock->SetActive(locked);
    if (locked) requirement->SetText(requirementText);
    costs->GetNode().SetActive(!locked);
    button->GetNode().SetActive(!locked);
}

Element OfferCard(std::function<void(Views::NKindAvailabilityView&)> onUnavailableClick) {
    // CostPanel looks for "Free" from its own node, so the label has to sit in this row.
    const Element costs =
        // An offer that costs nothing says so, rather than leaving a gap beside its button.
        Row(Text("label_free", kNameText).Named("Free").Hidden())
            .Named("Costs")
            .Gap(kSmallGap)
            .Align(Spot::kLeft)
            .Wide()
            .Then([onUnavailableClick](Node& node) { node.Add<CostPanel>(onUnavailableClick); });
    // Count, note, lock, arrow room and help start hidden, so whoever fills the card must switch
    // on what it needs, as the greenhouse does with the count.
    return Tile(Row(Slot(kSlotSize).Named("Icon"),
                    Column(Row(Text(kNameText).Named("Name"), Text(kNameText).Named("PackCount").Hidden()),
                           Text(kNoteText.Left()).Named("Description").Wide(),
                           Text(kNoteText.In(kInkLook)).Named("Note").Hidden())
                        .Align(Spot::kLeft)
                        .Wide())
                    .Align(Spot::kTop)
                    .Wide(),
                // Locked, the note of what opens the offer stands in for its costs and its button.
                Row(costs, LockedNote().Hidden(),
                    Element("ArrowRoom", [](Node&) {}).Width(kLearnArrowSize + kLearnArrowBob).Hidden(),
                    IconButton("glyph_info").Named("Help").Hidden(), AdminAddResourceList::Button(true),
                    TextButton().Named("Action"))
                    .Wide())
        .Named("Offer");
}

Element OfferList(std::string name, std::function<void(Node& node)> addPanel) {
    return Element(std::move(name),
                   [addPanel = std::move(addPanel)](Node& node) {
                       // The scroll view and its content come before addPanel, and the spacing
                       // after it, because the panel can be looked up on the node only once it has
                       // been added; if none is found, spacing and fitting are skipped.
                       node.Add<ScrollView>(kVertical).AddContent();
                       addPanel(node);
                       if (auto* panel = node.Get<ScrollPanelBase>()) {
                           panel->SetSpacing({kGap, kGap});
                           panel->FitToViewport(kNarrowestOfferCard);
                       }
                   })
        .Fill();
}

}  // namespace quoffles
