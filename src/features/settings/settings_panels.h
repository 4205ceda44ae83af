#pragma once

#include <array>

#include "economy/player/player.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/widgets/clip_player.h"
#include "ui/kit/element.h"

namespace quoffles {

class Button;
class Image;
class Label;
class Slider;
class Avatar3D;

namespace ui {
class TabsView;
}

/// Low or high graphics, as two tabs with a view of each: the current one is chosen and shows its view
/// whole, and only the other, dimmed, can be pressed.
class SettingsQualitySelector final : public Component {
public:
    Handle<ui::TabsView> m_Choices;
    Handle<Image> m_ButtonLowImage;
    Handle<Image> m_ButtonHighImage;
    bool isCurrentLow = false;

    void Init(bool isLow);
    /// Changes the choice and announces it, only when it differs.
    void OnButtonPressed(bool isLow);

    /// With the chosen level: 0 is low.
    Signal<int> evChanged;

private:
    void ShowChoice() const;
};

/// The sound volumes and the graphics quality.
class SettingsDialog_MainPanel final : public Component {
public:
    static ui::Element Make();

    Handle<Slider> m_SoundVolume;
    Handle<Slider> m_MusicVolume;
    Handle<Slider> m_VoiceVolume;
    Handle<SettingsQualitySelector> m_QualitySelector;

    /// Puts the controls to the settings without writing anything back.
    void UpdateContext();

    void OnSoundVolume(float volume);
    void OnMusicVolume(float volume);
    void OnVoiceVolume(float volume);
    void OnQualityButtonToggle(int level);

private:
    bool updatingContext = false;
};

/// One button for each control mode, in mode order, and a frame that glides to the chosen one with an arrow
/// below it that points at the film.
class SettingsControlSelector final : public Component {
public:
    static constexpr float kMoveSeconds = 0.4f;

    std::vector<Handle<Button>> m_Buttons;
    Handle<Node> m_LayoutRoot;
    Handle<Node> m_SelectionFrame;
    Handle<Node> m_SelectionArrow;
    int current = 0;
    bool isVertical = true;

    /// Places the frame at once; the buttons stand in a row either way.
    void Init(int currentIndex, bool isVertical);
    /// The player pressed the button of mode `index`: the frame glides there.
    void OnSelectionChange(int index);

    /// With the mode's number.
    Signal<int> evSelected;

private:
    /// Where the button lies in the frame's parent, as the offset of a box anchored at its lower left.
    Rect PlaceOf(int index) const;
    void PlaceFrame(Vec2 center);
    void Settle();

    Tween m_Move;
    bool m_Moving = false;
};

/// How taps command the hedgehog, with the film of the chosen way.
class SettingsDialog_ControlsPanel final : public Component {
public:
    static ui::Element Make();

    Handle<SettingsControlSelector> m_ControlSelector;
    std::array<MovieClip, 3> m_TutorialVideos;
    Handle<ClipPlayer> m_VideoPlayer;
    Handle<Label> m_Caption;

    void UpdateContext(bool isVertical);
    void OnActionButtonToggle(int mode);

private:
    void PlayVideo(int mode);

    bool updatingContext = false;
};

/// The player: the hedgehog in its clothes, name, level, comfort, identity, version, language, the mail to
/// the makers and the sign-in to the game services.
class SettingsDialog_ProfilePanel final : public Component {
public:
    Handle<Label> m_PlayerNicknameLabel;
    Handle<Label> m_PlayerLevelLabel;
    Handle<Label> m_PlayerDecorLabel;
    Handle<Label> m_UserIdLabel;
    Handle<Label> m_AppVersionLabel;
    Handle<Node> m_AvatarHolder;
    Handle<Avatar3D> m_Avatar3D;

    void UpdateContext(bool isVertical);
    /// Forgets the portrait, so that the next refresh makes a new one.
    void ClearAvatar3D();

    void OnCopyUserIdButtonClick();
    void OnFeedbackButtonClick();

    /// "setting_id", a space and the identity, cut to 16 characters and "..." when longer.
    static std::string IdentityText(std::string_view identity);
};

}  // namespace quoffles
