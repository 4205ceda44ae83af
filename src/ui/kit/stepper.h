#pragma once

#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "ui/kit/element.h"

namespace quoffles::ui {

/// A whole number between buttons that lower and raise it. A button that could change nothing is locked.
/// It is the picker of how many: a range of 1 to what is held keeps the amount at 1 even when nothing is, and
/// a leap stops at the end of the range.
class StepperView final : public Component {
public:
    explicit StepperView(Label& label) : m_Label(label) {}

    int Value() const { return m_Value; }
    /// These two bring the value into the range and raise nothing. A `max` below `min` counts as `min`.
    void SetValue(int value);
    void SetRange(int min, int max);

    void AddButton(Button& button, int step);

    /// The player has changed the value.
    Signal<int> evChanged;

private:
    struct StepButton {
        Handle<Button> button;
        int step;
    };

    void Step(int step);

    Handle<Label> m_Label;
    std::vector<StepButton> m_Buttons;
    int m_Value = 1;
    int m_Min = 1;
    int m_Max = 1;
};

/// Steps by one and, unless it is 0, by `leap`. Bind it to a StepperView.
Element Stepper(int leap = 10);

}  // namespace quoffles::ui
