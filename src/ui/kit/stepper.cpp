/*
 * Keeps a whole number inside a range and shows it between the buttons that change it. A click
 * goes through Step to SetValue, which clamps the number, rewrites the label and locks the buttons
 * that have nowhere left to go. Only Step raises evChanged, so code that sets the value or the
 * range gets no signal back. Stepper builds the row and connects its buttons to the view by their
 * nodes' names.
 */
#include "ui/kit/stepper.h"

#include <algorithm>

#include "ui/kit/art.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/layouts.h"
#include "ui/kit/texts.h"

namespace quoffles::ui {

void StepperView::SetValue(int value) {
    // std::clamp is undefined when its upper bound lies below its lower one, hence the inner max.
    m_Value = std::clamp(value, m_Min, std::max(m_Min, m_Max));
    m_Label->SetText(std::to_string(m_Value));
    for (const StepButton& button : m_Buttons) {
        if (!button.button) continue;
        // Only the sign of the step counts here, not its size: at 95 in a range of 1 to 99 a step
        // of 10 stays open, because it can still reach 99.
        button.button->SetInteractable(button.step < 0 ? m_Value > m_Min : m_Value < std::max(m_Min, m_Max));
    }
}

void StepperView::SetRange(int min, int max) {
    m_Min = min;
    m_Max = std::max(min, max);
    // Setting the same value again pulls it into the new range and refreshes the locks: 8 becomes
    // 5 when the range shrinks to 1 to 5.
    SetValue(m_Value);
}

void StepperView::AddButton(Button& button, int step) {
    m_Buttons.push_back({button, step});
    button.evClicked.Connect(*this, [this, step] { Step(step); });
    // Gives the new button its lock at once; in the initial range of 1 to 1 it starts locked.
    SetValue(m_Value);
}

void StepperView::Step(int step) {
    // The old value is kept because a step may change nothing, and then nothing is raised. The sum
    // below is taken in long long so that it cannot overflow int before it is clamped.
    const int before = m_Value;
    // A leap that would overshoot stops at the end of the range.
    SetValue(static_cast<int>(std::clamp<long long>(static_cast<long long>(m_Value) + step, m_Min, m_Max)));
    if (m_Value != before) evChanged.RaiseGuarded(m_Value);
}

Element Stepper(int leap) {
    const auto leapButton = [](int step) {
        return TextButton(Hue::Blue)
            .Named(step < 0 ? "Less" : "More")
            .Then(
                [step](Node& node) { Element::Part<ButtonView>(node).SetCaption(fmt::format("{:+}", step)); })
            .Then([](Node& node) { node.Require<Box>().SetHint(kHorizontal, {.atLeast = 132}); });
    };
    Element value = Element("Value", [](Node& node) {
                        node.Add<Backdrop>(KitSprite("text_field"));
                        node.Add<StackLayout>(kHorizontal, 0).SetPadding(Padding::Symmetric(kGap, 8));
                        node.Require<Box>().SetHint(kHorizontal, {.atLeast = 160});
                        node.Require<Box>().SetHint(kVertical, {.atLeast = kTapSize + 8});
                    }).Holding(Children(Verbatim("1", kHeadingText).Named("Amount")));

    // The sign of `leap` does not matter: 10 and -10 both give -10, minus, value, plus, +10 from
    // left to right. With 0 the two outer buttons are left out.
    std::vector<Element> parts;
    if (leap != 0) parts.push_back(leapButton(-std::abs(leap)));
    parts.push_back(IconButton("glyph_minus", Hue::Blue).Named("Minus"));
    parts.push_back(value);
    parts.push_back(IconButton("glyph_plus", Hue::Blue).Named("Plus"));
    if (leap != 0) parts.push_back(leapButton(std::abs(leap)));

    return Row(parts).Named("Stepper").Gap(kSmallGap).Then([leap](Node& node) {
        // The names looked up here must match those given to the parts above, as each result is
        // used without a check.
        StepperView& view = node.Add<StepperView>(Element::Part<Label>(*node.Find("Value")));
        view.AddButton(node.Find("Minus")->Require<Button>(), -1);
        view.AddButton(node.Find("Plus")->Require<Button>(), 1);
        if (leap != 0) {
            view.AddButton(node.Find("Less")->Require<Button>(), -std::abs(leap));
            view.AddButton(node.Find("More")->Require<Button>(), std::abs(leap));
        }
    });
}

}  // namespace quoffles::ui
