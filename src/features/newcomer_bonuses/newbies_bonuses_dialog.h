#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/newcomer_bonuses/newbies_bonuses_requests.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Label;
class ScrollView;
namespace Views {
class TimerView;
}

namespace ui {
class BarView;
}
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
    struct ViewData {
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
    static ViewData BuildData();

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
    void Refresh(const ViewData& data);
    /// Puts the highest row reached in the middle of the list, as far as its ends allow.
    void CenterHighestReached(const ViewData& data);
    Routine CenterNextFrame();

    std::string m_ShowReason;
    Task<> m_Purchase;
    Task<> m_Centering;
    /// The next refresh leaves the list where the player scrolled it.
    bool m_KeepScrollPositionOnce = false;

    Handle<Node> m_PackTabs;
    Handle<Node> m_TimerPanel;
    Handle<Views::TimerView> m_Timer;
    Handle<Node> m_Description;
    Handle<ui::BarView> m_Progress;
    Handle<ScrollView> m_Scroll;
    Handle<Node> m_Rows;
};

}  // namespace quoffles
