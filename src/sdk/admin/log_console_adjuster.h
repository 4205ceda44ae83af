#pragma once

#include "engine/scene/component.h"

namespace quoffles {

/// Keeps the LogConsole of its node quiet until the device is marked as an admin's. Add it after the console.
class LogConsoleAdjuster final : public Component {
public:
    /// Makes the console show errors, or nothing. False when no console is enabled or it fails.
    static bool SwitchErrorMode(bool enable);

private:
    void Wake() override;
};

}  // namespace quoffles
