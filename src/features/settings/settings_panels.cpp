#include "features/settings/settings_panels.h"

#include "core/identity/user_profile.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/image.h"
#include "features/hud/avatar/avatar_3d.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "quests/story/tutorial_clips.h"
#include "sdk/facade/corvane.h"
#include "sdk/facade/game_services.h"
#include "sdk/lang/lang.h"
#include "ui/floating/fade_away.h"
#include "ui/kit/art.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"
#include "ui/kit/layouts.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

using namespace ui;

constexpr std::size_t kShownIdentityLength = 16;
constexpr ByOrientation<float> kFilmWidth{860, 640};
constexpr ByOrientation<float> kModePictureSize{128, 100};
constexpr float kFilmAspect = 0.6f;
constexpr ByOrientation<float> kModeTileWidth{280, 220};
constexpr float kFrameMargin = 20;
/// The views of the two graphics, whose pictures are 3:2.
constexpr ByOrientation<float> kQualityPreview{330, 270};
/// What the choice that is not taken shows of its view.
constexpr float kOtherChoiceAlpha = 0.55f;

constexpr std::array<const char*, 3> kModeNames{"settings_control_icon_touch", "settings_control_help_action",
                                                "settings_control_finger_touch"};
constexpr std::array<const char*, 3> kModePictures{"glyph_mode_ring", "glyph_mode_helper", "glyph_mode_tap"};

Element VolumeRow(const char* name, std::string_view key, std::string_view glyph, Handle<Slider>& slider) {
    return Row(Picture(glyph, kIconSize).Named("Glyph"),
               Text(key, kNameText.Left()).Named("Caption").Width({300, 230}),
               SliderBar().Named("Slider").Bind(slider).Wide())
        .Named(name)
        .Gap(kGap)
        .Wide();
}

/// A choice of graphics: a view of the meadow drawn that way, and its name.
Element QualityChoice(std::string_view key, std::string_view preview, const char* name,
                      Handle<Image>& image) {
    return Tab(key)
        .Named(name)
        .Holding({Picture(preview, kQualityPreview).Named("Preview").Bind(image)})
        .Then([](Node& tab) { tab.Require<StackLayout>().SetAxis(kVertical); })
        .Share();
}

}  // namespace

// ---- Quality

void SettingsQualitySelector::Init(bool isLow) {
    isCurrentLow = isLow;
    m_Choices->Select(isLow ? 0 : 1);
    ShowChoice();
}

void SettingsQualitySelector::OnButtonPressed(bool isLow) {
    if (isLow == isCurrentLow) return;
    isCurrentLow = isLow;
    m_Choices->Select(isLow ? 0 : 1);
    ShowChoice();
    evChanged.RaiseGuarded(isLow ? 0 : 1);
}

void SettingsQualitySelector::ShowChoice() const {
    // The view of the choice that is not taken is dimmed.
    m_ButtonLowImage->SetColor(Color::White().WithAlpha(isCurrentLow ? 1 : kOtherChoiceAlpha));
    m_ButtonHighImage->SetColor(Color::White().WithAlpha(isCurrentLow ? kOtherChoiceAlpha : 1));
}

// ---- Main

Element SettingsDialog_MainPanel::Make() {
    return Element(
               "MainPanel",
               [](Node& node) {
                   node.Add<LayersLayout>();
                   auto& panel = node.Add<SettingsDialog_MainPanel>();
                   auto& quality = node.Add<SettingsQualitySelector>();
                   panel.m_QualitySelector = quality;
                   // Upright the volumes stand over the graphics, on its side beside them; each in the middle
                   // of the room below its heading.
                   Stack(Well(Text("settings_volume", kHeadingText).Named("VolumeTitle"), Spacer().Tall(),
                              Column(VolumeRow("Sound", "settings_sound", "glyph_sound", panel.m_SoundVolume),
                                     VolumeRow("Music", "settings_music", "glyph_music", panel.m_MusicVolume),
                                     VolumeRow("Voice", "settings_voice", "glyph_voice", panel.m_VoiceVolume))
                                  .Gap({kLargeGap, kGap})
                                  .Wide(),
                              Spacer().Tall())
                             .Named("Volumes")
                             .Gap(kGap)
                             .Fill(),
                         Well(Text("settings_quality", kHeadingText).Named("QualityTitle"), Spacer().Tall(),
                              Tabs(QualityChoice("settings_quality_low", "settings_quality_low", "Low",
                                                 quality.m_ButtonLowImage),
                                   QualityChoice("settings_quality_high", "settings_quality_high", "High",
                                                 quality.m_ButtonHighImage))
                                  .Named("Quality")
                                  .Bind(quality.m_Choices)
                                  .Wide(),
                              Spacer().Tall())
                             .Named("Graphics")
                             .Gap(kGap)
                             .Fill())
                       .Gap(kGap)
                       .Padded(Padding::Symmetric(kGap, kGap))
                       .Fill()
                       .AddTo(node);
                   for (Slider* slider :
                        {panel.m_SoundVolume.Get(), panel.m_MusicVolume.Get(), panel.m_VoiceVolume.Get()})
                       slider->SetRange(0, 1);
                   panel.m_SoundVolume->evChanged.Connect(panel, &SettingsDialog_MainPanel::OnSoundVolume);
                   panel.m_MusicVolume->evChanged.Connect(panel, &SettingsDialog_MainPanel::OnMusicVolume);
                   panel.m_VoiceVolume->evChanged.Connect(panel, &SettingsDialog_MainPanel::OnVoiceVolume);
                   quality.m_Choices->evSelected.Connect(
                       quality, [&quality](int index) { quality.OnButtonPressed(index == 0); });
                   quality.evChanged.Connect(panel, &SettingsDialog_MainPanel::OnQualityButtonToggle);
               })
        .Fill();
}

void SettingsDialog_MainPanel::UpdateContext() {
    updatingContext = true;
    if (const auto& sound = SoundProxy::Instance()) {
        m_SoundVolume->SetValue(sound->SfxVolume());
        m_MusicVolume->SetValue(sound->MusicVolume());
        m_VoiceVolume->SetValue(sound->VoiceVolume());
    }
    const auto& player = Player::Instance();
    m_QualitySelector->Init(player && player->GetQualityLevel() == 0);
    updatingContext = false;
}

void SettingsDialog_MainPanel::OnSoundVolume(float volume) {
    if (updatingContext) return;
    if (const auto& sound = SoundProxy::Instance()) sound->SetSfxVolume(volume);
}

void SettingsDialog_MainPanel::OnMusicVolume(float volume) {
    if (updatingContext) return;
    if (const auto& sound = SoundProxy::Instance()) sound->SetMusicVolume(volume);
}

void SettingsDialog_MainPanel::OnVoiceVolume(float volume) {
    if (updatingContext) return;
    if (const auto& sound = SoundProxy::Instance()) sound->SetVoiceVolume(volume);
}

void SettingsDialog_MainPanel::OnQualityButtonToggle(int level) {
    if (updatingContext) return;
    if (const auto& player = Player::Instance()) player->SetQualityLevel(level);
}

// ---- Controls

void SettingsControlSelector::Init(int currentIndex, bool vertical) {
    m_Move.Kill();
    current = std::clamp(currentIndex, 0, static_cast<int>(m_Buttons.size()) - 1);
    isVertical = vertical;
    m_SelectionFrame->Parent()->Require<Box>().RebuildLayout();
    PlaceFrame(PlaceOf(current).Center());
    Settle();
}

void SettingsControlSelector::OnSelectionChange(int index) {
    // The frame's way is not cut short, and the current one is chosen already. The buttons keep their look
    // meanwhile, so that none seems locked.
    if (m_Moving || index == current || index < 0 || index >= static_cast<int>(m_Buttons.size())) return;
    current = index;
    m_Moving = true;
    m_SelectionArrow->SetActive(false);
    const Vec2 from = m_SelectionFrame->Require<Box>().AnchoredPosition();
    const Vec2 to = PlaceOf(index).Center();
    m_Move.Kill();
    m_Move = Tween::Play(
        *this, Motion::Sequence(
                   {Motion::Between<float>(0, 1, kMoveSeconds, Ease::OutExpo,
                                           [this, from, to](float t) { PlaceFrame(from + (to - from) * t); }),
                    Motion::Call([this] { Settle(); })}));
    evSelected.RaiseGuarded(index);
}

Rect SettingsControlSelector::PlaceOf(int index) const {
    const Box& button = m_Buttons[static_cast<std::size_t>(index)]->GetNode().Require<Box>();
    const Node& parent = *m_SelectionFrame->Parent();
    const Rect within = parent.Require<Box>().LocalRect();
    const Rect rect =
        (parent.LocalToWorld().Inverse() * button.GetNode().LocalToWorld()).Bounds(button.LocalRect());
    return Rect::FromSize(rect.min - within.min, rect.max - rect.min);
}

void SettingsControlSelector::PlaceFrame(Vec2 center) {
    const Rect place = PlaceOf(current);
    Box& frame = m_SelectionFrame->Require<Box>();
    frame.SetAnchors(Spot::kBottomLeft, Spot::kBottomLeft).SetPivot(Spot::kCenter);
    frame.SetSizeDelta(place.max - place.min + Vec2(kFrameMargin, kFrameMargin));
    frame.SetAnchoredPosition(center);
}

void SettingsControlSelector::Settle() {
    m_Moving = false;
    const Rect place = PlaceOf(current);
    Box& arrow = m_SelectionArrow->Require<Box>();
    arrow.SetAnchors(Spot::kBottomLeft, Spot::kBottomLeft).SetPivot(Spot::kTop);
    arrow.SetAnchoredPosition({place.Center().x, place.min.y - kFrameMargin / 2});
    m_SelectionArrow->SetActive(true);
}

Element SettingsDialog_ControlsPanel::Make() {
    return Element(
               "ControlsPanel",
               [](Node& node) {
                   node.Add<LayersLayout>();
                   auto& panel = node.Add<SettingsDialog_ControlsPanel>();
                   auto& selector = node.Add<SettingsControlSelector>();
                   panel.m_ControlSelector = selector;
                   std::vector<Element> modes;
                   selector.m_Buttons.resize(kModeNames.size());
                   for (std::size_t i = 0; i < kModeNames.size(); ++i) {
                       modes.push_back(
                           Tappable(Tile(Picture(kModePictures[i], kModePictureSize).Named("Picture"),
                                         Text(kModeNames[i], kNameText).Named("Name"))
                                        .Named(fmt::format("Mode {}", i + 1))
                                        .Width(kModeTileWidth))
                               .Bind(selector.m_Buttons[i]));
                   }
                   Stack(Layers(Row()
                                    .Holding(modes)
                                    .Named("Modes")
                                    .Gap(kGap)
                                    .Padded(Padding::Symmetric(kSmallGap, kIconSize * 0.75f))
                                    .Bind(selector.m_LayoutRoot),
                                Element("Frame",
                                        [](Node& frame) {
                                            frame.Require<Box>().SetIgnoresLayout(true);
                                            frame.Add<Backdrop>(KitSprite("glyph_selection_frame"))
                                                .SetTapTarget(false);
                                        })
                                    .Bind(selector.m_SelectionFrame),
                                Picture("glyph_arrow_down", kIconSize)
                                    .Named("Arrow")
                                    .Bind(selector.m_SelectionArrow)
                                    .Then([](Node& arrow) { arrow.Require<Box>().SetIgnoresLayout(true); }))
                             .Named("Selector"),
                         Column(Well(Element("Film",
                                             [&panel](Node& film) {
                                                 ClipPlayer& player = film.Add<ClipPlayer>();
                                                 player.SetTapTarget(false);
                                                 panel.m_VideoPlayer = player;
                                             })
                                         .Width(kFilmWidth)
                                         .Height({kFilmWidth.vertical * kFilmAspect,
                                                  kFilmWidth.horizontal * kFilmAspect})),
                                Text(kBodyText).Named("Caption").Bind(panel.m_Caption).Wide())
                             .Gap(kSmallGap)
                             .Wide())
                       .Gap(kGap)
                       .Padded(Padding::Symmetric(kGap, kGap))
                       .Fill()
                       .AddTo(node);
                   for (std::size_t i = 0; i < selector.m_Buttons.size(); ++i) {
                       const int mode = static_cast<int>(i);
                       selector.m_Buttons[i]->evClicked.Connect(
                           selector, [&selector, mode] { selector.OnSelectionChange(mode); });
                   }
                   selector.evSelected.Connect(panel, &SettingsDialog_ControlsPanel::OnActionButtonToggle);
                   for (ControlMode mode :
                        {ControlMode::IconTouch, ControlMode::HelpAction, ControlMode::FingerTouch})
                       panel.m_TutorialVideos[static_cast<std::size_t>(mode)] = TutorialClip(mode);
               })
        .Fill();
}

void SettingsDialog_ControlsPanel::UpdateContext(bool isVertical) {
    updatingContext = true;
    const auto& player = Player::Instance();
    const int mode = static_cast<int>(player ? player->GetControlMode() : ControlMode::FingerTouch);
    m_ControlSelector->Init(mode, isVertical);
    updatingContext = false;
    PlayVideo(mode);
}

void SettingsDialog_ControlsPanel::OnActionButtonToggle(int mode) {
    if (!updatingContext) {
        if (const auto& player = Player::Instance()) player->SetControlMode(static_cast<ControlMode>(mode));
    }
    PlayVideo(mode);
}

void SettingsDialog_ControlsPanel::PlayVideo(int mode) {
    const std::size_t index = static_cast<std::size_t>(std::clamp(mode, 0, 2));
    m_VideoPlayer->Stop();
    m_VideoPlayer->Play(m_TutorialVideos[index]);
    m_Caption->SetText(Lang::GetString(TutorialCaptionKey(static_cast<ControlMode>(index))));
}

// ---- Profile

std::string SettingsDialog_ProfilePanel::IdentityText(std::string_view identity) {
    std::string shown(identity.substr(0, kShownIdentityLength));
    if (identity.size() > kShownIdentityLength) shown += "...";
    return Lang::GetString("setting_id") + " " + shown;
}

void SettingsDialog_ProfilePanel::UpdateContext(bool isVertical) {
    if (!m_Avatar3D) {
        m_Avatar3D = Avatar3D::AddTo(*m_AvatarHolder);
        m_Avatar3D->SetCameraIncline();
    }
    m_Avatar3D->GetNode().SetActive(true);
    m_Avatar3D->SetActive(true);
    HedgehogClothes& clothes = m_Avatar3D->GetHedgehogClothes();
    clothes.ClearClothes();
    if (const auto& hedgehog = Hedgehog::Instance()) {
        for (Data::ClothesType type :
             {Data::ClothesType::Vest, Data::ClothesType::Hat, Data::ClothesType::Boots}) {
            if (const auto worn = hedgehog->GetClothes(type)) clothes.SetClothes(*worn);
        }
    }

    const GameServices& services = Service<GameServices>();
    const bool signedIn = services.IsAuthenticated();
    m_PlayerNicknameLabel->GetNode().SetActive(isVertical || signedIn);
    m_PlayerNicknameLabel->SetText(signedIn ? services.UserName() : Lang::GetString("playername_desc"));
    const auto& player = Player::Instance();
    m_PlayerLevelLabel->SetText(std::to_string(player ? player->Level() : 0));
    m_PlayerDecorLabel->SetText(std::to_string(player ? player->Comfort().Value() : 0));
    m_UserIdLabel->SetText(IdentityText(Utils::GetComplexUserIDString()));
    m_AppVersionLabel->SetText(
        Lang::GetReplaceString("app_version", "__APP_VERSION__", Corvane::ApplicationVersion()));
}

void SettingsDialog_ProfilePanel::ClearAvatar3D() {
    if (m_Avatar3D) m_Avatar3D->GetNode().Destroy();
    m_Avatar3D = nullptr;
}

void SettingsDialog_ProfilePanel::OnCopyUserIdButtonClick() {
    if (const auto& sound = SoundProxy::Instance()) sound->PlaySFX("dialog");
    Service<Device>().SetClipboard(Utils::GetComplexUserIDString());
    if (const auto& fade = FadeAway::Instance())
        fade->Message(Lang::GetString("copy_to_buffer"), FadeAway::FontColor::GREEN,
                      FadeAway::FontSize::LARGE);
}

void SettingsDialog_ProfilePanel::OnFeedbackButtonClick() {
    Utils::ShowContactSupportEmailWindow();
}

}  // namespace quoffles
