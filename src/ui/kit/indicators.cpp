/*
 * Builds a progress bar and a badge, each with a view component that changes it later. The element
 * functions create the child nodes first and then hand them to the view, whose own setter puts the
 * parts in their starting state. From then on the setters decide what is switched on: the bar
 * hides its fill, while the badge hides its whole node.
 */
#include "ui/kit/indicators.h"

#include <cmath>

#include "ui/kit/art.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/layouts.h"

namespace quoffles::ui {
namespace {

constexpr float kBarHeight = 56;
/// The fill lies this far inside the groove.
constexpr float kBarInset = 6;

}  // namespace

void BarView::SetFraction(float fraction) {
    // NaN fails the comparison and so becomes 0 before it can reach std::min.
    m_Fraction = fraction > 0 ? std::min(fraction, 1.0f) : 0;
    // The fill is stretched between its anchors, so moving the right one sizes it: 0.3 covers
    // three tenths of the track at any width.
    m_Fill->SetAnchors({0, 0}, {m_Fraction, 1});
    m_Fill->GetNode().SetActive(m_Fraction > 0);
}

void BarView::SetProgress(int done, int total) {
    // The fraction is clamped but the caption is not: 12 of 10 draws a full bar that reads
    // "12/10". A total of 0 or less skips the division.
    SetFraction(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1);
    SetCaption(fmt::format("{}/{}", done, total));
}

Element Bar(Hue hue) {
    return Element("Bar", [hue](Node& node) {
        node.Add<Backdrop>(KitSprite("bar"));
        node.Require<Box>().SetHint(kHorizontal, {.min = 0, .preferred = 0, .flexible = 1});
        node.Require<Box>().SetHint(kVertical, {.atLeast = kBarHeight});

        Node& track = node.AddChild("Track");
        track.Add<Box>().Stretch(Padding::All(kBarInset));
        Node& fill = track.AddChild("Fill");
        Box& fillBox = fill.Add<Box>().Stretch();
        fill.Add<Backdrop>(HueSprite("bar_fill", hue));

        const TextStyle style = kCaptionText.Sized(34);
        Label& caption = node.AddChild("Caption").Add<Label>("", style.format, style.look);
        caption.GetBox().Stretch(Padding::Symmetric(kGap, 0));
        // Starting at 0 also switches the fill off.
        node.Add<BarView>(fillBox, caption).SetFraction(0);
    });
}

void BadgeView::SetCount(int count) {
    // 99 is written out and 100 becomes "99+". Zero and negative counts give an empty text, which
    // SetText turns into a hidden badge.
    SetText(count <= 0 ? "" : count > 99 ? "99+" : std::to_string(count));
}

void BadgeView::SetText(std::string_view markup) {
    m_Label->SetText(markup);
    GetNode().SetActive(!markup.empty());
}

Element Badge(std::string markup) {
    return Element("Badge", [markup](Node& node) {
        node.Add<Backdrop>(KitSprite("badge"));
        node.Add<StackLayout>(kHorizontal, 0).SetPadding(Padding::Symmetric(16, 6));
        const TextStyle style = TextStyle::Of(kSmallestText, kLightLook);
        TextFormat format = style.format;
        // The text stays on one line, so a longer one widens the badge instead of making it
        // taller.
        format.wrap = false;
        Label& label = AddWidget<Label>(node, "Count", "", format, style.look);
        node.Require<Box>().SetHint(kHorizontal, {.atLeast = 64});
        node.Require<Box>().SetHint(kVertical, {.atLeast = 64});
        node.Add<BadgeView>(label).SetText(markup);
    });
}

}  // namespace quoffles::ui
