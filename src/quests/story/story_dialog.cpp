/*
 * Plays a conversation line by line over the dimmed screen, with two portraits, a bubble that
 * points at the speaker and a tap for the next line. The story is kept as raw lines with an index,
 * and the line being told is parsed into m_StoryPart, which the drawing methods read. Animator
 * events drive much of the flow: a tap sets triggers, and the clips call back at set moments to
 * swap faces, change the text or end the dialog. Whichever way it ends, the finish event is raised
 * once per story.
 */
#include "quests/story/story_dialog.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/art.h"
#include "ui/kit/theme.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

/// The lower part of the screen that the conversation takes, upright and on its side.
constexpr Vec2 kStageHeight{1060, 660};
/// The portraits' side, upright and on its side.
constexpr Vec2 kPortraitSize{500, 400};
constexpr float kLightScale = 1.35f;
constexpr float kMargin = 30;
/// Upright the bubble stands over the portraits, on its side between them.
constexpr Vec2 kBubbleHeight{430, 440};
constexpr Padding kTextPadding{.left = 56, .right = 56, .top = 40, .bottom = 56};
constexpr ui::TextStyle kWordsText = ui::TextStyle::Of(46, ui::kInkLook, 1.15f);
/// Whoever listens is a little in the shade.
constexpr Color kListenerTint{0.78f, 0.76f, 0.74f, 1};

// Splits a line at single blanks into side, speaker's portrait, text key and, if there is a fourth
// field, the listener's portrait. "left a key b" gives left a, right b; "right a key b" gives left
// b, right a; "left a key" is a monologue with an empty right name. A first word other than "left"
// counts as right, and two blanks in a row make an empty field that shifts the rest.
StoryPart Parsed(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = line.find(' ', start);
        fields.emplace_back(line.substr(start, blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    if (fields.size() < 3)
        throw std::invalid_argument("A story line needs a side, a portrait and a text: '" +
                                    std::string(line) + "'");
    StoryPart part;
    part.isLeft = fields[0] == "left";
    part.isMonologue = fields.size() == 3;
    const std::string& listener = fields.size() > 3 ? fields[3] : std::string();
    part.leftSpriteName = part.isLeft ? fields[1] : listener;
    part.rightSpriteName = part.isLeft ? listener : fields[1];
    part.text = Lang::GetString(fields[2]);
    return part;
}

/// A portrait breathes while it waits, and an emotion squashes it and pops it back with its new face.
void AddPortraitAnimator(Handle<Animator>& handle, Node& portrait, const std::string& trigger,
                         StoryDialog& dialog) {
    // Width is 2 minus height, so a portrait grows as much wider as it gets shorter: at 0.82 high
    // it is 1.18 wide. Both tracks keep the sign of the current x scale, or the mirrored portrait
    // would flip round. The new face is loaded halfway through the emotion, when the squash is
    // deepest.
    Animator& animator = portrait.Add<Animator>();
    const float e = StoryDialog::kEmotionSeconds;
    animator
        .AddState("Idle", AnimationClip(2.4f).Looping().Track<float>(
                              {{0, 1}, {1.2f, 1.025f}, {2.4f, 1}},
                              [&portrait](float s) {
                                  const float side = portrait.Scale().x < 0 ? -1.0f : 1.0f;
                                  portrait.SetScale({side * (2 - s), s});
                              }))
        .AddState("Emotion",
                  AnimationClip(e)
                      .Track<float>({{0, 1}, {e * 0.5f, 0.82f, Ease::InQuad}, {e, 1, Ease::OutBack}},
                                    [&portrait](float s) {
                                        const float side = portrait.Scale().x < 0 ? -1.0f : 1.0f;
                                        portrait.SetScale({side * (2 - s), s});
                                    })
                      .Event(e * 0.5f, "LoadSprites"))
        .AddTransition({.from = "Idle", .to = "Emotion", .trigger = trigger})
        .AddTransition({.from = "Emotion", .to = "Idle", .atEnd = true});
    animator.evEvent.Connect(dialog, [&dialog](const std::string& name) {
        if (name == "LoadSprites") dialog.LoadSprites();
    });
    handle = animator;
}

}  // namespace

StoryPart StoryPart::Parse(std::string_view line) {
    return Parsed(line);
}

// ---- The story

void StoryDialog::Open(const ShowQuestStoryDialog& request) {
    // Listeners of evStoryDidFinish must be connected before this call: if no line survives
    // parsing, the finish is raised right here and the dialog isn't shown.
    story(request.story);
    if (m_Story.empty()) {
        Log::Error("StoryDialog: a story without a line to tell");
        m_FinishRaised = false;
        RaiseFinished();
        return;
    }
    Show();
}

// Tries each line and keeps those that parse, so one bad line costs only itself and the later
// parsing in ParseString works on lines that have passed. The text label may not be built yet,
// hence the check before it is cleared.
void StoryDialog::story(std::vector<std::string> lines) {
    m_Story.clear();
    for (std::string& line : lines) {
        try {
            (void)Parsed(line);
            m_Story.push_back(std::move(line));
        } catch (const std::exception& error) {
            Log::Error("StoryDialog: {}", error.what());
        }
    }
    m_Index = 0;
    m_FinishRaised = false;
    if (popupText) SetText("");
}

// ---- Showing a line

void StoryDialog::UpdateContext() {
    // Lays out and tells the current line again without moving the index, with neither sound nor
    // emotion, so a new layout doesn't lose the place in the story.
    Arrange(IsVerticalOrientation());
    ParseString(true);
}

void StoryDialog::ParseString(bool firstTime) {
    // An empty story must return before the clamp, whose upper bound would be -1, below its lower
    // one.
    if (m_Story.empty()) return;
    m_Index = std::clamp(m_Index, 0, static_cast<int>(m_Story.size()) - 1);
    if (firstTime) {
        m_StoryPart = Parsed(m_Story[m_Index]);
        LoadSprites();
    } else {
        if (const auto& sound = SoundProxy::Instance()) {
            sound->PlaySFX(Service<Random>().Range(0, 1) == 0 ? "story_n1" : "story_n2");
        }
        // The old part is copied before it is overwritten, because only a side whose portrait name
        // changed plays its emotion. That clip then loads the sprites for both sides. If neither
        // name changed, no clip will do so, and the sprites are loaded at once to move the light
        // to the new speaker.
        const StoryPart before = m_StoryPart;
        m_StoryPart = Parsed(m_Story[m_Index]);
        const bool leftChanged = before.leftSpriteName != m_StoryPart.leftSpriteName;
        const bool rightChanged = before.rightSpriteName != m_StoryPart.rightSpriteName;
        if (leftChanged) leftAnimator->SetTrigger("leftEmotion");
        if (rightChanged) rightAnimator->SetTrigger("rightEmotion");
        if (!leftChanged && !rightChanged) LoadSprites();
    }
    // The text isn't set here: the Link clip does it through TextLinked, halfway through its nod.
    animator->SetTrigger("linkText");
    animator->Set("isLeft", m_StoryPart.isLeft ? 1 : 0);
}

// In a monologue the silent side is hidden and its empty sprite name isn't looked up. With two
// portraits, both conditions hold and both sides show.
void StoryDialog::LoadSprites() {
    const bool leftShown = !(m_StoryPart.isMonologue && !m_StoryPart.isLeft);
    const bool rightShown = !(m_StoryPart.isMonologue && m_StoryPart.isLeft);
    leftJoy->SetEnabled(leftShown);
    rightJoy->SetEnabled(rightShown);
    if (leftShown) Images::GetImage(leftJoy, m_StoryPart.leftSpriteName);
    if (rightShown) Images::GetImage(rightJoy, m_StoryPart.rightSpriteName);
    // The one who speaks is in the light.
    leftJoy->SetColor(m_StoryPart.isLeft ? Color::White() : kListenerTint);
    rightJoy->SetColor(m_StoryPart.isLeft ? kListenerTint : Color::White());
}

// Called when the opening clip ends. The arrow also serves as the sign that the story may be left
// by tapping, which NextPart checks.
void StoryDialog::Started() {
    arrow->SetEnabled(true);
    animator->Set("isLeft", m_StoryPart.isLeft ? 1 : 0);
    SetText(m_StoryPart.text);
}

// Runs while the bubble is at its smallest, so text, alignment and tail change together. The text
// leans to the speaker's side, except in Japanese, where it stays on the left.
void StoryDialog::TextLinked() {
    const bool left = m_StoryPart.isLeft || Lang::GetLocale() == Lang::Locale::JA;
    popupText->SetAlign(left ? TextAlign::Left : TextAlign::Right);
    SetText(m_StoryPart.text);
    PointAtSpeaker();
}

void StoryDialog::PointAtSpeaker() {
    // Down to the portrait upright, across to it on its side.
    Box& tail = m_BubbleTail->GetBox();
    // Upright, the tail sits on the bubble's bottom edge, at 0.2 of its width for the left speaker
    // and 0.8 for the right. On its side, it sits on the left or right edge, 0.3 of the way up.
    // The scale's sign mirrors it for the other speaker.
    const bool vertical = IsVerticalOrientation();
    const float side = m_StoryPart.isLeft ? -1.0f : 1.0f;
    if (vertical) {
        tail.SetAnchors({0.5f + side * 0.3f, 0}, {0.5f + side * 0.3f, 0});
        tail.GetNode().SetRotation(90);
        tail.GetNode().SetScale({1, -side});
    } else {
        tail.SetAnchors({m_StoryPart.isLeft ? 0.0f : 1.0f, 0.3f}, {m_StoryPart.isLeft ? 0.0f : 1.0f, 0.3f});
        tail.GetNode().SetRotation(0);
        tail.GetNode().SetScale({-side, 1});
    }
    tail.SetAnchoredPosition({0, 0});
    leftLight->SetAlpha(m_StoryPart.isLeft ? 1.0f : 0.0f);
    rightLight->SetAlpha(m_StoryPart.isLeft ? 0.0f : 1.0f);
}

void StoryDialog::SetText(std::string_view text) {
    popupText->SetText(text);
}

// With three lines the index runs 0, 1, 2; the next tap makes it 3, and it is put back to 2 so
// that it still names a line. That tap leaves only if the arrow is shown, so a tap during the
// opening doesn't end a one-line story.
void StoryDialog::NextPart() {
    ++m_Index;
    if (m_Index < static_cast<int>(m_Story.size())) {
        ParseString(false);
        return;
    }
    m_Index = static_cast<int>(m_Story.size()) - 1;
    if (arrow->IsEnabled()) Leave();
}

// Unlike a tap, this skips the lines that remain and doesn't wait for the arrow.
void StoryDialog::OnBackKey() {
    Leave();
}

// Only starts the closing clip; the dialog is dismissed when that clip raises "Finished". The flag
// keeps further taps or back keys from starting it again, until DialogShow resets it.
void StoryDialog::Leave() {
    if (m_Leaving) return;
    m_Leaving = true;
    arrow->SetEnabled(false);
    leftLight->SetAlpha(0);
    rightLight->SetAlpha(0);
    animator->SetTrigger("finish");
}

void StoryDialog::Finished() {
    // Listeners hear of the end before the dialog is dismissed. The raise in DialogDidClose then
    // does nothing.
    RaiseFinished();
    Dismiss();
}

void StoryDialog::RaiseFinished() {
    if (m_FinishRaised) return;
    // The flag is set before raising, so a listener that closes the dialog can't cause a second
    // raise. Listeners are dropped afterwards and must connect again for another story.
    m_FinishRaised = true;
    evStoryDidFinish.Raise();
    evStoryDidFinish.DisconnectAll();
}

// ---- Around the dialog

void StoryDialog::DialogShow() {
    m_Leaving = false;
    visible(true);
    // The lock is held from here until DialogHide releases it, so the two must stay paired.
    m_BoardLock = BoardLock(GetNode().Name());
}

void StoryDialog::DialogHide() {
    visible(false);
    m_BoardLock.Release();
}

void StoryDialog::DialogDidShow() {
    BaseDialog::DialogDidShow();
    // Taps are ignored for kInputDelaySeconds, so a quick tap can't skip the first line. An
    // earlier delay is cancelled first, or it could enable the button too soon.
    button->SetInteractable(false);
    m_ButtonDelay.Cancel();
    m_ButtonDelay = StartTask(EnableButtonLater());
}

Routine StoryDialog::EnableButtonLater() {
    co_await Seconds(kInputDelaySeconds);
    button->SetInteractable(true);
}

void StoryDialog::DialogDidClose(bool dismissed) {
    BaseDialog::DialogDidClose(dismissed);
    // Stops a delay that is still running, so it doesn't enable the button after the close.
    m_ButtonDelay.Cancel();
    // However it closed, whoever waits for the story's end hears of it.
    RaiseFinished();
}

// ---- Building

void StoryDialog::Build() {
    Node& root = GetNode();
    Assets& assets = Service<Assets>();

    // The button fills the screen and carries the dimming image. The images placed on it give up
    // being tap targets, so that a tap on a portrait or the bubble still reaches it.
    Button& tap = AddWidget<Button>(root, "Tap");
    tap.GetBox().Stretch();
    tap.SetLook(ControlLook::Unchanging());
    tap.GetNode().Add<Image>(ui::kDim);
    tap.evClicked.Connect(*this, [this] { NextPart(); });
    button = tap;

    Node& bg = AddBox(tap.GetNode(), "Bg").GetNode();
    // The group fades the conversation only; the dimming lies on the parent node, outside it.
    bg.Add<WidgetGroup>();
    m_Stage = bg;
    auto portrait = [&](const char* lightName, const char* joyName, Handle<Image>& light,
                        Handle<Image>& joy) {
        Image& glow = AddWidget<Image>(bg, lightName, assets.GetSprite("story_light"));
        glow.SetTapTarget(false);
        glow.SetAlpha(0);
        light = glow;
        Image& face = AddWidget<Image>(bg, joyName);
        face.SetKeepsAspect(true);
        face.SetTapTarget(false);
        // With the pivot at the bottom, breathing and squashing leave the portrait standing on its
        // lower edge.
        face.GetBox().SetPivot(Spot::kBottom);
        joy = face;
    };
    portrait("LeftLight", "LeftJoy", leftLight, leftJoy);
    portrait("RightLight", "RightJoy", rightLight, rightJoy);
    // The one on the right looks left, toward the other.
    rightJoy->GetNode().SetScale({-1, 1});

    Image& frame = AddWidget<Image>(bg, "Bubble", assets.GetSprite("bubble_frame"), ImageMode::Sliced);
    frame.SetTapTarget(false);
    m_Bubble = frame.GetNode();
    Image& tail = AddWidget<Image>(frame.GetNode(), "Tail", assets.GetSprite("bubble_arrow"));
    tail.TakeNaturalSize();
    tail.SetTapTarget(false);
    // The tail turns about its right end, the one that meets the bubble, so the same sprite serves
    // both orientations.
    tail.GetBox().SetPivot(Spot::kRight);
    m_BubbleTail = tail;
    Label& words = AddWidget<Label>(frame.GetNode(), "Text", "", kWordsText.format, kWordsText.look);
    words.GetBox().Stretch(kTextPadding);
    popupText = words;
    Image& next = AddWidget<Image>(frame.GetNode(), "Arrow", ui::KitSprite("glyph_arrow_right"));
    next.SetTapTarget(false);
    next.GetBox()
        .SetSize({56, 56})
        .SetAnchors(Spot::kBottomRight, Spot::kBottomRight)
        .SetAnchoredPosition({-44, 40});
    next.SetEnabled(false);
    arrow = next;

    AddPortraitAnimator(leftAnimator, leftJoy->GetNode(), "leftEmotion", *this);
    AddPortraitAnimator(rightAnimator, rightJoy->GetNode(), "rightEmotion", *this);

    // The conversation rises from below and fades in, the bubble nods toward each new speaker, the arrow
    // bobs, and at the end everything sinks away.
    WidgetGroup& group = bg.Require<WidgetGroup>();
    Box& stage = bg.Require<Box>();
    Node& bubble = frame.GetNode();
    Node& nextNode = next.GetNode();
    const float open = kOpenSeconds;
    const float link = kLinkSeconds;
    const float finish = kFinishSeconds;
    Animator& main = root.Add<Animator>();
    main.AddState("Open",
                  AnimationClip(open)
                      .Track<float>({{0, -240}, {open, 0, Ease::OutBack}},
                                    [&stage](float y) { stage.SetAnchoredY(y); })
                      .Track<float>({{0, 0}, {open * 0.6f, 1}}, [&group](float a) { group.SetOpacity(a); })
                      .Event(open, "Started"))
        .AddState("Idle", AnimationClip(1).Looping().Track<float>(
                              {{0, 40}, {0.5f, 50}, {1, 40}},
                              [&nextNode](float y) { nextNode.Require<Box>().SetAnchoredY(y); }))
        .AddState("Link", AnimationClip(link)
                              .Track<float>({{0, 1}, {link * 0.5f, 0.94f}, {link, 1, Ease::OutBack}},
                                            [&bubble](float s) { bubble.SetScale({s, s}); })
                              .Event(link * 0.5f, "TextLinked"))
        .AddState("Finish",
                  AnimationClip(finish)
                      .Track<float>({{0, 0}, {finish, -300, Ease::InBack}},
                                    [&stage](float y) { stage.SetAnchoredY(y); })
                      .Track<float>({{0, 1}, {finish, 0}}, [&group](float a) { group.SetOpacity(a); })
                      .Event(finish, "Finished"))
        .AddTransition({.from = "Open", .to = "Idle", .atEnd = true})
        .AddTransition({.from = "Idle", .to = "Link", .trigger = "linkText"})
        .AddTransition({.from = "Link", .to = "Idle", .atEnd = true})
        .AddTransition({.to = "Finish", .trigger = "finish"});
    // The names must match the events set in the clips above; one that matches nothing is passed
    // over, and without "Finished" the closing clip would not dismiss the dialog.
    main.evEvent.Connect(*this, [this](const std::string& name) {
        if (name == "Started") Started();
        if (name == "TextLinked") TextLinked();
        if (name == "Finished") Finished();
    });
    animator = main;
}

void StoryDialog::Arrange(bool vertical) {
    Box& stage = m_Stage->Require<Box>();
    const float height = vertical ? kStageHeight.x : kStageHeight.y;
    const float size = vertical ? kPortraitSize.x : kPortraitSize.y;
    stage.SetAnchors(Spot::kBottomLeft, Spot::kBottomRight).SetPivot(Spot::kBottom).SetSizeDelta({0, height});
    auto place = [&](Image& image, Vec2 spot, float x, float side, float y) {
        image.GetBox().SetAnchors(spot, spot).SetSizeDelta({side, side}).SetAnchoredPosition({x, y});
    };
    // Portrait and light share this distance from their screen edge: 30 + 250 = 280 upright, 30 +
    // 200 = 230 on its side.
    const float middle = kMargin + size / 2;
    place(*leftJoy, Spot::kBottomLeft, middle, size, 0);
    place(*rightJoy, Spot::kBottomRight, -middle, size, 0);
    place(*leftLight, Spot::kBottomLeft, middle, size * kLightScale, size * 0.45f);
    place(*rightLight, Spot::kBottomRight, -middle, size * kLightScale, size * 0.45f);
    Box& bubble = m_Bubble->Require<Box>();
    if (vertical) {
        // The bubble takes 430 of the 1060 from 30 below the top, so its lower edge is at 600, 100
        // above the portraits' 500.
        bubble.SetAnchors(Spot::kTopLeft, Spot::kTopRight)
            .SetPivot(Spot::kTop)
            .SetSizeDelta({-2 * kMargin, kBubbleHeight.x})
            .SetAnchoredPosition({0, -kMargin});
    } else {
        // Each side gives up 30 + 400 + 30 = 460, so the bubble is 920 narrower than the stage and
        // clears both portraits.
        const float inset = kMargin + size + kMargin;
        bubble.SetAnchors(Spot::kBottomLeft, Spot::kBottomRight)
            .SetPivot(Spot::kBottom)
            .SetSizeDelta({-2 * inset, kBubbleHeight.y})
            .SetAnchoredPosition({0, size * 0.35f});
    }
    // The tail's anchors and rotation depend on the orientation, so they are set again after each
    // layout.
    PointAtSpeaker();
}

}  // namespace quoffles
