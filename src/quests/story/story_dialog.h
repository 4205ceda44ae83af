#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "quests/story/story_requests.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/board_lock.h"

namespace quoffles {

class Animator;
class Button;
class Image;
class Label;

/// One line of a story, parsed.
struct StoryPart {
    bool isLeft = false;
    /// Empty for the silent side of a line with a single speaker.
    std::string leftSpriteName;
    std::string rightSpriteName;
    /// The words, in the player's language.
    std::string text;
    /// Only the speaker is there.
    bool isMonologue = false;

    /// "side portrait key [listener]", fields split on single blanks. Throws for fewer than three fields.
    static StoryPart Parse(std::string_view line);
};

/// A short comic conversation over the valley: the speakers' portraits at the sides and a bubble of words
/// that points at the one who speaks. Each tap shows the next line; a portrait that changes goes through a
/// little emotion first. After the last line the dialog leaves through its "finish" animation, and at its end
/// raises evStoryDidFinish. It hides the dialogs below it while it is open (PUSH).
///
/// The steps are driven by its animations: "Started" when it has come in, "TextLinked" when the bubble has
/// turned to the speaker, "LoadSprites" in the middle of an emotion and "Finished" at the end of "finish".
class StoryDialog final : public BaseDialog {
public:
    /// A tap sooner than this after the dialog has shown does nothing.
    static constexpr float kInputDelaySeconds = 1.5f;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kLinkSeconds = 0.3f;
    static constexpr float kEmotionSeconds = 0.36f;
    static constexpr float kFinishSeconds = 0.4f;

    /// Sets the story and shows it. A story without a valid line is refused: it is logged and counts as told
    /// at once, so that nobody waits for it.
    void Open(const ShowQuestStoryDialog& request);

    /// Stores the lines, goes back to the first and empties the bubble. Lines of fewer than three fields are
    /// dropped with an error.
    void story(std::vector<std::string> lines);
    const std::vector<std::string>& story() const { return m_Story; }

    /// Raised once when the story ends, after which all its handlers are dropped. Also raised when the dialog
    /// is closed in any other way before that.
    Signal<> evStoryDidFinish;

    // ---- Steps, from the animations and the tap
    void Started();
    void TextLinked();
    void LoadSprites();
    void Finished();
    /// The tap on the dialog: the next line, or after the last one the way out.
    void NextPart();

    bool visible() const { return GetNode().IsActiveSelf(); }
    void visible(bool value) { GetNode().SetActive(value); }

    DialogPresentationMode PresentationMode() const override { return DialogPresentationMode::PUSH; }
    void UpdateContext() override;
    /// Starts the way out, as a tap after the last line does.
    void OnBackKey() override;

    int Index() const { return m_Index; }

    // The parts, for the tests and the animations.
    Handle<Image> leftJoy;
    Handle<Image> rightJoy;
    Handle<Image> leftLight;
    Handle<Image> rightLight;
    Handle<Image> arrow;
    Handle<Label> popupText;
    /// Covers the whole dialog; a tap on it is NextPart.
    Handle<Button> button;
    /// The dialog's own: "isLeft", "linkText" and "finish".
    Handle<Animator> animator;
    /// Each portrait's: "leftEmotion" and "rightEmotion".
    Handle<Animator> leftAnimator;
    Handle<Animator> rightAnimator;

private:
    void Build() override;
    bool IsRefreshOnOrientationChanged() const override { return true; }
    bool IsVisible() const override { return visible(); }
    void SetVisible(bool value) override { visible(value); }
    void DialogShow() override;
    void DialogHide() override;
    void DialogDidShow() override;
    void DialogDidClose(bool dismissed) override;

    void Arrange(bool vertical);
    /// Shows the line at the index: the first time after a show or a turn, or after a tap.
    void ParseString(bool firstTime);
    void SetText(std::string_view text);
    /// Turns the bubble's tail toward the side that speaks.
    void PointAtSpeaker();
    /// Plays "finish", once a showing.
    void Leave();
    void RaiseFinished();
    Routine EnableButtonLater();

    std::vector<std::string> m_Story;
    StoryPart m_StoryPart;
    int m_Index = 0;
    /// evStoryDidFinish has been raised for the story being shown.
    bool m_FinishRaised = true;
    /// The way out has begun.
    bool m_Leaving = false;
    Handle<Node> m_Stage;
    Handle<Node> m_Bubble;
    Handle<Image> m_BubbleTail;
    Routine m_ButtonDelay;
    BoardLock m_BoardLock;
};

}  // namespace quoffles
