#pragma once

#include <string_view>

namespace quoffles {

/// The keys that mean something by themselves or with Control. All others arrive only as typed text.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, V };

struct KeyPress {
    Key key = Key::Back;
    bool control = false;
    bool repeat = false;  ///< The key is being held down.
};

/// A component that takes text entry once it has asked Input::FocusKeyboard for it. Keys and text
/// arrive in the order typed.
class KeyboardHandler {
public:
    /// Key::Back arrives here too, and the focus is lost right after it.
    virtual void OnKey(const KeyPress& press) = 0;
    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnKeyboardLost() {}

protected:
    ~KeyboardHandler() = default;
};

}  // namespace quoffles
