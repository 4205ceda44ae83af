#include "tests/support/button_clicks.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace quoffles {

Button& ButtonNamed(Node& root, std::string_view name) {
    for (Button* button : root.FindAllInChildren<Button>()) {
        if (button->GetNode().Name() == name) return *button;
    }
    throw std::runtime_error("no button " + std::string(name));
}

void Click(Button& button) {
    ASSERT_TRUE(button.IsInteractable());
    button.evClicked.Raise();
}

}  // namespace quoffles
