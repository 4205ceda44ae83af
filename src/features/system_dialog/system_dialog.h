#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "features/system_dialog/system_dialog_requests.h"
#include "features/system_dialog/system_dialog_rules.h"
#include "ui/kit/element.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class AdminDialogScrollPanel;
class Button;
class FilteredItem;
class Label;
class MessageDialog;
class TextInput;

namespace ui {
class ButtonView;
class DropdownView;
class TabsView;
}  // namespace ui

/// The old full-screen admin dialog, for testers: nine tabs that add resources and items, list, store and
/// load valleys on the game server, move the game clock, start and finish quests, skip bee seasons, show the
/// gold log, run utilities and open dialogs. Its texts are plain English, not keys. Every showing lands on
/// the first tab with the two-press buttons back in their first state.
///
/// Its work is split by subject: the frame (system_dialog.cpp), its layout (system_dialog_layout.cpp), the
/// clock and the utilities (system_dialog_clock.cpp, system_dialog_utils.cpp), resources, kinds, quests and
/// bee (system_dialog_items.cpp), and the remote saves, gold log and admin login (system_dialog_remote.cpp).
class SystemDialog final : public SwipePanelDialog {
public:
    enum Tab {
        ResourcesTab = 0,
        AddKindTab = 1,
        SavesTab = 2,
        TimesTab = 3,
        QuestsTab = 4,
        BeeTab = 5,
        GoldLogTab = 6,
        UtilsTab = 7,
        DialogsTab = 8,
    };
    static constexpr int kTabCount = 9;
    static constexpr std::array<const char*, kTabCount> kTabCaptions{
        "Resources", "Items", "Saves", "Times", "Quests", "Bee", "Gold log", "Utils", "Dialogs"};
    static constexpr char kResetFastForwardCaption[] = "Reset Fast Forwarded";
    static constexpr char kResetStorageCaption[] = "Reset Storage";
    /// The festival whose reward box the utilities drop again.
    static constexpr char kRedropFestival[] = "bl_cooking_festival";
    /// The seconds of the clock tab's step buttons.
    static constexpr std::array<int, 6> kFastForwardSteps{60, 600, 3600, 3 * 3600, 86400, 7 * 86400};

    void UpdateContext() override;

    // ---- The frame

    void OnSelectTab(int index);
    int ActiveTabIndex() const { return activeTabIndex; }
    Node& Panel(int index) const { return *m_Panels.at(static_cast<std::size_t>(index)); }

    /// A question with the title "message" and OK and NO; `onYes` runs on OK.
    Handle<MessageDialog> Ask(std::string question, std::function<void()> onYes);
    /// Draws the message dialog over this one.
    void FixMessageDialogSortingOrder(MessageDialog& dialog) const;
    /// Red, of the medium size.
    static void Floating(std::string_view text);
    static std::string ConvertUnixTime(double unixSeconds) {
        return SystemDialogRules::ConvertUnixTime(unixSeconds);
    }

    // ---- Clock (tab 3)

    void OnChangeFastForwardDateValue(const std::string& text);
    void OnChangeFastForwardMonthValue(int index);
    void OnChangeFastForwardYearValue(const std::string& text);
    void OnChangeFastForwardHoursValue(const std::string& text);
    void OnChangeFastForwardMinutesValue(const std::string& text);
    void OnChangeFastForwardSecondsValue(const std::string& text);
    void OnGoToTimeButtonClick();
    void OnTimeFastForwardButtonClick(int seconds);
    void OnResetFastForwardedButtonClick();
    /// The lines of the clock tab, as it shows them now.
    static std::string SystemTimesText();

    // ---- Utilities (tab 7)

    void OnTailorServerButtonClick();
    void TestPriceCaseDropdown_OnValueChanged(int index);
    void ResetStorage();
    void RemoveAllGarbage();
    void ResetPurchasedNewsOffers();
    void RedropFestivalGiftBox();
    void SaveGame();
    void EnableAutoOrientation();
    void ToggleSafeArea();
    void ResetPlayer();

    // ---- Resources (tab 0), item kinds (tab 1), quests (tab 4) and bee (tab 5)

    enum class Resource {
        Energy,
        Coins,
        Exp,
        Gold,
        Wood,
        Stone,
        CookingCoins,
        TigerCoins,
        KCal,
        Rag,
        EventCoins
    };
    static constexpr int kResourceCount = 11;
    /// Adds what the resource's field holds.
    void AddResourceOf(Resource resource);
    void OnChangeAddFilterHandler(const std::string& text);
    void AddResource(FilteredItem& item);
    void OnChangeQuestFilterHandler(const std::string& text);
    void OnSelectQuest(const std::string& quest);
    void QuestAction();
    void OnShowQuestsDialogClick();
    void OnAdminSeasonActionBt(bool skip);
    static std::string BeeText();

    // ---- Remote saves (tab 2), gold log (tab 6) and the admin login

    void OnChangeSaveFilterHandler(const std::string& text);
    void OnSave();
    void OnLoadSave(FilteredItem& item);
    void OnAdminLoginButtonClick();
    void OnAdminLogoutButtonClick();

    // Read by the tabs; the searches fill them.
    std::vector<SystemDialogRules::KindFamily> availableKindTypes;
    std::map<std::string, std::string> availableKindLangs;
    std::vector<std::string> SavesList;
    std::vector<std::string> questList;
    std::vector<std::string> questLangList;
    std::string selectedQuest;
    bool resetStorageConfirm = false;

private:
    void BuildCard(ui::Card& card) override;
    // The panels of the tabs, in their order.
    ui::Element ResourcesPanel();
    ui::Element AddKindPanel();
    ui::Element SavesPanel();
    ui::Element TimesPanel();
    ui::Element QuestsPanel();
    ui::Element BeePanel();
    ui::Element GoldLogPanel();
    ui::Element UtilsPanel();
    ui::Element DialogsPanel();
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    void DialogWillClose(bool dismissed) override;

    /// What the dialog works out once, as it is built.
    void StartOnce();
    void StopTabRoutines();
    Routine SystemTimesRoutine();
    Routine BeeTimersRoutine();
    void FillUtilsPanel();
    /// The fields of a move of the clock start at the unforwarded clock's local time.
    void FillFastForwardInputs();
    void ShowTailorServerLabel();
    void FillQuestsPanel();
    void InitSaves();
    void InitGoldLog();
    Task<> RequestSaves();
    Task<> RequestGoldLog();
    Task<> SaveValley(std::string name);
    Task<> LoadValley(std::string name);
    void ShowLoginButtons();
    /// Re-checks the day for the month and year now entered.
    void CheckDay();
    void SetField(Handle<TextInput>& field, const std::optional<std::string>& text);

    int activeTabIndex = -1;
    Handle<ui::TabsView> m_Tabs;
    std::array<Handle<Node>, kTabCount> m_Panels;
    Task<> m_SystemTimesCoroutine;
    Task<> m_BeeTimersCoroutine;

    // Resources and kinds
    std::array<Handle<TextInput>, kResourceCount> m_ResourceInputs;
    Handle<TextInput> m_AddInputFilter;
    Handle<AdminDialogScrollPanel> m_AddScrollRect;

    // Saves and the login
    Handle<TextInput> m_SaveInputFilter;
    Handle<Label> m_SaveLabel;
    Handle<AdminDialogScrollPanel> m_SaveScrollRect;
    Handle<ui::ButtonView> m_SaveButton;
    Handle<Node> m_AdminLoginButton;
    Handle<Node> m_AdminLogoutButton;
    Handle<TextInput> m_AdminLoginInput;
    Task<> m_SavesRequest;
    Task<> m_GoldLogRequest;

    // Clock
    Handle<Label> m_SystemTimesLabel;
    Handle<TextInput> m_FastForwardDateInput;
    Handle<TextInput> m_FastForwardYearInput;
    Handle<TextInput> m_FastForwardHoursInput;
    Handle<TextInput> m_FastForwardMinutesInput;
    Handle<TextInput> m_FastForwardSecondsInput;
    Handle<ui::DropdownView> m_FastForwardMonthDropdown;
    Handle<ui::ButtonView> m_ResetFastForwardedButton;
    std::string m_ResetFastForwardedCaption = kResetFastForwardCaption;

    // Quests and bee
    Handle<TextInput> m_QuestInputFilter;
    Handle<AdminDialogScrollPanel> m_QuestScrollRect;
    Handle<Label> m_QuestNameLabel;
    Handle<Label> m_QuestDescLabel;
    Handle<Label> m_QuestStatesLabel;
    Handle<Label> m_QuestPrevLabel;
    Handle<Label> m_QuestNextLabel;
    Handle<ui::ButtonView> m_QuestActionButton;
    Handle<Label> m_BeeLabel;

    // Gold log
    Handle<Label> m_GoldLogLabel;

    // Utilities
    Handle<Label> m_TailorServerLabel;
    Handle<ui::DropdownView> m_TestPriceCaseDropdown;
    Handle<ui::ButtonView> m_ResetStorageButton;
    bool m_IsTestPriceCaseDropdownInited = false;
};

}  // namespace quoffles
