#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/values/nkind.h"
#include "economy/admin/admin_resource_list.h"
#include "engine/base/signal.h"
#include "features/bee_garden/bee_service.h"
#include "objects/buildings/building_requests.h"
#include "quests/help/help_requests.h"
#include "ui/lists/list_element.h"
#include "ui/lists/scroll_panel.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;
namespace ui {
class BarView;
class ButtonView;
class TabsView;
}  // namespace ui
namespace Views {
class NKindAvailabilityView;
class NKindView;
class TimerView;
}  // namespace Views

namespace BeeInterface {

class BeeDialog;

/// One reward of the track: the step's level, and whether it can be taken now.
struct BeeRewardData {
    NKind kind;
    bool isPass = false;
    int level = 0;
    bool canClaim = false;
};

enum class BeeRewardChainVariant { Default = 0, First = 1, Last = 2 };

/// A line of the track: two steps, each with its basic and its pass reward.
struct BeeRewardItem {
    BeeRewardChainVariant chainVariant = BeeRewardChainVariant::Default;
    int playerCoins = 0;
    int previousCoins = 0;  ///< The points of the line before's second step; 0 for the first line.
    int firstRewardCoins = 0;
    int secondRewardCoins = 0;
    BeeRewardData basic1, basic2, pass1, pass2;
};

/// The rewards of a travel being revealed, carried across a rebuild.
struct BeeClaimRewardsData {
    std::vector<NKind> rewardsList;
    int currentIndex = 0;
};

/// The track's line: the two steps' points, the bar of bee coins between them, and the four rewards with
/// their take buttons.
class BeeRewardElement final : public BaseElement<BeeRewardItem> {
public:
    static ui::Element Template();
    /// An item in a frame with its count, smaller than the kit's slot, so that four fit on a line.
    static ui::Element PrizeSlot(float size);
    void AssignData(const BeeRewardItem& item) override;
    /// The share of the bar between `min` and `max` that `curr` fills.
    static float CalcFill(int min, int max, int curr);

private:
    void Wake() override;
    /// Finds the parts, once. A list may fill an element that it made while hidden, before it woke.
    void FindParts();
    void AssignReward(int index, const BeeRewardData& data);

    std::array<Handle<Views::NKindView>, 4> m_Rewards;  // basic 1, pass 1, basic 2, pass 2
    std::array<Handle<Node>, 4> m_TakeButtons;
    std::array<Handle<Node>, 4> m_Cells;
    std::array<Handle<Label>, 2> m_PointsLabels;
    std::array<Handle<Node>, 2> m_PointsChecks;
    std::array<Handle<ui::BarView>, 2> m_Fillers;
};

/// The bee garden's dialog: the week's orders, the travels, the season's track of rewards, the day's list
/// and the pass, under a strip of the counters that matter on the open tab. A claim of travel rewards locks
/// the tabs and the close button until it is closed.
class BeeDialog final : public SwipePanelDialog, public IAdminResourceListProvider {
public:
    static constexpr int kFirstRowMaxItems = 4;
    static constexpr int MAX_REWARDS = 5;

    void Open(const ShowBeeGarden& request);
    /// The next opening shows that tab.
    void Preset(const PresetBeeGarden& preset);

    void UpdateContext() override;
    /// Shows `tab`, or keeps the open one when a view is in use and the dialog was not reset.
    void BuildDialog(bool isUpdate, BeeTab tab);
    void LockUI(bool value);
    void ShowPassTab();
    BeeTab GetCurrentTabEnum() const { return m_CurrentTab; }
    BeeTab OpenTab() const { return m_OpenTab; }

    // ---- Handlers
    void OnSendOrderButtonClick();
    void OnOrdersPanelTabClick(int index);
    void OnItemHelpRequired(const std::string& kind);
    void OnUpgradeBuilding();
    void OnTravelButtonClick(BeeService::TravelVariant travel);
    void OnCloseClaimPanel();
    void OnRewardClaim(const BeeRewardData& reward);
    void OnHelpListItem(const Bee::BeeListObject& object);
    void PurchasePassForGold();
    void PurchasePassForCurrency();
    void OnAdminAddBeeCoins();
    void OnAdminResetBeeCoins();

    // ---- The orders panel
    void UpdateOrders(std::optional<int> curTabIndex);
    /// The chosen order: the one tapped, else the first not completed; -1 when all are.
    int GetCurTabIndex();
    BeeService::BeeOrderSD* CurOrder();
    void PlayUnavailableItemsEffect();
    /// What the chosen order asks for; none when every order is sent.
    std::vector<NKind> AdminGetResourceList(const Node* target) override;
    void AdminForceUpdateInterface() override { UpdateOrders(m_CurTabIndex); }

    // ---- The claim panel
    void SetClaimRewardsData(std::vector<NKind> rewards, int index);
    std::optional<BeeClaimRewardsData> GetClaimRewardsData() const;
    void OnClaimButtonClick();
    void FastClaim();

    // For tests.
    const std::vector<BeeRewardItem>& RewardItems() const;
    bool IsTabShown(BeeTab tab) const;
    bool IsLocked() const { return m_Locked; }
    int ClaimIndex() const { return m_ClaimIndex; }

    /// The price that the store shows, tidied: ",00" and ".00" dropped before anything but a digit or "+",
    /// and "₽" as "Р".
    static std::string TidyPrice(std::string price);
    /// What the track shows for the season's steps and the player's bee coins.
    static std::vector<BeeRewardItem> BuildRewardItems(const BeeService& bees, int coins);

private:
    using RewardsList = ScrollPanelVertical<BeeRewardItem>;

    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogDidClose(bool dismissed) override;
    void Start() override;

    ui::Element OrdersPanel();
    ui::Element TravelPanel();
    ui::Element RewardsPanel();
    ui::Element ListPanel();
    ui::Element PassPanel();
    ui::Element InfoStrip();

    void InitView(BeeTab tab, bool isUpdate);
    void OnSelectTab(BeeTab tab);
    void UpdateInfo(int kcal, int honey, int linden, double seasonTime, int beeCoins);
    void UpdateTravel();
    void AssignTravel(int index, BeeService::TravelVariant travel, int state, const NKind& cost,
                      double seconds, const std::string& lockText);
    void UpdateRewards(bool keepPosition);
    void UpdateList();
    void UpdatePass();
    void ShowPassPreview();
    void HidePassPreview();
    void OnIAPManagerInitialized(bool initialized);
    void Rebuild() { BuildDialog(true, BeeTab::Rewards); }

    BeeTab m_OpenTab = BeeTab::Rewards;
    BeeTab m_CurrentTab = BeeTab::Rewards;
    bool m_IsResetDialog = true;
    bool m_IAPInitFailed = false;
    bool m_IsUpdate = false;
    bool m_Locked = false;
    bool m_Shown = false;
    std::optional<int> m_CurTabIndex;
    Connection m_IAPInitialized;

    Handle<ui::TabsView> m_Tabs;
    std::array<Handle<Node>, 5> m_Panels;
    Handle<Node> m_SeasonEnd;
    Handle<Node> m_Info;
    std::array<Handle<Node>, 5> m_InfoContainers;  // kcal, honey, linden, season timer, bee coins
    Handle<Views::TimerView> m_InfoTimer;

    // Orders
    Handle<Node> m_OrderPanel;
    Handle<Node> m_WaitPanel;
    Handle<Node> m_OrderTabs;
    std::array<Handle<Node>, 3> m_OrderRows;
    std::vector<Handle<Views::NKindAvailabilityView>> m_GoodsViews;
    Handle<Label> m_OrdersProgressText;
    Handle<Label> m_HoneyRewardLabel;
    Handle<Label> m_BeeCoinsRewardLabel;
    Handle<Node> m_BonusPanel;
    Handle<Image> m_BonusIcon;
    Handle<Label> m_BonusNameText;
    Handle<Label> m_BonusCountText;
    Handle<Views::TimerView> m_OrdersTimer;
    Handle<Views::TimerView> m_WaitTimer;

    // Travel
    Handle<Node> m_TravelMain;
    Handle<Node> m_ClaimPanel;
    struct TravelVariantView {
        Handle<Node> travelButton, updateButton, timer, lock;
        Handle<Label> caption, costCount, lockText;
        Handle<Image> costIcon;
        Handle<Views::TimerView> timerView;
    };
    std::array<TravelVariantView, 3> m_Variants;
    std::array<Handle<Views::NKindView>, MAX_REWARDS> m_ClaimViews;
    Handle<Node> m_ClaimButton;
    Handle<Node> m_ClaimCloseButton;
    std::vector<NKind> m_ClaimRewards;
    int m_ClaimIndex = 0;

    // Rewards
    Handle<RewardsList> m_RewardsList;
    Handle<Node> m_PassAdBlock;
    Handle<Node> m_AdminButtons;

    // List
    Handle<ui::BarView> m_ListBar;
    Handle<Node> m_ListItems;
    Handle<Views::TimerView> m_DayTimer;

    // Pass
    std::array<Handle<Views::NKindView>, 2> m_PassRewards;
    Handle<Views::TimerView> m_PassTimer;
    Handle<Label> m_GoldCostLabel;
    Handle<Node> m_CurrencyButton;
    Handle<Label> m_CurrencyLabel;
    Handle<Node> m_PassPreview;
    Handle<Node> m_PassPreviewItems;
};

}  // namespace BeeInterface
}  // namespace quoffles
