#pragma once

#include "core/values/nkind.h"
#include "features/tailor/tailor_requests.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;

namespace TailorCompetitions {

/// Asks whether to cut one spare piece of clothes for its sell price.
class TailorCompetition_CutClothesPopup final : public ResultDialog<bool, SwipePanelDialog> {
public:
    void Open(const ShowTailorCutClothes& request);
    void UpdateContext() override;
    const std::string& itemToCut() const { return m_ItemToCut; }

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Small; }
    bool IsRefreshOnOrientationChanged() const override { return true; }

    std::string m_ItemToCut;
    Handle<Image> m_ItemIcon;
    Handle<Label> m_ItemTitle, m_SellPrice;
    Handle<Image> m_SellIcon;
};

/// A prize of the competition, already credited.
class TailorCompetition_ShowPrizePopup final : public ResultDialog<bool, SwipePanelDialog> {
public:
    void Open(const ShowTailorPrize& request);
    void UpdateContext() override;
    const NKind& item() const { return m_Item; }

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Small; }
    bool IsRefreshOnOrientationChanged() const override { return true; }

    NKind m_Item;
    Handle<Image> m_ItemIcon;
    Handle<Label> m_ItemLabel, m_ItemCount;
};

/// The yarn left over at the end of a competition, and what it has become.
class TailorCompetition_ExchangeYarnPopup final : public ResultDialog<bool, SwipePanelDialog> {
public:
    void Open(const ShowTailorYarnExchange& request);
    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Small; }
    bool IsRefreshOnOrientationChanged() const override { return true; }

    NKind m_Item, m_Result;
    Handle<Image> m_ItemIcon, m_ResultIcon;
    Handle<Label> m_ItemCount, m_ResultCount;
};

}  // namespace TailorCompetitions
}  // namespace quoffles
