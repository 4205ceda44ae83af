#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/values/requirement.h"
#include "ui/lists/list_element.h"
#include "ui/lists/scroll_panel.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Achievement;
class Image;
class Label;
struct ShowAchievements;

namespace ui {
class BadgeView;
class ButtonView;
class TabsView;
}  // namespace ui

/// One entry of the achievements list: an achievement, or a filler that evens out the last line.
struct AchievementsDialogElementData {
    const Achievement* achievement = nullptr;
    int order = 0;
};

/// The card of one achievement: its picture and name, and by its state the lock with what stands in the
/// way, the button that takes its prize, the check of one done, or the button that puts clothes on.
class AchievementsDialogElement final : public BaseElement<AchievementsDialogElementData> {
public:
    /// The card for the list's template.
    static ui::Element Template();

    void AssignData(const AchievementsDialogElementData& data) override;
    /// The target's kind; empty for a filler.
    std::string Kind() const;

    Handle<Label> title;
    Handle<Image> icon;
    Handle<Node> lockImage;
    Handle<Label> auxLabel;
    Handle<Node> checkImage;
    Handle<Label> prizeLabel;
    Handle<ui::ButtonView> takeRewardButton;
    Handle<ui::ButtonView> wearClothesButton;
    Handle<Node> decorDivider;

private:
    void Wake() override;
    /// Finds the card's parts, once. A list may fill a card that it made while hidden, before it woke.
    void FindParts();
    void ShowFiller();
    void ShowAchievement(const Achievement& achievement);

    /// The frame of the icon, which a filler hides with it.
    Handle<Node> m_IconSlot;
    /// The lock on the picture of a card that cannot be worked toward yet.
    Handle<Node> m_LockMark;
};

/// The catalogue of achievements one category a tab, with a badge on each tab for the prizes that wait
/// there. It always opens on the clothes.
class AchievementsDialog final : public SwipePanelDialog {
public:
    AchievementsDialog();

    void Open(const ShowAchievements& request);

    void OnTabChanged(const std::string& category);
    void OnGetRewardButtonClick(AchievementsDialogElement& element);
    void OnWearClothesButtonClick(AchievementsDialogElement& element);

    const std::string& SelectedTab() const { return m_SelectedTab; }
    const std::vector<AchievementsDialogElementData>& Items() const { return m_List->Items(); }
    /// The card on screen of that kind, or null.
    AchievementsDialogElement* FindElement(std::string_view kind) const;
    /// The badge of the tab of that category.
    ui::BadgeView& Badge(std::string_view category) const;

    /// The entries of a category in the order of the list (all of them for none), with a filler at the end of
    /// an odd number. Those that are coming soon go last.
    static std::vector<AchievementsDialogElementData> ListEntries(
        std::span<const Achievement> achievements, std::string_view category,
        const std::function<bool(const Achievement&)>& isComingSoon);

    void UpdateContext() override;

    /// The text under a card's lock for what failed first; empty for a quest, which has none.
    static std::string DescriptionOf(const Requirement& failed);

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogWillShow() override;
    void DialogDidClose(bool dismissed) override;

    using List = ScrollPanelVertical<AchievementsDialogElementData>;

    void RefreshBadges();
    void UpdateItems();

    std::string m_SelectedTab;
    std::vector<std::string> m_Tabs;

    Handle<ui::TabsView> m_TabController;
    std::vector<Handle<ui::BadgeView>> m_Badges;
    Handle<Label> m_CategoryLabel;
    Handle<Label> m_CoinsHeaderLabel;
    Handle<Label> m_GoldsHeaderLabel;
    Handle<List> m_List;
    Handle<Node> m_Empty;
    Connection m_Opened;
    Connection m_Finished;
};

}  // namespace quoffles
