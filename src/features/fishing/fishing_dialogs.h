#pragma once

#include <string>
#include <vector>

#include "economy/admin/admin_resource_list.h"
#include "features/fishing/fishing_order.h"
#include "features/fishing/fishing_requests.h"
#include "quests/help/help_requests.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/lists/gallery.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Button;
class CostPanel;
class Image;
class Label;
class IGameEvent;

namespace Data {
struct LureItem;
}
namespace ui {
class ButtonView;
}

namespace Fishing {

/// One lure of the lure dialog's gallery, with the count held. It grows toward the middle.
class LureElement final : public GalleryElement<const Data::LureItem*> {
public:
    float maxScale = 1.55f;
    float currentScale() const { return m_CurrentScale; }

    void AssignData(const Data::LureItem* const& lure) override;

private:
    void Wake() override;
    /// Finds the parts, once. A list may fill an element that it made while hidden, before it woke.
    void FindParts();
    void ImplSetSelected(bool selected) override;
    void ImplSetDistanceFromCenter(float distance) override;

    Handle<Image> m_ItemIcon;
    Handle<Label> m_ItemCountText;
    Handle<Node> m_Selection;
    Vec2 m_InitialSize;
    float m_CurrentScale = 1;
};

/// The lures that a spot's building takes, and those of a running event, in a gallery: the centred one is
/// named and described, and "Use" casts with it.
class SelectLureDialog final : public ResultDialog<const Data::LureItem*, SwipePanelDialog> {
public:
    void Open(const ShowSelectLureDialog& request);
    void Preset(const PresetLures& preset) { openKind = preset.openKind; }

    /// The lures shown for the spot's building while `gameEvent` runs, in table order.
    std::vector<const Data::LureItem*> GetLures(const IGameEvent* gameEvent) const;
    void OnLureSelect(const Data::LureItem* lure);
    void OnUseLureButtonClick();
    /// Of the lures shown, the index that the gallery shows first.
    int OpeningIndex() const;

    /// A lure to open at, once; set from outside.
    std::string openKind;

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogDidClose(bool dismissed) override;

    Handle<FishSpot> m_Spot;
    std::function<void()> m_OnDismissed;
    std::vector<const Data::LureItem*> m_Lures;
    const Data::LureItem* m_CurrentLure = nullptr;
    std::string m_LastSelectedLureKind;
    Handle<GalleryScrollController<const Data::LureItem*>> m_Gallery;
    Handle<Label> m_LureTitleText;
    Handle<Label> m_LureDescriptionText;
    Handle<ui::ButtonView> m_UseLureButton;
    Handle<Node> m_EmptyNote;
};

/// One crab order among those offered: its crab, or its two.
class FishingOrderElement final : public Component {
public:
    void AssignData(const Order& order);
    bool Selected() const { return m_Selected; }
    void SetSelected(bool selected);

    Handle<Image> m_Icon;
    Handle<Image> m_Icon_1;
    Handle<Image> m_Icon_2;
    Handle<Node> m_Selection;

private:
    bool m_Selected = false;
};

/// The crab orders on offer: choosing one shows the goods that it takes against what is held, and "Set
/// the trap" closes with it once all of them are there.
class SelectCrabDialog final : public ResultDialog<Order, SwipePanelDialog>,
                               public IAdminResourceListProvider {
public:
    void Open(const ShowSelectCrabDialog& request);

    const std::vector<Order>& Orders() const { return m_Orders; }
    /// Null while none is chosen.
    const Order* SelectedOrder() const;
    void SelectFishingOrderElement(std::size_t index);
    void OnCatchButtonClick();

    /// The title of an order: its one crab, its two, or the surprise crab.
    static std::string OrderTitle(const Order& order);

    /// The goods of the chosen order, whatever `target` is: the dialog shows one order's goods at a time.
    std::vector<NKind> AdminGetResourceList(const Node* target) override;
    void AdminForceUpdateInterface() override { UpdateGoods(); }

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void UpdateGoods();

    std::vector<Order> m_Orders;
    std::optional<std::size_t> m_Selected;
    Handle<Node> m_OrdersContainer;
    std::vector<Handle<FishingOrderElement>> m_Elements;
    Handle<Label> m_OrderTitle;
    Handle<CostPanel> m_Goods;
};

/// What a successful catch brought: the fish or crab, its weight, and the rewards.
class FishingSucceedDialog final : public SwipePanelDialog {
public:
    void Open(const ShowFishingSucceedDialog& request);
    const Order& GetOrder() const { return m_Order; }
    /// "Name\n<size=80%>Weight: 2.5 kg".
    static std::string TitleOf(const Order& order);

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogDidClose(bool dismissed) override;

    Order m_Order;
    std::function<void()> m_OnClosed;
    Handle<Image> m_FishImage;
    Handle<Node> m_Rewards;
    Handle<Label> m_RewardLabel;
};

/// The fish got away.
class FishingFailedDialog final : public SwipePanelDialog {
public:
    void Open(const ShowFishingFailedDialog& /*request*/) {
        if (!IsOpen()) Show();
    }
    void UpdateContext() override {}

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Small; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
};

}  // namespace Fishing
}  // namespace quoffles
