#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace quoffles {

class Image;
class Label;
class WidgetGroup;

/// A speech bubble over the board, made by BubbleTextManager::CreateBubble. It shows a text or a content
/// block, points at its owner, fades in and out, and ends by destroying itself: it is never shown twice. It
/// keeps below the HUD's strip at the top of the screen and inside its sides, so that it is read whole: one
/// that would stand on its point up under the strip hangs from it.
///
///     BubbleText& bubble = BubbleTextManager::Instance()->CreateBubble();
///     bubble.SetText(Lang::GetString("carrots_ready"));
///     bubble.SetArrowMode(BubbleText::ArrowMode::BOTTOM);
///     bubble.options = BubbleText::TAPCLOSE;
///     bubble.Show(hedgehog.GetNode(), {0, 1.2f, 0}, 0, 5);
///
/// A tap on the bubble is its own: the board behind it hears nothing of it. On the board it keeps the size of
/// the interface's words, however near the view comes.
class BubbleText final : public Component, public ClickHandler {
public:
    enum Options : int {
        NONE = 0,
        SCREEN = 1,                ///< The position is a screen point.
        TAPCLOSE = 2,              ///< A tap on the board closes it.
        TAPCLOSE_SELF = 4,         ///< A tap on the bubble closes it.
        LOOP = 8,                  ///< A sequence of texts starts again after the last one.
        AUTOUPDATE_POSITION = 16,  ///< The position is applied again in every frame.
        /// It stands among the widgets of an interface canvas, where neither the board's camera nor the
        /// HUD's strip bears on it: it moves with its parent.
        IN_INTERFACE = 32
    };
    /// The side on which the arrow points at the owner.
    enum class ArrowMode { NONE, TOP, RIGHT, BOTTOM, LEFT };
    using Callback = std::function<void(BubbleText&)>;

    static constexpr float kAnimationDuration = 0.2f;

    /// `frame` draws the bubble and `arrow` its pointer.
    BubbleText(Image& frame, Image& arrow, Label& label);

    // ---- Set before Show

    float animationDuration = kAnimationDuration;  ///< Each fade, in seconds.
    float contentDuration = 1;                     ///< How long each text of a sequence stays.
    float pauseDuration = 1;                       ///< How long the bubble is empty between two texts.
    int options = NONE;
    int startIndex = 0;
    /// Shown one after another in place of the text, each faded in and out.
    std::vector<std::string> texts;
    Callback willAppear, didAppear, willHide, didHide;

    /// Grows the bubble as the text needs, and never shrinks it. Ignored while a content is shown.
    void SetText(std::string_view text);
    /// Empty while a content is shown.
    std::optional<std::string> Text() const;
    /// Shows `content` in place of the text, as a child of the bubble; null only hides the text.
    void SetContent(Node* content);
    Node* Content() const { return m_Content.Get(); }
    void SetArrowMode(ArrowMode mode);
    ArrowMode ShownArrowMode() const { return m_ShownArrow; }
    int CurrentTextIndex() const { return m_CurrentTextIndex; }

    // ---- Showing and hiding

    /// At `owner`'s position now plus `offset`, in world units. It stays there when the owner moves on.
    /// After `delay` seconds it fades in; with `hide` above 0 it fades out that many seconds later.
    void Show(const Node& owner, Vec3 offset, float delay = 0, float hide = 0);
    /// At a world point, or a screen point with SCREEN.
    void Show(Vec3 position, float delay = 0, float hide = 0);
    /// A hide that a tap on the bubble asks for (`byTap`) only counts with TAPCLOSE_SELF.
    void Hide(bool byTap, bool instant);
    /// For a button on the bubble.
    void HideOnClick() { Hide(true, false); }

    Vec3 Offset() const { return m_Offset; }

private:
    void Wake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    /// As a tap on the board would have: it closes a bubble that either kind of tap closes.
    void OnClick(const PointerEvent& event) override;
    bool SoundsOnClick() const override { return (options & (TAPCLOSE | TAPCLOSE_SELF)) != 0; }

    void Place(Vec3 position);
    /// Keeps it below the part of the screen's top that the HUD covers (ScreenCover): one that stands on its
    /// point hangs from it instead, and what still lies under the strip goes down. One that points up or
    /// down also keeps inside the screen's sides.
    void KeepClearOfTheCover();
    /// Its words are as large as the interface's whatever the board's zoom, as a bubble that grew with the
    /// board would hide what the player is to tap.
    void KeepTheInterfaceSize();
    /// Over what help's arrow points at, it fades and lets the taps through, so that the player can do what
    /// help asks.
    void StepAsideFromHelp();
    void ShowArrow(ArrowMode mode);
    Routine ListenToBoardTaps();
    Routine PlaySequence();
    void FadeTo(float opacity, float delay, std::function<void()> then = {});
    void Raise(const Callback& callback);

    Handle<Image> m_Frame;
    Handle<Image> m_Arrow;
    Handle<Label> m_Label;
    Handle<Node> m_Content;
    ArrowMode m_ArrowMode = ArrowMode::NONE;
    /// The side it points from now; TOP in place of BOTTOM while it hangs below the strip.
    ArrowMode m_ShownArrow = ArrowMode::NONE;
    Vec3 m_Offset{};
    std::optional<Vec3> m_SavePosition;
    /// Where it was shown, in the world, before it stepped out of the HUD's way.
    Vec3 m_Placed{};
    /// The game time at which it begins to fade in.
    double m_CreationTime = 0;
    float m_StartDelay = 0;
    float m_AutohideDelay = 0;
    int m_CurrentTextIndex = 0;
    bool m_Hiding = false;
    bool m_SteppedAside = false;
    Connection m_BoardTap;
};

}  // namespace quoffles
