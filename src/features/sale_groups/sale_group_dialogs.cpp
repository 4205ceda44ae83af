/*
 * Runs the two purchase dialogs of the sale groups, one for infinite energy and one for packs of
 * items. The base class keeps the kind and the reason and handles showing, refreshing, purchases
 * and closing; the derived classes turn the group and its variants into view data. That data flows
 * from the service and the variant table through CreateViewData into the view, and the base reads
 * the group id and the unit states back from the view. A buy click passes CanBuy on its way to the
 * store, and a credited purchase returns through OnPurchaseSucceed, which refreshes first and
 * plays the purchase second.
 */
#include "features/sale_groups/sale_group_dialogs.h"

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "core/data/items/storage_item.h"
#include "core/values/kinds.h"
#include "economy/purchases/iap_manager.h"
#include "economy/purchases/iap_utils.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "features/sale_groups/sale_group_tables.h"
#include "objects/scene/game_scene_port.h"
#include "sdk/facade/corvane.h"
#include "ui/admin/admin_fast_forward_panel.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using Variant = Data::SaleGroupVariantInfo;
using Group = SaleGroupsService::SaleGroupSD;

/// The price of a variant as its unit shows it: what the store asks, split in two, and what it would cost
/// without the discount.
Offers::OfferPrice PriceOf(const Variant& variant) {
    const PriceText price = IAPUtils::GetLocalizedPrice(variant.iapProductId, {"$0", Decimal{}});
    const NumAndCurrency parts = IAPUtils::GetNumAndCurrency(price.text);
    // A discount of 30 reads "-30%". The currency goes first only if the text begins with it, as
    // in "$4.99" but not in "4.99 $". Every string starts with the empty one, so an empty currency
    // has to be ruled out separately.
    return {.OldLocalizedPrice =
                IAPUtils::CalcOldPrice(variant.discountPercentage, price.text, price.number).text,
            .NewLocalizedPricePart1 = parts.numberText,
            .NewLocalizedPricePart2 = parts.currency,
            .NewPriceDiscountPctText = fmt::format("-{0}%", variant.discountPercentage),
            .CurrencyFirst = !parts.currency.empty() && price.text.starts_with(parts.currency)};
}

Offers::OfferUnitData UnitOf(const Group& group, const Variant& variant) {
    // Only Available and Purchased come from the group. Purchasing lives in the view alone, set by
    // TryPlayPurchasing, so building a unit anew drops it.
    return {.SaleGroupId = group.id,
            .SaleGroupKind = group.kind,
            .VariantId = variant.variantId(),
            .StateType = group.IsPurchasedVariantId(variant.variantId()) ? Offers::StateType::Purchased
                                                                         : Offers::StateType::Available,
            .ProductId = variant.iapProductId,
            .Price = PriceOf(variant)};
}

// Whole seconds with the fraction cut off: 59.9 left gives 59. There is no lower bound, so a group
// two seconds past its end gives -2.
int RemainingTime(const Group& group) {
    return static_cast<int>(group.endTime - SaleGroupsService::CurrentTime());
}

bool IsManyItemsKind(std::string_view kind) {
    return Kinds::IsRare(kind) || Kinds::IsFertilizer(kind);
}

// Only the first content of a card decides. A card of many items is never cool, and a single item
// is when its kind begins with the seedbed prefix.
bool IsCoolCard(const Offers::PackCardData& card) {
    if (card.Items.empty()) return false;
    const Offers::CardContent& content = card.Items.front();
    if (std::holds_alternative<Offers::ClothesContent>(content)) return true;
    const auto* one = std::get_if<Offers::OneItemContent>(&content);
    return one && one->Item.kind.starts_with(Variant::BadSeedbedKind);
}

}  // namespace

// ---- Both dialogs

void SaleGroupOfferDialog::Show(std::string_view saleGroupKind, std::string_view showReason) {
    // The kind is set before the dialog opens, because FindShownGroup looks the group up by it
    // when the view data is built.
    m_SaleGroupKind = std::string(saleGroupKind);
    m_ShowReason = std::string(showReason);
    if (!IsOpen()) BaseDialog::Show();
    // The id comes from the view, so the group marked is the one on display. If no group was
    // found, the view data has no id and nothing is marked.
    if (const std::optional<int> id = ShownGroupId()) {
        if (const auto& service = SaleGroupsService::Instance()) service->SetWasDialogShown(*id, true);
        // Shown once is enough, also across a kill.
        if (const auto& scene = Port<IGameScene>::Get()) scene->SetDirty();
    }
}

// The result points into the service's own groups, so use it at once and do not keep it. Without
// the service the answer is null with no log line.
const Group* SaleGroupOfferDialog::FindShownGroup() const {
    const auto& service = SaleGroupsService::Instance();
    if (!service) return nullptr;
    const auto sorted = service->SortedActiveSaleGroups();
    // The list is sorted by end time, so of two groups of this kind with 50 and 100 seconds left,
    // the one with 50 is taken.
    for (const Group* group : sorted) {
        if (group->kind == m_SaleGroupKind) return group;
    }
    Log::Error("stop, not found {0} by kind='{1}', {2}='{3}'", "saleGroup", m_SaleGroupKind,
               "sortedActiveSaleGroups", sorted.size());
    return nullptr;
}

void SaleGroupOfferDialog::DialogWillShow() {
    SwipePanelDialog::DialogWillShow();
    // Dropping the old connection first leaves a single one however often the dialog is shown.
    m_GroupsChanged.Disconnect();
    if (const auto& service = SaleGroupsService::Instance()) {
        m_GroupsChanged = service->evActiveSaleGroupsChanged.Connect(
            *this, [this](const Group* group) { OnActiveSaleGroupsChanged(group); });
    }
    // CreateViewData passes this flag on as IsWasShowAnim, so each showing starts again with it
    // false.
    m_IsWasCompletedRefresh = false;
}

void SaleGroupOfferDialog::DialogDidShow() {
    SwipePanelDialog::DialogDidShow();
    SendShownEvent();
}

// Listening and waiting stop before the base class closes, so a group that ends later cannot start
// another close on this dialog.
void SaleGroupOfferDialog::DialogWillClose(bool dismissed) {
    m_GroupsChanged.Disconnect();
    m_WaitAndClose.Cancel();
    SwipePanelDialog::DialogWillClose(dismissed);
}

void SaleGroupOfferDialog::OnDestroy() {
    m_GroupsChanged.Disconnect();
    SwipePanelDialog::OnDestroy();
}

void SaleGroupOfferDialog::UpdateContext() {
    RefreshView();
    // Set after the refresh, since the refresh reads it: the first one of a showing carries false
    // and later ones true. The other order would hand true to the first as well.
    m_IsWasCompletedRefresh = true;
}

void SaleGroupOfferDialog::OnActiveSaleGroupsChanged(const Group* group) {
    // An empty id never equals a number, so a view without a group ignores each change here.
    if (!group || ShownGroupId() != group->id) return;
    const auto& service = SaleGroupsService::Instance();
    // A shown group that is still among the active ones has changed but not ended, so the dialog
    // stays.
    if (service && service->HasInActiveSaleGroups(group->id)) return;
    // A repeated event replaces the waiting routine, so that two of them never run side by side.
    m_WaitAndClose.Cancel();
    m_WaitAndClose = StartRoutine(WaitAndClose());
}

Routine SaleGroupOfferDialog::WaitAndClose() {
    while (true) {
        // The units are read again on each pass, because a refresh between frames may change both
        // the views and their states. If none is Purchasing at the start, the dialog closes
        // without waiting a frame.
        const auto units = ActiveUnits();
        const bool purchasing = std::ranges::any_of(units, [](const Offers::OfferUnitView* unit) {
            return unit->Unit().StateType == Offers::StateType::Purchasing;
        });
        if (!purchasing) break;
        co_await Frames(1);
    }
    OnCloseClick();
}

void SaleGroupOfferDialog::OnCloseClick() {
    if (!IsOpen()) return;
    // The dialog counts as open until the exit has played, so a second click can get past the
    // check above. The callback therefore checks again, and the handle covers a dialog destroyed
    // in the meantime.
    Body().PlayHideAnim([dialog = Handle<SaleGroupOfferDialog>(*this)] {
        if (dialog && dialog->IsOpen()) dialog->Close();
    });
}

void SaleGroupOfferDialog::OnPurchaseSucceed(const Variant& saleGroupVariantInfo) {
    if (IsOpen() && IsVisible()) {
        // The bought variant may belong to another kind than the one on show. Kind and reason then
        // change together, before the refresh that looks the group up by kind.
        if (m_SaleGroupKind != saleGroupVariantInfo.groupKind()) {
            Log::Warning("diff kinds, will be reassigned ... (old='{0}', new='{1}'), this={2}",
                         m_SaleGroupKind, saleGroupVariantInfo.groupKind(), ToString());
            m_SaleGroupKind = saleGroupVariantInfo.groupKind();
            m_ShowReason = kSaleGroupPurchaseReason;
        }
        UpdateContext();
    } else {
        Show(saleGroupVariantInfo.groupKind(), kSaleGroupPurchaseReason);
    }
    // This has to follow the refresh or the show: both rebuild the units from the group, which
    // would overwrite the Purchasing state. If no active unit has the product, nothing plays and
    // the result is ignored.
    TryPlayPurchasing(saleGroupVariantInfo.iapProductId);
}

// Judges by the states in the view, not by the service, so a unit that is still playing its
// purchase counts as taken.
bool SaleGroupOfferDialog::CanBuy(const Offers::OfferUnitData& unit, std::string_view operation,
                                  std::string_view stateName) const {
    if (unit.StateType != Offers::StateType::Available) {
        Log::Error("{0}: stop, bad {1}='{2}', this={3}", operation, stateName,
                   static_cast<int>(unit.StateType), ToString());
        return false;
    }
    // A kind that has left the table takes any purchase, as the service does.
    const Data::SaleGroupInfo* info = DataRegistry::Get<Data::SaleGroups>().FindItem(m_SaleGroupKind);
    // In such a group one purchase completes the whole. With three variants, one of them
    // Purchased, a buy of either Available one is refused here although its own state passed the
    // first check.
    if (info && info->whatBuyToComplete == Data::SaleGroupInfo::WhatBuyToCompleteType::Any) {
        const auto units = ActiveUnits();
        const bool anyBought = std::ranges::any_of(units, [](const Offers::OfferUnitView* view) {
            return view->Unit().StateType == Offers::StateType::Purchasing ||
                   view->Unit().StateType == Offers::StateType::Purchased;
        });
        if (anyBought) {
            Log::Error("{0}: stop, group with whatBuy 'Any' type and has any purchase, this={1}", operation,
                       ToString());
            return false;
        }
    }
    return true;
}

// ---- Infinite energy

void InfiniteEnergyPurchaseDialog::BuildCard(ui::Card& card) {
    // The click callback holds a handle, not a bare pointer, so a click after the dialog is gone
    // does nothing. Bind fills m_View, which the other methods work through.
    card.Title("infinite_energy_title")
        .Body(
            Offers::InfiniteEnergyPurchaseDialogView::Template([dialog = Handle<InfiniteEnergyPurchaseDialog>(
                                                                    *this)](Offers::EnergyCardView& view) {
                if (dialog) dialog->OnCardBuyClick(view);
            }).Bind(m_View),
            AdminFastForwardPanel::Build());
}

Offers::InfiniteEnergyDialogData InfiniteEnergyPurchaseDialog::CreateViewData() const {
    const Group* group = FindShownGroup();
    if (!group) return {};
    Offers::InfiniteEnergyDialogData data{.RemainingTime = RemainingTime(*group), .Obj = group->id};
    const auto variants = DataRegistry::Get<Data::SaleGroupVariants>().VariantsOf(group->kind);
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const Variant& variant = *variants[i];
        // One bad variant empties the whole dialog, including cards already built. The empty data
        // has no group id either, so ShownGroupId finds none.
        if (variant.items.size() != 1) {
            Log::Error("stop, bad items count ({0}), need 1", variant.items.size());
            return {};
        }
        if (variant.items.front().kind != Variant::EnergyInfiniteKind) {
            Log::Error("stop, bad item kind ('{0}'), need '{1}'", variant.items.front().kind,
                       Variant::EnergyInfiniteKind);
            return {};
        }
        Offers::EnergyCardData card;
        // Assigns only the part that the card shares with all units; the fields of the card itself
        // follow below.
        static_cast<Offers::OfferUnitData&>(card) = UnitOf(*group, variant);
        // The first variant gets false and each later one true, so the order of the variant table
        // matters here.
        card.IsShowManyTimerIcons = i > 0;
        card.Duration = variant.items.front().count;
        data.cards.push_back(std::move(card));
    }
    data.IsWasShowAnim = m_IsWasCompletedRefresh;
    return data;
}

void InfiniteEnergyPurchaseDialog::RefreshView() {
    m_View->Refresh(CreateViewData());
}

std::optional<int> InfiniteEnergyPurchaseDialog::ShownGroupId() const {
    return m_View ? m_View->CurData().Obj : std::nullopt;
}

// The pointers belong to the view and are meant for immediate use; callers ask again instead of
// storing them.
std::vector<Offers::OfferUnitView*> InfiniteEnergyPurchaseDialog::ActiveUnits() const {
    std::vector<Offers::OfferUnitView*> units;
    for (Offers::EnergyCardView* card : m_View->GetActiveCardViews()) units.push_back(card);
    return units;
}

bool InfiniteEnergyPurchaseDialog::TryPlayPurchasing(std::string_view productId) {
    Offers::EnergyCardView* card = m_View->FindActiveCardView(productId);
    if (!card) return false;
    // Works on a copy of the card's data and changes only the state, so price and duration stay.
    // The service is not told, and the next full refresh replaces this state with the one from the
    // group.
    Offers::EnergyCardData data = card->CurData();
    data.StateType = Offers::StateType::Purchasing;
    card->Refresh(std::move(data));
    return true;
}

void InfiniteEnergyPurchaseDialog::SendShownEvent() const {
    Corvane::SendEvent("SaleGroup_DialogShown_InfEnergy",
                       {{"SaleGroupKind", m_SaleGroupKind}, {"ShowReason", m_ShowReason}});
}

void InfiniteEnergyPurchaseDialog::OnCardBuyClick(Offers::EnergyCardView& cardView) {
    if (!CanBuy(cardView.CurData(), "OnCardBuyClick", "cardState")) return;
    // Success or failure comes back through the purchase handlers; until then the card stays as it is.
    IAPManager::TryMakePurchase(cardView.CurData().ProductId);
}

// ---- Packs of items

void ItemsPackPurchaseDialog::BuildCard(ui::Card& card) {
    card.Title("of_extra_gold")
        .Body(Offers::ItemsPackPurchaseDialogView::Template().Bind(m_View), AdminFastForwardPanel::Build());
}

Offers::ItemsPackDialogArgs ItemsPackPurchaseDialog::GetArgs() {
    // Each refresh passes a new template, whose callback finds the dialog through a handle and
    // does nothing once it is gone.
    return {.PackViewPrototype = Offers::PackView::Template(
                [dialog = Handle<ItemsPackPurchaseDialog>(*this)](Offers::PackView& view) {
                    if (dialog) dialog->OnPackBuyClick(view);
                })};
}

// Only neighbours are joined, so the order of items matters. Clothes, clothes, decor, rare,
// fertiliser, clothes gives four cards: two clothes, the decor, rare with fertiliser, and the last
// clothes alone.
std::vector<Offers::PackCardData> ItemsPackPurchaseDialog::MakeCards(const std::vector<NKind>& items,
                                                                     int variantIndex) {
    std::vector<Offers::PackCardData> cards;
    // The kind of the run that the last card holds, so that the next item of it joins that card.
    enum class Run { None, Clothes, Many } run = Run::None;
    for (const NKind& item : items) {
        if (Kinds::IsClothes(item.kind)) {
            if (run != Run::Clothes) cards.push_back({{Offers::ClothesContent{}}});
            // The last card is sure to hold clothes here: either it was just added or the run says
            // so. If run and last card got out of step, std::get would throw.
            std::get<Offers::ClothesContent>(cards.back().Items.front()).Items.push_back(item);
            run = Run::Clothes;
        } else if (IsManyItemsKind(item.kind)) {
            if (run != Run::Many) cards.push_back({{Offers::ManyItemsContent{}}});
            std::get<Offers::ManyItemsContent>(cards.back().Items.front()).Items.push_back(item);
            run = Run::Many;
        } else {
            Offers::OneItemContent one{.Item = item, .IsShowStaticCoolIcon = variantIndex > 0};
            if (Kinds::IsDecor(item.kind)) {
                // A kind that is not found or has no comfort gives a null pointer, and the points
                // become 0.
                const auto* comfort = dynamic_cast<const Data::IComfort*>(DataRegistry::FindItem(item.kind));
                one.DecorPoints = comfort ? comfort->comfort : 0;
            }
            cards.push_back({{std::move(one)}});
            // A single item ends any run, so clothes after it start a new card.
            run = Run::None;
        }
    }
    return cards;
}

// With five cards a, b, c, d and a cool e, the middle index is 5 / 2 = 2 and the result is a, b,
// e, d, c. With four cards the middle is index 2, the third. An empty list has no cool card and
// returns before any index is used.
void ItemsPackPurchaseDialog::SortCards(std::vector<Offers::PackCardData>& cards) {
    const auto cool = std::ranges::find_if(cards, IsCoolCard);
    if (cool == cards.end()) {
        Log::Error("bad {0}='{1}'", "coolCardIndex", -1);
        return;
    }
    std::swap(*cool, cards[cards.size() / 2]);
}

Offers::ItemsPackDialogData ItemsPackPurchaseDialog::CreateViewData() const {
    const Group* group = FindShownGroup();
    if (!group) return {};
    Offers::ItemsPackDialogData data{.RemainingTime = RemainingTime(*group), .Obj = group->id};
    const auto variants = DataRegistry::Get<Data::SaleGroupVariants>().VariantsOf(group->kind);
    // Variants keep the order of the table, and the index also decides in MakeCards whether single
    // items get the static cool icon: not in the first pack, but in each later one.
    for (std::size_t i = 0; i < variants.size(); ++i) {
        Offers::PackData pack;
        static_cast<Offers::OfferUnitData&>(pack) = UnitOf(*group, *variants[i]);
        pack.Cards = MakeCards(variants[i]->items, static_cast<int>(i));
        // A pack without a cool card is logged and keeps the order of its items; it is still
        // shown.
        SortCards(pack.Cards);
        data.packs.push_back(std::move(pack));
    }
    data.IsWasShowAnim = m_IsWasCompletedRefresh;
    return data;
}

void ItemsPackPurchaseDialog::RefreshView() {
    m_View->Refresh(CreateViewData(), GetArgs());
}

std::optional<int> ItemsPackPurchaseDialog::ShownGroupId() const {
    return m_View ? m_View->CurData().Obj : std::nullopt;
}

std::vector<Offers::OfferUnitView*> ItemsPackPurchaseDialog::ActiveUnits() const {
    std::vector<Offers::OfferUnitView*> units;
    for (Offers::PackView* pack : m_View->GetActivePackViews()) units.push_back(pack);
    return units;
}

bool ItemsPackPurchaseDialog::TryPlayPurchasing(std::string_view productId) {
    Offers::PackView* pack = m_View->FindActivePackView(productId);
    if (!pack) return false;
    // As with the energy cards, only the copied state changes, and it lasts until the next full
    // refresh rebuilds the pack.
    Offers::PackData data = pack->CurData();
    data.StateType = Offers::StateType::Purchasing;
    pack->Refresh(std::move(data));
    return true;
}

void ItemsPackPurchaseDialog::SendShownEvent() const {
    // Kept from the attribution partner.
    Corvane::SendEvent("SaleGroup_DialogShown_ItemsPack",
                       AnalyticsValues{{"SaleGroupKind", m_SaleGroupKind}, {"ShowReason", m_ShowReason}},
                       false);
}

void ItemsPackPurchaseDialog::OnPackBuyClick(Offers::PackView& packView) {
    // The click does not change the pack; it turns Purchasing only when OnPurchaseSucceed reports
    // the credited purchase.
    if (!CanBuy(packView.CurData(), "OnPackBuyClick", "packState")) return;
    IAPManager::TryMakePurchase(packView.CurData().ProductId);
}

}  // namespace quoffles
