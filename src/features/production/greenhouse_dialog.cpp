/*
 * Builds the list of offers from the seedbed, fruit tree and flowerbed tables and what the player
 * has stored, then handles paying and placing. UpdateContext makes the offers and gives them to
 * the list, whose cards are filled through AssignData. A click goes from the card back to
 * OnSelectElementButtonClick, which buys if needed, starts placement and closes with the offer.
 * Player storage holds both the stored items and a purchase counter per kind, and that counter
 * picks the price and requirement rows. The help kind decides where the list scrolls and which
 * card the arrow points at.
 */
#include "features/production/greenhouse_dialog.h"

#include <algorithm>

#include "core/data/board/garden.h"
#include "core/data/data_registry.h"
#include "economy/player/player.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "play/modes/mode_manager.h"
#include "sdk/lang/lang.h"
#include "ui/effects/shake.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/kit/learn_arrow.h"

namespace quoffles {
namespace {

using namespace ui;

constexpr float kShakeStrength = 0.2f;
constexpr std::string_view kExtraSuffix = "_extra";

int Stored(std::string_view kind) {
    const Handle<Player>& player = Player::Instance();
    return player ? player->GetStorage().GetValue(kind) : 0;
}

bool CanPay(const Price& price) {
    const Handle<Player>& player = Player::Instance();
    return player && player->CheckPrice(price);
}

// An offer without requirements counts as met, which puts purchased offers in the first group of
// the list.
bool AllMet(const GreenhouseDialogElementData& offer) {
    return !offer.requirements || Requirements(*offer.requirements).AreMet();
}

/// The kind as the card shows it: an extra seedbed is a seedbed.
std::string Displayed(const std::string& kind) {
    // "sb_seedbed_extra" becomes "sb_seedbed", so both share one picture and one set of texts. The
    // offer itself keeps the full kind, which storage and placement use.
    return kind.ends_with(kExtraSuffix) ? kind.substr(0, kind.size() - kExtraSuffix.size()) : kind;
}

}  // namespace

// ---- Picking the rows

std::string GreenhouseTools::PurchaseCountKey(std::string_view kind) {
    // "sb_seedbed" gives "sb_seedbed_buy". The counter lies in the same storage as the items, so
    // reading and raising it must both go through this key.
    return std::string(kind) + "_buy";
}

const PackPrice& GreenhouseTools::GetPackPrice(std::string_view kind, const std::vector<PackPrice>& prices) {
    // With three rows, counts 0, 1 and 2 take the rows in order, and a count of 5 still takes the
    // third.
    return Data::ForPurchase(prices, Stored(PurchaseCountKey(kind)));
}

std::optional<std::vector<Requirement>> GreenhouseTools::GetRequirements(
    std::string_view kind, const std::vector<Requirements>& requirementRows) {
    if (requirementRows.empty()) return std::nullopt;
    const Requirements& row = Data::ForPurchase(requirementRows, Stored(PurchaseCountKey(kind)));
    return std::vector<Requirement>(row.begin(), row.end());
}

// ---- A card

void GreenhouseDialogElement::Wake() {
    FindParts();
}

void GreenhouseDialogElement::FindParts() {
    // m_Price is set below on the first run, so it doubles as the mark that the parts exist; a
    // second run would add another price plate and connect the clicks twice.
    if (m_Price) return;
    m_View = OfferCardView::Of(GetNode());
    // The price of the pack, in the place of the costs.
    Node& price = Plate(Picture(kIconSize).Named("PriceIcon"), Text(kNameText).Named("PriceLabel"))
                      .Named("Price")
                      .AddTo(m_View.costs->GetNode());
    price.Add<Shake>();
    m_Price = price;
    m_PriceIcon = Element::Part<Image>(*price.Find("PriceIcon"));
    m_PriceLabel = Element::Part<Label>(*price.Find("PriceLabel"));
    // Both handlers read the card's data at the time of the click, so they stay right when the
    // list gives the card another offer.
    m_View.button->evClicked.Connect(*this, [this] {
        if (m_Dialog) m_Dialog->OnSelectElementButtonClick(*this);
    });
    Element::Part<Button>(*m_View.help).evClicked.Connect(*this, [this] {
        evHelpRequired.RaiseGuarded(Data().price.Currency());
    });
}

void GreenhouseDialogElement::AssignData(const GreenhouseDialogElementData& offer) {
    FindParts();
    SetData(offer);
    GetNode().SetName(offer.kind);
    const std::string shown = Displayed(offer.kind);
    Images::GetImage(m_View.icon, shown);
    m_View.name->SetText(Lang::GetString(shown));
    m_View.description->SetText(Lang::GetString(shown + "_desc"));
    m_View.count->GetNode().SetActive(true);
    m_View.count->SetText(fmt::format("x{0}", offer.count));
    // A card can be filled again with another offer, so the note and the help button that an
    // earlier fill or click left showing are reset first.
    m_View.note->GetNode().SetActive(false);
    m_View.help->SetActive(false);
    if (offer.purchased) {
        m_View.SetLocked(false);
        m_View.note->GetNode().SetActive(true);
        m_View.note->SetText(Lang::GetString("already_buy"));
        m_View.button->SetCaption(Lang::GetString("unit_place"));
        m_Price->SetActive(false);
        return;
    }
    std::vector<Requirement> failed;
    // Only the first failed requirement is shown. SetLocked hides the costs, and the price plate
    // lies inside them, so the price needs no update here.
    if (offer.requirements && !Requirement::TestRequirements(*offer.requirements, failed)) {
        m_View.SetLocked(true, failed.front().GetDesc());
        return;
    }
    m_View.SetLocked(false);
    m_View.button->SetCaption(Lang::GetString("bt_buy"));
    m_Price->SetActive(true);
    // The offer's price is for one item: a pack of 3 at 20 each shows 60. The colour is tested
    // against this total, as the purchase is.
    const Price total = offer.price * offer.count;
    Images::GetImage(m_PriceIcon, offer.price.Currency());
    m_PriceLabel->SetText(std::to_string(total.Value()));
    m_PriceLabel->SetLook(CanPay(total) ? kGreenLook : kRedLook);
}

void GreenhouseDialogElement::HighlightUnavailableResources() {
    m_View.help->SetActive(true);
    Shake::Send(*m_Price, kShakeStrength, true);
}

// ---- The dialog

void GreenhouseDialog::Open(const ShowGreenhouse& request) {
    if (IsOpen()) return;
    if (!request.helpKind.empty()) SetHelpKind(request.helpKind);
    Show({});
}

void GreenhouseDialog::UpdateContext() {
    std::vector<GreenhouseDialogElementData> offers;
    const auto add = [&offers](const std::string& kind, const std::vector<PackPrice>& prices,
                               const std::vector<Requirements>& requirementRows) {
        // Stock comes before everything else: a stored kind is offered for placing, with no look
        // at its price rows or requirements.
        if (const int stored = Stored(kind); stored > 0) {
            offers.push_back(GreenhouseDialogElementData::Purchased(kind, stored));
            return;
        }
        std::optional<std::vector<Requirement>> requirements =
            GreenhouseTools::GetRequirements(kind, requirementRows);
        // One requirement of type Soon drops the kind from the list, where other unmet
        // requirements only lock its card.
        if (requirements && std::ranges::any_of(*requirements, [](const Requirement& r) {
                return r.type == Requirement::Type::Soon;
            }))
            return;
        if (prices.empty()) return;
        const PackPrice& pack = GreenhouseTools::GetPackPrice(kind, prices);
        offers.push_back({kind, false, pack.count, pack.price, std::move(requirements)});
    };
    for (const Data::SeedbedItem& row : DataRegistry::Get<Data::Seedbeds>().Items())
        add(row.kind, row.prices, {});
    // Stored extra seedbeds take the place of the ordinary seedbed offer, whether that was for
    // sale or for placing.
    if (const int extra = Stored(kExtraSeedbeds); extra != 0) {
        const auto seedbed =
            std::ranges::find(offers, std::string(kSeedbed), &GreenhouseDialogElementData::kind);
        if (seedbed != offers.end()) offers.erase(seedbed);
        offers.push_back(GreenhouseDialogElementData::Purchased(kExtraSeedbeds, extra));
    }
    for (const Data::FruitTreeItem& row : DataRegistry::Get<Data::FruitTrees>().Items()) {
        if (row.canBuy) add(row.kind, row.prices, row.requirements);
    }
    for (const Data::FlowerbedItem& row : DataRegistry::Get<Data::Flowerbeds>().Items()) {
        if (row.canBuy) add(row.kind, row.prices, row.requirements);
    }
    // Those that can be had now come first.
    std::vector<GreenhouseDialogElementData> sorted;
    // Two passes keep the earlier order inside each group: offers A unmet, B met, C met come out
    // as B, C, A.
    for (const bool met : {true, false}) {
        for (const GreenhouseDialogElementData& offer : offers) {
            if (AllMet(offer) == met) sorted.push_back(offer);
        }
    }
    m_List->UpdateItems(sorted, true);
    if (!HelpKind().empty()) {
        const std::string kind = HelpKind();
        m_List->ScrollToItem([&](const GreenhouseDialogElementData& offer) { return offer.kind == kind; });
    }
    PointAtHelpCard();
}

void GreenhouseDialog::PointAt(const GreenhouseDialogElementData& data,
                               IBaseElement<GreenhouseDialogElementData>& element) {
    if (HelpKind().empty() || data.kind != HelpKind()) return;
    const OfferCardView& card = OfferCardView::Of(element.ElementNode());
    // A locked offer has no button to point at.
    if (!card.button || !card.button->GetNode().IsActive()) {
        m_LearnArrow->Hide();
        return;
    }
    PointAtStep(*m_LearnArrow, card.button->GetNode(), false);
}

void GreenhouseDialog::PointAtHelpCard() {
    m_LearnArrow->Hide();
    if (HelpKind().empty()) return;
    const std::string kind = HelpKind();
    // When no element shows the kind, the arrow stays hidden until the list's visible event brings
    // that card to PointAt.
    if (IBaseElement<GreenhouseDialogElementData>* element =
            m_List->FindElement([&](const auto& shown) { return shown.Data().kind == kind; }))
        PointAt(element->Data(), *element);
}

void GreenhouseDialog::DialogDidClose(bool dismissed) {
    m_LearnArrow->Hide();
    ProductionResultDialog<GreenhouseDialogElementData>::DialogDidClose(dismissed);
}

void GreenhouseDialog::OnSelectElementButtonClick(GreenhouseDialogElement& element) {
    // A copy keeps the offer the same through payment, placement and closing, even if the card is
    // given other data meanwhile.
    const GreenhouseDialogElementData offer = element.Data();
    if (!offer.purchased) {
        const Price total = offer.price * offer.count;
        Player& player = *Player::Instance();
        if (!player.CheckPrice(total)) {
            element.HighlightUnavailableResources();
            return;
        }
        // A payment that fails anyway shows the out-of-resources dialog, and this one stays.
        if (!player.Purchase({offer.kind, offer.count}, total, Visualize::No, Store::Yes)) return;
        // The counter goes up by one per pack, not per item, and only after the payment went
        // through; the next pack then takes the following row, if there is one.
        player.GetStorage().AddValue(GreenhouseTools::PurchaseCountKey(offer.kind), 1);
    }
    if (ModeManager* modes = ModeManager::Instance().Get()) modes->EnterPlaceStorageItemMode(offer.kind);
    Close(offer);
}

std::vector<NKind> GreenhouseDialog::AdminGetResourceList(const Node* target) {
    const GreenhouseDialogElementData& offer =
        AdminTargetElement<GreenhouseDialogElement>(target, "GreenhouseDialog.AdminGetResourceList",
                                                    "GreenhouseDialogElement")
            .Data();
    return {(offer.price * offer.count).nkind};
}

void GreenhouseDialog::BuildCard(ui::Card& card) {
    card.Title("bl_greenhouse")
        .Body(OfferList("Offers",
                        [this](Node& node) {
                            const ElementTemplate element{
                                OfferCard().Then([this](Node& node) {
                                    auto& card = node.Add<GreenhouseDialogElement>(*this);
                                    card.evHelpRequired.Connect(*this, [this](const std::string& kind) {
                                        OnIngridientHelpRequired(kind);
                                    });
                                }),
                                kOfferCardSize, "Offer"};
                            m_List = node.Add<ScrollPanelVertical<GreenhouseDialogElementData>>(element);
                        }),
              ui::LearnArrow().Bind(m_LearnArrow));
    // m_List is set by the builder above while the body is made, so these connections have to come
    // after it.
    m_List->evItemDidBecomeVisible.Connect(
        *this, [this](const GreenhouseDialogElementData& data,
                      IBaseElement<GreenhouseDialogElementData>& element) { PointAt(data, element); });
    m_List->evItemDidBecomeInvisible.Connect(*this, [this](const GreenhouseDialogElementData& data) {
        if (!HelpKind().empty() && data.kind == HelpKind()) m_LearnArrow->Hide();
    });
}

}  // namespace quoffles
