/*
 * Builds a message card straight from widgets: a dimming sheet over the canvas, a card on it, and
 * in the card a title, the message and a row of buttons. Title and buttons are made by the same
 * plate helper. Nothing here takes the panel away again, so that is up to the click callbacks or
 * the caller, who gets its node.
 */
#include "app/boot/message_panel.h"

#include "engine/assets/assets.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/stack_layout.h"

namespace quoffles {
namespace {

constexpr Color kInk = Color::Hex(0x4a2f1b);
constexpr Color kDim = Color::Hex(0x1d2b1a, 0.55f);
constexpr TextLook kLettering{.outline = kInk, .outlineWidth = 0.1f};

/// A raised plate with one line of text on it.
Node& AddPlate(Node& parent, std::string name, SpritePtr sprite, Vec2 size, std::string text,
               float fontSize) {
    Image& plate = AddWidget<Image>(parent, std::move(name), std::move(sprite), ImageMode::Sliced);
    plate.GetBox().SetSize(size);
    // Without wrapping, a long text has to shrink to fit its plate, down to 32 at the least.
    const TextFormat format{.size = fontSize, .minSize = 32, .bold = true, .wrap = false};
    Label& caption = AddWidget<Label>(plate.GetNode(), "Caption", std::move(text), format, kLettering);
    caption.GetBox().Stretch({.left = 28, .right = 28, .bottom = 10});
    return plate.GetNode();
}

}  // namespace

Node& AddMessagePanel(Node& canvas, std::string name, const MessagePanel& content) {
    Assets& assets = Service<Assets>();
    Node& panel = AddWidget<Image>(canvas, std::move(name), kDim).GetBox().Stretch().GetNode();

    // "Card" and "Buttons" are part of the path by which the buttons are found, so renaming either
    // breaks such lookups.
    Node& card = AddWidget<Image>(panel, "Card", assets.GetSprite("card"), ImageMode::Sliced).GetNode();
    card.Require<Box>().SetWidth(980).FitContent(kVertical);
    // The side padding leaves 980 - 2 * 72 = 836 for the content, which just holds two buttons:
    // 400 + 32 + 400 = 832.
    card.Add<ColumnLayout>(48).SetPadding({.left = 72, .right = 72, .top = 124, .bottom = 72});

    Node& title = AddPlate(card, "Title", assets.GetSprite("button_red"), {840, 136}, content.title, 60);
    // Kept out of the column, so the title takes no row there and can sit at the card's top edge.
    title.Require<Box>().SetIgnoresLayout(true).Pin(Spot::kTop, {0, 56});
    AddWidget<Label>(card, "Message", content.message,
                     TextFormat{.size = 44, .bold = true, .lineSpacing = 1.2f}, TextLook{kInk});

    Node& row = AddWidget<RowLayout>(card, "Buttons", 32).GetNode();
    for (const PanelButton& button : content.buttons) {
        const SpritePtr sprite = assets.GetSprite(button.isMain ? "button_green" : "button_gold");
        Node& plate = AddPlate(row, button.name, sprite, {400, 128}, button.text, 48);
        plate.Add<Button>().evClicked.Connect(plate, button.onClick);
    }
    return panel;
}

}  // namespace quoffles
