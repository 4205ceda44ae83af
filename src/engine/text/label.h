#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"
#include "engine/text/text_style.h"
#include "engine/widgets/visual.h"

namespace quoffles {

/// Rich text in a box; markup.h lists the tags. It is no tap target unless made one.
///
/// The visual's colour multiplies the look's fill. Outline, pictures and what a <color> tag sets take
/// only its alpha.
class Label final : public Visual {
public:
    explicit Label(std::string markup = {}, const TextFormat& format = {}, const TextLook& look = {});

    /// As it was set, with its tags.
    const std::string& Text() const { return m_Text; }
    /// Setting the same text again costs nothing. Pass untrusted text through EscapeMarkup.
    void SetText(std::string_view markup);
    /// Without tags and pictures.
    std::string PlainText() const;

    const TextFormat& Format() const { return m_Format; }
    /// Throws unless the size is between 0 and 10,000.
    void SetFormat(const TextFormat& format);
    void SetFontSize(float size) { SetInFormat(&TextFormat::size, size); }
    void SetBold(bool bold) { SetInFormat(&TextFormat::bold, bold); }
    void SetAlign(TextAlign align) { SetInFormat(&TextFormat::align, align); }
    void SetLineSpacing(float factor) { SetInFormat(&TextFormat::lineSpacing, factor); }

    const TextLook& Look() const { return m_Look; }
    /// A look with an outline of another width lays the text out anew, since the outline keeps to the box.
    void SetLook(const TextLook& look);

    /// What the text needs at its full size: with no line wrapped, and at the box's present width.
    float PreferredWidth() { return MeasureWidth().preferred; }
    SizeRange MeasureWidth() override;
    SizeRange MeasureHeight(float width) override;

    /// Where everything stands in the box as it is now, from its lower left corner. The outline's width is
    /// kept clear along every edge, so that no ink leaves the box. Valid until the label or its box changes.
    const TextLayout& GetLayout();
    /// Whether the text is cut short or sticks out, even at its smallest size.
    bool Overflows() { return GetLayout().overflows; }
    /// Whether a word had to be broken inside, being wider than the box even at the smallest size.
    bool SplitsWord() { return GetLayout().splitsWord; }
    /// The names of the inline pictures that InlineSprites does not have at present.
    std::vector<std::string> MissingSprites();

    void Paint(const PaintContext& context) override;

private:
    template <class T>
    void SetInFormat(T TextFormat::* member, T value) {
        TextFormat format = m_Format;
        format.*member = value;
        SetFormat(format);
    }

    void OnResized() override { m_Layout.reset(); }
    /// What the outline takes beyond the glyphs, on each side.
    float Margin() const;
    void Invalidate();
    const ShapedText& Shaped();
    void FetchSprites();

    std::string m_Text;
    TextFormat m_Format;
    TextLook m_Look;

    // Each is made when first needed, and dropped when what it was made from changes.
    std::optional<ShapedText> m_Shaped;
    std::optional<TextLayout> m_Layout;
    std::vector<SpritePtr> m_Sprites;
    RasterScale m_RasterScale;
};

}  // namespace quoffles
