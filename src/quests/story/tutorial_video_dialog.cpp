/*
 * Shows the looping clip and the caption that fit the player's control mode, on a card with one
 * button that dismisses it. Building the card prepares a clip for each mode; each showing then
 * picks one by the current mode, and closing stops it. Showing and closing also each report an
 * event and an analytics stage.
 */
#include "quests/story/tutorial_video_dialog.h"

#include "core/analytics/halvorn_analytics.h"
#include "core/analytics/stages.h"
#include "engine/text/label.h"
#include "quests/story/tutorial_clips.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

/// On its side the caption beside it keeps room for lines of a few words.
constexpr ByOrientation<float> kFilmWidth{900, 960};
/// The clips are five by three.
constexpr float kFilmAspect = 0.6f;

}  // namespace

void TutorialVideoDialog::Open(const ShowTutorialVideo& /*request*/) {
    Show();
}

void TutorialVideoDialog::BuildCard(ui::Card& card) {
    // The mode's numeric value is the slot, and DialogWillShow looks clips up the same way, so a
    // mode left out here would have no film to play.
    for (ControlMode mode : {ControlMode::IconTouch, ControlMode::HelpAction, ControlMode::FingerTouch})
        videoTutorials[static_cast<int>(mode)] = TutorialClip(mode);
    // The film is 900 by 540 upright and 960 by 576 on its side, which keeps the proportions of
    // the clips' 10 by 6 frame.
    card.Title("tutorial_video_title")
        .Body(
            Stack(Well(Element("Film",
                               [this](Node& node) {
                                   ClipPlayer& player = node.Add<ClipPlayer>();
                                   player.SetTapTarget(false);
                                   _videoPlayer = player;
                               })
                           .Width(kFilmWidth)
                           .Height({kFilmWidth.vertical * kFilmAspect, kFilmWidth.horizontal * kFilmAspect})),
                  Column(Text(kBodyText).Named("Caption").Bind(m_Caption).Wide(),
                         TextButton("bt_cool").Named("Ok").OnClick(*this, [this] { Dismiss(); }))
                      .Wide()));
}

void TutorialVideoDialog::DialogWillShow() {
    // Read anew at each showing, so a changed mode gets its own film; without a player the last
    // value stays.
    if (const auto& player = Player::Instance()) m_Mode = player->GetControlMode();
    const int index = static_cast<int>(m_Mode);
    // Needs the film element built first, as the handle is used unchecked here.
    _videoPlayer->Play(videoTutorials[index]);
    m_Caption->SetText(Lang::GetString(TutorialCaptionKey(m_Mode)));
    SwipePanelDialog::DialogWillShow();
    Corvane::SendEvent("Tutorial Video Show");
    if (const auto& analytics = HalvornAnalytics::Instance())
        analytics->SendStage(Analytics::Stages::FIRST_CLICK);
}

void TutorialVideoDialog::DialogDidClose(bool dismissed) {
    SwipePanelDialog::DialogDidClose(dismissed);
    // The clips loop and so never end by themselves.
    if (_videoPlayer) _videoPlayer->Stop();
    Corvane::SendEvent("Tutorial Video Closed");
    if (const auto& analytics = HalvornAnalytics::Instance())
        analytics->SendStage(Analytics::Stages::VIDEO_DONE);
}

}  // namespace quoffles
