#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "features/hud/hud_requests.h"
#include "sdk/lang/locale.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Button;
class Label;
class SettingsDialog_ControlsPanel;
class SettingsDialog_MainPanel;
class SettingsDialog_ProfilePanel;

namespace ui {
class DropdownView;
class TabsView;
}  // namespace ui

/// The tabs of the settings, in their order on the screen upright.
enum class SettingsTab { Main, Profile, Controls };

/// A language that the settings offer, with the name it is shown by.
struct SupportedLocale {
    Lang::Locale locale;
    std::string_view name;
};

/// The settings: the sound volumes and graphics quality, the player's profile with the language and the
/// game-services sign-in, and the way taps command the hedgehog. Every showing and every turn of the screen
/// lands on the main tab with the lists folded; the language button of the HUD opens it on the profile tab
/// and unfolds the languages a moment later. Choosing another language restarts the game in it.
class SettingsDialog final : public SwipePanelDialog {
public:
    static constexpr std::array<SupportedLocale, 7> SupportedLocales{{{Lang::Locale::RU, "Русский"},
                                                                      {Lang::Locale::EN, "English"},
                                                                      {Lang::Locale::DE, "Deutsch"},
                                                                      {Lang::Locale::FR, "Francais"},
                                                                      {Lang::Locale::ES, "Espanol"},
                                                                      {Lang::Locale::IT, "Italiano"},
                                                                      {Lang::Locale::JA, "Japanese"}}};
    /// How long after the language button's showing the list of languages unfolds.
    static constexpr double kLanguageListDelay = 0.8;

    void Open(const ShowSettings& request);

    void UpdateContext() override;

    SettingsTab CurrentTab() const { return currentTab; }
    /// The tab's panel is shown and refreshed; the others are hidden.
    void ChangeTab(std::optional<SettingsTab> tab);

    void ShowLanguagePanel();
    void HideLanguagePanel();
    void OnSignInButtonClick();

    /// Sets the language, and restarts the game in it, unless it is the current one already.
    static void ChangeLanguage(Lang::Locale locale);
    /// "country_flag_" and the locale's name in lower case.
    static std::string GetCountryFlagIconName(Lang::Locale locale);
    /// The name that SupportedLocales gives the language; empty for one that it does not list.
    static std::string_view ShownName(Lang::Locale locale);

    SettingsDialog_MainPanel& MainPanel() const { return *m_MainPanel; }
    SettingsDialog_ControlsPanel& ControlsPanel() const { return *m_ControlsPanel; }
    SettingsDialog_ProfilePanel& ProfilePanel() const { return *m_ProfilePanel; }

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogWillClose(bool dismissed) override;

    void OnChangeTab(int index);
    void UpdateTabTexts();
    void UpdateSignIn();
    void SelectCurrentLanguage();
    Task<> UnfoldLanguagesLater();

    SettingsTab currentTab = SettingsTab::Main;
    bool m_OpenOnProfile = false;
    Handle<ui::TabsView> m_Tabs;
    std::array<Handle<Node>, 3> m_Contents;
    Handle<SettingsDialog_MainPanel> m_MainPanel;
    Handle<SettingsDialog_ProfilePanel> m_ProfilePanel;
    Handle<SettingsDialog_ControlsPanel> m_ControlsPanel;
    Handle<ui::DropdownView> m_LanguageSelectPanel;
    std::vector<SupportedLocale> m_Offered;
    Handle<Node> m_SignInCheck;
    Handle<Label> m_AuthButtonLabel;
    Task<> m_LanguageUnfolding;
};

}  // namespace quoffles
