#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "features/guest_houses/guest_card.h"
#include "features/guest_houses/guest_house.h"
#include "objects/buildings/building_requests.h"
#include "quests/help/help_requests.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Button;
class CostPanel;
class Label;
class Visual;
namespace ui {
class TabsView;
}
namespace Views {
class ActionPointsView;
class NKindAvailabilityView;
class TimerView;
}  // namespace Views

namespace Guests {

/// One guest house at a time: a tab for each house, a card for each slot, and below them what the chosen
/// slot offers: the house still to be restored, the next level that opens a locked slot, a free slot to
/// invite someone into, or a guest to visit or to move out.
class GuestHouseDialog final : public SwipePanelDialog {
public:
    static constexpr const char* c_DefaultGuestHouse = GuestHouse::VioleteGuestHouse;

    /// What the space under the cards shows.
    enum class Content { Build, Upgrade, Invite, Guest };

    void Open(const ShowGuestHouse& request) { Show(request.buildingKind); }
    /// Quest help asks for the card of the next level before it points at a house.
    void Preset(const PresetGuestHouse& preset) { OpenOnUpgradeCard = preset.openOnUpgradeCard; }
    /// Shows the house of that building kind; without one, the violet house.
    void Show(std::string_view kind);

    void UpdateContext() override;

    // The handlers of the dialog's controls.
    void OnLeftNavigationButtonClick();
    void OnRightNavigationButtonClick();
    void OnCardClicked(GuestHouseDialog_GuestCard& card);
    void OnTabSelected(int tab);
    void OnWorkshopButtonClick();
    void OnTravelButtonClick();
    void OnVisitGuestButtonClick();
    void OnIngridientHelpRequired(const Views::NKindAvailabilityView& view);
    void OnUpgradeGuestHouseButtonClick();
    void OnMoveGuestOutButtonClick();

    /// Set, the next showing selects the first locked card; cleared as the dialog closes.
    bool OpenOnUpgradeCard = false;

    // What the dialog shows, for tests.
    GuestHouse* CurrentHouse() const;
    int SelectedCard() const { return m_SelectedCard; }
    Content ShownContent() const { return m_Shown; }
    const std::vector<Handle<GuestHouseDialog_GuestCard>>& Cards() const { return m_Cards; }
    Button& UpgradeButton() const { return *m_UpgradeButton; }
    Button& LeftButton() const { return *m_NavigationButtonLeft; }
    Button& RightButton() const { return *m_NavigationButtonRight; }

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogDidShow() override;
    void DialogDidClose(bool dismissed) override;

    void RefreshCards(const GuestHouse& house);
    void SelectCard(int index);
    void ShowMainContents();
    void ShowUpgrade(const GuestHouse& house);
    void ShowGuest(const quoffles::Guest& guest, const GuestHouse::Slot& slot);
    const GuestHouseDialog_GuestCard* Selected() const;

    std::string m_CurrentGuestHouse;
    int m_SelectedTab = 0;
    int m_SelectedCard = -1;
    Content m_Shown = Content::Build;
    bool m_ToggleEventsEnabled = false;

    Handle<ui::TabsView> m_ToggleGroup;
    Handle<Node> m_CardsController;
    std::vector<Handle<GuestHouseDialog_GuestCard>> m_Cards;
    Handle<Visual> m_Frame;
    Handle<Button> m_NavigationButtonLeft;
    Handle<Button> m_NavigationButtonRight;
    Handle<Node> m_ContentBuild;
    Handle<Node> m_ContentUpgrade;
    Handle<Node> m_ContentGuest;
    Handle<Node> m_ContentInvite;
    Handle<Label> m_GuestHouseNotBuildLabel;
    Handle<Label> m_UpgradeTextLabel;
    Handle<CostPanel> m_ResourcesContainer;
    Handle<Button> m_UpgradeButton;
    Handle<Label> m_NicknameLabel;
    Handle<Button> m_TravelButton;
    Handle<Views::TimerView> m_TimerView;
    Handle<Node> m_TimerPanel;
    Handle<Views::ActionPointsView> m_ActionPointsView;
};

}  // namespace Guests
}  // namespace quoffles
