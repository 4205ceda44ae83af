#pragma once

#include "engine/widgets/controls/button.h"

namespace quoffles {

/// Placed beside a button, makes it ignore further taps for `delay` seconds of game time after each one.
class ButtonDoubleClickProtector final : public Component {
public:
    explicit ButtonDoubleClickProtector(float delay = 1) : delay(delay) {}

    float delay;

private:
    void Wake() override;
    void OnClicked();
    Routine Guard();

    Handle<Button> m_Button;
};

}  // namespace quoffles
