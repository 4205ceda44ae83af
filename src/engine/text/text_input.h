#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/input/keyboard.h"
#include "engine/text/text_style.h"
#include "engine/widgets/controls/control.h"

namespace quoffles {

class Image;
class Label;

/// A field for one line of plain text, which scrolls when it is longer than the box. A click gives it
/// the keyboard. It has no background of its own: put an Image on the same node.
class TextInput final : public Control, public ClickHandler, public KeyboardHandler {
public:
    static constexpr std::size_t kDefaultLimit = 1000;

    explicit TextInput(float fontSize = TextFormat().size, Color color = Color::Black());

    std::string Text() const;
    /// Keeps what typing `text` would have kept, and puts the caret at the end.
    void SetText(std::string_view text);

    /// Plain text, shown faintly while the field is empty.
    void SetPlaceholder(std::string_view text);
    /// The most characters that the field takes. Like the next, it also applies to the present text.
    void SetLimit(std::size_t characters);
    void SetDigitsOnly(bool digitsOnly);

    /// Does nothing unless the field is usable.
    void Focus();
    bool HasFocus() const;
    /// How many characters stand before the caret.
    std::size_t Caret() const { return m_Caret; }

    SizeRange MeasureWidth() override;
    SizeRange MeasureHeight(float width) override;

    /// Raised at once for every change of the text, whether the player or code made it.
    Signal<const std::string&> evChanged;
    /// Enter was pressed. The field has given up the keyboard by then.
    Signal<const std::string&> evSubmitted;

private:
    void Wake() override;
    void OnResized() override { Show(); }
    void OnClick(const PointerEvent& event) override;
    void OnKey(const KeyPress& press) override;
    void OnText(std::string_view utf8) override;
    void OnKeyboardLost() override { Show(); }

    /// Swaps the characters from `first` up to `last` for as much of `utf8` as is allowed.
    void Replace(std::size_t first, std::size_t last, std::string_view utf8);
    void MoveCaret(std::size_t position);
    void Submit();

    /// Brings the nodes below up to date, with the caret scrolled into view.
    void Show();
    /// From the start of the text to the caret at `position`.
    float CaretOffset(std::size_t position) const;
    Routine Blink();

    std::u32string m_Text;
    std::string m_Placeholder;
    std::size_t m_Caret = 0;
    std::size_t m_Limit = kDefaultLimit;
    bool m_DigitsOnly = false;
    float m_FontSize;
    Color m_Color;
    float m_Scroll = 0;

    Handle<Box> m_Viewport;
    Handle<Label> m_TextLabel;
    Handle<Label> m_PlaceholderLabel;
    Handle<Image> m_CaretBar;
};

}  // namespace quoffles
