#include "engine/widgets/controls/slider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/widgets/canvas/world_canvas.h"

namespace quoffles {

Slider::Slider(Axis axis) : m_Axis(axis) {
    // The knob's movement is answer enough to a press.
    SetLook({.pressedTint = Color::White(), .pressedScale = 1});
}

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueSilently(value);
    if (m_Value != before) evChanged.RaiseGuarded(m_Value);
}

void Slider::SetValueSilently(float value) {
    if (std::isnan(value)) return;
    if (m_Step > 0 && value < m_Max) value = m_Min + std::round((value - m_Min) / m_Step) * m_Step;
    m_Value = std::clamp(value, m_Min, m_Max);
    PlaceParts();
}

void Slider::SetRange(float min, float max, float step) {
    if (!(min <= max && step >= 0)) {
        throw std::invalid_argument(
            fmt::format("A slider cannot go from {} to {} in steps of {}", min, max, step));
    }
    m_Min = min;
    m_Max = max;
    m_Step = step;
    SetValue(m_Value);
}

float Slider::Fraction() const {
    return m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0;
}

void Slider::SetFill(Handle<Box> fill) {
    m_Fill = std::move(fill);
    if (m_Fill) m_Fill->Stretch();
    PlaceParts();
}

void Slider::SetKnob(Handle<Box> knob) {
    m_Knob = std::move(knob);
    PlaceParts();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const bool onKnob = m_Knob && event.pressed && event.pressed->IsWithin(m_Knob->GetNode());
    m_Grip = onKnob ? FractionAt(event.position) - Fraction() : 0;
    if (!onKnob) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsUsable()) SetValue(std::lerp(m_Min, m_Max, FractionAt(event.position) - m_Grip));
}

float Slider::FractionAt(Vec2 screenPoint) const {
    const Box* knobParent = m_Knob ? m_Knob->GetNode().Parent()->Get<Box>() : nullptr;
    const Box& track = knobParent ? *knobParent : GetBox();
    const float length = track.Size()[m_Axis];
    if (length <= 0) return Fraction();
    const Vec2 point = WidgetToScreen(track.GetNode()).Inverse().Apply(screenPoint);
    return (point - track.LocalRect().min)[m_Axis] / length;
}

void Slider::PlaceParts() {
    const auto span = [this](Box& box, float from, float to) {
        Vec2 min = box.AnchorMin();
        Vec2 max = box.AnchorMax();
        min[m_Axis] = from;
        max[m_Axis] = to;
        box.SetAnchors(min, max);
    };
    if (m_Fill) span(*m_Fill, 0, Fraction());
    if (m_Knob) span(*m_Knob, Fraction(), Fraction());
}

}  // namespace quoffles
