/*
 * Runs a text field of one line, keeping its text as code points and the caret as an index from 0
 * to the text's length. Typing, pasting, deleting and SetText all end in Replace, which filters
 * new characters, sets the caret and raises evChanged when the text differs. Edits and caret moves
 * are followed by Show, which brings labels, scroll and caret bar in line with that state. Wake
 * builds these widgets, and until then Show does nothing.
 */
#include "engine/text/text_input.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"

namespace quoffles {

namespace {

// In ems.
constexpr float kSideMargin = 0.5f;
constexpr float kCaretWidth = 0.08f;
constexpr float kPreferredWidth = 8;
constexpr float kPreferredHeight = 2;

constexpr float kPlaceholderAlpha = 0.45f;
constexpr double kBlinkSeconds = 0.5;

}  // namespace

TextInput::TextInput(float fontSize, Color color) : m_FontSize(fontSize), m_Color(color) {
    SetLook({.pressedTint = Color::White(), .pressedScale = 1});
}

std::string TextInput::Text() const {
    return EncodeUtf8(m_Text);
}

void TextInput::SetText(std::string_view text) {
    Replace(0, m_Text.size(), text);
}

void TextInput::SetPlaceholder(std::string_view text) {
    m_Placeholder = text;
    Show();
}

void TextInput::SetLimit(std::size_t characters) {
    m_Limit = characters;
    // Setting the text again sends it through Replace under the new limit: at 3, "12345" becomes
    // "123". The limit has to be stored first.
    SetText(Text());
}

void TextInput::SetDigitsOnly(bool digitsOnly) {
    m_DigitsOnly = digitsOnly;
    // Characters already there are filtered as well: "a1b2" becomes "12".
    SetText(Text());
}

void TextInput::Focus() {
    if (!IsUsable()) return;
    Service<Input>().FocusKeyboard(*this);
    Show();
}

bool TextInput::HasFocus() const {
    return Service<Input>().KeyboardFocus() == this;
}

SizeRange TextInput::MeasureWidth() {
    return {.min = kPreferredHeight * m_FontSize, .preferred = kPreferredWidth * m_FontSize};
}

SizeRange TextInput::MeasureHeight(float /*width*/) {
    return {.min = kLineHeight * m_FontSize, .preferred = kPreferredHeight * m_FontSize};
}

void TextInput::Wake() {
    // The tap target covers the margins too.
    AddWidget<Image>(GetNode(), "Surface", Color::Clear()).GetBox().Stretch();
    // The labels and the caret go inside the clip area, so that text scrolled past its edges is
    // cut off.
    m_Viewport = AddWidget<ClipArea>(GetNode(), "Viewport").GetBox();
    m_Viewport->Stretch(Padding::Symmetric(kSideMargin * m_FontSize, 0));

    Node& viewport = m_Viewport->GetNode();
    const TextFormat format{.size = m_FontSize, .bold = true, .wrap = false, .align = TextAlign::Left};
    m_PlaceholderLabel = AddWidget<Label>(viewport, "Placeholder", "", format, TextLook{.fill = m_Color});
    m_PlaceholderLabel->SetAlpha(kPlaceholderAlpha);
    m_PlaceholderLabel->GetBox().Stretch();
    m_TextLabel = AddWidget<Label>(viewport, "Text", "", format, TextLook{.fill = m_Color});
    // Not stretched like the placeholder, because Show sizes it to its text and slides it sideways
    // to scroll.
    m_TextLabel->GetBox().Pin(Spot::kLeft);
    m_CaretBar = AddWidget<Image>(viewport, "Caret", m_Color);
    m_CaretBar->GetBox().Pin(Spot::kLeft).SetSize(Vec2(kCaretWidth, kLineHeight) * m_FontSize);
    // Show takes m_CaretBar as the sign that all the widgets exist, so this call comes last. It
    // brings in whatever was set before.
    Show();
}

void TextInput::OnClick(const PointerEvent& event) {
    if (!IsUsable()) return;
    Focus();
    const float x = WidgetToScreen(m_TextLabel->GetNode()).Inverse().Apply(event.position).x;
    const auto distance = [&](std::size_t position) { return std::abs(CaretOffset(position) - x); };
    // There is one more caret position than there are characters. With offsets 0, 10, 20 and 30, a
    // click at 17 picks position 2; of two equally near, the lower wins.
    MoveCaret(std::ranges::min(std::views::iota(std::size_t{0}, m_Text.size() + 1), {}, distance));
}

void TextInput::OnKey(const KeyPress& press) {
    if (!IsUsable()) return;
    // Both neighbours stop at the ends of the text, so Backspace at the start replaces nothing and
    // raises no event.
    const std::size_t before = m_Caret > 0 ? m_Caret - 1 : 0;
    const std::size_t after = std::min(m_Caret + 1, m_Text.size());
    switch (press.key) {
        case Key::Left:
            return MoveCaret(before);
        case Key::Right:
            return MoveCaret(after);
        case Key::Home:
            return MoveCaret(0);
        case Key::End:
            return MoveCaret(m_Text.size());
        case Key::Backspace:
            return Replace(before, m_Caret, "");
        case Key::Delete:
            return Replace(m_Caret, after, "");
        case Key::Enter:
            return Submit();
        case Key::V:
            // A paste takes the way of typed text, through the same filter and limit.
            if (press.control) OnText(Service<Device>().Clipboard());
            return;
        case Key::Back:
            return;
    }
}

void TextInput::OnText(std::string_view utf8) {
    if (IsUsable()) Replace(m_Caret, m_Caret, utf8);
}

// Puts the allowed characters of `utf8` in place of those from `first` up to but not including
// `last`. Both must lie within the text, with `first` not above `last`.
void TextInput::Replace(std::size_t first, std::size_t last, std::string_view utf8) {
    std::u32string text = m_Text.substr(0, first);
    const std::u32string tail = m_Text.substr(last);
    // The tail counts too, so surplus input is lost and not the text behind the caret: with
    // "1234", the caret at 2 and a limit of 5, typing "99" gives "12934". Refused characters use
    // up no room.
    while (!utf8.empty() && text.size() + tail.size() < m_Limit) {
        const char32_t c = TakeCodePoint(utf8);
        const bool isAllowed = m_DigitsOnly ? c >= U'0' && c <= U'9' : !IsControlCharacter(c);
        if (isAllowed) text += c;
    }
    // Taken before the tail is added, so the caret stands right behind the new characters, or at
    // `first` after a deletion.
    m_Caret = text.size();
    text += tail;

    const bool changed = std::exchange(m_Text, text) != text;
    Show();
    // Raised last, so that a handler finds text, caret and widgets already up to date.
    if (changed) evChanged.RaiseGuarded(Text());
}

void TextInput::MoveCaret(std::size_t position) {
    m_Caret = position;
    Show();
}

void TextInput::Submit() {
    // Focus is given up first, so that a handler of evSubmitted can focus this or another field
    // without losing it again.
    Service<Input>().ClearKeyboardFocus();
    evSubmitted.RaiseGuarded(Text());
}

void TextInput::Show() {
    if (!m_CaretBar) return;
    m_PlaceholderLabel->SetText(EscapeMarkup(m_Placeholder));
    m_PlaceholderLabel->SetEnabled(m_Text.empty());
    m_TextLabel->SetText(EscapeMarkup(Text()));
    // Has to come before the caret is measured, since CaretOffset reads this label's layout, which
    // depends on its text and box.
    m_TextLabel->GetBox().SetSize({m_TextLabel->PreferredWidth(), kLineHeight * m_FontSize});

    const bool focused = HasFocus();
    const float caret = CaretOffset(m_Caret);
    const float room = std::max(m_Viewport->Width() - m_CaretBar->GetBox().Width(), 0.0f);
    const float farthest = std::max(CaretOffset(m_Text.size()) - room, 0.0f);
    // Scrolls no further than it must to keep the caret in view. With room for 100, text 250 wide
    // and the caret at its end, the scroll goes from 0 to 150. Once deletions leave a width of
    // 120, `farthest` is 20 and pulls the text back to fill the room. `room` must not be negative,
    // or the bounds of clamp would cross.
    m_Scroll = focused ? std::min(std::clamp(m_Scroll, caret - room, caret), farthest) : 0;
    m_TextLabel->GetBox().SetAnchoredX(-m_Scroll);
    m_CaretBar->GetBox().SetAnchoredX(caret - m_Scroll);

    // Starting the blink afresh keeps the caret solid while the player types.
    StopAllRoutines();
    // The old routine may have been stopped while the bar was hidden, so it is switched on again
    // here.
    m_CaretBar->SetEnabled(focused);
    if (focused) StartRoutine(Blink());
}

// Needs the widgets from Wake, and counts on one symbol for each character. With pens at 0, 12 and
// 20 and a last advance of 10, position 3 gives 30.
float TextInput::CaretOffset(std::size_t position) const {
    const std::vector<PlacedSymbol>& symbols = m_TextLabel->GetLayout().symbols;
    if (position < symbols.size()) return symbols[position].pen.x;
    return symbols.empty() ? 0 : symbols.back().pen.x + symbols.back().symbol.advance;
}

Routine TextInput::Blink() {
    for (;;) {
        // Waiting before the first switch leaves the caret visible for half a second. The loop has
        // no end of its own; Show stops it.
        co_await RealSeconds(kBlinkSeconds);
        m_CaretBar->SetEnabled(!m_CaretBar->IsEnabled());
    }
}

}  // namespace quoffles
