#pragma once

#include "engine/text/label.h"
#include "ui/kit/element.h"

namespace quoffles::ui {

class BarView final : public Component {
public:
    BarView(Box& fill, Label& caption) : m_Fill(fill), m_Caption(caption) {}

    float Fraction() const { return m_Fraction; }
    /// From 0 to 1. What is no number counts as 0.
    void SetFraction(float fraction);
    /// Also writes "3/10" on the bar. With nothing to do it is full.
    void SetProgress(int done, int total);
    void SetCaption(std::string_view markup) { m_Caption->SetText(markup); }

private:
    Handle<Box> m_Fill;
    Handle<Label> m_Caption;
    float m_Fraction = 0;
};

/// As wide as it may be, and empty at first. Bind it to a BarView.
Element Bar(Hue hue = Hue::Green);

class BadgeView final : public Component {
public:
    explicit BadgeView(Label& label) : m_Label(label) {}

    /// Hidden at 0, and "99+" beyond that many.
    void SetCount(int count);
    /// Hidden when empty.
    void SetText(std::string_view markup);

private:
    Handle<Label> m_Label;
};

/// A red dot for the Corner of something: a count, "!" or "-30%". Bind it to a BadgeView.
Element Badge(std::string markup = {});

}  // namespace quoffles::ui
