#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/newcomer_bonuses/newbies_bonuses_requests.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class NewbiesBonusesDialogView;

/// The ladder of the newcomers' bonuses: three pack tabs (free, bought, or a buy button with the store's
/// price), the rows of levels from the top down with one bonus of each pack, a line of progress up to the
/// highest row reached, and the closing countdown or a description. A tap on a bonus that can be taken takes
/// it; a tap on a buy button starts the store purchase of its pack.
class NewbiesBonusesDialog final : public SwipePanelDialog {
public:
    /// What the view shows, built from the service at each refresh.
    struct PackTabData {
        int PackNumber = 0;
        /// The store's price; empty for a free pack.
        std::string Price;
        bool IsPurchased = false;

        bool IsFree() const { return Price.empty(); }
        bool IsPaid() const { return !IsFree(); }
    };
    struct BonusData {
        int PackNumber = 0;
        int BonusLevel = 0;
        std::string Kind;
        int Count = 0;
        bool IsReached = false;
        bool IsTaken = false;
        bool IsLocked = false;

        bool CanTake() const { return IsReached && !IsTaken && !IsLocked; }
    };
    struct ItemData {
        int Level = 0;
        bool IsLevelReached = false;
        std::vector<BonusData> Bonuses;
    };
    struct Data {
        std::vector<PackTabData> PackTabs;
        /// The top row first.
        std::vector<ItemData> Items;
        std::optional<double> RemainingTime;
    };

    /// Keeps the reason and shows the dialog.
    void Open(const ShowNewbiesBonusesDialog& request);
    /// The pack has been bought: the dialog opens, or refreshes, with the reason "autoOkIAP".
    void OnPurchaseSucceed(int packNumber);

    /// What the view would show now. Empty without the service.
    static Data BuildData();

    void UpdateContext() override;
    const std::string& ShowReason() const { return m_ShowReason; }

    /// Called by the views.
    void OnBonusClicked(const BonusData& bonus);
    void OnBuyClicked(int packNumber);

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogDidShow() override;
    void DialogDidClose(bool dismissed) override;
    void OnDisable() override;
    Routine Purchase(std::string productId);

    std::string m_ShowReason;
    Handle<NewbiesBonusesDialogView> m_View;
    Task<> m_Purchase;
};

}  // namespace quoffles
