#include "features/settings/settings_dialog.h"

#include <algorithm>
#include <cctype>

#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "features/hud/avatar/avatar_3d.h"
#include "features/settings/settings_panels.h"
#include "save/game_state/farm_check.h"
#include "save/game_state/game_state_service.h"
#include "sdk/facade/game_services.h"
#include "sdk/lang/lang.h"
#include "ui/kit/kit.h"
#include "ui/kit/layouts.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

using namespace ui;

constexpr std::array<const char*, 3> kTabKeys{"tab_main", "tab_profile", "tab_controls"};

/// The tabs lie in the order of the enumeration.
int TabIndex(SettingsTab tab) {
    return static_cast<int>(tab);
}

}  // namespace

void SettingsDialog::Open(const ShowSettings& request) {
    m_OpenOnProfile = request.languagePage;
    if (IsOpen()) {
        UpdateContext();
    } else {
        Show();
    }
}

void SettingsDialog::BuildCard(ui::Card& card) {
    Handle<Node> mainContent, profileContent, controlsContent, avatar;
    Handle<SettingsDialog_ProfilePanel> profile;
    Handle<Label> nickname, level, comfort, identity, version;
    Handle<Button> copy, feedback, signIn;

    const Element profileElement =
        Element("ProfilePanel",
                [&profile](Node& node) {
                    node.Add<LayersLayout>();
                    profile = node.Add<SettingsDialog_ProfilePanel>();
                })
            .Holding(
                {Stack(
                     Column(Well(Element("Portrait", [](Node&) {})
                                     .Width(Avatar3D::kSize)
                                     .Height(Avatar3D::kSize)
                                     .Bind(avatar))
                                .Named("PortraitWell"),
                            Text(kHeadingText).Named("Nickname").Bind(nickname))
                         .Gap(kSmallGap),
                     Column(Row(Plate(Picture("Exp", kIconSize),
                                      Verbatim("0", kNameText).Named("Level").Bind(level))
                                    .Named("LevelPlate"),
                                Plate(Picture("Comfort", kIconSize),
                                      Verbatim("0", kNameText).Named("Comfort").Bind(comfort))
                                    .Named("ComfortPlate"))
                                .Gap(kGap),
                            Row(Verbatim("", kNameText.Left()).Named("Identity").Bind(identity).Wide(),
                                IconButton("glyph_copy", Hue::Blue).Named("CopyId").Bind(copy))
                                .Gap(kSmallGap)
                                .Wide(),
                            Verbatim("", kNoteText).Named("Version").Bind(version),
                            Row(Text("settings_language", kNameText.Left()).Named("LanguageCaption"),
                                Dropdown().Named("Language").Bind(m_LanguageSelectPanel))
                                .Gap(kGap)
                                .Wide(),
                            Row(TextButton("bt_feedback", Hue::Blue).Named("Feedback").Bind(feedback).Share(),
                                Row(TextButton("bt_sign_in", Hue::Gold)
                                        .Named("SignIn")
                                        .Bind(signIn)
                                        .Bind(m_AuthButtonLabel)
                                        .Wide(),
                                    Picture("glyph_check", kIconSize)
                                        .Named("SignedIn")
                                        .Bind(m_SignInCheck)
                                        .Hidden())
                                    .Gap(kSmallGap)
                                    .Share())
                                .Named("Services")
                                .Gap(kGap)
                                .Wide())
                         .Gap(kGap)
                         .Wide())
                     .Gap(kGap)
                     .Padded(Padding::Symmetric(kGap, kGap))
                     .Fill()})
            .Fill();

    card.Title("settings_title")
        .Body(
            Tabs(Tab(kTabKeys[0]), Tab(kTabKeys[1]), Tab(kTabKeys[2])).Named("Tabs").Bind(m_Tabs).Wide(),
            Layers(
                SettingsDialog_MainPanel::Make().Bind(mainContent).Then([this](Node& node) {
                    m_MainPanel = node.Require<SettingsDialog_MainPanel>();
                }),
                profileElement.Bind(profileContent).Hidden(),
                SettingsDialog_ControlsPanel::Make().Bind(controlsContent).Hidden().Then([this](Node& node) {
                    m_ControlsPanel = node.Require<SettingsDialog_ControlsPanel>();
                }))
                .Fill());
    m_Contents = {mainContent, profileContent, controlsContent};
    m_ProfilePanel = profile;
    profile->m_PlayerNicknameLabel = nickname;
    profile->m_PlayerLevelLabel = level;
    profile->m_PlayerDecorLabel = comfort;
    profile->m_UserIdLabel = identity;
    profile->m_AppVersionLabel = version;
    profile->m_AvatarHolder = avatar;
    copy->evClicked.Connect(*profile, [profile] { profile->OnCopyUserIdButtonClick(); });
    feedback->evClicked.Connect(*profile, [profile] { profile->OnFeedbackButtonClick(); });
    signIn->evClicked.Connect(*this, [this] { OnSignInButtonClick(); });
    m_Tabs->evSelected.Connect(*this, [this](int index) { OnChangeTab(index); });

    // Of the languages that the settings know, those that this build ships: another would start the game
    // again in the language it fell back to.
    for (const SupportedLocale& locale : SupportedLocales) {
        if (std::ranges::find(Lang::ShippedLocales(), locale.locale) != Lang::ShippedLocales().end())
            m_Offered.push_back(locale);
    }
    std::vector<DropdownView::Option> languages;
    for (const SupportedLocale& locale : m_Offered)
        languages.push_back({std::string(locale.name), GetCountryFlagIconName(locale.locale)});
    m_LanguageSelectPanel->SetOptions(std::move(languages));
    m_LanguageSelectPanel->evSelected.Connect(
        *this, [this](int index) { ChangeLanguage(m_Offered.at(static_cast<std::size_t>(index)).locale); });
}

void SettingsDialog::UpdateContext() {
    UpdateTabTexts();
    HideLanguagePanel();
    m_LanguageUnfolding.Cancel();
    ChangeTab(std::nullopt);
    const SettingsTab first =
        std::exchange(m_OpenOnProfile, false) ? SettingsTab::Profile : SettingsTab::Main;
    m_Tabs->Select(TabIndex(first));
    ChangeTab(first);
    if (first == SettingsTab::Profile) m_LanguageUnfolding = StartTask(UnfoldLanguagesLater());
    UpdateSignIn();
    SelectCurrentLanguage();
}

void SettingsDialog::SelectCurrentLanguage() {
    const auto found = std::ranges::find(m_Offered, Lang::GetLocale(), &SupportedLocale::locale);
    m_LanguageSelectPanel->Select(static_cast<int>(found - m_Offered.begin()));
}

void SettingsDialog::UpdateTabTexts() {
    for (int i = 0; i < m_Tabs->Count(); ++i) {
        if (Node* caption = m_Tabs->At(i).GetNode().Find("Caption"))
            caption->Require<Label>().SetText(Lang::GetString(kTabKeys[static_cast<std::size_t>(i)]));
    }
}

void SettingsDialog::UpdateSignIn() {
    const bool signedIn = Service<GameServices>().IsAuthenticated();
    m_SignInCheck->SetActive(signedIn);
    m_AuthButtonLabel->SetText(Lang::GetString(signedIn ? "bt_sign_out" : "bt_sign_in"));
}

void SettingsDialog::OnChangeTab(int index) {
    if (index < 0 || index >= static_cast<int>(m_Contents.size())) return;
    ChangeTab(static_cast<SettingsTab>(index));
}

void SettingsDialog::ChangeTab(std::optional<SettingsTab> tab) {
    for (const Handle<Node>& content : m_Contents) content->SetActive(false);
    if (!tab) return;
    currentTab = *tab;
    m_Contents[static_cast<std::size_t>(TabIndex(*tab))]->SetActive(true);
    const bool vertical = IsVerticalOrientation();
    switch (*tab) {
        case SettingsTab::Main:
            m_MainPanel->UpdateContext();
            break;
        case SettingsTab::Profile:
            m_ProfilePanel->UpdateContext(vertical);
            break;
        case SettingsTab::Controls:
            m_ControlsPanel->UpdateContext(vertical);
            break;
    }
}

Task<> SettingsDialog::UnfoldLanguagesLater() {
    co_await Seconds(kLanguageListDelay);
    if (IsOpen() && currentTab == SettingsTab::Profile) ShowLanguagePanel();
}

void SettingsDialog::ShowLanguagePanel() {
    SelectCurrentLanguage();
    m_LanguageSelectPanel->Open();
}

void SettingsDialog::HideLanguagePanel() {
    m_LanguageSelectPanel->Close();
}

void SettingsDialog::DialogWillClose(bool dismissed) {
    m_LanguageUnfolding.Cancel();
    HideLanguagePanel();
    SwipePanelDialog::DialogWillClose(dismissed);
}

void SettingsDialog::OnSignInButtonClick() {
    if (Service<GameServices>().IsAuthenticated()) {
        GameStateService::SocialSignOut();
    } else if (const auto& check = Port<FarmCheck>::Get()) {
        check->AuthentificateSocialAndThenCheckFarm(0, false);
    }
    Dismiss();
}

void SettingsDialog::ChangeLanguage(Lang::Locale locale) {
    if (locale == Lang::GetLocale()) return;
    Lang::SetLocale(locale);
    Service<Scenes>().LoadSingle(SceneDirector::SCENE_RESTART);
}

std::string SettingsDialog::GetCountryFlagIconName(Lang::Locale locale) {
    std::string name(Lang::LocaleName(locale));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "country_flag_" + name;
}

std::string_view SettingsDialog::ShownName(Lang::Locale locale) {
    const auto found = std::ranges::find(SupportedLocales, locale, &SupportedLocale::locale);
    return found == SupportedLocales.end() ? std::string_view() : found->name;
}

}  // namespace quoffles
