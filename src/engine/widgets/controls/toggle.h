#pragma once

#include <vector>

#include "engine/widgets/controls/control.h"

namespace quoffles {

class ToggleGroup;

/// A switch that a click flips. A new one is off.
class Toggle : public Control, public ClickHandler {
public:
    bool IsOn() const { return m_On; }
    /// Raises evChanged at once if that is a change, after those of the toggles that it switches off.
    void SetOn(bool on) { Switch(on, Notify::Yes); }
    void SetOnSilently(bool on) { Switch(on, Notify::No); }

    /// The node that is active only while the toggle is on: a tick, or a tab's raised face.
    void SetMark(Handle<Node> mark);

    /// Null leaves the group. A toggle that joins while on switches the other members off.
    void SetGroup(ToggleGroup* group);

    Signal<bool> evChanged;

protected:
    void OnClick(const PointerEvent& event) override;
    bool SoundsOnClick() const override { return IsUsable(); }

private:
    friend class ToggleGroup;

    enum class Notify { No, Yes };

    void Switch(bool on, Notify notify);
    /// Without regard to the group.
    void Store(bool on);
    void Announce(Notify notify);

    bool m_On = false;
    /// The state that the listeners know, which lags while other toggles' handlers run.
    bool m_Announced = false;
    Handle<Node> m_Mark;
    Handle<ToggleGroup> m_Group;
};

/// Keeps at most one of its toggles on, whether they are active or not.
class ToggleGroup final : public Component {
public:
    /// Unless this is allowed, the toggle that is on goes off only when another goes on.
    void SetAllowsNone(bool allows) { m_AllowsNone = allows; }
    bool AllowsNone() const { return m_AllowsNone; }

    /// The toggle that is on, or null.
    Toggle* Selected() const;

    /// These two work whether that is allowed or not.
    void SwitchAllOff() { SwitchOffAllBut(nullptr, Toggle::Notify::Yes); }

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, Toggle::Notify notify);

    std::vector<Handle<Toggle>> m_Members;
    bool m_AllowsNone = false;
};

}  // namespace quoffles
