#pragma once

#include <string>

#include "ui/dialogs/base_dialog.h"

namespace quoffles {

class Label;

/// Asks for the screen lock, with a line of text or none.
struct ShowScreenLockDialog {
    std::string message;
};

/// Covers the screen while the game waits for something: a purchase, a scene, the start of a journey. Callers
/// show it only when it is not visible, and dismiss it only when it is.
class ScreenLockDialog final : public BaseDialog {
public:
    void Open(const ShowScreenLockDialog& request) {
        SetMessage(request.message);
        Show();
    }

    /// The text while one is shown, else nothing.
    std::string Message() const;
    /// An empty one hides the line.
    void SetMessage(const std::string& text);

    void UpdateContext() override {}

private:
    void Build() override;

    Handle<Label> m_Label;
    Handle<Node> m_Plate;
};

}  // namespace quoffles
