#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "ui/kit/element.h"

namespace quoffles {

class Button;
class Label;
class TextInput;

/// The admin's clock widget, which moves the game clock forward by days, hours, minutes and seconds. A view
/// carries it where its timers are; it shows only while admin features are on. It starts expanded, and
/// its toggle folds it to the toggle alone and back.
class AdminFastForwardPanel final : public Component {
public:
    /// The toggle's caption while the widget is folded, and while it is expanded.
    static constexpr std::string_view plusT = "+T";
    static constexpr std::string_view minusT = "-T";

    /// The widget, named "AdminFastForward". It must not be built hidden: it hides itself.
    static ui::Element Build();

    /// Folds the widget for true and expands it for false.
    void ToState(bool toMinimalState);
    void OnToggleStateButtonClick();
    /// Moves the clock by the total, which may be negative. Throws without an open admin gate.
    void OnFastForwardButtonClick();
    /// The total of the four parts, each 0 unless it is a whole number.
    void RefreshTotalSecondsInputField();

    bool IsExpanded() const;
    TextInput& DaysField() const { return *m_DaysInputField; }
    TextInput& HoursField() const { return *m_HoursInputField; }
    TextInput& MinutesField() const { return *m_MinutesInputField; }
    TextInput& SecondsField() const { return *m_SecondsInputField; }
    TextInput& TotalField() const { return *m_TotalSecondsInputField; }
    const Label& ToggleCaption() const { return *m_ToggleStateButtonText; }

private:
    void Wake() override;
    void BuildParts();

    Handle<Button> m_ToggleStateButton;
    Handle<Label> m_ToggleStateButtonText;
    Handle<Node> m_FullPanel;
    Handle<TextInput> m_DaysInputField;
    Handle<TextInput> m_HoursInputField;
    Handle<TextInput> m_MinutesInputField;
    Handle<TextInput> m_SecondsInputField;
    Handle<TextInput> m_TotalSecondsInputField;
    Handle<Button> m_FastForwardButton;
};

}  // namespace quoffles
