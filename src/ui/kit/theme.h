#pragma once

#include "engine/base/color.h"
#include "engine/text/text_style.h"

// The colours, distances and letterings of the whole interface. Lengths are units of the reference canvas.

namespace quoffles::ui {

inline constexpr Color kInk = Color::Hex(0x4a2f1b);
inline constexpr Color kFadedInk = Color::Hex(0x86633c);
inline constexpr Color kGreenInk = Color::Hex(0x37861c);
inline constexpr Color kRedInk = Color::Hex(0xd0342a);
inline constexpr Color kPaper = Color::Hex(0xfffaf0);
/// Laid over the board behind a card.
inline constexpr Color kDim = Color::Hex(0x1d2b1a, 0.55f);
/// Tints the picture of what is locked.
inline constexpr Color kLockedTint{0.9f, 0.86f, 0.8f, 0.45f};

inline constexpr float kSmallGap = 12;
inline constexpr float kGap = 24;
inline constexpr float kLargeGap = 44;

/// Nothing that can be tapped is smaller, and no text.
inline constexpr float kTapSize = 96;
inline constexpr float kSmallestText = 32;
/// An oblong button, and what stands in for one, is no lower.
inline constexpr float kButtonHeight = 108;

/// For a picture beside a text, in a slot, on a tile, and as the subject of a card.
inline constexpr float kIconSize = 64;
inline constexpr float kSlotSize = 160;
inline constexpr float kPortraitSize = 220;
inline constexpr float kHeroSize = 340;

/// The colours of buttons and bars. Green confirms, gold is the other choice or costs gold, red refuses or
/// destroys, blue informs or leads elsewhere, and cream stays in the background.
enum class Hue { Green, Gold, Red, Blue, Cream };

/// Text in any of these wraps, and then shrinks as far as kSmallestText.
struct TextStyle {
    TextFormat format;
    TextLook look;

    static constexpr TextStyle Of(float size, TextLook look, float lineSpacing = 1) {
        return {{.size = size, .minSize = kSmallestText, .bold = true, .lineSpacing = lineSpacing}, look};
    }
    constexpr TextStyle Left() const { return Aligned(TextAlign::Left); }
    constexpr TextStyle Right() const { return Aligned(TextAlign::Right); }
    constexpr TextStyle Aligned(TextAlign align) const {
        TextStyle style = *this;
        style.format.align = align;
        return style;
    }
    constexpr TextStyle Sized(float size) const {
        TextStyle style = *this;
        style.format.size = size;
        return style;
    }
    constexpr TextStyle In(const TextLook& other) const { return {format, other}; }
    /// Shrinks to keep to one line, and wraps only where that is not enough: for captions.
    constexpr TextStyle OnOneLine() const {
        TextStyle style = *this;
        style.format.shrinksBeforeWrapping = true;
        return style;
    }
};

inline constexpr TextLook kInkLook{kInk};
inline constexpr TextLook kFadedLook{kFadedInk};
/// For an amount that is enough, and for one that is not.
inline constexpr TextLook kGreenLook{kGreenInk};
inline constexpr TextLook kRedLook{kRedInk};
/// These can be read on any picture.
inline constexpr TextLook kLightLook{.outline = kInk, .outlineWidth = 0.11f};
inline constexpr TextLook kGoldLook{Color::Hex(0xfff3a0), Color::Hex(0xffb52e), kInk, 0.11f};
/// A caption on a button that cannot be pressed now.
inline constexpr TextLook kLockedCaptionLook{Color::Hex(0xf4f1ec), {}, Color::Hex(0x8c8880), 0.11f};
inline constexpr TextLook kTitleLook{Color::White(), Color::Hex(0xffeec2), Color::Hex(0x7d1b14), 0.11f};

inline constexpr TextStyle kTitleText = TextStyle::Of(62, kTitleLook);
inline constexpr TextStyle kHeadingText = TextStyle::Of(50, kInkLook);
inline constexpr TextStyle kBodyText = TextStyle::Of(42, kInkLook, 1.15f);
/// The name of a thing, on its tile or in its row.
inline constexpr TextStyle kNameText = TextStyle::Of(40, kInkLook);
/// What matters less: a duration, a hint.
inline constexpr TextStyle kNoteText = TextStyle::Of(34, kFadedLook, 1.1f);
/// On a button, a bar or a picture.
inline constexpr TextStyle kCaptionText = TextStyle::Of(44, kLightLook).OnOneLine();
/// A reward, or a new level.
inline constexpr TextStyle kPrizeText = TextStyle::Of(72, kGoldLook);

}  // namespace quoffles::ui
