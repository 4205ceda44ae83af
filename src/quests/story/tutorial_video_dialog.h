#pragma once

#include <array>

#include "economy/player/player.h"
#include "engine/widgets/clip_player.h"
#include "quests/story/story_requests.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Label;

/// Shows how the player's control mode commands the hedgehog, as a little film that loops, and tells the
/// analytics when it is shown and when it has closed.
class TutorialVideoDialog final : public SwipePanelDialog {
public:
    void Open(const ShowTutorialVideo& request);

    /// The clip of each control mode, by its number.
    std::array<MovieClip, 3> videoTutorials;
    /// The mode whose clip is shown.
    ControlMode ShownMode() const { return m_Mode; }

    void UpdateContext() override {}

private:
    void BuildCard(ui::Card& card) override;
    void DialogWillShow() override;
    void DialogDidClose(bool dismissed) override;

    Handle<ClipPlayer> _videoPlayer;
    Handle<Label> m_Caption;
    ControlMode m_Mode = ControlMode::FingerTouch;
};

}  // namespace quoffles
