/*
 * Builds the kit's buttons as elements and keeps their look in step with their state. Face makes
 * the node with its image and ButtonView, and the public functions add layout, captions or a glyph
 * around it. From then on ButtonView compares its last drawn state with the present one in
 * LateUpdate, and Restyle swaps the face sprite and recolours the labels.
 */
#include "ui/kit/buttons.h"

#include <stdexcept>

#include "ui/kit/art.h"
#include "ui/kit/containers.h"
#include "ui/kit/layouts.h"
#include "ui/kit/pictures.h"
#include "ui/kit/texts.h"

namespace quoffles::ui {
namespace {

/// How far the content of a button sinks while it is held, which is as deep as its lip.
constexpr float kSink = 7;
/// The lip at the foot of an oblong button, below its face.
constexpr float kLip = 11;
constexpr float kButtonWidth = 240;
constexpr float kRoundSize = 112;

/// The sprite's pressed look keeps its borders, so that the swap costs no layout.
SpritePtr FaceSprite(ButtonView::Shape shape, Hue hue, bool pressed, bool locked) {
    // Locked takes the place of the hue, and pressed is added to either: a locked round button
    // that is held asks for "button_round_grey_pressed". The kit's art needs a sprite for each
    // combination that can come up.
    std::string name = shape == ButtonView::Shape::Round ? "button_round_" : "button_";
    name += locked ? "grey" : HueName(hue);
    if (pressed) name += "_pressed";
    return KitSprite(name);
}

Element Face(std::string name, ButtonView::Shape shape, Hue hue) {
    return Element(std::move(name), [shape, hue](Node& node) {
        Image& face = node.Add<Image>(FaceSprite(shape, hue, false, false), ImageMode::Sliced);
        node.Add<ButtonView>(face, shape, hue);
    });
}

}  // namespace

ButtonView::ButtonView(Image& face, Shape shape, Hue hue)
    : OffsetButton({0, kSink}), m_Face(face), m_Shape(shape), m_Hue(hue) {
    // The face and its sinking content answer a press; a locked button has a grey face of its own.
    SetLook({.pressedTint = Color{0.96f, 0.96f, 0.96f}, .pressedScale = 0.97f, .lockedTint = Color::White()});
}

void ButtonView::SetHue(Hue hue) {
    m_Hue = hue;
    Restyle();
}

// Writes to the first label that the search finds below the button, so with several labels their
// order in the tree matters.
void ButtonView::SetCaption(std::string_view markup) {
    Label* caption = GetNode().FindInChildren<Label>(Search::All);
    if (!caption) throw std::logic_error(fmt::format("'{}' has no caption", GetNode().Path()));
    caption->SetText(markup);
}

// Restyles whatever the two flags say, which also reaches labels added since the last change of
// state. LateUpdate alone would leave those as they were.
void ButtonView::OnEnable() {
    OffsetButton::OnEnable();
    Restyle();
}

void ButtonView::LateUpdate() {
    // Runs after each frame's updates, so the cheap comparison keeps sprite lookups and label
    // changes to the frames in which locked or shifted has changed.
    if (m_LooksLocked == !IsInteractable() && m_LooksPressed == IsShifted()) return;
    Restyle();
}

void ButtonView::Restyle() {
    // The flags record what is about to be drawn. Without them LateUpdate would restyle again in
    // the next frame.
    m_LooksLocked = !IsInteractable();
    m_LooksPressed = IsShifted();
    if (m_Face) m_Face->SetSprite(FaceSprite(m_Shape, m_Hue, m_LooksPressed, m_LooksLocked));
    const TextLook& look = m_LooksLocked ? kLockedCaptionLook : CaptionLook(m_Hue);
    // This overrides the look of all labels found below the button, so one given its own look does
    // not keep it.
    for (Label* label : GetNode().FindAllInChildren<Label>(Search::All)) label->SetLook(look);
}

Element ButtonOf(Hue hue) {
    return Face("Button", ButtonView::Shape::Oblong, hue).Then([](Node& node) {
        // The foot gets 12 + 11 = 23 against 12 at the top, which centres the content on the face
        // and not on the face and lip together.
        node.Add<StackLayout>(kHorizontal, kSmallGap)
            .SetPadding({.left = 40, .right = 40, .top = 12, .bottom = 12 + kLip});
        Box& box = node.Require<Box>();
        box.SetHint(kHorizontal, {.atLeast = kButtonWidth});
        box.SetHint(kVertical, {.atLeast = kButtonHeight});
    });
}

Element TextButton(std::string_view key, Hue hue) {
    return ButtonOf(hue, Text(key, kCaptionText.In(CaptionLook(hue))).Named("Caption"));
}

Element TextButton(Hue hue) {
    return ButtonOf(hue, Text(kCaptionText.In(CaptionLook(hue))).Named("Caption"));
}

Element PriceFrame(Hue hue) {
    return ButtonOf(hue, Picture(kIconSize).Named("Icon"),
                    Text(kCaptionText.In(CaptionLook(hue))).Named("Amount").Wide())
        .Named("Price")
        .Then([](Node& node) { node.Require<Box>().SetHint(kHorizontal, {.atLeast = 280}); });
}

Element IconButton(std::string_view sprite, Hue hue) {
    return Face("IconButton", ButtonView::Shape::Round, hue)
        .Then([](Node& node) {
            Node& content = node.AddChild("Glyph");
            // The glyph spans 0.6 of the button each way, about 67 of 112. Its middle is at 0.56
            // of the height, slightly above the centre.
            content.Add<Box>().SetAnchors({0.2f, 0.26f}, {0.8f, 0.86f}).SetSizeDelta({});
        })
        .Then([sprite = std::string(sprite)](Node& node) {
            // Finds the child that the step before has added, so the two steps must keep their
            // order. An empty sprite name leaves the image without a picture, for code to fill.
            Node& glyph = *node.Find("Glyph");
            Image& image = glyph.Add<Image>();
            image.SetKeepsAspect(true);
            image.SetTapTarget(false);
            if (!sprite.empty()) image.SetSprite(KitSprite(sprite));
        })
        .Width(kRoundSize)
        .Height(kRoundSize);
}

Element BetweenArrows(const Object& owner, Element middle, std::function<void(int)> step) {
    return Row(IconButton("glyph_arrow_left").Named("Previous").OnClick(owner, [step] { step(-1); }),
               std::move(middle).Wide(),
               IconButton("glyph_arrow_right").Named("Next").OnClick(owner, [step] { step(+1); }))
        .Gap(kSmallGap)
        .Wide();
}

Element CloseButton() {
    return IconButton("glyph_close", Hue::Red).Named("Close");
}

Element Tappable(const Element& element) {
    return element.Then([](Node& node) {
        bool catches = false;
        node.ForEach<Visual>([&catches](const Visual& visual) { catches |= visual.IsTapTarget(); });
        // A button needs something that catches taps, so a TapArea is added only when none of the
        // visuals visited is a tap target.
        if (!catches) node.Add<TapArea>();
        node.Add<Button>();
    });
}

}  // namespace quoffles::ui
