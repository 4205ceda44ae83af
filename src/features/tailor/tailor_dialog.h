#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/items/clothes.h"
#include "core/values/nkind.h"
#include "economy/admin/admin_resource_list.h"
#include "engine/animation/tween.h"
#include "engine/tasks/task.h"
#include "features/tailor/tailor_competitions_service.h"
#include "objects/buildings/building_requests.h"
#include "ui/kit/element.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;
class Visual;
namespace ui {
class BarView;
class TabsView;
}  // namespace ui
namespace Views {
class NKindAvailabilityView;
class NKindView;
class TimerView;
}  // namespace Views

namespace TailorCompetitions {

class TailorCompetitionDialog;

enum class TailorCompetitionCurrentContent {
    OrdersTab = 0,
    ChestTab = 1,
    GroupTab = 2,
    GlobalTab = 3,
    WardrobeTab = 4,
    OpenChestPanel = 5,
    LoadPanel = 6,
    TryAgainPanel = 7,
    ChestInfoPanel = 8,
};

/// One order on the row of cards, or the empty slot of the next one: its garment, lifted when chosen, and
/// tinted once the player holds all it asks for.
class TailorCompetitionOrderCard final : public Component {
public:
    static constexpr float kSelectedScale = 1.1f;

    static ui::Element Template(TailorCompetitionDialog& dialog, int index);
    void SetContent(const TailorOrder* order);
    void SetSelected(bool value);
    void SetReadyTint(bool value);
    const std::optional<TailorOrder>& order() const { return m_Order; }
    bool IsSelected() const { return m_Selected; }

private:
    void Wake() override;

    std::optional<TailorOrder> m_Order;
    bool m_Selected = false;
    Handle<Visual> m_Background;
    Handle<Image> m_Picture;
    Handle<Node> m_PlusIcon, m_CardContent, m_Shadow;
    Tween m_Scale;
};

/// The orders tab: the row of cards, the chosen order's goods against what the player holds and its reward,
/// the progress to the tailor's gift, and for the empty slot the time to the next order with its two prices.
/// Between competitions only a waiting note with its countdown.
class TailorCompetitionOrdersView final : public Component {
public:
    static constexpr int MAX_ORDER_CARDS = 6;
    static constexpr int MAX_ORDER_ITEMS = 4;
    /// The order kinds and the numbers of their pictures ("order1") and titles ("bl_hat_maker1").
    static const char* LabelNumber(std::string_view orderKind);

    static ui::Element Build(TailorCompetitionDialog& dialog);
    void UpdateContext();
    void SelectCard(int index);
    void OnOrderCardClick(int index);
    void OnArrowClick(bool isNext);
    void PlayUnavailableItemsEffect();
    /// The chosen card's order, or none for the empty slot.
    const TailorOrder* currentTailorOrder() const;
    int SelectedIndex() const { return m_Selected; }
    int ActiveCards() const;

    std::array<Handle<TailorCompetitionOrderCard>, MAX_ORDER_CARDS> cards;
    std::array<Handle<Views::NKindAvailabilityView>, MAX_ORDER_ITEMS> goods;
    Handle<Node> waitPanel, activePanel, emptyOrderPanel, activeOrderPanel;
    Handle<Views::TimerView> waitTimer, emptyOrderTimer;
    Handle<Label> waitLabel, giftLabel, orderTitle, expLabel, yarnLabel, coinsCost, goldCost;
    Handle<ui::BarView> giftBar;

private:
    void ShowDetails();

    std::optional<TailorOrder> m_Shown;
    int m_Selected = 0;
    int m_OrdersCount = 0;
};

/// The chest tab: the chest's level and its progress, its rag price, and its gold price with the regular
/// one crossed out while the first chest after a competition is cheaper.
class TailorCompetition_TailorsChest final : public Component {
public:
    static ui::Element Build(TailorCompetitionDialog& dialog);
    void UpdateContext();
    void UpdateProgressBar(float progress);

    Handle<Label> goldPrice, oldGoldPrice, ragPrice, level;
    Handle<Node> oldGold;
    Handle<ui::BarView> progress;
};

/// What the chest can hold at a level: its clothes, those that the level adds marked as new.
class TailorCompetition_ChestInfoPanel final : public Component {
public:
    static ui::Element Build(TailorCompetitionDialog& dialog);
    void UpdateContext(int level);
    void OnChangeLevel(bool isNext);

    Handle<Label> levelLabel;
    Handle<Node> list;

private:
    int m_MaxChestLevel = 1;
    int m_CurrentChestLevel = 1;
};

/// Opens an opened, won or given chest before the player: each tap lifts the lid and brings out the next of
/// its five things, already credited; after the last the close button shows. A tailor's gift shows the
/// parcel instead of the chest and no level.
class TailorCompetition_OpenChestPanel final : public Component {
public:
    static constexpr int MAX_ITEMS_INDEX = 5;

    static ui::Element Build(TailorCompetitionDialog& dialog);
    void UpdateContext(std::vector<NKind> prizes, std::function<void()> callback, bool isChest, int chestLvl,
                       float chestProgress);
    void onTapChest();
    void OnClosePanel();

    Handle<Node> chest, parcel, chestButton, closeButton, tapLabel, levelRow;
    Handle<Label> levelLabel;
    Handle<ui::BarView> levelBar;
    std::array<Handle<Views::NKindView>, MAX_ITEMS_INDEX> items;

private:
    std::vector<NKind> m_Prizes;
    std::function<void()> m_Callback;
    bool m_IsChest = true;
    int m_CurrentIndex = 0;
    Tween m_Lift;
};

/// One competitor of the group: place, avatar in their outfit, level, name, yarn and a bar, the first three
/// with their prizes.
class TailorCompetition_RatingItem final : public Component {
public:
    static constexpr int kLongestNickname = 20;

    static ui::Element Template();
    /// The name as shown: empty when it has more than kLongestNickname characters.
    static std::string ShownNickname(std::string_view nickname);
    void UpdateContext(const TailorCompetitor& competitor, int index, bool isMy, float progress,
                       bool separator);
    void ClearAvatar3D();

    Handle<Label> place, level, nickname, yarn;
    Handle<Node> prize, separatorLine, avatarHolder, placeBadge;
    Handle<Image> prizeIcon;
    Handle<Visual> m_Backdrop;
    Handle<ui::BarView> bar;
    Handle<Node> avatar;
};

/// The player's group, up to six, refreshed from the server every 62 s while shown.
class TailorCompetition_GroupPanel final : public Component {
public:
    static constexpr double kRefreshSeconds = 62;

    static ui::Element Build(TailorCompetitionDialog& dialog);
    void UpdateContext();
    Task<> RequestUpdate();
    /// 1 - (yarn - last) / first, or 1 when the first has none.
    static float Progress(int yarn, int first, int last);

    std::array<Handle<TailorCompetition_RatingItem>, 6> rows;
    Handle<Node> empty;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Refresh();

    Task<> m_Refresh;
};

/// One of the best six of all: place, avatar, level, name and yarn, and on the first the top winner's prize.
class TailorCompetition_GlobalItem final : public Component {
public:
    static ui::Element Template();
    void UpdateContext(int index, const TailorCompetitor* competitor, bool isMy, const std::string& prize);
    void ClearAvatar3D();
    const std::string& kind() const { return m_Kind; }

    Handle<Label> place, level, nickname, yarn;
    Handle<Node> container, prize, avatarHolder;
    Handle<Image> prizeIcon;
    Handle<Visual> m_Backdrop;
    Handle<Node> avatar;

private:
    std::string m_Kind;
};

/// The best six of the server's rating, with a waiting note while it loads and a note with a retry when it
/// could not.
class TailorCompetition_GlobalPanel final : public Component {
public:
    static ui::Element Build(TailorCompetitionDialog& dialog);
    void UpdateContext();
    Task<> LoadRating(bool force);
    void OnRefreshButton();
    void ApplyRating(const std::optional<std::vector<TailorCompetitor>>& list);

    std::array<Handle<TailorCompetition_GlobalItem>, 6> rows;
    Handle<Node> ratingContainer, loadPanel, errorPanel;
    Handle<Image> topPrize;
    std::string currentPrize;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Refresh();

    Task<> m_Refresh;
    Task<> m_Load;
};

/// Every active piece of clothes: put on what the player has, buy what is missing, cut what is spare.
class TailorCompetition_Wardrobe final : public Component {
public:
    struct ElementData {
        const Data::ClothesItem* item = nullptr;
        std::optional<Requirement> failedRequirement;
        int amount = 0;
        bool wearing = false;
    };

    static ui::Element Build(TailorCompetitionDialog& dialog);
    void UpdateContext(bool resetPosition);
    static std::vector<ElementData> Entries();
    void OnWearButtonClicked(const Data::ClothesItem& item);
    void OnBuyClothesButtonClicked(const Data::ClothesItem& item);
    void OnCutButtonClicked(const Data::ClothesItem& item);

    Handle<Node> list, scroll;
    Handle<Label> rag;

private:
    void Fill(Node& row, const ElementData& data);
};

/// The tailor competition's dialog: the front panel with the time left and the yarn, five tabs (orders,
/// chest, group, best, wardrobe) and four overlays (loading, try again, chest opening, chest contents). It
/// fetches the competition when the service needs it, presents what waits, and hands the buttons on to the
/// service. The chest-opening overlay locks the whole card until closed; loading and retrying lock the tabs.
class TailorCompetitionDialog final : public SwipePanelDialog, public IAdminResourceListProvider {
public:
    void Open(const ShowTailorCompetition& request);
    void UpdateContext() override;

    // ---- Handlers
    void OnChangeTab(int tab);
    void OnBuyChestForGold();
    void OnBuyChestForRag();
    void OnButtonSpeedupOrder(bool isGold);
    void OnButtonSendOrder();
    void OnUnavailablePriceClick(const Views::NKindAvailabilityView& view);
    void OnTryReconnect();
    void ShowChestInfoPanel();
    void OnCloseChestInfo();
    void OnAdminResetLocal();

    bool IsChestPanelActive() const;
    bool IsLoadPanelActive() const;
    bool IsContentBlocked() const { return IsChestPanelActive() || IsLoadPanelActive(); }
    TailorCompetitionCurrentContent currentContent() const { return m_CurrentContent; }

    /// For the admin's button: the goods of the chosen order, none for the empty slot.
    std::vector<NKind> AdminGetResourceList(const Node* target) override;
    void AdminForceUpdateInterface() override { UpdateContext(); }

    void ShowOpenChestPanel(std::vector<NKind> contents, bool chest);
    void HideOpenChestPanel();

    TailorCompetitionOrdersView& Orders() const { return *m_Orders; }
    TailorCompetition_TailorsChest& Chest() const { return *m_Chest; }
    TailorCompetition_OpenChestPanel& OpenChest() const { return *m_OpenChest; }
    TailorCompetition_ChestInfoPanel& ChestInfo() const { return *m_ChestInfo; }
    TailorCompetition_GroupPanel& Group() const { return *m_Group; }
    TailorCompetition_GlobalPanel& Global() const { return *m_Global; }
    ui::TabsView& Tabs() const { return *m_Tabs; }

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void Start() override;
    void DialogDidShow() override;
    void DialogDidClose(bool dismissed) override;

    ui::Element FrontPanel();
    Task<> AsyncInitDialog(bool force);
    void UpdateFrontPanel();
    void SetContent(TailorCompetitionCurrentContent content, bool force = false);
    Node& ContentObject(TailorCompetitionCurrentContent content) const;
    void UpdateTabContext();
    void ShowLoadPanel();
    void ShowTryAgainPanel();
    void LockUI(bool value);
    void LockTabs(bool value);
    void SelectOrdersTab();

    TailorCompetitionCurrentContent m_CurrentContent = TailorCompetitionCurrentContent::OrdersTab;
    std::optional<int> m_CurrentTab;
    bool m_Locked = false;

    Handle<ui::TabsView> m_Tabs;
    Handle<Node> m_Front, m_FrontPanel, m_FrontPanelBreak, m_AdminReset, m_ServerChanged;
    Handle<Views::TimerView> m_OrdersTimer;
    Handle<Label> m_YarnCount;
    Handle<Node> m_OrdersNode, m_ChestNode, m_GroupNode, m_GlobalNode, m_WardrobeNode, m_OpenChestNode,
        m_LoadNode, m_TryAgainNode, m_ChestInfoNode;
    Handle<TailorCompetitionOrdersView> m_Orders;
    Handle<TailorCompetition_TailorsChest> m_Chest;
    Handle<TailorCompetition_OpenChestPanel> m_OpenChest;
    Handle<TailorCompetition_ChestInfoPanel> m_ChestInfo;
    Handle<TailorCompetition_GroupPanel> m_Group;
    Handle<TailorCompetition_GlobalPanel> m_Global;
    Handle<TailorCompetition_Wardrobe> m_Wardrobe;
    Task<> m_Init;
};

}  // namespace TailorCompetitions
}  // namespace quoffles
