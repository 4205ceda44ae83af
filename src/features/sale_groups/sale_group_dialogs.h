#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "features/offers/offer_dialog_views.h"
#include "features/sale_groups/sale_group_requests.h"
#include "features/sale_groups/sale_groups_service.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

namespace Data {
struct SaleGroupVariantInfo;
}

/// What the two offer dialogs of the sale groups share: they show the first open group of a kind, earliest
/// to end first, start the store purchase of a variant, show a purchase that was credited, and close once
/// their group has ended and no unit is still playing its purchase.
class SaleGroupOfferDialog : public SwipePanelDialog {
public:
    /// Opens the dialog on the group of that kind. An open dialog keeps what it shows.
    void Show(std::string_view saleGroupKind, std::string_view showReason);
    /// A purchase of the variant has been credited to a group: the dialog switches to the variant's group
    /// if need be, or opens on it, and the bought unit plays its purchase.
    void OnPurchaseSucceed(const Data::SaleGroupVariantInfo& saleGroupVariantInfo);
    /// Plays the exit, then closes.
    void OnCloseClick();
    void OnBackKey() override { OnCloseClick(); }

    const std::string& SaleGroupKind() const { return m_SaleGroupKind; }
    const std::string& ShowReason() const { return m_ShowReason; }

    void UpdateContext() override;

protected:
    bool IsRefreshOnOrientationChanged() const override { return true; }
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    void DialogWillShow() override;
    void DialogDidShow() override;
    void DialogWillClose(bool dismissed) override;
    void OnDestroy() override;

    /// The group on show: the first open one of the kind, earliest to end first. Null, logged, without one.
    const SaleGroupsService::SaleGroupSD* FindShownGroup() const;

    virtual void SendShownEvent() const = 0;
    /// Builds the data and refreshes the view.
    virtual void RefreshView() = 0;
    /// The group id that the view's data holds.
    virtual std::optional<int> ShownGroupId() const = 0;
    virtual Offers::OfferDialogBody& Body() = 0;
    /// The active unit views of the current view.
    virtual std::vector<Offers::OfferUnitView*> ActiveUnits() const = 0;
    /// Turns the unit of that product Purchasing; false when there is none.
    virtual bool TryPlayPurchasing(std::string_view productId) = 0;

    /// Whether a buy of the unit may start; logs why not under `operation` and `stateName`.
    bool CanBuy(const Offers::OfferUnitData& unit, std::string_view operation,
                std::string_view stateName) const;

    std::string m_SaleGroupKind;
    std::string m_ShowReason = kSaleGroupDefaultReason;
    bool m_IsWasCompletedRefresh = false;

private:
    void OnActiveSaleGroupsChanged(const SaleGroupsService::SaleGroupSD* group);
    Routine WaitAndClose();

    Connection m_GroupsChanged;
    Task<> m_WaitAndClose;
};

/// The offer of a group whose variants give infinite energy: a card of hours for each.
class InfiniteEnergyPurchaseDialog final : public SaleGroupOfferDialog {
public:
    void Open(const ShowInfiniteEnergyPurchaseDialog& request) {
        Show(request.saleGroupKind, request.showReason);
    }

    Offers::InfiniteEnergyDialogData CreateViewData() const;
    void OnCardBuyClick(Offers::EnergyCardView& cardView);
    Offers::InfiniteEnergyPurchaseDialogView& View() const { return *m_View; }

private:
    void BuildCard(ui::Card& card) override;
    void SendShownEvent() const override;
    void RefreshView() override;
    std::optional<int> ShownGroupId() const override;
    Offers::OfferDialogBody& Body() override { return *m_View; }
    std::vector<Offers::OfferUnitView*> ActiveUnits() const override;
    bool TryPlayPurchasing(std::string_view productId) override;

    Handle<Offers::InfiniteEnergyPurchaseDialogView> m_View;
};

/// The offer of any other group: a pack of cards of items for each variant.
class ItemsPackPurchaseDialog final : public SaleGroupOfferDialog {
public:
    void Open(const ShowItemsPackPurchaseDialog& request) { Show(request.saleGroupKind, request.showReason); }

    Offers::ItemsPackDialogData CreateViewData() const;
    void OnPackBuyClick(Offers::PackView& packView);
    Offers::ItemsPackDialogArgs GetArgs();
    /// The cool card, the first of clothes or of a seedbed, trades places with the middle one.
    static void SortCards(std::vector<Offers::PackCardData>& cards);
    /// The variant's items as cards: a run of clothes or of rare items and fertilisers makes one card, any
    /// other item a card of its own. `variantIndex` counts from 0.
    static std::vector<Offers::PackCardData> MakeCards(const std::vector<NKind>& items, int variantIndex);
    Offers::ItemsPackPurchaseDialogView& View() const { return *m_View; }

private:
    void BuildCard(ui::Card& card) override;
    void SendShownEvent() const override;
    void RefreshView() override;
    std::optional<int> ShownGroupId() const override;
    Offers::OfferDialogBody& Body() override { return *m_View; }
    std::vector<Offers::OfferUnitView*> ActiveUnits() const override;
    bool TryPlayPurchasing(std::string_view productId) override;

    Handle<Offers::ItemsPackPurchaseDialogView> m_View;
};

}  // namespace quoffles
