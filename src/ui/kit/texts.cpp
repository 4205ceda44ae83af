/*
 * Builds text elements and the small notes made from them. Both forms of Text end in Verbatim,
 * which makes the Label: one looks its key up in Lang first, the other passes an empty text. The
 * notes join such a text with a glyph.
 */
#include "ui/kit/texts.h"

#include "sdk/lang/lang.h"
#include "ui/kit/art.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/containers.h"
#include "ui/kit/layouts.h"
#include "ui/kit/pictures.h"

namespace quoffles::ui {

/// The lock, the clock and the like beside a short text.
inline constexpr float kGlyphSize = 52;

Element Text(std::string_view key, const TextStyle& style) {
    // The key is looked up when the element is made, not when its node is built, so an element
    // that is kept holds the text of that moment.
    return Verbatim(Lang::GetString(key), style);
}

Element Text(const TextStyle& style) {
    return Verbatim({}, style);
}

Element Verbatim(std::string markup, const TextStyle& style) {
    return Element("Text", [markup = std::move(markup), style](Node& node) {
        node.Add<Label>(markup, style.format, style.look);
    });
}

Element EmptyNote(std::string_view key) {
    const TextStyle style = kBodyText.In(kFadedLook);
    // Without a key the label starts empty and no lookup is made. The fixed width makes a long
    // note wrap.
    return Column(Picture("glyph_info", kTapSize).Named("Icon"),
                  (key.empty() ? Text(style) : Text(key, style)).Width(720))
        .Named("EmptyNote")
        .Padded(Padding::All(kLargeGap));
}

Element LockedNote(std::string_view key) {
    return Element("Locked",
                   [](Node& node) {
                       node.Add<Backdrop>(KitSprite("plate_locked"));
                       node.Add<StackLayout>(kHorizontal, kSmallGap).SetPadding(Padding::Symmetric(kGap, 10));
                       // Keeps the note at least as tall as the button it stands in for.
                       node.Require<Box>().SetHint(kVertical, {.atLeast = kButtonHeight});
                   })
        .Holding(Children(Picture("glyph_lock", kGlyphSize).Named("Lock").Then([](Node& node) {
            node.Require<Image>().SetColor(kFadedInk);
        }),
                          key.empty() ? Text(kNoteText) : Text(key, kNoteText)))
        .Wide();
}

Element TimerPlate() {
    // In replaces the look alone, so the time keeps the size and line spacing of kNoteText but not
    // its faded colour.
    return Plate(Picture("glyph_clock", kGlyphSize).Named("Clock"),
                 Text(kNoteText.In(kInkLook)).Named("Time"))
        .Named("Timer");
}

}  // namespace quoffles::ui
