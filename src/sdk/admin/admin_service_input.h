#pragma once

#include "engine/scene/component.h"
#include "sdk/admin/admin_input_manager.h"

namespace quoffles {

/// Listens for the admin's gesture from the moment it wakes.
class AdminServiceInput final : public Component {
public:
    /// Once for each gesture, on anybody's device.
    Signal<> evSuccess;

private:
    void Wake() override {
        m_Input.SetEnabled(true);
        m_Input.ToggleAdminMode.evPerformed.Connect(*this, [this] { evSuccess.Raise(); });
    }

    AdminInputManager m_Input;
};

}  // namespace quoffles
