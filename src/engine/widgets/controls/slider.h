#pragma once

#include "engine/widgets/controls/control.h"

namespace quoffles {

/// A value that is set by pressing or dragging along a track. It rises rightward or upward, and in a new
/// slider goes from 0 to 1.
class Slider : public Control, public DragHandler {
public:
    explicit Slider(Axis axis = kHorizontal);

    float Value() const { return m_Value; }
    /// Brings `value` into the range, and raises evChanged at once if that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);

    /// With a `step`, values lie a whole number of steps above `min`, or at `max`. Throws when `max` is
    /// below `min` or the step is negative.
    void SetRange(float min, float max, float step = 0);
    /// Where the value lies in the range, from 0 to 1.
    float Fraction() const;

    /// The box that covers its parent from the start up to the value.
    void SetFill(Handle<Box> fill);
    /// The box whose pivot travels along its parent. That parent is then the track; else the slider's box is.
    void SetKnob(Handle<Box> knob);

    Signal<float> evChanged;

protected:
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& /*event*/) const override { return IsUsable(); }
    void OnDrag(const PointerEvent& event) override;

private:
    /// Where `screenPoint` lies on the track: 0 at its start and 1 at its end.
    float FractionAt(Vec2 screenPoint) const;
    void PlaceParts();

    Axis m_Axis;
    float m_Value = 0;
    float m_Min = 0;
    float m_Max = 1;
    float m_Step = 0;
    /// How far off its middle the knob was taken, as a fraction of the track, so that it does not jump.
    float m_Grip = 0;
    Handle<Box> m_Fill;
    Handle<Box> m_Knob;
};

}  // namespace quoffles
