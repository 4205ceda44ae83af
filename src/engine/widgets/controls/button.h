#pragma once

#include "engine/widgets/controls/control.h"

namespace quoffles {

class Button : public Control, public ClickHandler {
public:
    /// Does what a click does, which is nothing unless the button is usable.
    void Click() {
        if (IsUsable()) evClicked.RaiseGuarded();
    }

    Signal<> evClicked;

protected:
    void OnClick(const PointerEvent& /*event*/) override { Click(); }
    bool SoundsOnClick() const override { return IsUsable(); }
};

}  // namespace quoffles
